#pragma once

#include "core/data_files.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the holiday list and the rule editor decide about the rules of
// holidays, apart from their windows.

// The items of the editor's lists, in order.
extern const QStringList kHolidayPatternItems;  // Combo1: "日付指定", "曜日指定"
extern const QStringList kHolidayMonthItems;    // Combo2: "毎月", "1月" … "12月"
extern const QStringList kHolidayDayItems;      // Combo3: "1日" … "31日"
extern const QStringList kHolidayPeriodItems;   // Combo4: "毎週", "毎月", "1月" … "12月"
extern const QStringList kHolidayWeekItems;     // Combo5: "第1" … "第4", "最終"
extern const QStringList kHolidayWeekdayItems;  // Combo6: "日曜日" … "土曜日"
extern const QStringList kHolidayKindItems;     // Combo7: "祝日", "休日", "記念日"

// The warning of a rule that cannot be stored as typed.
inline const QString kHolidayCheckWarning =
    QStringLiteral("件名、適用年開始年、適用終了年を確認して下さい。");

// The editor's choice, as the indexes of its lists.
struct HolidayChoice {
    int pattern = 0;  // 0 a date, 1 a weekday
    int month = 0;    // of a date: 0 every month, else the month
    int day = 0;      // of a date: the day - 1
    int period = 0;   // of a weekday: 0 every week, 1 every month, else the month + 1
    int week = 0;     // nth_week - 1; 4 the last week
    int weekday = 0;  // 0 Sunday to 6 Saturday
    int kind = 0;     // 0 祝日, 1 休日, 2 記念日

    bool operator==(const HolidayChoice&) const = default;
};

// The lists set by the rule's shape: a date in one month or every month, a
// weekday every week, every month or in one month. A rule of no shape, or a
// value outside its list, keeps the first items; the kind is read from
// either form ("0" or "祝日").
HolidayChoice Holiday_Choice_Of(const HolidayRec& rule);
// Writes month, day, nth_week, weekday and kind ("0" to "2") by the choice:
// fields the pattern does not use are "00", "00", "0", "0".
void Holiday_Choice_Store(const HolidayChoice& choice, HolidayRec& rule);

// A year box passes while each character is a digit 0 to 9 (an empty one too).
bool Holiday_Year_Valid(const QString& typed);
// A year as stored: one to three digits get leading zeros ("900" is "0900"),
// so the years compare as four-digit texts; an empty box stays empty.
QString Holiday_Year_Stored(const QString& typed);
// A name as stored: the code page's own forms of look-alikes, and a
// full-width blank for each half-width one, which would split the file's line.
QString Holiday_Name_Stored(const QString& typed);
// The warning for a name that the file cannot hold, naming the first such
// character; "" when it can.
QString Holiday_Name_Refusal(const QString& typed);
// The warning when every entry of holidays is used.
inline const QString kHolidayTableFull =
    QStringLiteral("登録できる祝日・休日・記念日は%1件までです。").arg(kHolidayCount);

// The first free entry of holidays; -1 when all are used.
int Holiday_Free_Entry();
// Removes the rule; the later rules move up one place in their order.
void Holiday_Delete(int index);

// The list's texts of a rule. The date: " 1月 5日", "10月 1日", "毎月 5日",
// "毎週日曜日", "毎月第2月曜日", "毎月最終週金曜日", "11月第4木曜日" (a month's
// last week shows as 第5); "" for a rule of no shape.
QString Holiday_Date_Text(const HolidayRec& rule);
// "祝日", "休日" or "記念日" for either form of the kind; another value as stored.
QString Holiday_Kind_Text(const QString& kind);
// The sort key month & day & valid_to.
QString Holiday_Sort_Key(const HolidayRec& rule);
// The entries of the rules in the list's order: by the numeric value of the
// sort key, equal keys in table order.
QList<int> Holiday_List_Order();

// Writes "holiday.dat" at once, so a crash loses no edit. A failed write is
// shown (Caught_Error_Box) and false returned; the table stays as it is and
// is written again at the next change or at the exit.
bool Holiday_Data_Save();
