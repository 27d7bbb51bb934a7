#pragma once

#include <QString>
#include <array>

// The palette of the postcard editor: three pages, each under its page
// button, opened and closed like an accordion. Places are twips in the
// palette frame.

inline constexpr int kDmPaletteLeft = 60;
inline constexpr int kDmPaletteWidth = 1305;
inline constexpr int kDmPaletteButtonHeight = 255;
inline constexpr int kDmPaletteFirstTop = 240;    // page button 0, which never moves
inline constexpr int kDmPalettePageOffset = 180;  // a page's top below its button's top
inline constexpr int kDmPaletteEntryLeft = 90;    // entries in their page
inline constexpr int kDmPaletteEntryTop = 120;
inline constexpr int kDmPaletteEntryStep = 300;
inline constexpr int kDmPaletteEntryWidth = 1125;
inline constexpr int kDmPaletteEntryHeight = 255;

struct DmPalettePlaces {
    std::array<int, 3> button_top{};
    std::array<int, 3> page_top{};
};

// The height of a page: its entries 300 twips apart.
int Dm_Palette_Page_Height(int page);
// Where the buttons and pages stand with the pages open as given: button i
// 85 twips below the bottom of page i - 1 when that page is open, else 50
// below the bottom of button i - 1; each page 180 below its button's top.
DmPalettePlaces Dm_Palette_Places(const std::array<bool, 3>& open);

// The font boxes. The size box lists "8" to "26"; an item's size shows as
// the whole number of size + 0.9 (9.75 as "10", 10.5 as "11", 12 as "12").
inline constexpr int kDmSmallestSize = 8;
inline constexpr int kDmLargestSize = 26;
QString Dm_Size_Entry(float size);
// The style entries "標準", "斜体", "太字", "太字 斜体" (0 to 3) by bold and italic.
int Dm_Style_Entry(bool bold, bool italic);
bool Dm_Style_Bold(int entry);
bool Dm_Style_Italic(int entry);
// The alignment options "左", "中央", "右" (0 to 2) and the alignment values
// they stand for (left 0, centre 2, right 1).
int Dm_Option_Alignment(int option);
int Dm_Alignment_Option(int alignment);
