/*
 * Holds the shared table of layout records together with the lookups and text rules around it. A
 * record counts only while its used flag is set, so clearing changes that flag alone and the two
 * searches for a free record test nothing else. The kind number ties the parts together: it
 * indexes the captions and the data texts and fills the palette pages, so these must stay in step.
 * Dm_Data_Texts gathers the raw texts, and Dm_Item_Text gives a single one its displayed form.
 */
#include "search_mail/postcard_layout.h"

#include "core/date_helpers.h"
#include "core/records.h"
#include "core/settings_store.h"

#include <QFileInfo>

std::array<DmLayoutRec, kDmLayoutSize> dm_layout;

namespace {

const QString kNoDate = QStringLiteral("----.--.--");
const QString kEmptyPostalBox = QStringLiteral("3");

// The reservation category whose next date each schedule kind shows.
int Next_Date_Category(int kind)
{
    // Kinds 4 to 9 map to categories 0 to 5 and kind 22 to category 6; -1 marks a kind without a
    // date.
    if (kind >= 4 && kind <= 9)
        return kind - 4;
    return kind == 22 ? 6 : -1;
}

// y of horizontal line i and x of vertical line i.
constexpr int Grid_Row_Y(int i)
{
    return kDmGridTop + kDmGridStep * i;
}

constexpr int Grid_Col_X(int i)
{
    return kDmGridLeft + kDmGridStep * i;
}

// The value moved onto the line at or before it when it lies strictly between
// two lines; lines is the number of lines from first.
float Grid_Line_At_Or_Before(float value, int (*line)(int), int lines)
{
    for (int i = 0; i + 1 < lines; ++i) {
        // Both comparisons are strict, so a value on a line matches no gap and is returned as it
        // is. For rows, 400 lies between 360 and 510 and becomes 360.
        if (line(i) < value && value < line(i + 1))
            return static_cast<float>(line(i));
    }
    return value;
}

}  // namespace

void Dm_Layout_Clear()
{
    for (DmLayoutRec& rec : dm_layout)
        rec.used = false;
}

int Dm_First_Free()
{
    for (int i = 0; i < kDmLayoutSize; ++i) {
        if (!dm_layout[i].used)
            return i;
    }
    // This value lies outside the table, so a caller must test for it before indexing.
    return kDmNoItem;
}

int Dm_Last_Free()
{
    for (int i = kDmLayoutSize - 1; i >= 0; --i) {
        if (!dm_layout[i].used)
            return i;
    }
    return -1;
}

void Dm_Place_Set(int index, const DmRect& place)
{
    // The record's kind decides the branch, so it must be set before this call, and index must be
    // within 0 to 50.
    if (dm_layout[index].kind != kDmKindLogo) {
        dm_layout[index].place = place;
        return;
    }
    // Free records that still carry the logo kind are changed too, which has no effect because
    // their fields mean nothing.
    for (DmLayoutRec& rec : dm_layout) {
        if (rec.kind == kDmKindLogo)
            rec.place = place;
    }
}

bool Dm_Item_Shown(const DmLayoutRec& rec, int edit_side)
{
    return rec.used && rec.side == edit_side;
}

const std::array<QString, kDmKindCount>& Dm_Kind_Captions()
{
    // The position is the kind number. Captions repeat, as for kinds 0 and 11, so a caption does
    // not identify a kind.
    static const std::array<QString, kDmKindCount> captions = {
        QStringLiteral("住所１"),   QStringLiteral("住所２"),     QStringLiteral("飼主名"),
        QStringLiteral("動物名"),   QStringLiteral("狂犬病ﾜｸﾁﾝ"), QStringLiteral("混合ﾜｸﾁﾝ"),
        QStringLiteral("ｳｲﾙｽﾁｪｯｸ"), QStringLiteral("ﾌｨﾗﾘｱ予防"),  QStringLiteral("ﾉﾐ予防"),
        QStringLiteral("診断"),     QStringLiteral("郵便番号"),   QStringLiteral("住所１"),
        QStringLiteral("住所２"),   QStringLiteral("病院名"),     QStringLiteral("院長名"),
        QStringLiteral("電話番号"), QStringLiteral("FAX番号"),    QStringLiteral("logo"),
        QStringLiteral("dummy"),    QStringLiteral("e-mail"),     QStringLiteral("web URL"),
        QStringLiteral("郵便番号"), QStringLiteral("ﾄﾘﾐﾝｸﾞ"),     QStringLiteral("カルテNo"),
    };
    return captions;
}

const std::array<DmPalettePage, 3>& Dm_Palette_Pages()
{
    static const std::array<DmPalettePage, 3> pages = {{
        {QStringLiteral("飼主とペット"), {21, 0, 1, 2, 3, 23}},
        {QStringLiteral("予定"), {4, 5, 6, 7, 8, 9, 22}},
        {QStringLiteral("病院情報"), {10, 11, 12, 13, 14, 15, 16, 17, 19, 20}},
    }};
    return pages;
}

std::array<QString, kDmKindCount> Dm_Data_Texts()
{
    // The array is a snapshot: after another owner or pet becomes current, it has to be fetched
    // again.
    std::array<QString, kDmKindCount> texts;
    texts[0] = owner_record.owner_addr1;
    texts[1] = owner_record.owner_addr2;
    texts[2] = owner_record.owner_name;
    texts[3] = pet_record.pet_name;
    for (int kind = 0; kind < kDmKindCount; ++kind) {
        // Fills kinds 4 to 9 and 22; kind 18 is assigned nowhere and stays empty.
        if (const int category = Next_Date_Category(kind); category >= 0)
            texts[kind] = Date_Format(pet_record.next_day[category], kNoDate);
    }
    texts[10] = hospital_info.post;
    texts[11] = hospital_info.addr1;
    texts[12] = hospital_info.addr2;
    texts[13] = hospital_info.name;
    texts[14] = hospital_info.doctor;
    texts[15] = hospital_info.tel;
    texts[16] = hospital_info.fax;
    const QString& logo = environment_setting.logo_path;
    // A folder or a missing file counts as no logo.
    texts[kDmKindLogo] = !logo.isEmpty() && QFileInfo(logo).isFile() ? logo : QString();
    texts[19] = hospital_info.mail;
    texts[20] = hospital_info.web;
    texts[kDmKindOwnerPost] = owner_record.owner_post;
    texts[23] = owner_record.owner_no;
    return texts;
}

QString Dm_Item_Text(int kind, const QString& text)
{
    // A code that already has its hyphen is eight characters long and passes unchanged.
    if (kind == kDmKindOwnerPost && text.size() == 7)
        return text.left(3) + QLatin1Char('-') + text.right(4);
    return text;
}

std::array<QString, 7> Dm_Postal_Digits(const QString& post)
{
    std::array<QString, 7> digits;
    std::size_t next = 0;
    for (const QChar c : post) {
        if (c == QLatin1Char('-'))
            continue;
        // next counts stored characters only, so hyphens use up no box. Nothing checks that a
        // character is a digit.
        if (next == digits.size())
            break;
        digits[next++] = c;
    }
    return digits;
}

std::array<QString, 7> Dm_Postal_Boxes(const QString& post)
{
    std::array<QString, 7> boxes = Dm_Postal_Digits(post);
    for (QString& box : boxes) {
        // "123" gives 1, 2, 3 and then four boxes with "3".
        if (box.isEmpty())
            box = kEmptyPostalBox;
    }
    return boxes;
}

DmLook Dm_Postal_Box_Look(int box)
{
    DmLook look;
    // The font name comes from the default of DmLook.
    look.font_size = box < 3 ? 20.25f : 15.75f;
    look.bold = true;
    return look;
}

DmRect Dm_Grid_Snap(const DmRect& place)
{
    DmRect snapped = place;
    // A top of 8200 is past the last line at 8160 and stays.
    snapped.top = Grid_Line_At_Or_Before(place.top, Grid_Row_Y, kDmGridRows);
    snapped.left = Grid_Line_At_Or_Before(place.left, Grid_Col_X, kDmGridCols);
    return snapped;
}
