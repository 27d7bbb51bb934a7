/*
 * Turns the national postal-code list into one SQLite database per region. Ken_All_Read decodes
 * the file and passes its lines to Ken_All_Parse; Postal_DB_Build then picks a region's rows by
 * prefecture and Postal_DB_Write puts them into a new file that replaces the old one. A bad list
 * comes back as a refusal text for the user, while a failure during writing goes to Fatal_Error or
 * Sql_Fatal. The temporary file names are shared knowledge between Postal_DB_Write and
 * Postal_Build_Leftovers_Remove.
 */
#include "owners/postal_builder.h"

#include "core/postal_db.h"
#include "owners/ken_all_schema.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString kBuildConnection = QStringLiteral("postal_build");
const QString kNoTownListed = QStringLiteral("以下に掲載がない場合");
// A build's temporary file beside its database; SQLite adds "-journal" to it.
const QString kTempSuffix = QStringLiteral(".build-");
// QTemporaryFile puts random characters in place of the X's. Postal_Build_Leftovers_Remove takes
// its number of wildcards from this length, so the two stay in step.
const QString kTempPattern = QStringLiteral("XXXXXX");

// Captions of the regions, in region order.
const std::array<const char*, kPostalRegionCount> kRegionCaptions = {
    "北海道", "東北", "関東", "中部", "近畿", "関西", "中国", "四国", "九州", "沖縄",
};

const QString kListName = QStringLiteral("郵便番号データ「") + kKenAllFile + QStringLiteral("」");
// Every refusal text ends with this sentence, so a list has to be checked before the first
// database is written.
const QString kNothingChanged = QStringLiteral("\nデータベースは変更していません。");

QString List_Unreadable(const QString& path)
{
    return kListName + QStringLiteral("を読み込めません。\n") + path + kNothingChanged;
}

QString Line_Not_Cp932(qsizetype line)
{
    return kListName + QStringLiteral("の%1行目はシフトJISのテキストではありません。").arg(line) +
           kNothingChanged;
}

QString Line_Too_Short(qsizetype line, qsizetype fields)
{
    return kListName +
           QStringLiteral("の%1行目は項目が%2個しかありません（%3個必要です）。")
               .arg(line)
               .arg(fields)
               .arg(kKenAllFields) +
           kNothingChanged;
}

// How many more "（" than "）" the text holds.
qsizetype Parens_Open(const QString& text)
{
    return text.count(QChar(u'（')) - text.count(QChar(u'）'));
}

void Schema_Create(const QSqlDatabase& db)
{
    QStringList statements;
    // Comment lines are dropped before the split at ";", so a semicolon in one cannot cut a
    // statement in two. This covers whole comment lines; a ";" in a comment after SQL on the same
    // line, or inside a quoted text, would still split.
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
    // The values are bound by position, so their order has to follow the column list in sql; after
    // each exec() binding starts again at the first "?".
    for (const KenAllRow* row : rows) {
        insert.addBindValue(Text_Value(row->zenkoku_dantai_code));
        insert.addBindValue(Text_Value(row->zip7));
        insert.addBindValue(Text_Value(row->todofuken_kanji));
        insert.addBindValue(Text_Value(row->shikuchoson_kanji));
        insert.addBindValue(Text_Value(row->chomei_kanji));
        if (!insert.exec())
            Sql_Fatal(insert.lastError(), sql);
    }
}

// Writes a regional database with the given rows through a temporary file in
// the same folder, renamed over the old file at the end.
void Postal_DB_Write(const QString& path, const QList<const KenAllRow*>& rows)
{
    QTemporaryFile temp(path + kTempSuffix + kTempPattern);
    if (!temp.open())
        Fatal_Error(static_cast<int>(temp.error()),
                    temp.errorString() + QStringLiteral(" (") + path + QLatin1Char(')'));
    const QString temp_path = temp.fileName();
    temp.close();
    {
        // Declared before db, the closer is destroyed after it, when no handle uses the connection
        // any more. The block ends before the rename, so the finished database is closed by then.
        const SqliteConnectionCloser closer(kBuildConnection);
        const QSqlDatabase db = Sqlite_Create(kBuildConnection, temp_path);
        Schema_Create(db);
        // One transaction around all rows spares SQLite a write to disk for each insert.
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
    // std::rename replaces an existing file in one step, where QFile::rename would refuse. That
    // needs both names on one file system, which the shared folder gives.
    if (std::rename(QFile::encodeName(temp_path).constData(), QFile::encodeName(path).constData()) != 0) {
        // Saved at once, because later calls may change errno.
        const int error = errno;
        Fatal_Error(error, QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral(" (") + path +
                               QLatin1Char(')'));
    }
    // The temporary name is gone after the rename, so the automatic removal is switched off. Until
    // here it stays on, for an early exit from this function.
    temp.setAutoRemove(false);
}

}  // namespace

KenAllList Ken_All_Parse(const QStringList& lines)
{
    KenAllList list;
    QList<KenAllRow>& rows = list.rows;
    rows.reserve(lines.size());
    qsizetype open_parens = 0;  // how many "（" the last entry's town name leaves open
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        // The quotes go before the split, so a comma inside a quoted field would also separate
        // fields.
        const QStringList fields = QString(lines[i]).remove(QLatin1Char('"')).split(QLatin1Char(','));
        if (fields.size() < kKenAllFields)
            return {{}, Line_Too_Short(i + 1, fields.size())};
        KenAllRow row{fields[0].left(2), fields[2], fields[6], fields[7], fields[8]};
        const qsizetype parens = Parens_Open(row.chomei_kanji);
        // Three lines of one code with the towns "A（1", "2" and "3）" count 1, 0 and -1: the first
        // is appended with one open, the second joined with one still open, the third joined and
        // closed, giving "A（123）". A change of code ends the joining even when a "（" is still
        // open. rows.last() exists here, since open_parens is above 0 only after an append.
        if (open_parens > 0 && rows.last().zip7 == row.zip7) {
            rows.last().chomei_kanji += row.chomei_kanji;
            open_parens += parens;
        } else {
            if (row.chomei_kanji == kNoTownListed)
                row.chomei_kanji = QStringLiteral("");
            rows.append(std::move(row));
            open_parens = parens;
        }
    }
    return list;
}

KenAllList Ken_All_Read(const QString& path)
{
    const auto raw_lines = Text_File_Read_Raw_Lines(path);
    if (!raw_lines)
        return {{}, List_Unreadable(path)};
    QStringList lines;
    lines.reserve(raw_lines->size());
    for (const QByteArray& raw_line : *raw_lines) {
        const auto line = Cp932_Decode_Strict(raw_line);
        // Each decoded line has been added to lines, so its size plus one is the number of the
        // failing line.
        if (!line)
            return {{}, Line_Not_Cp932(lines.size() + 1)};
        lines << *line;
    }
    return Ken_All_Parse(lines);
}

QString Ken_All_Region_Refusal(const QList<KenAllRow>& rows, int region)
{
    const QStringList& prefectures = Postal_Region_Prefectures(region);
    // One matching row is enough: a list that lacks some of the region's prefectures still passes.
    for (const KenAllRow& row : rows) {
        if (prefectures.contains(row.todofuken_kanji))
            return {};
    }
    return kListName +
           QStringLiteral("に%1（%2）の行がありません。")
               .arg(Postal_Region_Caption(region), prefectures.join(QStringLiteral("、"))) +
           kNothingChanged;
}

QString Postal_Region_Caption(int region)
{
    // at() throws std::out_of_range for a region outside the table.
    return QString::fromUtf8(kRegionCaptions.at(region));
}

QString Postal_Build_Report(const QList<std::pair<int, int>>& region_codes)
{
    QString report = QStringLiteral("郵便番号データベースを作成しました。");
    for (const auto& [region, codes] : region_codes) {
        report += QStringLiteral("\n%1（%2）　%3件")
                      .arg(Postal_Region_Caption(region), Postal_Region_File(region))
                      .arg(codes);
    }
    return report;
}

int Postal_DB_Build(int region, const QList<KenAllRow>& rows, const QString& folder)
{
    const QStringList& prefectures = Postal_Region_Prefectures(region);
    // Holds pointers into rows, not copies, so rows must stay unchanged until Postal_DB_Write
    // returns. The set of codes lets the first entry win: a second row with the same zip7 is
    // skipped and not counted.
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

void Postal_Build_Leftovers_Remove(const QString& folder)
{
    QStringList patterns;
    // Each "?" stands for exactly one character, so a name with a shorter or longer ending is left
    // alone. A build running in the same folder would lose its temporary file, so this must not
    // run beside one.
    const QString any_temp = kTempSuffix + QString(kTempPattern.size(), QLatin1Char('?'));
    for (int region = 0; region < kPostalRegionCount; ++region) {
        patterns << Postal_Region_File(region) + any_temp
                 << Postal_Region_File(region) + any_temp + QStringLiteral("-journal");
    }
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive))
        QFile::remove(dir.filePath(name));
}
