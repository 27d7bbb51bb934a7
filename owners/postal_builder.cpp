#include "owners/postal_builder.h"

#include "core/postal_db.h"
#include "owners/ken_all_schema.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString kBuildConnection = QStringLiteral("postal_build");
const QString kNoTownListed = QStringLiteral("以下に掲載がない場合");
constexpr qsizetype kKenAllUsedFields = 9;

bool Paren_Open(const QString& town)
{
    return town.count(QChar(u'（')) > town.count(QChar(u'）'));
}

void Schema_Create(const QSqlDatabase& db)
{
    QStringList statements;
    for (const QString& line : QString::fromUtf8(kKenAllSchema).split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(QStringLiteral("--")))
            statements << line;
    }
    for (const QString& statement : statements.join(QLatin1Char('\n')).split(QLatin1Char(';'))) {
        if (statement.trimmed().isEmpty())
            continue;
        QSqlQuery query(db);
        if (!query.exec(statement))
            Sql_Fatal(query.lastError(), statement);
    }
}

void Rows_Insert(const QSqlDatabase& db, const QList<const KenAllRow*>& rows)
{
    const QString sql = QStringLiteral(
        "INSERT INTO KEN_ALL (zenkoku_dantai_code, zip7, todofuken_kanji, shikuchoson_kanji, chomei_kanji) "
        "VALUES (?, ?, ?, ?, ?)");
    QSqlQuery insert(db);
    if (!insert.prepare(sql))
        Sql_Fatal(insert.lastError(), sql);
    for (const KenAllRow* row : rows) {
        insert.addBindValue(row->zenkoku_dantai_code);
        insert.addBindValue(row->zip7);
        insert.addBindValue(row->todofuken_kanji);
        insert.addBindValue(row->shikuchoson_kanji);
        insert.addBindValue(row->chomei_kanji);
        if (!insert.exec())
            Sql_Fatal(insert.lastError(), sql);
    }
}

// Writes a regional database with the given rows through a temporary file in
// the same folder, renamed over the old file at the end.
void Postal_DB_Write(const QString& path, const QList<const KenAllRow*>& rows)
{
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        Fatal_Error(static_cast<int>(temp.error()),
                    temp.errorString() + QStringLiteral(" (") + path + QLatin1Char(')'));
    const QString temp_path = temp.fileName();
    temp.close();
    {
        const SqliteConnectionCloser closer(kBuildConnection);
        const QSqlDatabase db = Sqlite_Create(kBuildConnection, temp_path);
        Schema_Create(db);
        Transaction transaction(db);
        Rows_Insert(db, rows);
        transaction.commit();
    }
    // Readable by the other PCs like the file it replaces.
    const QFileInfo old_file(path);
    QFile::setPermissions(temp_path, old_file.exists() ? old_file.permissions()
                                                       : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                             QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                             QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(temp_path).constData(), QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        Fatal_Error(error, QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral(" (") + path +
                               QLatin1Char(')'));
    }
    temp.setAutoRemove(false);
}

}  // namespace

QList<KenAllRow> Ken_All_Parse(const QStringList& lines)
{
    QList<KenAllRow> rows;
    rows.reserve(lines.size());
    bool town_goes_on = false;
    for (const QString& line : lines) {
        const QStringList fields = QString(line).remove(QLatin1Char('"')).split(QLatin1Char(','));
        if (fields.size() < kKenAllUsedFields)
            continue;
        KenAllRow row{fields[0].left(2), fields[2], fields[6], fields[7], fields[8]};
        if (town_goes_on && rows.last().zip7 == row.zip7) {
            rows.last().chomei_kanji += row.chomei_kanji;
        } else {
            if (row.chomei_kanji == kNoTownListed)
                row.chomei_kanji.clear();
            rows.append(std::move(row));
        }
        town_goes_on = Paren_Open(rows.last().chomei_kanji);
    }
    return rows;
}

std::optional<QList<KenAllRow>> Ken_All_Read(const QString& path)
{
    const auto lines = Text_File_Read_Lines(path);
    if (!lines)
        return std::nullopt;
    return Ken_All_Parse(*lines);
}

int Postal_DB_Build(int region, const QList<KenAllRow>& rows, const QString& folder)
{
    const QStringList& prefectures = Postal_Region_Prefectures(region);
    QList<const KenAllRow*> chosen;
    QSet<QString> codes;
    for (const KenAllRow& row : rows) {
        if (!prefectures.contains(row.todofuken_kanji) || codes.contains(row.zip7))
            continue;
        codes.insert(row.zip7);
        chosen.append(&row);
    }
    Postal_DB_Write(folder + Postal_Region_File(region), chosen);
    return static_cast<int>(chosen.size());
}

void Postal_DB_Create_Missing(const QString& folder)
{
    for (int region = 0; region < kPostalRegionCount; ++region) {
        const QString path = folder + Postal_Region_File(region);
        if (!QFileInfo::exists(path))
            Postal_DB_Write(path, {});
    }
}
