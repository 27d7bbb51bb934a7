/*
 * Checks the fixed-width text lines made from a search result row, for each kind of list. A row of
 * cells goes through List_Line, and the result is measured in columns of a fixed-pitch font and
 * set against the header of the same kind. Widths are measured in columns because the lines mix
 * narrow and wide characters, so the character count alone does not tell whether a field stands
 * under its heading.
 */
#include "search_mail/list_lines.h"
#include "search_mail/search_layouts.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Columns in a fixed-pitch font: narrow characters take one, others two.
int Columns(const QString& text)
{
    int columns = 0;
    for (const QChar c : text) {
        // The second range holds the half-width katakana, which take one column although they lie
        // far above ASCII.
        const bool narrow = c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F);
        columns += narrow ? 1 : 2;
    }
    return columns;
}

// The column where a word starts in a text.
int Column_Of(const QString& text, const QString& word)
{
    // The first occurrence counts, and its character index is turned into a column. In the
    // reservation line below, 予約 is at index 30 but in column 38, because eight wide characters
    // stand before it.
    const qsizetype at = text.indexOf(word);
    return at < 0 ? -1 : Columns(text.left(at));
}

QStringList Reserve_Row()
{
    // Name, species and the second address part hold half-width characters, so the tests can see
    // List_Line widen them.
    QStringList cells(kResultCols);
    cells[0] = QStringLiteral("1");
    cells[1] = QStringLiteral("2024.03.15-10:30");
    cells[2] = QStringLiteral("狂犬病ワクチン");
    cells[3] = QStringLiteral("予約");
    cells[4] = QStringLiteral("03-1234-5678");
    cells[5] = QStringLiteral("ﾔﾏﾀﾞ太郎");
    cells[6] = QStringLiteral("1050011");
    cells[7] = QStringLiteral("東京都港区芝公園");
    cells[8] = QStringLiteral("4-2-8");
    cells[9] = QStringLiteral("ﾈｺ");
    cells[10] = QStringLiteral("ポチ");
    return cells;
}

QStringList Owner_Pet_Row()
{
    // The cells are ordered differently from a reservation: the telephone number is in cell 1 and
    // the print mark in cell 10. A plain owner line takes its mark from cell 6, so the owner test
    // overwrites the species there.
    QStringList cells(kResultCols);
    cells[0] = QStringLiteral("12");
    cells[1] = QStringLiteral("03-1234-5678");
    cells[2] = QStringLiteral("山田太郎");
    cells[3] = QStringLiteral("1050011");
    cells[4] = QStringLiteral("港区");
    cells[5] = QStringLiteral("1-2");
    cells[6] = QStringLiteral("ﾈｺ");
    cells[7] = QStringLiteral("タマ");
    cells[10] = QStringLiteral("印刷");
    return cells;
}

}  // namespace

TEST(Umeji, PadsWithTheFillAndCutsToTheWidth)
{
    // The width counts characters, not columns: the seven wide characters below lose one at width
    // 6 although they span 14 columns.
    EXPECT_EQ(Umeji(QStringLiteral("abc"), 5, QStringLiteral(" ")), QStringLiteral("abc  "));
    EXPECT_EQ(Umeji(QStringLiteral("abcdef"), 4, QStringLiteral(" ")), QStringLiteral("abcd"));
    EXPECT_EQ(Umeji(QString(), 3, QStringLiteral("　")), QStringLiteral("　　　"));
    EXPECT_EQ(Umeji(QStringLiteral("狂犬病ワクチン"), 6, QStringLiteral("　")),
              QStringLiteral("狂犬病ワクチ"));
    EXPECT_EQ(Umeji(QStringLiteral("a"), 3, QString()), QStringLiteral("a  "));  // an empty fill still ends
    // A longer fill is repeated and the result cut at the width, so the last copy of xy may be
    // halved.
    EXPECT_EQ(Umeji(QStringLiteral("a"), 4, QStringLiteral("xy")), QStringLiteral("axyx"));
}

TEST(ListLines, AReservationLineSpans153ColumnsUnderItsHeader)
{
    const QString header = List_Header(kKindReserve);
    // 96 characters on 153 columns means that 57 of them are wide.
    EXPECT_EQ(header.size(), 96);
    EXPECT_EQ(Columns(header), 153);
    const QString line = List_Line(kKindReserve, Reserve_Row());
    EXPECT_EQ(Columns(line), 153);
    EXPECT_TRUE(
        line.startsWith(QStringLiteral("0001 2024.03.15-10:30 狂犬病ワクチン　予約　　03-1234-5678 ")));
    QStringList longest = Reserve_Row();
    // Eight characters fill the content field completely, so the status follows without a gap. The
    // postal code with its hyphen also has eight and must not be cut.
    longest[2] = QStringLiteral("ウイルスチェック");
    longest[6] = QStringLiteral("105-0011");
    EXPECT_TRUE(List_Line(kKindReserve, longest).contains(QStringLiteral("ウイルスチェック予約")));
    EXPECT_TRUE(List_Line(kKindReserve, longest).contains(QStringLiteral("105-0011")));
    EXPECT_TRUE(line.contains(QStringLiteral("ヤマダ太郎")));                  // widened, the kana joined
    EXPECT_TRUE(line.contains(QStringLiteral("東京都港区芝公園４－２－８")));  // address 1 and 2 as one
    const struct {
        const char* heading;
        const char* field;
    } columns[] = {{"No", "0001"},      {"日時", "2024"},    {"内容", "狂犬"},    {"状況", "予約"},
                   {"電話番号", "03-"}, {"飼主名", "ヤマ"},  {"郵番", "1050011"}, {"住所", "東京"},
                   {"動物種", "ネコ"},  {"ペット名", "ポチ"}};
    for (const auto& c : columns) {
        const int heading = Column_Of(header, QString::fromUtf8(c.heading));
        const int field = Column_Of(line, QString::fromUtf8(c.field));
        // Every heading stands over its field (No over the number's last digits).
        EXPECT_LE(field, heading) << c.heading;
        // A heading may start up to four columns right of its field, but not left of it.
        EXPECT_GE(field + 4, heading) << c.heading;
    }
}

TEST(ListLines, OwnerAndOwnerAndPetLinesUnderTheirHeaders)
{
    const QString owner_header = List_Header(kKindOwner);
    EXPECT_EQ(owner_header.size(), 119);
    QStringList owner = Owner_Pet_Row();
    owner[6] = QStringLiteral("印刷");
    const QString owner_line = List_Line(kKindOwner, owner);
    EXPECT_EQ(Columns(owner_line), 135);
    EXPECT_TRUE(owner_line.startsWith(QStringLiteral("0012  03-1234-5678   山田太郎")));
    EXPECT_EQ(Column_Of(owner_line, QStringLiteral("1050011")),
              Column_Of(owner_header, QStringLiteral("郵便番号")));
    EXPECT_EQ(Column_Of(owner_line, QStringLiteral("港区")), Column_Of(owner_header, QStringLiteral("住所")));
    EXPECT_TRUE(owner_line.endsWith(QStringLiteral("印刷")));
    owner[3] = QStringLiteral("150-0001");  // eight characters with the hyphen
    EXPECT_TRUE(List_Line(kKindOwner, owner).contains(QStringLiteral("150-0001  港区")));

    const QString header = List_Header(kKindOwnerPet);
    const QString line = List_Line(kKindOwnerPet, Owner_Pet_Row());
    EXPECT_EQ(Columns(line), 147);
    // The 2 takes in 住所 itself: up to and including that heading both headers are the same.
    EXPECT_TRUE(header.startsWith(owner_header.left(owner_header.indexOf(QStringLiteral("住所")) + 2)));
    EXPECT_EQ(Column_Of(line, QStringLiteral("港区１－２")), Column_Of(header, QStringLiteral("住所")));
    EXPECT_EQ(Column_Of(line, QStringLiteral("ネコ")), Column_Of(header, QStringLiteral("動物種")));
    EXPECT_EQ(Column_Of(line, QStringLiteral("タマ")), Column_Of(header, QStringLiteral("ペット名")));
    EXPECT_EQ(Column_Of(line, QStringLiteral("印刷")), Column_Of(header, QStringLiteral("ＤＭ")));

    // An unknown kind does not use the cells and gives 130 blanks.
    EXPECT_EQ(List_Line(QStringLiteral("other"), owner), QString(130, QLatin1Char(' ')));
}
