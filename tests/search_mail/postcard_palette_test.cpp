/*
 * Checks how the palette stacks its three buttons and pages for different sets of open pages, and
 * how font size, style and alignment translate into palette entries and back. The places are
 * compared with one another, so what these tests pin down is the gaps: 85 below an open page, 180
 * from a button to its page, 50 below the button of a closed page.
 */
#include "search_mail/postcard_palette.h"
#include "search_mail/postcard_layout.h"

#include <gtest/gtest.h>

TEST(PostcardPalette, ButtonsFollowTheOpenPagesOrTheButtonsAbove)
{
    const DmPalettePlaces all_open = Dm_Palette_Places({true, true, true});
    EXPECT_EQ(all_open.button_top[0], kDmPaletteFirstTop);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(all_open.button_top[i], all_open.page_top[i - 1] + Dm_Palette_Page_Height(i - 1) + 85);
        EXPECT_EQ(all_open.page_top[i], all_open.button_top[i] + 180);
    }
    // Every entry of the three open pages fits the palette frame (8325 high).
    EXPECT_LT(all_open.page_top[2] + Dm_Palette_Page_Height(2), 8325);

    const DmPalettePlaces first_closed = Dm_Palette_Places({false, true, true});
    EXPECT_EQ(first_closed.button_top[0], all_open.button_top[0]);
    EXPECT_EQ(first_closed.page_top[0], all_open.page_top[0]);
    // A closed page takes no height, so the next button is placed from the button above it.
    EXPECT_EQ(first_closed.button_top[1], kDmPaletteFirstTop + kDmPaletteButtonHeight + 50);
    EXPECT_EQ(first_closed.page_top[1], first_closed.button_top[1] + 180);
    EXPECT_EQ(first_closed.button_top[2], first_closed.page_top[1] + Dm_Palette_Page_Height(1) + 85);

    const DmPalettePlaces two_closed = Dm_Palette_Places({false, false, true});
    EXPECT_EQ(two_closed.button_top[2], two_closed.button_top[1] + kDmPaletteButtonHeight + 50);
}

TEST(PostcardPalette, SizeStyleAndAlignmentEntries)
{
    const std::pair<float, const char*> sizes[] = {
        {9.75f, "10"}, {10.5f, "11"}, {12, "12"}, {10.1f, "11"}, {8, "8"}, {30, "30"}, {7.5f, "8"},
    };
    // Fractions go up, not to the nearest size: 10.1 gives "11".
    for (const auto& [size, entry] : sizes)
        EXPECT_EQ(Dm_Size_Entry(size), QString::fromUtf8(entry)) << size;

    // Splitting an entry into bold and italic and joining them again must return the same entry.
    for (int entry = 0; entry < 4; ++entry)
        EXPECT_EQ(Dm_Style_Entry(Dm_Style_Bold(entry), Dm_Style_Italic(entry)), entry);
    EXPECT_EQ(Dm_Style_Entry(false, true), 1);  // "斜体"
    EXPECT_EQ(Dm_Style_Entry(true, false), 2);  // "太字"

    EXPECT_EQ(Dm_Option_Alignment(0), kDmAlignLeft);
    EXPECT_EQ(Dm_Option_Alignment(1), kDmAlignCenter);  // "中央" 2
    EXPECT_EQ(Dm_Option_Alignment(2), kDmAlignRight);   // "右" 1
    for (int option = 0; option < 3; ++option)
        EXPECT_EQ(Dm_Alignment_Option(Dm_Option_Alignment(option)), option);
}
