/*
 * Turns a result row into one fixed-width line and supplies the header for it. A table for each
 * search kind lists the fields; Line walks the table and passes every text through Umeji, so a
 * line's length depends on the table and the number width, not on the data. The headers are
 * spelled out by hand in List_Header, so a width changed in a table has to be changed there as
 * well.
 */
#include "search_mail/list_lines.h"

#include "core/number_format.h"
#include "core/text_helpers.h"
#include "search_mail/search_layouts.h"

#include <span>

namespace {

constexpr int kBlankLine = 130;
const QString kNarrowBlank = QStringLiteral(" ");
const QString kWideBlank = QStringLiteral("　");

// A field of a line: the columns it joins (-1 none), whether it is widened,
// its width and fill.
struct Field {
    int col;
    int col2;
    bool wide;
    int width;
    const char16_t* fill;
};

// Codes, numbers, dates and category names get the width of their widest
// value: a postal code is eight characters with its hyphen, the longest
// category name ("ウイルスチェック") eight.
constexpr Field kReserveFields[] = {
    {1, -1, false, 17, u" "}, {2, -1, false, 8, u"　"}, {3, -1, false, 4, u"　"},
    {4, -1, false, 13, u" "}, {5, -1, true, 7, u"　"},  {6, -1, false, 8, u" "},
    {7, 8, true, 25, u"　"},  {9, -1, true, 5, u"　"},  {10, -1, true, 6, u"　"},
};
constexpr Field kOwnerFields[] = {
    {1, -1, false, 15, u" "}, {2, -1, true, 20, u"　"}, {3, -1, false, 8, u" "},
    {-1, -1, false, 2, u" "}, {4, 5, true, 30, u"　"},  {6, -1, true, 2, u"　"},
};
// The joined address is five characters narrower than in kOwnerFields, and columns 8 and 9 are not
// printed.
constexpr Field kOwnerPetFields[] = {
    {1, -1, false, 15, u" "}, {2, -1, true, 20, u"　"}, {3, -1, false, 8, u" "}, {-1, -1, false, 2, u" "},
    {4, 5, true, 25, u"　"},  {6, -1, true, 5, u"　"},  {7, -1, true, 6, u"　"}, {10, -1, true, 2, u"　"},
};

QString Blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

QString Line(const QStringList& cells, int number_width, std::span<const Field> fields)
{
    // Four digits fitted to width 5 leave one blank before the first field, and width 6 leaves
    // two.
    QString line = Umeji(Number_Format(cells.value(0), QStringLiteral("0000")), number_width, kNarrowBlank);
    for (const Field& field : fields) {
        // value() gives an empty string for -1 and for a column beyond the row, so a gap field or
        // a short row becomes fill and nothing shifts.
        QString text = cells.value(field.col) + cells.value(field.col2);
        // Widening comes before fitting, because the width counts the characters that are printed.
        if (field.wide)
            text = Narrow_To_Wide(text);
        line += Umeji(text, field.width, QString::fromUtf16(field.fill));
    }
    return line;
}

}  // namespace

QString Umeji(const QString& text, int width, const QString& fill)
{
    // An empty fill would never lengthen the text, and the loop below would not end.
    const QString pad = fill.isEmpty() ? kNarrowBlank : fill;
    QString fitted = text;
    while (fitted.size() < width)
        fitted += pad;
    // Cuts long texts and also a fill of several characters that overshoots: "ab" with fill "xyz"
    // and width 4 grows to "abxyz" and ends as "abxy".
    return fitted.left(width);
}

QString List_Header(const QString& kind)
{
    const QString owner_start = QStringLiteral("  No  電話番号") + Blanks(7) + QStringLiteral("飼主名") +
                                Blanks(34) + QStringLiteral("郵便番号") + Blanks(2) + QStringLiteral("住所");
    if (kind == kKindReserve) {
        return QStringLiteral("  No 日時") + Blanks(13) + QStringLiteral("内容") + Blanks(12) +
               QStringLiteral("状況　　電話番号") + Blanks(5) + QStringLiteral("飼主名　　　　郵番") +
               Blanks(4) + QStringLiteral("住所") + QString(23, kWideBlank.front()) +
               QStringLiteral("動物種　　ペット名　　");
    }
    if (kind == kKindOwner)
        return owner_start + Blanks(55) + QStringLiteral("ＤＭ");
    if (kind == kKindOwnerPet) {
        return owner_start + Blanks(46) + QStringLiteral("動物種") + Blanks(4) + QStringLiteral("ペット名") +
               Blanks(4) + QStringLiteral("ＤＭ");
    }
    return Blanks(kBlankLine);
}

QString List_Line(const QString& kind, const QStringList& cells)
{
    if (kind == kKindReserve)
        return Line(cells, 5, kReserveFields);
    if (kind == kKindOwner)
        return Line(cells, 6, kOwnerFields);
    if (kind == kKindOwnerPet)
        return Line(cells, 6, kOwnerPetFields);
    return Blanks(kBlankLine);
}
