/*
 * Reads, checks and writes the database path in the program's ini file. Failures come back as
 * message texts for the caller to show, and Config_Path_Check is meant to run before
 * Config_Ini_Write, which does not check the path itself.
 */
#include "dbpath_tool/config_ini.h"

#include "core/ini_files.h"
#include "platform/fatal_error.h"
#include "platform/text_file.h"

#include <QFileInfo>

namespace {

// The first character that the code page 932 file would not give back as it
// is (look-alikes the writer maps included), or an empty text.
QString First_Unkept_Character(const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is tested as one character, so the message can show it whole; a lone
        // surrogate is tested by itself.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (Cp932_Round_Trip(character) != character)
            return character;
        i += length;
    }
    return QString();
}

}  // namespace

ConfigIniRecord Config_Ini_Read(const QString& program_folder)
{
    // The default goes in first, so every early return carries a usable path. The folder is joined
    // directly to the file name and must end with a separator.
    ConfigIniRecord record{program_folder + kConfigDefaultDbFile, QString()};
    const QString ini = program_folder + kProgramIni;
    // A missing file is no error: the record keeps the default path and an empty message.
    if (!QFileInfo::exists(ini))
        return record;
    QString reason;
    const auto lines = Text_File_Read_Lines(ini, &reason);
    if (!lines) {
        record.error = QStringLiteral("「") + ini + QStringLiteral("」を読み込めませんでした。\r\n") + reason;
        return record;
    }
    if (const auto path = Mdb_Name_Get(*lines))
        record.path = *path;
    return record;
}

QString Config_Path_Check(const QString& path)
{
    // The comma separates the name from the path in the stored line.
    if (path.contains(QLatin1Char(',')))
        return QStringLiteral("pet.mdb のパスに「,」は使えません。");
    if (const QString character = First_Unkept_Character(path); !character.isEmpty())
        return QStringLiteral("pet.mdb のパスの「") + character +
               QStringLiteral("」は zolvaro.ini に保存できない文字です。");
    return QString();
}

QString Config_Ini_Write(const QString& program_folder, const QString& path)
{
    const QString ini = program_folder + kProgramIni;
    try {
        Text_File_Write_Lines(ini, {QStringLiteral("mdb_name,") + path});
    } catch (const FatalError& error) {
        return QStringLiteral("「") + ini + QStringLiteral("」に書き込めませんでした。\r\n") + error.text();
    }
    return QString();
}
