/*
 * Works out where the buttons and pages of the accordion stand and translates looks and alignments
 * to and from the entries of the editor's controls. It keeps no state. Places are chained from the
 * top down, so opening a page moves every button and page below it.
 */
#include "search_mail/postcard_palette.h"

#include "search_mail/postcard_layout.h"

#include <cmath>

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
        // With page 0 closed, button 1 stands at 240 + 255 + 50 = 545 and its page at 545 + 180 =
        // 725.
        places.button_top[i] = open[i - 1]
                                   ? places.page_top[i - 1] + Dm_Palette_Page_Height(i - 1) + kBelowOpenPage
                                   : places.button_top[i - 1] + kDmPaletteButtonHeight + kBelowClosedPage;
        places.page_top[i] = places.button_top[i] + kDmPalettePageOffset;
    }
    return places;
}

QString Dm_Size_Entry(float size)
{
    return QString::number(static_cast<int>(std::floor(static_cast<double>(size) + 0.9)));
}

int Dm_Style_Entry(bool bold, bool italic)
{
    // Bold counts 2 and italic 1, so both give entry 3.
    return (bold ? 2 : 0) + (italic ? 1 : 0);
}

bool Dm_Style_Bold(int entry)
{
    return entry >= 2;
}

bool Dm_Style_Italic(int entry)
{
    return entry % 2 == 1;
}

int Dm_Option_Alignment(int option)
{
    static constexpr int alignments[] = {kDmAlignLeft, kDmAlignCenter, kDmAlignRight};
    return alignments[option];
}

int Dm_Alignment_Option(int alignment)
{
    for (int option = 0; option < 3; ++option) {
        if (Dm_Option_Alignment(option) == alignment)
            return option;
    }
    // An unknown alignment selects left.
    return 0;
}
