/*
 * Settles where the database lies and which weekday its backup falls on, from defaults and two
 * comma-separated ini files. The program's ini file is read first because it gives the folder in
 * which DB.ini is looked for. The result stays in db_setting, which the weekday setter changes in
 * memory and the writer later puts into DB.ini. The remaining functions split paths and determine
 * the name this PC goes by.
 */
#include "core/ini_files.h"

#include "core/app_state.h"
#include "platform/text_file.h"

#include <QFileInfo>
#include <QSysInfo>

DbSettingRec db_setting;
bool db_ini_weekday_changed = false;

namespace {

const QString kDbIni = QStringLiteral("DB.ini");

QString Separators_Unified(const QString& path)
{
    QString s = path.trimmed();
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return s;
}

}  // namespace

QString GetPath(const QString& path)
{
    QString s = Separators_Unified(path);
    // A path without a dot is taken as a folder, so "C:\data" becomes "C:/data/" and is returned
    // whole, while "C:/data/a.mdb" loses its last part.
    if (!s.contains(QLatin1Char('.')))
        s += QLatin1Char('/');
    const qsizetype slash = s.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        return s.left(slash + 1);
    // Without a slash a drive prefix serves as the folder: "C:a.mdb" gives "C:".
    const qsizetype colon = s.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        return s.left(colon + 1);
    return s;
}

QString GetFilename(const QString& path)
{
    const QString s = Separators_Unified(path);
    if (s.endsWith(QLatin1Char('/')))
        return QString();
    const qsizetype slash = s.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        return s.mid(slash + 1);
    const qsizetype colon = s.indexOf(QLatin1Char(':'));
    if (colon >= 0 && colon < s.size() - 1)
        return s.mid(colon + 1);
    return QString();
}

QString Computer_Name_Get()
{
    const QString forced = qEnvironmentVariable("ZOLVARO_COMPUTER_NAME");
    // A variable that is set but empty counts as not set.
    if (!forced.isEmpty())
        return forced;
    const QString host = QSysInfo::machineHostName();
    return host.isEmpty() ? QStringLiteral("localhost") : host;
}

QString Computer_Name_Check(const QString& name)
{
    const QString character = Cp932_First_Unencodable(name);
    if (character.isEmpty())
        return QString();
    return QStringLiteral("コンピューター名「") + name + QStringLiteral("」の「") + character
           + QStringLiteral("」はファイルに保存できない文字です。\r\n"
                            "環境変数 ZOLVARO_COMPUTER_NAME で別の名前を指定してください。");
}

std::optional<QString> Mdb_Name_Get(const QStringList& lines)
{
    // Overwritten by each matching line, so the last one wins.
    std::optional<QString> path;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() >= 2 && fields[0] == QLatin1String("mdb_name"))
            path = fields[1];
    }
    return path;
}

void DB_Ini_Read()
{
    // The defaults go in first, so a missing file or line leaves them standing. Reading again also
    // drops a weekday change that was not yet written.
    db_setting.backup_weekday = QStringLiteral("4");
    db_setting.backup_weekday_name = QStringLiteral("水曜日");
    db_setting.db_folder = app_path;
    db_setting.db_file = default_db_file;
    db_ini_weekday_changed = false;

    if (const auto lines = Text_File_Read_Lines(app_path + kProgramIni)) {
        if (const auto path = Mdb_Name_Get(*lines)) {
            db_setting.db_folder = GetPath(*path);
            db_setting.db_file = GetFilename(*path);
        }
    }

    const auto lines = Text_File_Read_Lines(db_setting.db_folder + kDbIni);
    if (!lines)
        return;
    for (const QString& line : *lines) {
        const QStringList fields = line.split(QLatin1Char(','));
        // Needs all three fields, as in "backup,4,水曜日". With several such lines the last one
        // counts, and its values are taken without a range check.
        if (fields.size() < 3 || fields[0] != QLatin1String("backup"))
            continue;
        db_setting.backup_weekday = fields[1];
        db_setting.backup_weekday_name = fields[2];
    }
}

void DB_Ini_Weekday_Set(const QString& weekday, const QString& weekday_name)
{
    db_setting.backup_weekday = weekday;
    db_setting.backup_weekday_name = weekday_name;
    db_ini_weekday_changed = true;
}

void DB_Ini_Write()
{
    const QString path = db_setting.db_folder + kDbIni;
    if (QFileInfo(path).isFile() && !db_ini_weekday_changed)
        return;
    Text_File_Write_Lines(path, {QStringLiteral("backup,") + db_setting.backup_weekday + QLatin1Char(',')
                                 + db_setting.backup_weekday_name});
    // Cleared after the write, so an error thrown there would leave the change still marked.
    db_ini_weekday_changed = false;
}
