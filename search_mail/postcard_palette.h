#pragma once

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
