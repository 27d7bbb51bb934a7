#pragma once

#include <QPoint>
#include <QString>
#include <array>

// What the month calendar does when it is pointed at, clicked or paged.

// The items of the calendar's pop-up menu, in their order.
enum PopupItem {
    kPopupMemoEdit,
    kPopupMemoDelete,
    kPopupScheduleAdd,
    kPopupScheduleEdit,
    kPopupScheduleUnDisplay,
    kPopupScheduleDelete,
    kPopupItemCount
};

// Their captions, in that order.
const std::array<QString, kPopupItemCount>& Popup_Captions();

// The pop-up menu as a right-click leaves it: the items enabled and the
// schedule the schedule items act on (-1 for none).
struct PopupState {
    std::array<bool, kPopupItemCount> enabled{};
    int schedule = -1;
};

// A right-click on a day cell: the memo edit and the schedule add; the
// memo delete too when the day (days(cell)) has a memo.
PopupState Popup_For_Day(int cell);
// A right-click on a schedule bar: the schedule edit, hide and delete, all
// acting on the bar's schedule (its Tag).
PopupState Popup_For_Bar(int schedule);

// The question before a schedule is deleted, titled "確認".
inline const QString kScheduleDeleteQuestion = QStringLiteral("スケジュールを削除しますか？");

// Where the memo tip of cell n (1 to 42) goes, in twips, from the top-left
// corners of its memo mark and its day cell: below the mark in week rows 1
// to 4, 400 above the cell in rows 5 and 6; 150 left of the mark in columns
// 1 to 5, 400 left of the cell on Friday and Saturday.
QPoint Memo_Tip_Place(int cell, QPoint memo_mark, QPoint day_cell);
// The tip of cell n: "2008/12/31(水)のメモ", a line break and its memo.
QString Memo_Tip_Text(int cell);

// The first day ("yyyy/mm/01") of the month step months before (negative)
// or after the month shown (the month of days(8)).
QString Month_Page_Date(int step);
