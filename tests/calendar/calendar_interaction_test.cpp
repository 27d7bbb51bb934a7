/*
 * Checks the calendar's decisions that can be tested without a window: the pop-up items offered
 * for a day or a schedule bar, the place and text of the memo tip, and the date that paging leads
 * to. Tests that need a month fill the shared days array with Month_Days_Fill, and find cells by
 * date because cell numbers shift with the month.
 */
#include "calendar/calendar_interaction.h"
#include "calendar/month_grid.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

// The enabled items, as their captions.
QStringList Enabled(const PopupState& state)
{
    QStringList captions;
    // The flags and the captions share one index, so the result is in menu order.
    for (int i = 0; i < kPopupItemCount; ++i) {
        if (state.enabled[i])
            captions << Popup_Captions()[i];
    }
    return captions;
}

}  // namespace

TEST(CalendarInteraction, TheDaysPopUpOffersTheMemoDeleteOnlyForAMemo)
{
    Month_Days_Fill(QStringLiteral("2024/03/05"));
    const int cell = Day_Cell_Find(QStringLiteral("2024/03/05"));
    PopupState state = Popup_For_Day(cell);
    EXPECT_EQ(Enabled(state), (QStringList{"ﾒﾓ編集", "ｽｹｼﾞｭｰﾙ追加"}));
    // -1 stands for no schedule; a bar's pop-up carries the number it was asked for, here 4.
    EXPECT_EQ(state.schedule, -1);

    days[cell].has_memo = true;
    EXPECT_EQ(Enabled(Popup_For_Day(cell)), (QStringList{"ﾒﾓ編集", "ﾒﾓ削除", "ｽｹｼﾞｭｰﾙ追加"}));

    state = Popup_For_Bar(4);
    EXPECT_EQ(Enabled(state), (QStringList{"ｽｹｼﾞｭｰﾙ編集", "ｽｹｼﾞｭｰﾙ非表示", "ｽｹｼﾞｭｰﾙ削除"}));
    EXPECT_EQ(state.schedule, 4);
}

TEST(CalendarInteraction, TheMemoTipGoesBelowTheMarkOrAboveTheCellAndLeftOnFridayAndSaturday)
{
    // Below is mark y + 600 = 3600 and above is cell y - 400 = 2570. The usual x is mark x - 150 =
    // 1850, and on the last two weekdays cell x - 400 = 600. With seven cells to a row, cell 41
    // has column (41 - 1) % 7 = 5, Friday.
    const QPoint mark(2000, 3000);
    const QPoint cell(1000, 2970);
    const struct {
        int cell;
        QPoint place;
    } cases[] = {
        {1, {1850, 3600}},   // row 1, Sunday: below the mark, left of the mark
        {23, {1850, 3600}},  // row 4, Monday
        {6, {600, 3600}},    // row 1, Friday: left of the cell
        {28, {600, 3600}},   // row 4, Saturday
        {29, {1850, 2570}},  // row 5, Sunday: above the cell
        {40, {1850, 2570}},  // row 6, Thursday
        {41, {600, 2570}},   // row 6, Friday
        {42, {600, 2570}},   // row 6, Saturday
    };
    for (const auto& c : cases)
        EXPECT_EQ(Memo_Tip_Place(c.cell, mark, cell), c.place) << c.cell;
}

TEST(CalendarInteraction, TheMemoTipNamesTheDayAndItsWeekday)
{
    Month_Days_Fill(QStringLiteral("2008/12/15"));
    const int cell = Day_Cell_Find(QStringLiteral("2008/12/31"));
    days[cell].memo = QStringLiteral("大掃除\r\n午後休診");
    // The heading ends in a bare line feed, while the memo keeps its own CrLf.
    EXPECT_EQ(Memo_Tip_Text(cell), QStringLiteral("2008/12/31(水)のメモ\n大掃除\r\n午後休診"));
}

TEST(CalendarInteraction, PagingTakesTheFirstOfTheMonthBeforeOrAfter)
{
    // The cases cross the year both ways and start from a 31st, which February lacks, so the day
    // must be dropped and not carried over.
    const struct {
        const char* shown;
        int step;
        const char* first;
    } cases[] = {
        {"2009/01/20", -1, "2008/12/01"},
        {"2008/12/31", 1, "2009/01/01"},
        {"2024/03/31", -1, "2024/02/01"},
        {"2024/01/31", 1, "2024/02/01"},
    };
    for (const auto& c : cases) {
        Month_Days_Fill(QString::fromLatin1(c.shown));
        EXPECT_EQ(Month_Page_Date(c.step), QString::fromLatin1(c.first)) << c.shown;
    }
}
