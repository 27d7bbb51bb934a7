/*
 * Builds the choice lists of the schedule editor, brings its input into stored form, checks it and
 * writes it into the shared schedules table. The check and the store both start from
 * Schedule_Input_Stored, so the texts tested are the texts kept. Schedule_Store makes no check of
 * the input itself, so Schedule_Input_Refusal has to pass first with the same edit_index. An empty
 * subject marks a table entry as free, which is why an input without one is refused.
 */
#include "calendar/schedule_edit.h"

#include "calendar/month_grid.h"
#include "calendar/schedule_table.h"
#include "core/data_files.h"
#include "core/date_helpers.h"
#include "core/ini_files.h"
#include "core/text_helpers.h"
#include "platform/text_file.h"

#include <QTime>

namespace {

constexpr int kFirstHalfHour = 9 * 2;
constexpr int kLastHalfHour = 21 * 2;

bool Is_Entry(int index)
{
    return index >= 0 && index < kScheduleCount;
}

// The changed entry's text first, then every used entry's from the last
// down, each once.
QStringList History_Items(QString ScheduleRec::*field, int edit_index)
{
    // The changed entry's text is added without a look at its subject, while the loop passes over
    // free entries.
    QStringList items;
    if (Is_Entry(edit_index))
        items << schedules[edit_index].*field;
    for (int i = kScheduleCount - 1; i >= 0; --i) {
        const ScheduleRec& s = schedules[i];
        if (!s.subject.isEmpty() && !items.contains(s.*field))
            items << s.*field;
    }
    return items;
}

// A text as "schedule.dat" keeps it.
QString Stored_Text(const QString& text)
{
    return Cp932_Map(text).replace(QLatin1Char('|'), QChar(0xFF5C));
}

}  // namespace

QStringList Schedule_Time_Items()
{
    QStringList items{QString()};
    // Counts half hours from midnight: 18 gives 09:00, 19 gives 19 / 2 = 9 and 1 * 30 = 09:30, and
    // 42 gives 21:00, the last.
    for (int half_hour = kFirstHalfHour; half_hour <= kLastHalfHour; ++half_hour)
        items << QTime(half_hour / 2, half_hour % 2 * 30).toString(QStringLiteral("hh:mm"));
    return items;
}

QString Schedule_Date_Caption(const QString& date)
{
    return date + Weekday_Mark_Get(date);
}

QStringList Schedule_Subject_Items(int edit_index)
{
    return History_Items(&ScheduleRec::subject, edit_index);
}

QStringList Schedule_Place_Items(int edit_index)
{
    return History_Items(&ScheduleRec::place, edit_index);
}

int Schedule_Entry_For(int edit_index)
{
    return Is_Entry(edit_index) ? edit_index : Schedule_First_Free();
}

ScheduleInput Schedule_Input_Stored(const ScheduleInput& input)
{
    ScheduleInput stored = input;
    // The pointers lead into the copy, so the loop rewrites its five texts in place; the dates
    // pass through unchanged.
    for (QString* text :
         {&stored.subject, &stored.start_time, &stored.end_time, &stored.place, &stored.notes})
        *text = Stored_Text(*text);
    stored.notes = CrLf_Line_Breaks(stored.notes);
    return stored;
}

QString Schedule_Input_Refusal(const ScheduleInput& input, int edit_index)
{
    const ScheduleInput s = Schedule_Input_Stored(input);
    // Comparing as text follows the calendar and the clock because dates and times are
    // zero-padded. An empty start time sorts before any end time and passes.
    if (s.subject.isEmpty() || s.start_date > s.end_date || s.start_time > s.end_time)
        return kScheduleInputError;
    for (const QString& text : {s.subject, s.start_time, s.end_time, s.place, s.notes}) {
        const QString character = Cp932_First_Unencodable(text);
        if (!character.isEmpty())
            return QStringLiteral("「") + character +
                   QStringLiteral("」はスケジュールに保存できない文字です。");
    }
    // An edit_index inside the table is its own entry, so this can stop a new schedule but not a
    // change.
    if (Schedule_Entry_For(edit_index) < 0)
        return QStringLiteral("スケジュールは%1件までです。不要なスケジュールを削除してから登録して下さい。")
            .arg(kScheduleCount);
    return {};
}

int Schedule_Store(const ScheduleInput& input, int edit_index)
{
    const int entry = Schedule_Entry_For(edit_index);
    if (entry < 0)
        return -1;
    const ScheduleInput stored = Schedule_Input_Stored(input);
    ScheduleRec& s = schedules[entry];
    s.pc_name = Computer_Name_Get();
    s.kind = kScheduleKind;
    s.subject = stored.subject;
    s.start_date = stored.start_date;
    s.start_time = stored.start_time;
    s.end_date = stored.end_date;
    s.end_time = stored.end_time;
    s.place = stored.place;
    s.notes = stored.notes;
    // Runs after the fields are set and before the sort, while s still refers to this schedule's
    // place.
    Schedule_Derived_Set(s);
    // The sort returns former entry numbers by new place, so the position of entry is where it
    // went: entry 5 sorted to the front gives 0.
    return static_cast<int>(Schedules_Sort_By_Time().indexOf(entry));
}
