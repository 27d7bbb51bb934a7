/*
 * Decides what the calendar's popup menu offers, where a memo tip appears and what it says, and
 * which month a page step leads to. It reads the shared days array, whose cells count from 1, so
 * the month grid must be filled first.
 */
#include "calendar/calendar_interaction.h"

#include "calendar/day_memo.h"
#include "calendar/month_grid.h"
#include "core/date_helpers.h"

#include <QDate>

namespace {

constexpr int kTipBelowMark = 600;
constexpr int kTipAboveCell = 400;
constexpr int kTipLeftOfMark = 150;
constexpr int kTipLeftOfCell = 400;
constexpr int kLastRowBelowMark = 4;
constexpr int kLastColumnRightOfMark = 5;

}  // namespace

const std::array<QString, kPopupItemCount>& Popup_Captions()
{
    static const std::array<QString, kPopupItemCount> captions = {
        QStringLiteral("ﾒﾓ編集"),      QStringLiteral("ﾒﾓ削除"),        QStringLiteral("ｽｹｼﾞｭｰﾙ追加"),
        QStringLiteral("ｽｹｼﾞｭｰﾙ編集"), QStringLiteral("ｽｹｼﾞｭｰﾙ非表示"), QStringLiteral("ｽｹｼﾞｭｰﾙ削除"),
    };
    return captions;
}

PopupState Popup_For_Day(int cell)
{
    PopupState state;
    state.enabled[kPopupMemoEdit] = true;
    // The range test comes first so that days is not read for a cell outside the grid.
    state.enabled[kPopupMemoDelete] = cell >= 1 && cell <= kDayCellCount && days[cell].has_memo;
    state.enabled[kPopupScheduleAdd] = true;
    return state;
}

PopupState Popup_For_Bar(int schedule)
{
    PopupState state;
    state.enabled[kPopupScheduleEdit] = true;
    state.enabled[kPopupScheduleUnDisplay] = true;
    state.enabled[kPopupScheduleDelete] = true;
    state.schedule = schedule;
    return state;
}

// Tips in the lower rows open above their cell, and those in the last columns open to its left.
// With seven columns, cell 30 is row 5, column 2: above the cell, but placed from the mark
// horizontally.
QPoint Memo_Tip_Place(int cell, QPoint memo_mark, QPoint day_cell)
{
    const int row = (cell - 1) / kWeekColumns + 1;
    const int column = (cell - 1) % kWeekColumns + 1;
    const int top = row <= kLastRowBelowMark ? memo_mark.y() + kTipBelowMark : day_cell.y() - kTipAboveCell;
    const int left =
        column <= kLastColumnRightOfMark ? memo_mark.x() - kTipLeftOfMark : day_cell.x() - kTipLeftOfCell;
    return {left, top};
}

QString Memo_Tip_Text(int cell)
{
    const DayCellRec& day = days[cell];
    return Day_Memo_Caption(day.cell_date) + QLatin1Char('\n') + day.memo;
}

QString Month_Page_Date(int step)
{
    // Cell 8 begins the second week, past any leading days of the previous month.
    const QDate shown = Date_From_Text(days[8].cell_date).addMonths(step);
    return shown.toString(QStringLiteral("yyyy/MM/")) + QStringLiteral("01");
}
