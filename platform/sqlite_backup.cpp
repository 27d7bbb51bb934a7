#include "platform/sqlite_backup.h"

#include "platform/fatal_error.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <memory>
#include <sqlite3.h>

namespace {

constexpr int kBusyTimeoutMs = 15000;

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

[[noreturn]] void Fail(int code, const QString& text, const QString& path)
{
    Fatal_Error(code, text + QStringLiteral(" (") + path + QLatin1Char(')'));
}

Connection Open(const QString& path, int flags)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK)
        Fail(rc, QString::fromUtf8(db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc)), path);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    return db;
}

}  // namespace

void Sqlite_Backup(const QString& source_path, const QString& target_path)
{
    const Connection source = Open(source_path, SQLITE_OPEN_READONLY);

    QTemporaryFile part(target_path + QStringLiteral(".XXXXXX"));
    if (!part.open())
        Fail(static_cast<int>(part.error()), part.errorString(), target_path);
    // SQLite holds its own locks on the file: ours must not share the inode's descriptors.
    part.close();
    {
        const Connection target = Open(part.fileName(), SQLITE_OPEN_READWRITE);
        sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
        if (!backup)
            Fail(sqlite3_errcode(target.get()), QString::fromUtf8(sqlite3_errmsg(target.get())), target_path);
        const int step = sqlite3_backup_step(backup, -1);
        const int finish = sqlite3_backup_finish(backup);
        if (step != SQLITE_DONE || finish != SQLITE_OK) {
            const int rc = step != SQLITE_DONE ? step : finish;
            Fail(rc, QString::fromUtf8(sqlite3_errstr(rc)), source_path);
        }
    }
    QFile::setPermissions(part.fileName(), QFileInfo(source_path).permissions());

    std::error_code error;
    std::filesystem::rename(QFile::encodeName(part.fileName()).toStdString(),
                            QFile::encodeName(target_path).toStdString(), error);
    if (error)
        Fail(error.value(), QString::fromStdString(error.message()), target_path);
    part.setAutoRemove(false);
}
