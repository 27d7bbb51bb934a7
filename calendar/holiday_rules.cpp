/*
 * Translates holiday rules between their stored text fields, the list positions of an editor and
 * display texts, and looks after the holidays table. Holiday_Choice_Of and Holiday_Choice_Store
 * mirror each other, so a change to the order of the item lists must be made in both. An entry
 * with an empty name counts as free when entries are found, deleted or listed. Changes stay in
 * memory until Holiday_Data_Save writes the table.
 */
#include "calendar/holiday_rules.h"

#include "calendar/editor_errors.h"
#include "core/date_helpers.h"
#include "platform/fatal_error.h"
#include "platform/text_file.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kMonthCount = 12;
constexpr int kDayCount = 31;
constexpr int kLastWeek = 5;
constexpr int kPeriodEveryMonth = 1;
// Items 0 and 1 are every week and every month, so a month's number is its item less 1: March is
// item 4.
constexpr int kPeriodFirstMonth = 2;  // Combo4's item of January

const QString kEveryMonth = QStringLiteral("00");
const QString kWeekdayRule = QStringLiteral("00");
const QString kEveryWeek = QStringLiteral("0");
const QString kKindNames[] = {QStringLiteral("祝日"), QStringLiteral("休日"), QStringLiteral("記念日")};

QStringList Numbered(int first, int last, const QString& suffix)
{
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n) + suffix;
    return items;
}

// The value of a text of one or two ASCII digits within [low, high]; -1 else.
int Field_Value(const QString& text, int low, int high)
{
    const bool digits = !text.isEmpty() && text.size() <= 2 &&
                        std::all_of(text.begin(), text.end(),
                                    [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    // "3" and "03" both give 3. Callers that pass 0 as low let "00" through as 0 and tell it apart
    // from unreadable text, -1.
    const int value = digits ? text.toInt() : -1;
    return value >= low && value <= high ? value : -1;
}

QString Two_Digits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

int Kind_Index(const QString& kind)
{
    // A kind may be stored as its number or as its name: "1" and "休日" both give 1.
    for (int i = 0; i < static_cast<int>(std::size(kKindNames)); ++i) {
        if (kind == QString::number(i) || kind == kKindNames[i])
            return i;
    }
    return -1;
}

QString Weekday_Name(const QString& weekday)
{
    const int value = Field_Value(weekday, 0, 6);
    return value < 0 ? QString() : kHolidayWeekdayItems[value];
}

// A leading "0" of the text as a blank.
QString Leading_Zero_Blank(QString text)
{
    if (text.startsWith(QLatin1Char('0')))
        text[0] = QLatin1Char(' ');
    return text;
}

// The first "月0" as "月 ".
QString Day_Zero_Blank(QString text)
{
    const qsizetype at = text.indexOf(QStringLiteral("月0"));
    if (at >= 0)
        text[at + 1] = QLatin1Char(' ');
    return text;
}

// The numeric value of a sort key: its leading digits.
double Key_Value(const QString& key)
{
    qsizetype digits = 0;
    // Stopping at the first other character keeps the digits before it, where converting the whole
    // text would fail and give 0.
    while (digits < key.size() && key[digits] >= QLatin1Char('0') && key[digits] <= QLatin1Char('9'))
        ++digits;
    return digits == 0 ? 0 : key.left(digits).toDouble();
}

}  // namespace

const QStringList kHolidayPatternItems = {QStringLiteral("日付指定"), QStringLiteral("曜日指定")};
// The lists are built at program start from top to bottom, so kKindNames must stay defined above
// the list that copies it.
const QStringList kHolidayMonthItems =
    QStringList{QStringLiteral("毎月")} + Numbered(1, kMonthCount, QStringLiteral("月"));
const QStringList kHolidayDayItems = Numbered(1, kDayCount, QStringLiteral("日"));
const QStringList kHolidayPeriodItems = QStringList{QStringLiteral("毎週"), QStringLiteral("毎月")} +
                                        Numbered(1, kMonthCount, QStringLiteral("月"));
const QStringList kHolidayWeekItems = {QStringLiteral("第1"), QStringLiteral("第2"), QStringLiteral("第3"),
                                       QStringLiteral("第4"), QStringLiteral("最終")};
const QStringList kHolidayWeekdayItems = Weekday_Names();
const QStringList kHolidayKindItems = {kKindNames[0], kKindNames[1], kKindNames[2]};

HolidayChoice Holiday_Choice_Of(const HolidayRec& rule)
{
    HolidayChoice choice;
    // An unknown kind falls back to the first item.
    choice.kind = std::max(Kind_Index(rule.kind), 0);
    const int month = Field_Value(rule.month, 0, kMonthCount);
    const int day = Field_Value(rule.day, 0, kDayCount);
    const int week = Field_Value(rule.nth_week, 0, kLastWeek);
    const int weekday = Field_Value(rule.weekday, 0, 6);
    // An unreadable rule returns the default choice with just its kind filled in, so the editor
    // still gets a usable state.
    if (month < 0 || day < 0)
        return choice;
    if (day > 0) {
        // The month needs no shift because item 0 is every month; the day does, as item 0 is the
        // 1st.
        choice.month = month;
        choice.day = day - 1;
        return choice;
    }
    // A weekday rule: one month needs a week, every month may have none.
    if (week < 0 || weekday < 0 || (month > 0 && week == 0))
        return choice;
    choice.pattern = 1;
    // Month "03" gives item 4; without a month, week "0" gives item 0 and week "2" gives item 1.
    choice.period = month > 0 ? month + 1 : (week == 0 ? 0 : kPeriodEveryMonth);
    // An every-week rule has week 0, which would otherwise become item -1.
    choice.week = std::max(week - 1, 0);
    choice.weekday = weekday;
    return choice;
}

void Holiday_Choice_Store(const HolidayChoice& choice, HolidayRec& rule)
{
    // All four fields are first reset to an every-week rule on Sunday, so nothing of the rule's
    // former shape remains when a branch sets just some of them.
    rule.month = kEveryMonth;
    rule.day = kWeekdayRule;
    rule.nth_week = kEveryWeek;
    rule.weekday = QStringLiteral("0");
    if (choice.pattern == 0) {
        rule.month = Two_Digits(choice.month);
        rule.day = Two_Digits(choice.day + 1);
    } else if (choice.period > 0) {
        // For item 1, every month, the month keeps its "00".
        if (choice.period >= kPeriodFirstMonth)
            rule.month = Two_Digits(choice.period - 1);
        rule.nth_week = QString::number(choice.week + 1);
        rule.weekday = QString::number(choice.weekday);
    } else {
        rule.weekday = QString::number(choice.weekday);
    }
    // The kind is written as a number, also when it was read as a name.
    rule.kind = QString::number(choice.kind);
}

bool Holiday_Year_Valid(const QString& typed)
{
    // An empty text passes, and the length is not tested here.
    return std::all_of(typed.begin(), typed.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString Holiday_Year_Stored(const QString& typed)
{
    // "800" becomes "0800", so that years compare correctly as text; an empty year stays empty.
    return typed.isEmpty() ? typed : typed.rightJustified(4, QLatin1Char('0'));
}

QString Holiday_Name_Stored(const QString& typed)
{
    // Blanks become full-width spaces after the code page mapping.
    return Cp932_Map(typed).replace(QLatin1Char(' '), QChar(0x3000));
}

QString Holiday_Name_Refusal(const QString& typed)
{
    const QString character = Cp932_First_Unencodable(typed);
    if (character.isEmpty())
        return {};
    return QStringLiteral("件名の「") + character + QStringLiteral("」は保存できない文字です。");
}

int Holiday_Free_Entry()
{
    for (int i = 0; i < kHolidayCount; ++i) {
        if (holidays[i].name.isEmpty())
            return i;
    }
    // The table is full.
    return -1;
}

void Holiday_Delete(int index)
{
    // The table is refilled from a copy because entries move forward while it is rebuilt. This
    // also closes older gaps, and indexes taken before the call may now point to other entries.
    const auto scratch = holidays;
    holidays.fill(HolidayRec{});
    int to = 0;
    for (int i = 0; i < kHolidayCount; ++i) {
        if (i != index && !scratch[i].name.isEmpty())
            holidays[to++] = scratch[i];
    }
}

QString Holiday_Date_Text(const HolidayRec& rule)
{
    const bool every_month = rule.month == kEveryMonth;
    const QString weekday = Weekday_Name(rule.weekday);
    if (rule.day != kWeekdayRule) {
        if (every_month)
            return Day_Zero_Blank(QStringLiteral("毎月") + rule.day + QStringLiteral("日"));
        // "01" and "05" give "01月05日", then " 1月05日" and finally " 1月 5日"; blanks in place of
        // zeros keep the length.
        return Day_Zero_Blank(
            Leading_Zero_Blank(rule.month + QStringLiteral("月") + rule.day + QStringLiteral("日")));
    }
    if (every_month && rule.nth_week == kEveryWeek)
        return QStringLiteral("毎週") + weekday;
    if (every_month && rule.nth_week == QString::number(kLastWeek))
        return QStringLiteral("毎月最終週") + weekday;
    if (every_month)
        return QStringLiteral("毎月第") + rule.nth_week + weekday;
    // A given month without a week is no valid rule, as in Holiday_Choice_Of, and has no text.
    if (rule.nth_week == kEveryWeek)
        return {};
    return Leading_Zero_Blank(rule.month + QStringLiteral("月第") + rule.nth_week + weekday);
}

QString Holiday_Kind_Text(const QString& kind)
{
    const int index = Kind_Index(kind);
    // An unknown kind is shown as stored.
    return index < 0 ? kind : kKindNames[index];
}

QString Holiday_Sort_Key(const HolidayRec& rule)
{
    // Month "01", day "15" and last year "2010" give "01152010". Weekday rules of every month
    // start with "0000" and so sort to the front.
    return rule.month + rule.day + rule.valid_to;
}

QList<int> Holiday_List_Order()
{
    QList<int> order;
    for (int i = 0; i < kHolidayCount; ++i) {
        if (!holidays[i].name.isEmpty())
            order << i;
    }
    // Indexes are sorted, not entries, so the table keeps its order and a list row leads back to
    // its entry. The stable sort leaves rules with equal keys in table order.
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        return Key_Value(Holiday_Sort_Key(holidays[a])) < Key_Value(Holiday_Sort_Key(holidays[b]));
    });
    return order;
}

bool Holiday_Data_Save()
{
    // A FatalError ends here in a message box and false, so the caller can go on; other exceptions
    // pass through.
    try {
        Holiday_Data_Write();
        return true;
    } catch (const FatalError& error) {
        Caught_Error_Box(error);
        return false;
    }
}
