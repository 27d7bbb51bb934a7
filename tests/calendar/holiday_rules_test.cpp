/*
 * Checks the holiday rule editor's logic: turning list choices into a stored rule and back, the
 * texts of the rule list, the checks on years and names, the list order, and deleting and saving.
 * The conversions work on single records, while ordering, deleting and saving use the global
 * holidays table. Tests that use that table fill it themselves and empty it at the end. The save
 * test also needs a temporary home for the file and a recorder that captures the message box.
 */
#include "calendar/holiday_rules.h"
#include "platform/text_file.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <QDir>

namespace {

// A rule by its fields in the file's order: month, day, first and last year,
// week, weekday, kind, name.
HolidayRec Rule(const char* month, const char* day, const char* nth_week, const char* weekday,
                const char* kind = "0", const char* name = "休診日", const char* valid_to = "9999")
{
    // The first year is fixed at "0000", as no case here varies it; valid_to comes last because a
    // single case sets it.
    return {QString::fromUtf8(month),    QString::fromUtf8(day),      QStringLiteral("0000"),
            QString::fromUtf8(valid_to), QString::fromUtf8(nth_week), QString::fromUtf8(weekday),
            QString::fromUtf8(kind),     QString::fromUtf8(name)};
}

QStringList Names(const QList<int>& entries)
{
    QStringList names;
    for (const int i : entries)
        names << holidays[i].name;
    return names;
}

// Trailing empty entries are dropped, but an empty one between rules is kept, so a hole left by a
// deletion would show in the comparison.
QStringList Table_Names()
{
    QStringList names;
    for (const HolidayRec& rule : holidays)
        names << rule.name;
    while (!names.isEmpty() && names.last().isEmpty())
        names.removeLast();
    return names;
}

}  // namespace

TEST(HolidayRules, TheEditorsListsEncodeEachShape)
{
    // A choice lists pattern, month, day, period, week, weekday and kind as positions in their
    // lists. Pattern 0 is a date: day position 30 gives "31", month position 0 gives "00" for
    // every month. Pattern 1 is a weekday: period 0 is weekly, 1 is monthly, and from 2 on the
    // month is one less. So {1, 0, 0, 12, 3, 4, 0} gives month "11", day "00", week "4" and
    // weekday "4".
    const struct {
        const char* what;
        HolidayChoice choice;
        HolidayRec stored;  // month, day, week, weekday and kind
    } cases[] = {
        {"all defaults", {}, Rule("00", "01", "0", "0")},
        {"5月1日 休日", {0, 5, 0, 0, 0, 0, 1}, Rule("05", "01", "0", "0", "1")},
        {"毎月31日, lists of the other pattern ignored",
         {0, 0, 30, 5, 3, 6, 2},
         Rule("00", "31", "0", "0", "2")},
        {"毎週金曜日, the week ignored", {1, 3, 4, 0, 3, 5, 0}, Rule("00", "00", "0", "5")},
        {"毎月第2月曜日", {1, 0, 0, 1, 1, 1, 0}, Rule("00", "00", "2", "1")},
        {"毎月最終週金曜日", {1, 0, 0, 1, 4, 5, 0}, Rule("00", "00", "5", "5")},
        {"11月第4木曜日", {1, 0, 0, 12, 3, 4, 0}, Rule("11", "00", "4", "4")},
        {"11月最終金曜日", {1, 0, 0, 12, 4, 5, 0}, Rule("11", "00", "5", "5")},
        {"1月第2月曜日", {1, 0, 0, 2, 1, 1, 0}, Rule("01", "00", "2", "1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from a rule whose fields all differ from the expected ones where they are
        // compared, so a field the store fails to write shows up. The name is the exception: it
        // must come through unchanged.
        HolidayRec rule = Rule("07", "07", "3", "3", "2", "七夕");
        Holiday_Choice_Store(c.choice, rule);
        EXPECT_EQ(rule.month, c.stored.month);
        EXPECT_EQ(rule.day, c.stored.day);
        EXPECT_EQ(rule.nth_week, c.stored.nth_week);
        EXPECT_EQ(rule.weekday, c.stored.weekday);
        EXPECT_EQ(rule.kind, c.stored.kind);
        EXPECT_EQ(rule.name, QStringLiteral("七夕"));
        // Opening the stored rule again shows the choice, except the lists the shape ignores.
        HolidayChoice shown = c.choice;
        // Clears the lists that the pattern ignores, because the stored rule has no trace of them
        // and reopening gives 0.
        if (shown.pattern == 0)
            shown.period = shown.week = shown.weekday = 0;
        else
            shown.month = shown.day = 0;
        // Period 0 is every week, so the week position was not stored either.
        if (shown.pattern == 1 && shown.period == 0)
            shown.week = 0;
        EXPECT_EQ(Holiday_Choice_Of(rule), shown);
    }
}

TEST(HolidayRules, RulesOfNoShapeOpenOnTheFirstItemsWithTheirKind)
{
    // A rule whose date part fits no shape falls back to position 0 in each date list, but its
    // kind is still read: the first case keeps kind 1. The last three have a valid date, so month
    // position 1 stays whatever the kind is.
    const struct {
        HolidayRec rule;
        HolidayChoice shown;
    } cases[] = {
        // A month's weekday without a week: the editor never writes one.
        {Rule("05", "00", "0", "3", "1"), {0, 0, 0, 0, 0, 0, 1}},
        {Rule("13", "01", "0", "0"), {}},
        {Rule("00", "32", "0", "0"), {}},
        {Rule("00", "00", "6", "1"), {}},
        {Rule("00", "00", "1", "7"), {}},
        {Rule("00", "00", "x", "1"), {}},
        // The kind in either form; another value gives the first item.
        {Rule("01", "01", "0", "0", "記念日"), {0, 1, 0, 0, 0, 0, 2}},
        {Rule("01", "01", "0", "0", "休日"), {0, 1, 0, 0, 0, 0, 1}},
        {Rule("01", "01", "0", "0", "9"), {0, 1, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Holiday_Choice_Of(c.rule), c.shown)
            << c.rule.month.toStdString() << c.rule.day.toStdString();
}

TEST(HolidayRules, TheListsDateAndKindTexts)
{
    // Months and days are padded with a space to two places so that they line up. Week "5" reads
    // 最終週 under every month but 第5 under a named month. A weekday of a named month without a week
    // has no text at all.
    const struct {
        HolidayRec rule;
        const char* date;
    } cases[] = {
        {Rule("01", "05", "0", "0"), " 1月 5日"},      {Rule("05", "01", "0", "0"), " 5月 1日"},
        {Rule("10", "01", "0", "0"), "10月 1日"},      {Rule("12", "25", "0", "0"), "12月25日"},
        {Rule("01", "10", "0", "0"), " 1月10日"},      {Rule("00", "01", "0", "0"), "毎月 1日"},
        {Rule("00", "15", "0", "0"), "毎月15日"},      {Rule("00", "00", "0", "0"), "毎週日曜日"},
        {Rule("00", "00", "2", "1"), "毎月第2月曜日"}, {Rule("00", "00", "5", "5"), "毎月最終週金曜日"},
        {Rule("01", "00", "2", "1"), " 1月第2月曜日"}, {Rule("11", "00", "4", "4"), "11月第4木曜日"},
        {Rule("11", "00", "5", "5"), "11月第5金曜日"}, {Rule("05", "00", "0", "1"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Holiday_Date_Text(c.rule), QString::fromUtf8(c.date)) << c.date;

    EXPECT_EQ(Holiday_Kind_Text(QStringLiteral("0")), QStringLiteral("祝日"));
    EXPECT_EQ(Holiday_Kind_Text(QStringLiteral("1")), QStringLiteral("休日"));
    EXPECT_EQ(Holiday_Kind_Text(QStringLiteral("2")), QStringLiteral("記念日"));
    EXPECT_EQ(Holiday_Kind_Text(QStringLiteral("記念日")), QStringLiteral("記念日"));
    // An unknown kind is returned as it is, just like one already stored as a word.
    EXPECT_EQ(Holiday_Kind_Text(QStringLiteral("3")), QStringLiteral("3"));
}

TEST(HolidayRules, YearsAndNamesAsTheyAreStored)
{
    // An empty year is accepted, and so are fewer than four digits; Holiday_Year_Stored pads them.
    for (const char* year : {"", "0", "2024", "900"})
        EXPECT_TRUE(Holiday_Year_Valid(QString::fromUtf8(year))) << year;
    // Full-width digits are refused although they are digits to Unicode, and so are a space or a
    // sign.
    for (const char* year : {"12a", "２０２４", " 900", "-1"})
        EXPECT_FALSE(Holiday_Year_Valid(QString::fromUtf8(year))) << year;
    EXPECT_EQ(Holiday_Year_Stored(QStringLiteral("900")), QStringLiteral("0900"));
    EXPECT_EQ(Holiday_Year_Stored(QStringLiteral("5")), QStringLiteral("0005"));
    EXPECT_EQ(Holiday_Year_Stored(QStringLiteral("2024")), QStringLiteral("2024"));
    // Empty stays empty and is not padded to "0000".
    EXPECT_EQ(Holiday_Year_Stored(QString()), QString());

    // The saved line separates its fields with spaces, so half-width spaces in a name become
    // full-width ones, the trailing one included.
    EXPECT_EQ(Holiday_Name_Stored(QStringLiteral("開院 記念日 ")), QStringLiteral("開院　記念日　"));
    // The wave dash is replaced by the full-width tilde. The refusal check below therefore accepts
    // the wave dash as typed; an empty result means the name can be stored.
    EXPECT_EQ(Holiday_Name_Stored(QStringLiteral("健診〜予約")), QStringLiteral("健診～予約"));
    EXPECT_EQ(Holiday_Name_Refusal(QStringLiteral("健診〜予約")), QString());
    EXPECT_EQ(Holiday_Name_Refusal(QStringLiteral("散歩🐾の日")),
              QStringLiteral("件名の「🐾」は保存できない文字です。"));
}

TEST(HolidayRules, TheListOrderIsTheKeysNumericValueAndEqualKeysKeepTheirPlace)
{
    holidays.fill({});
    holidays[0] = Rule("11", "00", "4", "4", "0", "勤労感謝");
    holidays[1] = Rule("00", "00", "0", "0", "1", "日曜休診");
    holidays[2] = Rule("01", "01", "0", "0", "0", "元日");
    holidays[3] = Rule("00", "15", "0", "0", "1", "十五日");
    holidays[4] = Rule("00", "00", "0", "3", "1", "水曜休診");
    holidays[5] = Rule("01", "01", "0", "0", "2", "元日旧", "2010");
    holidays[6] = Rule("01", "00", "2", "1", "0", "成人");
    // The key joins month, day and last year. That puts 元日旧, valid to 2010, ahead of 元日, valid to
    // 9999, although it comes later in the table. 十五日 has month 00 and so precedes all the January
    // rules.
    EXPECT_EQ(Holiday_Sort_Key(holidays[5]), QStringLiteral("01012010"));
    EXPECT_EQ(Names(Holiday_List_Order()),
              (QStringList{"日曜休診", "水曜休診", "十五日", "成人", "元日旧", "元日", "勤労感謝"}));
    holidays.fill({});
    // Unused entries are left out, so an empty table gives an empty order.
    EXPECT_TRUE(Holiday_List_Order().isEmpty());
}

TEST(HolidayRules, DeletingMovesTheLaterRulesUpAndAFullTableHasNoFreeEntry)
{
    holidays.fill({});
    // The temporary QByteArray lives until the end of the statement, and Rule has copied its text
    // into a QString by then.
    for (int i = 0; i < 4; ++i)
        holidays[i] = Rule("00", "01", "0", "0", "0", QByteArray::number(i).constData());
    EXPECT_EQ(Holiday_Free_Entry(), 4);
    // Entry 1 goes and "2" and "3" each move up one place, so index 2 below now means "3", the
    // last rule.
    Holiday_Delete(1);
    EXPECT_EQ(Table_Names(), (QStringList{"0", "2", "3"}));
    Holiday_Delete(2);
    EXPECT_EQ(Table_Names(), (QStringList{"0", "2"}));
    EXPECT_EQ(Holiday_Free_Entry(), 2);

    for (HolidayRec& rule : holidays)
        rule = Rule("00", "01", "0", "0");
    // With no free entry the result is -1, which must not be used as an index.
    EXPECT_EQ(Holiday_Free_Entry(), -1);
    holidays.fill({});
}

TEST(HolidayRules, SavingWritesTheFileNowAndShowsAFailure)
{
    TempHome home;
    holidays.fill({});
    holidays[0] = Rule("00", "01", "0", "0", "0", "定休");
    MsgBoxRecorder boxes;
    EXPECT_TRUE(Holiday_Data_Save());
    const auto lines = Text_File_Read_Lines(home.file(QStringLiteral("holiday.dat")));
    ASSERT_TRUE(lines.has_value());
    // The line's order is month, day, first year, last year, week, weekday, kind, name.
    EXPECT_EQ(lines->last(), QStringLiteral("00 01 0000 9999 0 0 0 定休"));

    QFile::remove(home.file(QStringLiteral("holiday.dat")));
    // A directory with the file's name makes the write fail, whatever rights the test runs with.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("holiday.dat")));
    EXPECT_FALSE(Holiday_Data_Save());
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.prompts().first().contains(QStringLiteral("holiday.dat")));
    EXPECT_EQ(boxes.boxes().first().title, QStringLiteral("エラー"));
    // A failed save leaves the rules in memory, so the entry can still be saved later.
    EXPECT_EQ(holidays[0].name, QStringLiteral("定休"));
    holidays.fill({});
}
