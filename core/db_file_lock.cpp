#include "core/db_file_lock.h"

#include "core/app_state.h"
#include "core/ini_files.h"
#include "core/leading_number.h"
#include "platform/clock.h"
#include "platform/fatal_error.h"
#include "platform/msgbox.h"
#include "platform/sqlite_backup.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <thread>

double db_lock_wait_seconds = 120;

namespace {

constexpr int kFileAccessError = 75;
constexpr qsizetype kBackupsKept = 10;

const QString kOpen = QStringLiteral("open");

// True when the lock file names a PC other than this one.
bool Held_By_Another_Pc(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    const auto lines = Text_File_Read_Lines(path);
    if (!lines) {
        if (!QFileInfo::exists(path))
            return false;  // released while we looked
        File_Access_Error(path);
    }
    const QString holder = lines->isEmpty() ? QString() : lines->first();
    // This PC's name as the file gives it back.
    return !holder.isEmpty() && holder != Cp932_Round_Trip(computer_name);
}

void File_Remove(const QString& path)
{
    QFile file(path);
    if (!file.remove() && file.exists())
        Fatal_Error(kFileAccessError, file.errorString() + QStringLiteral(" (") + path + QLatin1Char(')'));
}

// Sunday = 1 to Saturday = 7.
int Weekday_Number(const QDate& day)
{
    return day.dayOfWeek() % 7 + 1;
}

// The copies of the database file, oldest first.
QStringList Backups_Of(const QString& folder, const QString& db_file)
{
    const QRegularExpression name(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(db_file + QStringLiteral("_B")) + QStringLiteral("(\\d{4}-\\d{2}-\\d{2})")));
    QStringList backups;
    for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = name.match(entry);
        if (match.hasMatch() && QDate::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd")).isValid())
            backups << entry;
    }
    std::sort(backups.begin(), backups.end());
    return backups;
}

void Backup_Copy_Make(const QString& backup)
{
    DB_File_Lock(kOpen, kDbLockFileName, db_lock_wait_seconds);
    QStringList backups = Backups_Of(db_setting.db_folder, db_setting.db_file);
    while (backups.size() > kBackupsKept)
        File_Remove(db_setting.db_folder + backups.takeFirst());
    Sqlite_Backup(db_setting.db_folder + db_setting.db_file, backup);
}

}  // namespace

QString DB_File_Lock(const QString& command, const QString& file_name, double wait_seconds)
{
    const QString path = db_setting.db_folder + file_name + QStringLiteral(".LOCK");
    if (Held_By_Another_Pc(path)) {
        // The whole wait, without looking at the file meanwhile.
        if (wait_seconds > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(wait_seconds));
        if (QFileInfo::exists(path))
            return QStringLiteral("lock");
    }
    if (command == kOpen)
        Text_File_Write_Lines(path, {computer_name});
    else if (command == QLatin1String("close") || command == QLatin1String("delete"))
        File_Remove(path);
    return QString();
}

void DB_Backup()
{
    const QDate today = Clock_Today();
    if (Leading_Number(db_setting.backup_weekday) != Weekday_Number(today))
        return;
    const QString backup = db_setting.db_folder + db_setting.db_file + QStringLiteral("_B")
                           + today.toString(QStringLiteral("yyyy-MM-dd"));
    if (QFileInfo::exists(backup))
        return;
    try {
        Backup_Copy_Make(backup);
    } catch (const FatalError&) {
        MsgBox(kBackupFailedMessage, MsgButtons::Ok, MsgIcon::Exclamation);
    }
    DB_File_Lock(QStringLiteral("close"), kDbLockFileName, db_lock_wait_seconds);
}
