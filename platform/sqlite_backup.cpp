#include "platform/sqlite_backup.h"

#include "platform/database.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <sqlite3.h>

namespace {

// Pages copied between two calls of `working`.
constexpr int kPagesPerSlice = 256;
const QString kPartMark = QStringLiteral(".part");

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

BackupFailure Cause_Of(int rc, int system_errno)
{
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return BackupFailure::InUse;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return BackupFailure::Damaged;
        case SQLITE_FULL:
            return BackupFailure::DiskFull;
        default:
            return system_errno == ENOSPC ? BackupFailure::DiskFull : BackupFailure::Other;
    }
}

[[noreturn]] void Fail(BackupFailure cause, int number, const QString& text, const QString& path)
{
    throw SqliteBackupError(cause, number, text + QStringLiteral(" (") + path + QLatin1Char(')'));
}

// The engine's error of rc on db (or of rc alone), naming the file.
[[noreturn]] void Fail_Sqlite(sqlite3* db, int rc, const QString& path)
{
    const QString text =
        QString::fromUtf8(db && sqlite3_errcode(db) == rc ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    Fail(Cause_Of(rc, db ? sqlite3_system_errno(db) : 0), rc & 0xff, text, path);
}

Connection Open(const QString& path, int flags)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK)
        Fail_Sqlite(db.get(), rc, path);
    sqlite3_busy_timeout(db.get(), db_busy_timeout_ms);
    return db;
}

void Exec(sqlite3* db, const char* sql, const QString& path)
{
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Fail_Sqlite(db, rc, path);
}

// Opens the source and holds a read transaction on it until the connection
// goes, so that the copy is read in one piece however many slices it takes.
// The connection may write, so that the first read rolls back the journal a
// PC killed while it committed left behind; it writes nothing else.
Connection Source_Open(const QString& path)
{
    // The engine would take an empty file for an empty database.
    if (QFileInfo(path).isFile() && QFileInfo(path).size() == 0)
        Fail(BackupFailure::Damaged, SQLITE_NOTADB, QString::fromUtf8(sqlite3_errstr(SQLITE_NOTADB)), path);
    Connection source = Open(path, SQLITE_OPEN_READWRITE);
    Exec(source.get(), "BEGIN", path);
    Exec(source.get(), "SELECT count(*) FROM sqlite_master", path);
    return source;
}

void Pages_Copy(sqlite3* source, sqlite3* target, const QString& source_path, const QString& target_path,
                const std::function<void()>& working)
{
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup)
        Fail_Sqlite(target, sqlite3_errcode(target), target_path);
    int step = SQLITE_OK;
    while ((step = sqlite3_backup_step(backup, kPagesPerSlice)) == SQLITE_OK) {
        if (working)
            working();
    }
    const int errno_seen = sqlite3_system_errno(target);
    const int finish = sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE || finish != SQLITE_OK) {
        const int rc = step != SQLITE_DONE ? step : finish;
        const bool source_fault = Cause_Of(rc, 0) == BackupFailure::Damaged;
        Fail(Cause_Of(rc, errno_seen), rc & 0xff, QString::fromUtf8(sqlite3_errstr(rc)),
             source_fault ? source_path : target_path);
    }
}

// PRAGMA quick_check on the copy; a copy that fails it is of a damaged source.
void Copy_Check(const QString& part_path, const QString& source_path)
{
    const Connection copy = Open(part_path, SQLITE_OPEN_READONLY);
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(copy.get(), "PRAGMA quick_check", -1, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> check(raw, sqlite3_finalize);
    if (rc != SQLITE_OK)
        Fail_Sqlite(copy.get(), rc, source_path);
    QStringList findings;
    while ((rc = sqlite3_step(check.get())) == SQLITE_ROW)
        findings << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)));
    if (rc != SQLITE_DONE)
        Fail_Sqlite(copy.get(), rc, source_path);
    if (findings != QStringList{QStringLiteral("ok")})
        Fail(BackupFailure::Damaged, SQLITE_CORRUPT,
             QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)) + QStringLiteral(": ") + findings.value(0),
             source_path);
}

}  // namespace

void Sqlite_Backup(const QString& source_path, const QString& target_path,
                   const std::function<void()>& working)
{
    const Connection source = Source_Open(source_path);

    QTemporaryFile part(target_path + kPartMark + QStringLiteral("XXXXXX"));
    if (!part.open())
        Fail(BackupFailure::Other, static_cast<int>(part.error()), part.errorString(), target_path);
    // SQLite holds its own locks on the file: ours must not share the inode's descriptors.
    part.close();
    {
        const Connection target = Open(part.fileName(), SQLITE_OPEN_READWRITE);
        Pages_Copy(source.get(), target.get(), source_path, target_path, working);
    }
    Copy_Check(part.fileName(), source_path);
    QFile::setPermissions(part.fileName(), QFileInfo(source_path).permissions());

    std::error_code error;
    std::filesystem::rename(QFile::encodeName(part.fileName()).toStdString(),
                            QFile::encodeName(target_path).toStdString(), error);
    if (error)
        Fail(error.value() == ENOSPC ? BackupFailure::DiskFull : BackupFailure::Other, error.value(),
             QString::fromStdString(error.message()), target_path);
    part.setAutoRemove(false);
}

bool Sqlite_Backup_Part(const QString& file_name, const QString& target_prefix)
{
    static const QRegularExpression tail(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(kPartMark) + QStringLiteral("[A-Za-z0-9]{6}(-journal)?")));
    if (!file_name.startsWith(target_prefix))
        return false;
    const qsizetype mark = file_name.lastIndexOf(kPartMark);
    return mark >= target_prefix.size() && tail.match(file_name.mid(mark)).hasMatch();
}
