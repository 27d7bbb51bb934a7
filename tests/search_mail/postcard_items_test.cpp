/*
 * Checks the geometry of placing items on the postcard with the mouse: drawing a band, dragging an
 * item and resizing it by one of eight handles. The functions take a rectangle and a pointer
 * position and return a new rectangle, so the tests need no window. Rectangles list top before
 * left, while positions give x before y.
 */
#include "search_mail/postcard_items.h"

#include <gtest/gtest.h>

namespace {

const DmRect kItem{960, 960, 600, 1500};  // top, left, height, width

}  // namespace

TEST(PostcardItems, TheDrawingAreaIsOpenBetweenTheGuideLines)
{
    // Both limits are excluded: x must lie between 60 and 5610, y between 210 and 8160.
    EXPECT_TRUE(Dm_In_Drawing_Area(61, 211));
    EXPECT_TRUE(Dm_In_Drawing_Area(5609, 8159));
    EXPECT_FALSE(Dm_In_Drawing_Area(60, 1000));
    EXPECT_FALSE(Dm_In_Drawing_Area(5610, 1000));
    EXPECT_FALSE(Dm_In_Drawing_Area(1000, 210));
    EXPECT_FALSE(Dm_In_Drawing_Area(1000, 8160));
}

TEST(PostcardItems, TheBandGrowsRightAndDownAndNeverFlips)
{
    const DmRect start{1005, 1005, 0, 0};
    // The width is 2505 - 1005 = 1500 and the height 1605 - 1005 = 600.
    EXPECT_EQ(Dm_Band_Grow(start, 2505, 1605), (DmRect{1005, 1005, 600, 1500}));
    const DmRect grown = Dm_Band_Grow(start, 2505, 1605);
    EXPECT_EQ(Dm_Band_Grow(grown, 900, 900), grown);                             // up and left: unchanged
    EXPECT_EQ(Dm_Band_Grow(grown, 900, 2000), (DmRect{1005, 1005, 995, 1500}));  // only the height
    EXPECT_EQ(Dm_Band_Grow(start, 1005, 1005), start);
}

TEST(PostcardItems, DraggingKeepsTheGrabPointAndStopsAtTheFirstLines)
{
    const QPointF grab(100, 50);
    // The position is relative to the item: left becomes 960 + 400 - 100 = 1260 and top 960 + 350
    // - 50 = 1260. Only the upper and left limits hold it back.
    EXPECT_EQ(Dm_Drag(kItem, 400, 350, grab), (DmRect{1260, 1260, 600, 1500}));
    EXPECT_EQ(Dm_Drag(kItem, -2000, -2000, grab), (DmRect{210, 60, 600, 1500}));
    EXPECT_EQ(Dm_Drag(kItem, 90000, 90000, grab), (DmRect{90910, 90860, 600, 1500}));
}

TEST(PostcardItems, HandlesCentreOnTheItemsCornersAndMiddles)
{
    const std::array<QPointF, kDmHandleCount> handles = Dm_Handle_Places(kItem);
    // Handles are numbered row by row, three, two and three. Each place is 37.5 up and left of its
    // point on the item: the right edge at 2460 gives 2422.5.
    const QPointF expected[] = {{922.5, 922.5},   {1672.5, 922.5}, {2422.5, 922.5},  {922.5, 1222.5},
                                {2422.5, 1222.5}, {922.5, 1522.5}, {1672.5, 1522.5}, {2422.5, 1522.5}};
    for (int k = 0; k < kDmHandleCount; ++k)
        EXPECT_EQ(handles[k], expected[k]) << k;
}

TEST(PostcardItems, ResizingFollowsTheHandleTable)
{
    const std::array<QPointF, kDmHandleCount> handles = Dm_Handle_Places(kItem);
    struct Case {
        int handle;
        float px;
        float py;
        DmRect resized;
    };
    // Sizes change by the distance from the handle's old place. Handle 0 pulled to x 800 gives
    // 1500 + 922.5 - 800 = 1622.5. A new size of 10 or less is refused, but top and left still
    // follow the pointer.
    const Case cases[] = {
        {0, 800, 700, {700, 800, 822.5f, 1622.5f}},
        {1, 0, 700, {700, 960, 822.5f, 1500}},
        {2, 3000, 700, {700, 960, 822.5f, 2077.5f}},
        {3, 800, 0, {960, 800, 600, 1622.5f}},
        {4, 3000, 0, {960, 960, 600, 2077.5f}},
        {5, 800, 2000, {960, 800, 1077.5f, 1622.5f}},
        {6, 0, 2000, {960, 960, 1077.5f, 1500}},
        {7, 3000, 2000, {960, 960, 1077.5f, 2077.5f}},
        // Past the opposite edge: the size stays, top or left still move.
        {4, 500, 0, kItem},
        {4, 932.5f, 0, kItem},  // a width of exactly 10
        {4, 933, 0, {960, 960, 600, 10.5f}},
        {1, 0, 1600, {1600, 960, 600, 1500}},
        {0, 2500, 1600, {1600, 2500, 600, 1500}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dm_Handle_Resize(c.handle, kItem, c.px, c.py, handles), c.resized)
            << c.handle << " " << c.px;
}
