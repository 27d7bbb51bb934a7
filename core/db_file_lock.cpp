#include "core/db_file_lock.h"

#include "core/app_state.h"
#include "core/ini_files.h"
#include "core/leading_number.h"
#include "core/startup.h"
#include "platform/clock.h"
#include "platform/fatal_error.h"
#include "platform/msgbox.h"
#include "platform/sqlite_backup.h"
#include "platform/text_file.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <thread>

double db_lock_wait_seconds = 120;

namespace {

constexpr int kFileAccessError = 75;
// Copies kept besides today's.
constexpr qsizetype kBackupsKept = 10;
// How often a long backup touches its lock file.
constexpr qint64 kLockTouchMs = 60 * 1000;
// How often another PC's lock file is looked at while it is waited for.
constexpr std::chrono::seconds kLockLookInterval(1);

const QString kOpen = QStringLiteral("open");

QString Lock_File_Path(const QString& file_name)
{
    return db_setting.db_folder + file_name + QStringLiteral(".LOCK");
}

// The PC the lock file names; empty when it names none or has gone.
QString Lock_Holder(const QString& path)
{
    if (!QFileInfo::exists(path))
        return QString();
    const auto lines = Text_File_Read_Lines(path);
    if (!lines) {
        if (!QFileInfo::exists(path))
            return QString();  // released while we looked
        File_Access_Error(path);
    }
    return lines->isEmpty() ? QString() : lines->first();
}

// This PC's name as the file gives it back.
bool Held_By_This_Pc(const QString& holder)
{
    return holder == Cp932_Round_Trip(computer_name);
}

// True when the lock file names a PC other than this one.
bool Held_By_Another_Pc(const QString& path)
{
    const QString holder = Lock_Holder(path);
    return !holder.isEmpty() && !Held_By_This_Pc(holder);
}

// True when the lock file has not been touched for the stale age.
bool Lock_Stale(const QString& path)
{
    const QDateTime touched = QFileInfo(path).lastModified();
    return touched.isValid() && touched.secsTo(QDateTime::currentDateTime()) >= kDbLockStaleSeconds;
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

// The parts of copies that were killed while they worked.
void Backup_Parts_Remove()
{
    const QString prefix = db_setting.db_file + QStringLiteral("_B");
    for (const QString& entry : QDir(db_setting.db_folder).entryList(QDir::Files | QDir::Hidden)) {
        if (Sqlite_Backup_Part(entry, prefix))
            File_Remove(db_setting.db_folder + entry);
    }
}

void Backup_Copy_Make(const QString& backup)
{
    const bool held = DB_File_Lock(kOpen, kDbLockFileName, db_lock_wait_seconds).isEmpty();
    if (QFileInfo::exists(backup))
        return;  // made by the PC that held the lock meanwhile
    // Another PC's parts are its own while it holds the lock.
    if (held)
        Backup_Parts_Remove();
    QElapsedTimer since_touch;
    since_touch.start();
    Sqlite_Backup(db_setting.db_folder + db_setting.db_file, backup, [&] {
        if (held && since_touch.elapsed() >= kLockTouchMs) {
            DB_File_Lock_Touch(kDbLockFileName);
            since_touch.restart();
        }
    });
    QStringList backups = Backups_Of(db_setting.db_folder, db_setting.db_file);
    while (backups.size() > kBackupsKept + 1)
        File_Remove(db_setting.db_folder + backups.takeFirst());
}

// The in-use text alone; any other cause with the error that names the file.
QString Backup_Failed_Message(const FatalError& error)
{
    const auto* failure = dynamic_cast<const SqliteBackupError*>(&error);
    QString lead = kBackupErrorMessage;
    switch (failure ? failure->cause() : BackupFailure::Other) {
        case BackupFailure::InUse:
            return kBackupFailedMessage;
        case BackupFailure::Damaged:
            lead = kBackupDamagedMessage;
            break;
        case BackupFailure::DiskFull:
            lead = kBackupDiskFullMessage;
            break;
        case BackupFailure::Other:
            break;
    }
    return lead + QStringLiteral("\r\n") + Fatal_Error_Text(error);
}

}  // namespace

QString DB_File_Lock(const QString& command, const QString& file_name, double wait_seconds)
{
    const QString path = Lock_File_Path(file_name);
    const bool foreign = Held_By_Another_Pc(path);
    if (foreign) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait_seconds));
        while (Held_By_Another_Pc(path) && !Lock_Stale(path)) {
            const Clock::duration left = deadline - Clock::now();
            if (left <= Clock::duration::zero())
                return QStringLiteral("lock");
            std::this_thread::sleep_for(std::min<Clock::duration>(left, kLockLookInterval));
        }
    }
    if (foreign && QFileInfo::exists(path))
        Log_Write(QStringLiteral("stale lock file taken over: ") + path);
    if (command == kOpen)
        Text_File_Write_Lines(path, {computer_name});
    else if (command == QLatin1String("close") || command == QLatin1String("delete"))
        File_Remove(path);
    return QString();
}

void DB_File_Lock_Touch(const QString& file_name)
{
    const QString path = Lock_File_Path(file_name);
    if (Held_By_This_Pc(Lock_Holder(path)))
        Text_File_Write_Lines(path, {computer_name});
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
    } catch (const FatalError& error) {
        MsgBox(Backup_Failed_Message(error), MsgButtons::Ok, MsgIcon::Exclamation);
    }
    DB_File_Lock(QStringLiteral("close"), kDbLockFileName, db_lock_wait_seconds);
}
