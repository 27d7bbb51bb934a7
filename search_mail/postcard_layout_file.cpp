/*
 * Carries the layout between dm_layout and its text file. Reading has two stages: Dm_File_Read and
 * Dm_File_Parse build a DmFile without touching dm_layout, and Dm_Layout_Load then replaces the
 * records from it, so a failed read costs nothing. Writing runs the other way, with Dm_File_Lines
 * turning the used records into lines and Dm_File_Write storing them. Item_Line and Dm_File_Lines
 * must agree on the order and number of fields, because a line that does not fit is dropped
 * silently.
 */
#include "search_mail/postcard_layout_file.h"

#include "core/text_helpers.h"
#include "platform/fatal_error.h"
#include "platform/text_file.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QChar kComma = QLatin1Char(',');

constexpr qsizetype kLabelFields = 10;
constexpr qsizetype kLogoFields = 9;
constexpr int kSignificantDigits = 7;

std::optional<double> Number(const QString& field)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(field.trimmed(), &ok);
    // A NaN has to stop here: comparisons with it are false, so it would slip through the range
    // checks of Place_Number and Font_Size.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A place or size the editor can show, in single precision.
std::optional<float> Place_Number(const QString& field)
{
    const std::optional<double> value = Number(field);
    if (!value || std::abs(*value) > kDmLargestTwips)
        return std::nullopt;
    return static_cast<float>(*value);
}

// A font size above 0 in single precision, up to the largest.
std::optional<float> Font_Size(const QString& field)
{
    const std::optional<double> value = Number(field);
    // The last test catches a size such as 1e-60, which is above 0 as a double but becomes 0 in
    // single precision.
    if (!value || *value <= 0 || *value > kDmLargestFontSize || static_cast<float>(*value) == 0)
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<int> Whole_Number(const QString& field)
{
    const std::optional<double> value = Number(field);
    // "2.0" is accepted as 2 and "2.5" is refused; the bound also keeps the cast within int.
    if (!value || *value != std::floor(*value) || std::abs(*value) > 32767)
        return std::nullopt;
    return static_cast<int>(*value);
}

// The text after the ninth comma of a line.
QString After_Ninth_Comma(const QString& line)
{
    qsizetype at = -1;
    // Needs nine commas, which the ten-field check in Item_Line ensures. With fewer, indexOf would
    // return -1 and the search would start again at the front.
    for (int i = 0; i < kLogoFields; ++i)
        at = line.indexOf(kComma, at + 1);
    return line.mid(at + 1);
}

std::optional<DmFileItem> Item_Line(const QString& line, const QStringList& fields)
{
    DmFileItem item;
    const std::optional<int> kind = Whole_Number(fields[0]);
    // The kind comes first because it sets how many fields the line needs, and it later indexes
    // data_texts.
    if (!kind || *kind < 0 || *kind >= kDmKindCount)
        return std::nullopt;
    item.kind = *kind;
    const bool logo = item.kind == kDmKindLogo;
    // Must precede the reads below, which go up to fields[8] without a check of their own.
    if (fields.size() < (logo ? kLogoFields : kLabelFields))
        return std::nullopt;
    const std::optional<int> side = Whole_Number(fields[1]);
    std::array<std::optional<float>, 4> place;
    for (std::size_t i = 0; i < place.size(); ++i)
        place[i] = Place_Number(fields[2 + static_cast<qsizetype>(i)]);
    if (!side || !place[0] || !place[1] || !place[2] || !place[3])
        return std::nullopt;
    item.side = *side;
    // The file order top, left, height, width is also the member order of DmRect.
    item.place = {*place[0], *place[1], *place[2], *place[3]};
    if (logo) {
        item.picture_path = fields[8];
        return item;
    }
    const std::optional<float> size = Font_Size(fields[7]);
    const std::optional<int> alignment = Whole_Number(fields[8]);
    if (!size || !alignment || *alignment < kDmAlignLeft || *alignment > kDmAlignCenter)
        return std::nullopt;
    item.look.font_name = fields[6];
    item.look.font_size = *size;
    item.look.alignment = *alignment;
    // Taken from the whole line, since fields[9] would end at the first comma within the text.
    // Other labels get their text when the layout is loaded.
    if (item.kind == kDmKindFreeText)
        item.text = CrLf_Convert(After_Ninth_Comma(line));
    return item;
}

}  // namespace

DmFile Dm_File_Parse(const QStringList& lines)
{
    DmFile file;
    for (const QString& line : lines) {
        const QStringList fields = line.split(kComma);
        // The size test covers a line that holds only the switch name.
        const bool on = fields.size() > 1 && fields[1] == kTrue;
        if (fields[0] == kDmStampLine)
            file.stamp = on;
        else if (fields[0] == kDmPostalLine)
            file.postal = on;
        else if (const std::optional<DmFileItem> item = Item_Line(line, fields))
            file.items << *item;
    }
    return file;
}

std::optional<DmFile> Dm_File_Read(const QString& path)
{
    qsizetype stand_in_line = 0;
    const std::optional<QStringList> lines = Text_File_Read_Lines(path, nullptr, &stand_in_line);
    if (!lines)
        return std::nullopt;
    DmFile file = Dm_File_Parse(*lines);
    // Set after parsing, because the parser returns a new DmFile.
    file.stand_in_line = stand_in_line;
    return file;
}

void Dm_Layout_Load(const DmFile& file, const std::array<QString, kDmKindCount>& data_texts)
{
    Dm_Layout_Clear();
    for (const DmFileItem& item : file.items) {
        // Items fill the table from record 50 down while Dm_File_Lines writes from record 0 up, so
        // lines A, B, C load into 50, 49, 48 and are saved as C, B, A.
        const int index = Dm_Last_Free();
        if (index < 0)
            return;
        DmLayoutRec& rec = dm_layout[index];
        rec.used = true;
        rec.kind = item.kind;
        rec.side = item.side;
        if (item.kind == kDmKindLogo) {
            rec.picture_path = data_texts[kDmKindLogo];
            rec.text = rec.picture_path;
        } else {
            rec.look = item.look;
            rec.text =
                item.kind == kDmKindFreeText ? item.text : Dm_Item_Text(item.kind, data_texts[item.kind]);
        }
        // Comes after the kind is set, as Dm_Place_Set uses it to recognise a logo and move all
        // logo records.
        Dm_Place_Set(index, item.place);
    }
}

QString Dm_Number_Text(float value)
{
    // Also catches negative zero, which compares equal to 0.
    if (value == 0)
        return QStringLiteral("0");
    const double number = value;
    // This form turns to an exponent from 10000000 up and below 0.0001.
    QString text = QString::number(number, 'g', kSignificantDigits);
    if (!text.contains(QLatin1Char('e')))
        return text;
    // Too large or too small for the plain form of 'g': the same digits in full.
    const double rounded = text.toDouble();
    // Taken from the rounded value, so that rounding up to the next power of ten counts. 12345678
    // becomes 1.234568e+07, exponent 7, no decimals, "12345680"; 0.00001234 has exponent -5 and
    // gets 11 decimals before the zeros are trimmed.
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(rounded))));
    text = QString::number(rounded, 'f', std::max(0, kSignificantDigits - 1 - exponent));
    // Without a point the final zeros belong to the number, as in "12345680".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString Dm_Free_Text_Field(const QString& text)
{
    // CR LF stands first so that the pair counts as one break.
    static const QRegularExpression line_break(QStringLiteral("\r\n|\n|\r"));
    static const QRegularExpression tilde_by_break(QStringLiteral("~(?=~|\n)|(?<=~|\n)~"));
    QString field = QString(text).replace(line_break, QStringLiteral("\n"));
    // Runs before the breaks become "~~", or it would replace those markers too. "a~~b", a break
    // and "c" give "a～～b~~c", while the single "~" in "a~b" stays.
    field.replace(tilde_by_break, QStringLiteral("～"));
    return field.replace(QLatin1Char('\n'), QStringLiteral("~~"));
}

QStringList Dm_File_Lines(bool stamp, bool postal)
{
    QStringList lines = {kDmStampLine + kComma + (stamp ? kTrue : kFalse),
                         kDmPostalLine + kComma + (postal ? kTrue : kFalse)};
    for (const DmLayoutRec& rec : dm_layout) {
        if (!rec.used)
            continue;
        QStringList fields = {QString::number(rec.kind),        QString::number(rec.side),
                              Dm_Number_Text(rec.place.top),    Dm_Number_Text(rec.place.left),
                              Dm_Number_Text(rec.place.height), Dm_Number_Text(rec.place.width)};
        if (rec.kind == kDmKindLogo) {
            // The two empty fields stand where a label has font name and size, which puts the
            // picture at index 8, where Item_Line reads it.
            fields << QString() << QString() << rec.picture_path;
        } else {
            // The text field is added even when empty, since a label line with fewer than ten
            // fields is skipped on reading.
            fields << rec.look.font_name << Dm_Number_Text(rec.look.font_size)
                   << QString::number(rec.look.alignment)
                   << (rec.kind == kDmKindFreeText ? Dm_Free_Text_Field(rec.text) : QString());
        }
        lines << fields.join(kComma);
    }
    return lines;
}

bool Dm_File_Write(const QString& path, const QStringList& lines, QString& error)
{
    // Turns a FatalError into a return value, so the caller can report it and go on; error is left
    // alone on success.
    try {
        Text_File_Write_Lines(path, lines);
        return true;
    } catch (const FatalError& failure) {
        error = failure.text();
        return false;
    }
}
