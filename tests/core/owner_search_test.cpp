/*
 * These tests drive the owner, kana and reservation searches against a real clinic database and
 * compare the listed rows in order. Each fixture test starts from a newly opened database in its
 * own TempHome, adds rows with the helpers of record_rows.h, runs a search and reduces the result
 * to phone numbers or pet names. Search text and date parts go through the pattern builders first,
 * and the patterns use * as the wildcard. The searches also refresh the globals total_owner_count
 * and total_pet_count, so those are checked only after a search has run. Plain TEST cases cover
 * the functions that need no database.
 */
#include "core/owner_search.h"
#include "core/categories.h"
#include "tests/core/record_rows.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

class OwnerSearch : public ::testing::Test {
protected:
    // The database is opened first, because the searches read through main_db(). The kind names
    // come next; a reservation row shows its category by name, as in "1" becoming 混合ワクチン.
    void SetUp() override
    {
        Open_Current_Db(home);
        Schedule_Kind_Names_Init();
    }

    // A new fixture object is built for each test, so rows added by one test are not seen by the
    // next.
    TempHome home;
};

// Comparing whole lists checks the order and the repeats as well as the members: an owner listed
// for three pets appears three times.
QStringList Tels(const std::vector<OwnerSearchRow>& rows)
{
    QStringList tels;
    for (const OwnerSearchRow& row : rows)
        tels.append(row.owner_tel1);
    return tels;
}

// An owner listed without a pet gives an empty string here, which keeps this list in step with the
// one from Tels.
QStringList Pets(const std::vector<OwnerSearchRow>& rows)
{
    QStringList pets;
    for (const OwnerSearchRow& row : rows)
        pets.append(row.pet_name);
    return pets;
}

}  // namespace

TEST(SearchPattern, ByMatchKind)
{
    // Match 0 leaves the text as it is, 1 puts * behind it and 2 puts * on both sides. An unknown
    // kind such as -1 gives an empty pattern, even for non-empty text. Empty text still gets its
    // stars, so it becomes "", "*" or "**".
    const struct {
        const char* text;
        int match;
        const char* pattern;
    } cases[] = {
        {"03", 0, "03"}, {"03", 1, "03*"}, {"03", 2, "*03*"}, {"03", -1, ""},
        {"", 0, ""},     {"", 1, "*"},     {"", 2, "**"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Search_Pattern(QString::fromUtf8(c.text), c.match), QString::fromUtf8(c.pattern))
            << c.match;
}

TEST_F(OwnerSearch, AnEmptySearchListsEveryOwnerOnceForEachPet)
{
    Add_Owner_Kana(QStringLiteral("03-2222"), QStringLiteral("佐藤"), QStringLiteral("サトウ"));
    Add_Owner_Kana(QStringLiteral("03-1111"), QStringLiteral("山田"), QStringLiteral("ヤマダ"));
    Add_Owner_Kana(QStringLiteral("06-3333"), QStringLiteral("鈴木"), QStringLiteral("スズキ"));
    // The pets are added out of text order (タマ would come before ポチ), so the expected list shows
    // that an owner's pets stay in the order they were added.
    for (const char* pet : {"ポチ", "タマ", "モモ"})
        Add_Pet(QStringLiteral("03-2222"), QString::fromUtf8(pet));
    Add_Pet(QStringLiteral("06-3333"), QStringLiteral("ハナ"));
    Add_Pet(QStringLiteral("06-3333"), QStringLiteral("ソラ"));
    Add_Pet(QStringLiteral("09-9999"), QStringLiteral("迷子"));  // no such owner

    // The three kinds of match turn the empty text into "", "*" and "**", and each of these has to
    // list everything.
    for (const int match : {0, 1, 2}) {
        const auto rows = Owner_Search(kKeyTel, Search_Pattern(QString(), match));
        // 03-1111 has no pet and still gets one row, 03-2222 gets three and 06-3333 two, which
        // makes six rows sorted by phone number. The stray pet of 09-9999 gets none.
        EXPECT_EQ(Tels(rows),
                  (QStringList{"03-1111", "03-2222", "03-2222", "03-2222", "06-3333", "06-3333"}));
        EXPECT_EQ(Pets(rows), (QStringList{"", "ポチ", "タマ", "モモ", "ハナ", "ソラ"}));
    }
    // The counts are of the whole database, whatever a search finds.
    Owner_Search(kKeyTel, QStringLiteral("nobody"));
    EXPECT_EQ(total_owner_count, 3);
    // The table holds six pets, but the one without an owner is not counted: 3 + 2 = 5.
    EXPECT_EQ(total_pet_count, 5);
}

TEST_F(OwnerSearch, KeysPatternsAndWildcards)
{
    // Chart numbers are stored here both padded to five digits and plain, so that the two ways of
    // searching them below give different owners.
    Add_Owner_Kana(QStringLiteral("03-1111"), QStringLiteral("山田太郎"), QStringLiteral("ヤマダ"),
                   QStringLiteral("00007"));
    Add_Owner_Kana(QStringLiteral("0312"), QStringLiteral("50%引き"), QStringLiteral("ゴジュウ"),
                   QStringLiteral("00012"));
    Add_Owner_Kana(QStringLiteral("090-03"), QStringLiteral("山本_花子"), QStringLiteral("ヤマモト"),
                   QStringLiteral("7"));
    Add_Owner_Kana(QStringLiteral("003"), QStringLiteral("山田次郎"), QStringLiteral("ヤマダ"),
                   QStringLiteral("70"));
    Add_Pet(QStringLiteral("03-1111"), QStringLiteral("ポチ"));
    Add_Pet(QStringLiteral("0312"), QStringLiteral("アオ"));

    // The expected lists are in the order of the searched column. For 山田* that puts 太郎 before 次郎
    // by character code, so 03-1111 precedes 003 although its number is the greater text. Without
    // a star the whole value must match, so "03" finds nothing. The characters % and _ stand for
    // themselves, and quotes in the text are plain data. A chart number without a star is padded,
    // so "7" finds 00007 and not the owner stored as "7", while "7*" is matched as typed and finds
    // "7" and "70". An unknown key lists nothing.
    const struct {
        // The last case binds this reference to a temporary string; braced initialization of the
        // array keeps that string alive as long as the array itself.
        const QString& key;
        const char* pattern;
        QStringList tels;
    } cases[] = {
        {kKeyTel, "03*", {"03-1111", "0312"}},
        {kKeyTel, "03", {}},
        {kKeyTel, "*03*", {"003", "03-1111", "0312", "090-03"}},
        {kKeyOwnerName, "山田*", {"03-1111", "003"}},
        {kKeyOwnerName, "山*郎", {"03-1111", "003"}},
        {kKeyOwnerName, "*%*", {"0312"}},
        {kKeyOwnerName, "*_*", {"090-03"}},
        {kKeyOwnerName, "' OR 1=1 --", {}},
        {kKeyPetName, "*", {"0312", "03-1111"}},  // by pet name; owners without pets are not listed
        {kKeyOwnerNo, "7", {"03-1111"}},          // 00007
        {kKeyOwnerNo, "12", {"0312"}},
        {kKeyOwnerNo, "7*", {"090-03", "003"}},
        {QStringLiteral("住所"), "*", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tels(Owner_Search(c.key, QString::fromUtf8(c.pattern))), c.tels)
            << qPrintable(c.key) << " " << c.pattern;
    EXPECT_EQ(Owner_Search_Sort_Col(kKeyOwnerNo), 5);
    EXPECT_EQ(Owner_Search_Sort_Col(kKeyPetName), 4);
}

TEST(KanaRows, EveryKatakanaLetterHasItsRowAndOthersGoToTheLast)
{
    // The first letter alone decides: ポーター is in row 5 although ー by itself belongs to no row.
    // Voiced and small letters go with their plain letter, so ゴ and ヵ are both in row 1. Empty,
    // Latin, hiragana and half-width readings get 10.
    const struct {
        const char* reading;
        int row;
    } cases[] = {
        {"ゴトウ", 1}, {"ゾノ", 2}, {"ドイ", 3},   {"ボウ", 5},  {"ポーター", 5}, {"ヴィラ", 0},
        {"ァ", 0},     {"ャ", 7},   {"ヮ", 9},     {"ヵ", 1},    {"ヶ", 1},       {"ダテ", 3},
        {"ンジ", 9},   {"", 10},    {"Smith", 10}, {"ーー", 10}, {"やまだ", 10},  {"ﾔﾏﾀﾞ", 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Kana_Row_Of(QString::fromUtf8(c.reading)), c.row) << c.reading;

    // From small ァ to ヺ every letter falls in a row of its own.
    for (char16_t c = u'ァ'; c <= u'ヺ'; ++c) {
        // Counting through every row instead of stopping at the first hit shows up a letter listed
        // twice as well as one listed nowhere.
        int rows = 0;
        for (int row = 0; row < kKanaRows; ++row)
            rows += Kana_Row_Chars(row).contains(QChar(c)) ? 1 : 0;
        EXPECT_EQ(rows, 1) << qPrintable(QString(QChar(c)));
    }
}

TEST_F(OwnerSearch, AKanaRowListsItsReadingsAndTheLastRowTheRest)
{
    const struct {
        const char* tel;
        const char* kana;
    } owners[] = {
        {"1", "トダ"},  {"2", "タナカ"}, {"3", "ダテ"}, {"4", "ナカ"}, {"5", "ドイ"},
        {"6", "Smith"}, {"7", ""},       {"8", "ッテ"}, {"9", "ソノ"},
    };
    for (const auto& o : owners)
        Add_Owner_Kana(QString::fromUtf8(o.tel), QStringLiteral("名"), QString::fromUtf8(o.kana));
    // The helper wrote an empty reading for owner 7. Setting it to NULL checks that an owner with
    // no reading at all is still listed in the last row.
    Db_Execute(main_db(),
               QStringLiteral("UPDATE owner_table SET owner_name_kana = NULL WHERE owner_tel1 = '7'"));

    // Within the row the readings follow character codes, so small ッ stands between ダ and ト, and
    // voiced letters directly follow their plain ones.
    EXPECT_EQ(Tels(Owner_Kana_Search(3)), (QStringList{"2", "3", "8", "1", "5"}));  // タ ダ ッ ト ド
    // The NULL reading sorts before any text, so owner 7 comes ahead of Smith.
    EXPECT_EQ(Tels(Owner_Kana_Search(kKanaRowOther)), (QStringList{"7", "6"}));
    // The reset row lists nobody, yet the owner count still covers all nine owners.
    EXPECT_EQ(Tels(Owner_Kana_Search(kKanaRowReset)), QStringList{});
    EXPECT_EQ(total_owner_count, 9);
}

TEST_F(OwnerSearch, AReservationSearchListsEveryMatchingRow)
{
    Add_Owner_Kana(QStringLiteral("03-1111"), QStringLiteral("山田"), QStringLiteral("ヤマダ"));
    Add_Owner_Kana(QStringLiteral("03-2222"), QStringLiteral("佐藤"), QStringLiteral("サトウ"));
    {
        // One transaction around the 1200 inserts spares SQLite a separate commit for each row.
        Transaction transaction(main_db());
        // Category and month run in cycles of 7 and 12, so a given pair returns every 84 rows. For
        // i = 50 they are category 1 (50 % 7) and month 03 (50 % 12 + 1), padded to two digits.
        for (int i = 0; i < 1200; ++i) {
            Add_Reservation(
                QStringLiteral("03-1111"), QStringLiteral("ポチ"), QString::number(i % 7),
                QStringLiteral("2024%1").arg(i % 12 + 1, 2, 10, QLatin1Char('0')) + QStringLiteral("15"),
                QStringLiteral("予約"));
        }
        transaction.commit();
    }
    Add_Reservation(QStringLiteral("03-2222"), QStringLiteral("タマ"), QStringLiteral("1"),
                    QStringLiteral("20240315"), QStringLiteral("来院済"));
    Add_Reservation(QStringLiteral("03-2222"), QStringLiteral("タマ"), QStringLiteral("1"),
                    QStringLiteral("20250315"), QStringLiteral("予約"));
    Add_Reservation(QStringLiteral("09-0000"), QStringLiteral("迷子"), QStringLiteral("1"),
                    QStringLiteral("20240315"), QStringLiteral("予約"));  // no such owner

    // The three rows added after the loop stay out: one has another status, one another year and
    // one no owner. The size also shows that a long result is not cut short.
    EXPECT_EQ(Reserve_Search(QStringLiteral("2024**15"), QStringLiteral("*"), QStringLiteral("予約")).size(),
              1200u);
    // An empty date restricts nothing. The result is 1200 + 2, since the reservation without an
    // owner is never listed.
    EXPECT_EQ(Reserve_Search(QString(), QStringLiteral("*"), QStringLiteral("*")).size(), 1202u);

    // The year is left free, so the 15th of March of both 2024 and 2025 matches.
    const auto rows =
        Reserve_Search(Reserve_Date_Pattern(QStringLiteral("*"), QStringLiteral("03"), QStringLiteral("15")),
                       QStringLiteral("1"), QStringLiteral("*"));
    // 佐藤 twice, then 山田's 14 rows of March in category 1 (i = 50, 134, ... 1142).
    ASSERT_EQ(rows.size(), 16u);
    // 佐藤 comes first although 03-2222 is the greater phone number, so the rows are not sorted by
    // phone. The two rows of this owner then follow by date.
    EXPECT_EQ(rows[0].owner.owner_name, QStringLiteral("佐藤"));
    EXPECT_EQ(rows[0].owner.pet_name, QStringLiteral("タマ"));
    EXPECT_EQ(rows[0].date, QStringLiteral("2024.03.15"));
    EXPECT_EQ(rows[0].kind_name, QStringLiteral("混合ワクチン"));
    EXPECT_EQ(rows[0].status, QStringLiteral("来院済"));
    EXPECT_EQ(rows[1].date, QStringLiteral("2025.03.15"));
    EXPECT_EQ(rows.back().owner.owner_name, QStringLiteral("山田"));
    // A full date may be written with slashes. It drops only the 2025 row of 佐藤, which leaves 15
    // of the 16.
    EXPECT_EQ(Reserve_Search(QStringLiteral("2024/03/15"), QStringLiteral("1"), QStringLiteral("*")).size(),
              rows.size() - 1);
    EXPECT_EQ(total_owner_count, 2);
}

TEST_F(OwnerSearch, AYearAndMonthGivenFindExactlyTheRowsTheirPatternsMatch)
{
    Add_Owner_Kana(QStringLiteral("03-1111"), QStringLiteral("山田"), QStringLiteral("ヤマダ"));
    for (const char* year : {"2023", "2024"}) {
        // 0831 and 1001 lie just outside September. "09" is too short for a date and "0931x" too
        // long, so they tell a pattern match from a comparison of proper dates.
        for (const char* mmdd : {"0831", "09", "0901", "0930", "0931x", "1001", "1201", "1231"}) {
            Db_Execute(
                main_db(),
                QStringLiteral("INSERT INTO reservation_table (reservation_owner_tel1, reservation_pet_name,"
                               " reservation_no, reservation_yyyy, reservation_mmdd, reservation_status)"
                               " VALUES ('03-1111', 'ポチ', '1', ?, ?, '予約')"),
                {QString::fromLatin1(year), QString::fromLatin1(mmdd)});
        }
    }
    // Each case with the number of rows its patterns match among the 16.
    const struct {
        const char* year;
        const char* month;
        const char* day;
        size_t found;
    } cases[] = {
        {"2024", "09", "*", 4},  // "09", "0901", "0930", "0931x"
        {"2024", "12", "*", 2},
        {"2024", "09", "30", 1},
        {"2024", "*", "01", 3},
        {"*", "09", "30", 2},
        {"2024", "*", "*", 8},
    };
    for (const auto& c : cases) {
        const QString date = Reserve_Date_Pattern(QString::fromLatin1(c.year), QString::fromLatin1(c.month),
                                                  QString::fromLatin1(c.day));
        EXPECT_EQ(Reserve_Search(date, QStringLiteral("*"), QStringLiteral("*")).size(), c.found)
            << date.toStdString();
    }
}

TEST(ReserveDatePattern, FreePartsBecomeWildcards)
{
    // A free year becomes four stars and a free month or day two, so the pattern keeps the eight
    // places of yyyymmdd.
    EXPECT_EQ(Reserve_Date_Pattern(QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*")),
              QStringLiteral("********"));
    EXPECT_EQ(Reserve_Date_Pattern(QStringLiteral("2024"), QStringLiteral("*"), QStringLiteral("15")),
              QStringLiteral("2024**15"));
}
