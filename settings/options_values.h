#pragma once

#include "core/settings_store.h"

#include <QString>
#include <QStringList>
#include <array>

// What the environment settings dialog shows and keeps, apart from its window.

inline constexpr int kHospitalBoxes = 10;
inline constexpr int kEnvironmentPaths = 4;
inline constexpr int kScheduleSwitches = 5;
inline constexpr int kNoSelection = -1;

// The environment_path rows: the database path (kept, not shown), the consent
// text, the logo and the schema version (shown only).
enum EnvironmentPath { kDbPath, kDouiPath, kLogoPath, kDbVersion };
// The schedule rows: overall display, month view, week view, memo column,
// today's plans and notes.
enum ScheduleSwitch { kScheduleDisplay, kScheduleMonthly, kScheduleWeekly, kMemoDisplay, kTodayDisplay };

// The weekday list position of "水曜日", chosen when "DB.ini" names none.
inline constexpr int kDefaultWeekdayIndex = 3;

struct OptionsValues {
    std::array<QString, kHospitalBoxes> hospital;
    std::array<QString, kEnvironmentPaths> environment_path;
    int weekday = kDefaultWeekdayIndex;                          // list position, Sunday 0
    std::array<int, kScheduleSwitches> schedule{0, 1, 0, 1, 1};  // 0 or 1
    int time_from = kNoSelection;                                // position in Time_From_Items
    int time_to = kNoSelection;                                  // position in Time_To_Items
    QString tax_rate;
    bool usb_use = false;
    QString com_name;  // the chosen device; empty when none is present
};

// The hour lists: "0:00" to "24:00" (hour h at position h) and "1時間" to
// "13時間" (n at position n - 1).
const QStringList& Time_From_Items();
const QStringList& Time_To_Items();

// The list position of a stored backup weekday "1" (Sunday) to "7"; that of
// "水曜日" for an empty text or any other value.
int Backup_Weekday_Index(const QString& backup_weekday);

// A stored schedule row applied to the switches: each takes the number of its
// text as 0 or 1 (any number but 0 counts as 1); the month and week views are
// never both on nor both off, so either one sets the other to the opposite.
// Rows whose no is not a number 0 to 4 change nothing.
void Schedule_Row_Apply(std::array<int, kScheduleSwitches>& switches, const QString& no, const QString& text);

// The position a stored time_from text selects: the hour before its last three
// characters (":00"), 0 to 24. kNoSelection when that is no whole number in
// the list.
int Time_From_Index(const QString& stored);
// The position a stored time_to text selects: the number of hours 1 to 13, at
// position number - 1; kNoSelection otherwise.
int Time_To_Index(const QString& stored);

// The caller-ID device list as the dialog opens: the devices present, the one
// selected and the tick of usb_use. The stored device (matched exactly) is
// selected and ticked when caller ID is on; a stored device no longer present
// selects the first one, unticked. No device: nothing selected or ticked.
struct CallerDeviceChoice {
    QStringList devices;
    int selected = kNoSelection;
    bool usb_use = false;
};
CallerDeviceChoice Caller_Device_Choice(const QString& port_list, const ModemSettingRec& modem);

// The stored settings as the dialog opens (all but the device): the rows of
// code_table with their defaults, and the backup weekday of db_setting. A
// missing tax_rate row shows "5", the rate the program then uses.
OptionsValues Options_Load();
