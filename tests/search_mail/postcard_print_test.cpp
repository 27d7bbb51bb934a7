/*
 * Checks how the records of the postcard layout become the list of things to print. The fixture
 * fills the shared layout and the owner, pet, clinic and setting records; the tests then ask for
 * one side and compare text, place, format and font. Since all of that is global state, SetUp
 * resets it before each test, and a test changes just the record it is about before it calls
 * Dm_Print_Items.
 */
#include "search_mail/postcard_print.h"

#include "core/records.h"
#include "core/settings_store.h"

#include <gtest/gtest.h>

namespace {

DmLayoutRec Item(int side, int kind, const DmRect& place, int alignment = kDmAlignLeft,
                 const QString& text = {})
{
    DmLayoutRec rec;
    rec.used = true;
    rec.side = side;
    rec.kind = kind;
    rec.place = place;
    rec.look.alignment = alignment;
    rec.text = text;
    return rec;
}

// The front: the owner's postal code, a free text of two lines, the logo and
// the pet's name; the back: the clinic's name.
class PostcardPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These globals outlive a test, so a postal code or logo path set by one test would
        // otherwise reach the next.
        owner_record = {};
        pet_record = {};
        hospital_info = {};
        environment_setting = {};
        Dm_Layout_Clear();
        // The used records leave gaps (1, 3, 4, 6, 8) and record 2 lies on the other side, so the
        // front's order must come from the record index: 0, 5, 7, 9.
        dm_layout[0] = Item(0, kDmKindOwnerPost, {1134, 567, 567, 2835});
        dm_layout[2] = Item(1, 13, {0, 0, 300, 300}, kDmAlignRight);
        dm_layout[5] = Item(0, kDmKindFreeText, {300, 300, 600, 1500}, kDmAlignCenter,
                            QStringLiteral("春の健康診断\nご予約をどうぞ"));
        dm_layout[7] = Item(0, kDmKindLogo, {600, 600, 567, 1134});
        dm_layout[9] = Item(0, 3, {900, 900, 300, 300}, kDmAlignRight);
        dm_layout[9].look.font_name = QStringLiteral("ＭＳ 明朝");
        dm_layout[9].look.font_size = 12;
        pet_record.pet_name = QStringLiteral("ポチ");
        hospital_info.name = QStringLiteral("ゾルバロ動物病院");
    }
};

}  // namespace

TEST(PostcardPrintPlaces, TwipsBecomeMillimetresFromTheCardsCorner)
{
    // DmRect holds top, left, height, width, and 56.7 twips make a millimetre: left 567 is 10, top
    // 1134 is 20, right 567 + 2835 = 3402 is 60, bottom 1134 + 567 = 1701 is 30.
    EXPECT_EQ(Dm_Print_Rect({1134, 567, 567, 2835}), QRectF(QPointF(10, 20), QPointF(60, 30)));
    const std::pair<int, int> formats[] = {{kDmAlignLeft, 0}, {kDmAlignCenter, 1}, {kDmAlignRight, 2}};
    for (const auto& [alignment, format] : formats)
        EXPECT_EQ(Dm_Print_Format(alignment), format) << alignment;
}

TEST_F(PostcardPrint, TheEditedSidesItemsComeInRecordOrderWithTheirTexts)
{
    owner_record.owner_post = QStringLiteral("1234567");
    environment_setting.logo_path = QStringLiteral("/nowhere/logo.bmp");  // drawn all the same
    const std::vector<DmPrintItem> front = Dm_Print_Items(0);
    // ASSERT stops the test here, so the indexing below cannot run past a shorter list.
    ASSERT_EQ(front.size(), 4u);
    EXPECT_EQ(front[0].text, QStringLiteral("123-4567"));
    EXPECT_EQ(front[0].mm, QRectF(QPointF(10, 20), QPointF(60, 30)));
    EXPECT_EQ(front[1].text, QStringLiteral("春の健康診断\nご予約をどうぞ"));  // whole, in one
    EXPECT_EQ(front[1].format, 1);
    EXPECT_TRUE(front[2].logo);
    EXPECT_EQ(front[2].text, environment_setting.logo_path);
    EXPECT_EQ(front[3].text, QStringLiteral("ポチ"));
    EXPECT_EQ(front[3].format, 2);
    EXPECT_EQ(front[3].look.font_name, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(front[3].look.font_size, 12);

    const std::vector<DmPrintItem> back = Dm_Print_Items(1);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].text, QStringLiteral("ゾルバロ動物病院"));
}

TEST_F(PostcardPrint, TheOwnersPostalCodeGetsItsHyphenOnlyFromSevenCharacters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1234567", "123-4567"}, {"123-4567", "123-4567"}, {"123456", "123456"}, {"", ""}};
    for (const auto& [stored, printed] : cases) {
        owner_record.owner_post = QString::fromUtf8(stored);
        // Record 0 holds the postal code, so it is the first item. With an empty code it must
        // still be listed with an empty text, or front() would be the free text.
        EXPECT_EQ(Dm_Print_Items(0).front().text, QString::fromUtf8(printed)) << stored;
    }
}

TEST_F(PostcardPrint, ALogoWithoutALogoPathIsLeftOut)
{
    // SetUp leaves the logo path empty, so record 7 drops out and three of the four front items
    // remain.
    const std::vector<DmPrintItem> front = Dm_Print_Items(0);
    ASSERT_EQ(front.size(), 3u);
    for (const DmPrintItem& item : front)
        EXPECT_FALSE(item.logo);
}
