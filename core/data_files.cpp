/*
 * Keeps schedules and holiday rules as text, one record a line, and moves them between the files
 * and two fixed global tables. Reading fetches the usable lines through one shared routine and
 * assigns the fields by position; writing joins them in the same order after replacing line breaks
 * and separators inside the texts. Schedule weekdays and the summary are not stored but worked out
 * again after loading. app_path must be set first, as the file paths are built from it.
 */
#include "core/data_files.h"

#include "core/app_state.h"
#include "core/date_helpers.h"
#include "platform/text_file.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

std::array<ScheduleRec, kScheduleCount> schedules;
std::array<HolidayRec, kHolidayCount> holidays;

namespace {

const QString kScheduleFile = QStringLiteral("schedule.dat");
const QString kHolidayFile = QStringLiteral("holiday.dat");
const QString kLineBreakMark = QStringLiteral("[vbCrLf]");
// Both counts must equal the number of fields the writers join, or the next read would skip the
// lines.
constexpr int kScheduleFieldCount = 9;
constexpr int kHolidayFieldCount = 8;

const QStringList kHolidayComments = {
    QStringLiteral("* 月 日 有効開始年 無効開始年 第?週 曜日 祝日 祝日名"),
    QStringLiteral("* 第?週:第2週目の～"),
    QStringLiteral("* 曜日 :日(0)､月(1)～土(6)"),
};

// The first data lines of a file, up to max_lines: comment lines (first
// character "*") left out, each split at the separator; lines without the
// field count are skipped.
QList<QStringList> Data_Lines_Read(const QString& file, QChar separator, int field_count, int max_lines)
{
    QList<QStringList> result;
    const QString path = app_path + file;
    qsizetype stand_in_line = 0;
    const auto lines = Text_File_Read_Lines(path, nullptr, &stand_in_line);
    if (!lines) {
        // Taken as empty, the table would be written over the file at the exit.
        if (QFileInfo::exists(path))
            File_Access_Error(path);
        return result;
    }
    Cp932_Stand_In_Tell(path, stand_in_line);
    for (const QString& line : *lines) {
        if (line.startsWith(QLatin1Char('*')))
            continue;
        const QStringList fields = line.split(separator);
        // A skipped line takes up no table entry, so the records that are kept stay contiguous.
        if (fields.size() == field_count)
            result << fields;
        // The readers use the line number as table index, so this limit keeps them inside the
        // arrays.
        if (result.size() == max_lines)
            break;
    }
    return result;
}

// A field as the file can hold it: every line break (CR LF, LF or CR) as
// "[vbCrLf]" and the separator in its full-width form.
QString Field_Escape(const QString& text, QChar separator, QChar full_width)
{
    // CR LF comes first in the pattern, so that such a pair becomes one mark and not two.
    static const QRegularExpression line_break(QStringLiteral("\r\n|\n|\r"));
    QString field = text;
    field.replace(line_break, kLineBreakMark);
    // A separator left inside a field would raise the field count, and the whole line would be
    // skipped on the next read.
    field.replace(separator, full_width);
    return field;
}

QString Line_Join(const QStringList& fields, QChar separator, QChar full_width)
{
    QStringList escaped;
    for (const QString& field : fields)
        escaped << Field_Escape(field, separator, full_width);
    return escaped.join(separator);
}

// "日" to "土", "－" for a date that does not exist.
QString Weekday_Char(const QString& date)
{
    // Takes the middle character of the mark: "(月)" gives "月".
    return Weekday_Mark_Get(date).mid(1, 1);
}

}  // namespace

void Schedule_Derived_Set(ScheduleRec& s)
{
    s.start_weekday = Weekday_Char(s.start_date);
    s.end_weekday = Weekday_Char(s.end_date);
    // For example "3月5日(火) ～ 3月6日(水) 09:00-10:00 " followed by the subject.
    s.display_text = Month_Day_Text(s.start_date) + QLatin1Char('(') + s.start_weekday +
                     QStringLiteral(") ～ ") + Month_Day_Text(s.end_date) + QLatin1Char('(') + s.end_weekday +
                     QStringLiteral(") ") + s.start_time + QLatin1Char('-') + s.end_time + QLatin1Char(' ') +
                     s.subject;
}

void Schedule_Data_Read()
{
    schedules.fill(ScheduleRec{});
    const auto lines = Data_Lines_Read(kScheduleFile, QLatin1Char('|'), kScheduleFieldCount, kScheduleCount);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList& f = lines[i];
        ScheduleRec& s = schedules[i];
        s.pc_name = f[0];
        s.kind = f[1];
        s.subject = f[2];
        s.start_date = f[3];
        s.end_date = f[4];
        s.start_time = f[5];
        s.end_time = f[6];
        s.place = f[7];
        // replace() changes its string in place, so it works on a copy of the constant field.
        s.notes = QString(f[8]).replace(kLineBreakMark, QStringLiteral("\r\n"));
        Schedule_Derived_Set(s);
    }
}

void Schedule_Data_Write()
{
    QStringList lines;
    for (const ScheduleRec& s : schedules) {
        // Free entries are not written, so a gap in the table closes up at the next read and later
        // records move to lower indexes.
        if (s.subject.isEmpty())
            continue;
        // The order must match Schedule_Data_Read: both dates come before both times, unlike in
        // ScheduleRec.
        lines << Line_Join({s.pc_name, s.kind, s.subject, s.start_date, s.end_date, s.start_time, s.end_time,
                            s.place, s.notes},
                           QLatin1Char('|'), QChar(0xFF5C));
    }
    Text_File_Write_Lines(app_path + kScheduleFile, lines);
}

void Holiday_Data_Read()
{
    holidays.fill(HolidayRec{});
    const auto lines = Data_Lines_Read(kHolidayFile, QLatin1Char(' '), kHolidayFieldCount, kHolidayCount);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList& f = lines[i];
        // Filled by position, so the members of HolidayRec must stay in the order of the file's
        // columns.
        holidays[i] = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
    }
}

void Holiday_Data_Write()
{
    // The reader drops comment lines, so these are put back at each write; other comments in the
    // file are lost.
    QStringList lines = kHolidayComments;
    for (const HolidayRec& h : holidays) {
        if (h.name.isEmpty())
            continue;
        lines << Line_Join({h.month, h.day, h.valid_from, h.valid_to, h.nth_week, h.weekday, h.kind, h.name},
                           QLatin1Char(' '), QChar(0x3000));
    }
    Text_File_Write_Lines(app_path + kHolidayFile, lines);
}
