/*
 * Checks the rules for what a postcard item shows and where it stands: postal code boxes, grid
 * snapping, the texts taken from the current records, and the table of layout records.
 * Dm_Data_Texts gives one text per kind, and Dm_Item_Text turns it into the form shown. The
 * records, the clinic's data and the settings are globals shared by the tests, so a test sets the
 * parts it depends on first.
 */
#include "search_mail/postcard_layout.h"

#include "core/records.h"
#include "core/settings_store.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace {

struct SnapCase {
    float top;
    float left;
    float snapped_top;
    float snapped_left;
};

}  // namespace

TEST(PostcardLayout, PostalBoxesTakeTheCharactersOtherThanTheHyphen)
{
    const std::array<QString, 7> digits = {"1", "2", "3", "4", "5", "6", "7"};
    // The boxes always number seven. Places without a character show 3, so 12-34 gives 1, 2, 3, 4
    // and three times 3, while Dm_Postal_Digits leaves such places empty.
    EXPECT_EQ(Dm_Postal_Boxes(QStringLiteral("123-4567")), digits);
    EXPECT_EQ(Dm_Postal_Boxes(QStringLiteral("1234567")), digits);
    EXPECT_EQ(Dm_Postal_Boxes(QStringLiteral("123-45678")), digits);  // the eighth is dropped
    const std::array<QString, 7> short_code = {"1", "2", "3", "4", "3", "3", "3"};
    EXPECT_EQ(Dm_Postal_Boxes(QStringLiteral("12-34")), short_code);
    const std::array<QString, 7> empty = {"3", "3", "3", "3", "3", "3", "3"};
    EXPECT_EQ(Dm_Postal_Boxes(QString()), empty);
    const std::array<QString, 7> six_digits = {"1", "2", "3", "4", "5", "6", ""};
    EXPECT_EQ(Dm_Postal_Digits(QStringLiteral("123456")), six_digits);  // the printed digits
    EXPECT_EQ(Dm_Postal_Digits(QStringLiteral("123-4567")), digits);
}

TEST(PostcardLayout, SnappingMovesTopAndLeftUpAndLeftOntoTheGrid)
{
    // Grid lines are 150 apart, from 210 to 8160 for top and from 60 to 6060 for left. A top of
    // 400 goes back to 210 + 150 = 360. Values outside the lines stay as they are, and the size is
    // not touched.
    const SnapCase cases[] = {
        {400, 130, 360, 60},       // between lines
        {360, 210, 360, 210},      // on a line
        {200, 50, 200, 50},        // before the first line
        {8200, 6100, 8200, 6100},  // beyond the last line
        {8159, 6059, 8010, 5910},  // just before the last line
        {210.5f, 60.5f, 210, 60},
    };
    for (const SnapCase& c : cases) {
        const DmRect snapped = Dm_Grid_Snap({c.top, c.left, 525, 1515});
        EXPECT_EQ(snapped, (DmRect{c.snapped_top, c.snapped_left, 525, 1515})) << c.top << " " << c.left;
    }
}

TEST(PostcardLayout, OwnerPostalCodeOfSevenCharactersShowsWithAHyphen)
{
    // The length decides, not the content: seven characters of any sort get a hyphen after the
    // third. Other lengths, and the clinic's code of kind 10, pass unchanged.
    EXPECT_EQ(Dm_Item_Text(kDmKindOwnerPost, QStringLiteral("1234567")), QStringLiteral("123-4567"));
    EXPECT_EQ(Dm_Item_Text(kDmKindOwnerPost, QStringLiteral("ABCDEFG")), QStringLiteral("ABC-DEFG"));
    for (const char* unchanged : {"123-4567", "123456", ""})
        EXPECT_EQ(Dm_Item_Text(kDmKindOwnerPost, QString::fromUtf8(unchanged)), QString::fromUtf8(unchanged));
    EXPECT_EQ(Dm_Item_Text(10, QStringLiteral("1234567")), QStringLiteral("1234567"));  // the clinic's
}

TEST(PostcardLayout, DataTextsComeFromTheCurrentRecords)
{
    TempHome home;
    owner_record = {};
    pet_record = {};
    owner_record.owner_post = QStringLiteral("1234567");
    owner_record.owner_name = QStringLiteral("山田太郎");
    owner_record.owner_no = QStringLiteral("00012");
    pet_record.pet_name = QStringLiteral("ポチ");
    // One date is given with dots and one as eight digits; both come out with dots. Days 4 and 6
    // feed the texts 8 and 22, and a date that is not set shows as dashes.
    pet_record.next_day[4] = QStringLiteral("2025.04.01");
    pet_record.next_day[6] = QStringLiteral("20250501");
    hospital_info.name = QStringLiteral("ゾルバロ動物病院");
    hospital_info.web = QStringLiteral("https://example.jp/");
    environment_setting.logo_path = home.file(QStringLiteral("logo.png"));

    std::array<QString, kDmKindCount> texts = Dm_Data_Texts();
    EXPECT_EQ(texts[kDmKindOwnerPost], QStringLiteral("1234567"));  // as held
    EXPECT_EQ(texts[2], QStringLiteral("山田太郎"));
    EXPECT_EQ(texts[3], QStringLiteral("ポチ"));
    EXPECT_EQ(texts[23], QStringLiteral("00012"));
    EXPECT_EQ(texts[4], QStringLiteral("----.--.--"));
    EXPECT_EQ(texts[8], QStringLiteral("2025.04.01"));
    EXPECT_EQ(texts[22], QStringLiteral("2025.05.01"));
    EXPECT_EQ(texts[13], QStringLiteral("ゾルバロ動物病院"));
    EXPECT_EQ(texts[20], QStringLiteral("https://example.jp/"));
    EXPECT_EQ(texts[kDmKindLogo], QString());  // no such file
    EXPECT_EQ(texts[kDmKindFreeText], QString());

    // The file only has to exist: its content is no real picture, yet the path is now given.
    Write_File(environment_setting.logo_path, "picture");
    EXPECT_EQ(Dm_Data_Texts()[kDmKindLogo], environment_setting.logo_path);
    environment_setting.logo_path.clear();
    EXPECT_EQ(Dm_Data_Texts()[kDmKindLogo], QString());
}

TEST(PostcardLayout, FreeRecordsAreFoundFromEitherEnd)
{
    // With no record free, the search from the front gives kDmNoItem and the one from the back -1,
    // so callers need a different check for each.
    for (DmLayoutRec& rec : dm_layout)
        rec.used = true;
    EXPECT_EQ(Dm_First_Free(), kDmNoItem);
    EXPECT_EQ(Dm_Last_Free(), -1);
    dm_layout[7].used = false;
    dm_layout[30].used = false;
    EXPECT_EQ(Dm_First_Free(), 7);
    EXPECT_EQ(Dm_Last_Free(), 30);
    dm_layout[12].kind = 5;
    Dm_Layout_Clear();
    EXPECT_EQ(Dm_First_Free(), 0);
    // A freed record still holds its old values, so used must be checked before anything else in
    // it is believed.
    EXPECT_EQ(dm_layout[12].kind, 5);  // clearing frees only
}

TEST(PostcardLayout, LogoRecordsShareTheOneLogosPlace)
{
    Dm_Layout_Clear();
    // Clearing leaves the kinds in place, so this takes away logo kinds that other tests may have
    // left in the table.
    for (DmLayoutRec& rec : dm_layout)
        rec.kind = 0;
    dm_layout[3] = {true, 0, kDmKindLogo, {}, {}, {}, {}};
    dm_layout[9] = {true, 1, kDmKindLogo, {}, {}, {}, {}};
    dm_layout[5] = {true, 0, 2, {}, {}, {}, {}};
    const DmRect place{300, 400, 500, 600};
    // Setting one logo's place also moves the logo on the other side, but not record 5, which is
    // of another kind. Setting record 5 in turn leaves the logos alone.
    Dm_Place_Set(3, place);
    EXPECT_EQ(dm_layout[9].place, place);
    EXPECT_EQ(dm_layout[5].place, DmRect{});
    Dm_Place_Set(5, {1, 2, 3, 4});
    EXPECT_EQ(dm_layout[3].place, place);
    // An item is shown only while its record is used and its side is the one asked for.
    EXPECT_TRUE(Dm_Item_Shown(dm_layout[3], 0));
    EXPECT_FALSE(Dm_Item_Shown(dm_layout[9], 0));
    dm_layout[3].used = false;
    EXPECT_FALSE(Dm_Item_Shown(dm_layout[3], 0));
}
