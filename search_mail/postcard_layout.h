#pragma once

#include <QList>
#include <QString>
#include <array>

// The items of the postcard layout: up to 51 of them on the front and back
// of the card, each a text of the current owner, pet, next reservations or
// clinic, the clinic logo or a free text. Places are twips (567 a cm) in
// single precision, relative to the editor's layout frame.

inline constexpr int kDmLayoutSize = 51;
inline constexpr int kDmKindCount = 24;
inline constexpr int kDmKindLogo = 17;
inline constexpr int kDmKindFreeText = 18;
inline constexpr int kDmKindOwnerPost = 21;
// select_item when no record is selected or free.
inline constexpr int kDmNoItem = 99;

inline const QString kDmDefaultFont = QStringLiteral("ＭＳ Ｐゴシック");
inline constexpr float kDmDefaultFontSize = 9;

// Text alignment of an item: the values stored in the layout file.
inline constexpr int kDmAlignLeft = 0;
inline constexpr int kDmAlignRight = 1;
inline constexpr int kDmAlignCenter = 2;

// The largest place or size (twips, either sign) and font size (points) an
// item may have: the editor shows it in whole pixels and whole-pixel font
// sizes, and the printout takes the font.
inline constexpr float kDmLargestTwips = 100000000;  // about 1.8 km
inline constexpr float kDmLargestFontSize = 1000;

struct DmRect {
    float top = 0;
    float left = 0;
    float height = 0;
    float width = 0;

    bool operator==(const DmRect&) const = default;
};

// How a text shows. Bold and italic show on screen only: the layout file has
// no field for them and printing passes none.
struct DmLook {
    QString font_name = kDmDefaultFont;
    float font_size = kDmDefaultFontSize;  // points
    bool bold = false;
    bool italic = false;
    int alignment = kDmAlignLeft;

    bool operator==(const DmLook&) const = default;
};

struct DmLayoutRec {
    bool used = false;  // a free record keeps its other fields, meaning nothing
    int side = 0;       // 0 front, 1 back; any other side is kept but never shown
    int kind = 0;       // 0 to 23
    DmRect place;
    DmLook look;           // texts only
    QString text;          // what the item shows; kept in the file for free texts
    QString picture_path;  // the logo's picture file, "" for none
};

extern std::array<DmLayoutRec, kDmLayoutSize> dm_layout;

// Every record free (dm_item_clear); the other fields stay.
void Dm_Layout_Clear();
// The first free record from 0 up, kDmNoItem when every record is used.
int Dm_First_Free();
// The last free record from 50 down, -1 when every record is used.
int Dm_Last_Free();
// The record's place. The logo records share the one logo, so a logo's place
// becomes the place of every logo record.
void Dm_Place_Set(int index, const DmRect& place);
// Whether the editor shows the record while side edit_side is edited.
bool Dm_Item_Shown(const DmLayoutRec& rec, int edit_side);

// The palette's captions by kind ("dummy" the hidden free-text entry).
const std::array<QString, kDmKindCount>& Dm_Kind_Captions();
// The palette pages with their kinds top to bottom; the free text is on none.
struct DmPalettePage {
    QString caption;
    QList<int> kinds;
};
const std::array<DmPalettePage, 3>& Dm_Palette_Pages();
// The data texts of the kinds from owner_record, pet_record, hospital_info
// and environment_setting: a next reservation as "yyyy.mm.dd" or
// "----.--.--", the logo's path when that file exists (else ""), the owner's
// postal code as held and "" for the free text.
std::array<QString, kDmKindCount> Dm_Data_Texts();
// The text an item of the kind shows for a data text: a postal code of the
// owner of exactly seven characters as "123-4567", every other one unchanged.
QString Dm_Item_Text(int kind, const QString& text);

// The seven digits of a postal code: its characters other than "-" in
// order, "" where the code ends; characters beyond the seventh are dropped.
std::array<QString, 7> Dm_Postal_Digits(const QString& post);
// The seven postal-code boxes of the card: the digits, "3" in the boxes left over.
std::array<QString, 7> Dm_Postal_Boxes(const QString& post);
// The font of postal-code box 0 to 6: bold "ＭＳ Ｐゴシック", 20.25 pt for the
// first three boxes and 15.75 pt for the last four.
DmLook Dm_Postal_Box_Look(int box);

// The guide grid of the layout frame: 54 horizontal lines from x 60 to 5610 at
// y 210, 360 … 8160 and 41 vertical lines from y 210 to 8250 at x 60, 210 …
// 6060, the last three beyond the frame's right edge.
inline constexpr int kDmGridStep = 150;
inline constexpr int kDmGridLeft = 60;
inline constexpr int kDmGridTop = 210;
inline constexpr int kDmGridRight = 5610;
inline constexpr int kDmGridBottom = 8250;
inline constexpr int kDmGridRows = 54;
inline constexpr int kDmGridCols = 41;
// Relocation_Grid: the place with top and left moved onto the nearest grid
// line at or above and at or left of them. A value on a line, before the
// first line or at or beyond the last one stays; width and height stay.
DmRect Dm_Grid_Snap(const DmRect& place);
