#pragma once

#include <QString>
#include <QStringList>

// What the schedule editor decides: its lists, its checks and the store of
// an entry of schedules. edit_index is the entry changed, kNewSchedule
// (calendar/month_grid.h) for a new schedule.

inline const QString kScheduleInputError = QStringLiteral("日付、時刻、件名を確認して下さい。");
inline const QString kScheduleKind = QStringLiteral("9000");

// The editor's input at OK; dates "yyyy/mm/dd".
struct ScheduleInput {
    QString subject;
    QString start_date;
    QString start_time;
    QString end_date;
    QString end_time;
    QString place;
    QString notes;
};

// The items of the time lists: "" and then 09:00 to 21:00 by half hours.
QStringList Schedule_Time_Items();

// A date label's caption: the date and its weekday mark, as 2008/12/31(水).
QString Schedule_Date_Caption(const QString& date);

// The items of the subject list: the changed entry's subject first, then
// the subject of every used entry from entry 100 down to 0, each text once.
QStringList Schedule_Subject_Items(int edit_index);
// The same for the place list; an empty place is one empty item.
QStringList Schedule_Place_Items(int edit_index);

// The entry OK stores into: for a new schedule the first free entry, -1
// when all are used; else edit_index.
int Schedule_Entry_For(int edit_index);

// The texts as they are stored and read back from "schedule.dat":
// look-alikes typed by input methods in their code page 932 forms, every
// "|" as "｜", the notes' line breaks as CR LF.
ScheduleInput Schedule_Input_Stored(const ScheduleInput& input);

// Why OK refuses the stored form of the input, "" when it does not, checked
// in this order: an empty subject, a start date after the end date or a
// start time after the end time (both as text, so a start time without an
// end time is refused) give kScheduleInputError; a character that
// "schedule.dat" cannot hold is named; a new schedule finds no free entry.
QString Schedule_Input_Refusal(const ScheduleInput& input, int edit_index);

// Stores the stored form of the input in its entry with this PC's name,
// kind "9000" and the weekday letters and summary, then sorts the table
// (Schedules_Sort_By_Time). Returns the entry's place after the sort; -1
// (nothing stored) when no entry is free.
int Schedule_Store(const ScheduleInput& input, int edit_index);
