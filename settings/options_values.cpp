/*
 * Turns the stored settings texts into the list positions, switches and strings that the dialog
 * works with. Options_Load starts from the defaults in OptionsValues, takes the weekday from
 * db_setting and the rest from the rows of code_table; schedule and hours keep their defaults
 * where no row exists. Stored numbers with a fixed range pass through Whole_Number_Index, and its
 * callers decide what kNoSelection means for them. The device choice stands apart in
 * Caller_Device_Choice, which works only on the port list and modem record it is given.
 */
#include "settings/options_values.h"

#include "core/ini_files.h"
#include "core/leading_number.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kLastHour = 24;
constexpr int kMostHours = 13;
const QString kTaxRateDefault = QStringLiteral("5");

// The position of a whole number from first to last, counted from first.
int Whole_Number_Index(const QString& text, int first, int last)
{
    if (!Is_Numeric(text))
        return kNoSelection;
    const double number = Leading_Number(text);
    // A fraction such as 3.5 fails the floor test. The range is checked while the value is still a
    // double, so the cast below cannot overflow. With first 1 and last 7, "7" gives 6.
    if (number != std::floor(number) || number < first || number > last)
        return kNoSelection;
    return static_cast<int>(number) - first;
}

QStringList Numbered_Items(int first, int last, const QString& suffix)
{
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n) + suffix;
    return items;
}

// The code_text of the first row of the code, or nothing.
std::optional<QString> First_Text(const QString& code)
{
    const auto rows = Code_Table_Rows(code);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().second;
}

}  // namespace

const QStringList& Time_From_Items()
{
    static const QStringList items = Numbered_Items(0, kLastHour, QStringLiteral(":00"));
    return items;
}

const QStringList& Time_To_Items()
{
    static const QStringList items = Numbered_Items(1, kMostHours, QStringLiteral("時間"));
    return items;
}

int Backup_Weekday_Index(const QString& backup_weekday)
{
    const int index = Whole_Number_Index(backup_weekday, 1, 7);
    return index == kNoSelection ? kDefaultWeekdayIndex : index;
}

void Schedule_Row_Apply(std::array<int, kScheduleSwitches>& switches, const QString& no, const QString& text)
{
    const int number = Whole_Number_Index(no, 0, kScheduleSwitches - 1);
    if (number == kNoSelection)
        return;
    const int on = Leading_Whole_Number(text) != 0 ? 1 : 0;
    switches[number] = on;
    // The later row wins: a month row "1" sets month 1 and week 0, and a following week row "1"
    // turns that into month 0 and week 1.
    if (number == kScheduleMonthly)
        switches[kScheduleWeekly] = 1 - on;
    else if (number == kScheduleWeekly)
        switches[kScheduleMonthly] = 1 - on;
}

int Time_From_Index(const QString& stored)
{
    // "8:00" loses three characters and leaves "8", position 8. The min keeps the cut within a
    // shorter text, because chopped must not be asked for more characters than there are.
    return Whole_Number_Index(stored.chopped(std::min<qsizetype>(3, stored.size())), 0, kLastHour);
}

int Time_To_Index(const QString& stored)
{
    return Whole_Number_Index(stored, 1, kMostHours);
}

CallerDeviceChoice Caller_Device_Choice(const QString& port_list, const ModemSettingRec& modem)
{
    CallerDeviceChoice choice;
    // Splitting an empty text would give one empty entry, which would then count as a device.
    if (port_list.isEmpty())
        return choice;
    choice.devices = port_list.split(QLatin1Char('|'));
    choice.selected = 0;
    if (const qsizetype stored = choice.devices.indexOf(modem.com_name); stored >= 0) {
        choice.selected = static_cast<int>(stored);
        choice.usb_use = modem.usb_use == QLatin1String("1");
    }
    return choice;
}

OptionsValues Options_Load()
{
    OptionsValues values;
    values.weekday = Backup_Weekday_Index(db_setting.backup_weekday);

    const QStringList hospital = Code_Table_Numbered(QStringLiteral("hospital"), kHospitalBoxes);
    // The copy writes as many entries as the list holds, so the list must not be longer than the
    // count asked for.
    std::copy(hospital.cbegin(), hospital.cend(), values.hospital.begin());
    const QStringList paths = Code_Table_Numbered(QStringLiteral("environment_path"), kEnvironmentPaths);
    std::copy(paths.cbegin(), paths.cend(), values.environment_path.begin());

    for (const auto& [no, text] : Code_Table_Rows(QStringLiteral("schedule")))
        Schedule_Row_Apply(values.schedule, no, text);

    if (const auto from = First_Text(QStringLiteral("time_from")))
        values.time_from = Time_From_Index(*from);
    if (const auto to = First_Text(QStringLiteral("time_to")))
        values.time_to = Time_To_Index(*to);
    // The default stands in for a missing row only; a row whose text is empty stays empty.
    values.tax_rate = First_Text(QStringLiteral("tax_rate")).value_or(kTaxRateDefault);
    return values;
}
