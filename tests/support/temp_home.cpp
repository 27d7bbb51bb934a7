/*
 * Gives a test its own program folder by pointing two environment variables and the start-up
 * globals at a temporary directory. The globals keep their values afterwards, while the variables
 * are removed. The free functions move whole files in and out of such a folder; a failed write
 * ends the test program.
 */
#include "tests/support/temp_home.h"

#include "core/app_state.h"
#include "core/db_access.h"
#include "core/ini_files.h"
#include "platform/clock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

TempHome::TempHome(const QString& computer)
{
    path_ = dir_.path() + QLatin1Char('/');
    qputenv("ZOLVARO_HOME", path_.toUtf8());
    qputenv("ZOLVARO_COMPUTER_NAME", computer.toUtf8());
    app_path = path_;
    default_db_file = QStringLiteral("pet.mdb");
    computer_name = computer;
    db_setting = DbSettingRec{QStringLiteral("4"), QStringLiteral("水曜日"), path_, default_db_file};
    db_ini_weekday_changed = false;
}

TempHome::~TempHome()
{
    // The database is closed before dir_ deletes the folder that holds it.
    DB_Close();
    Clock_Reset();
    qunsetenv("ZOLVARO_HOME");
    qunsetenv("ZOLVARO_COMPUTER_NAME");
}

void TempHome::Install_Empty_Db(const QString& name) const
{
    // QFile::copy does not overwrite, so an earlier database must go first.
    QFile::remove(file(name));
    if (!QFile::copy(Dist_File(QStringLiteral("pet.mdb")), file(name)))
        qFatal("cannot copy the empty database");
    // The copy takes on the source's permissions, which may be read-only.
    QFile::setPermissions(file(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TempHome::Open_Empty_Db()
{
    Install_Empty_Db(db_setting.db_file);
    DB_Open();
}

QMap<QString, QByteArray> TempHome::Snapshot() const
{
    QMap<QString, QByteArray> files;
    QDirIterator it(path_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        files.insert(name, Read_File(name));
    }
    return files;
}

QString Dist_File(const QString& name)
{
    return QStringLiteral(ZOLVARO_DIST_DIR "/") + name;
}

void Write_File(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
}

QByteArray Read_File(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
