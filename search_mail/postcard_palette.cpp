#include "search_mail/postcard_palette.h"

#include "search_mail/postcard_layout.h"

namespace {

constexpr int kBelowOpenPage = 85;
constexpr int kBelowClosedPage = 50;

}  // namespace

int Dm_Palette_Page_Height(int page)
{
    return kDmPaletteEntryTop + static_cast<int>(Dm_Palette_Pages()[page].kinds.size()) * kDmPaletteEntryStep;
}

DmPalettePlaces Dm_Palette_Places(const std::array<bool, 3>& open)
{
    DmPalettePlaces places;
    places.button_top[0] = kDmPaletteFirstTop;
    places.page_top[0] = kDmPaletteFirstTop + kDmPalettePageOffset;
    for (int i = 1; i < 3; ++i) {
        places.button_top[i] = open[i - 1]
                                   ? places.page_top[i - 1] + Dm_Palette_Page_Height(i - 1) + kBelowOpenPage
                                   : places.button_top[i - 1] + kDmPaletteButtonHeight + kBelowClosedPage;
        places.page_top[i] = places.button_top[i] + kDmPalettePageOffset;
    }
    return places;
}
