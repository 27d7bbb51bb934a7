/*
 * Checks how stored settings rows turn into the values the options dialog shows, and how those
 * values go back to code_table, DB.ini and the globals in effect. The first tests feed plain
 * strings to the conversions and need no database. The tests on the fixture open a database in a
 * temporary home, seed rows, take the values from Options_Load, change some and hand them to
 * Options_Save. Globals such as modem_setting and db_setting outlive a test, so a test that
 * depends on one sets or loads it first.
 */
#include "settings/options_values.h"
#include "core/db_access.h"
#include "core/ini_files.h"
#include "core/settings_store.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "platform/text_file.h"
#include "settings/options_save.h"
#include "tests/support/db_fixtures.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>

namespace {

// The default PC name differs from the fixture's RECEPTION, so a row that still says OLD after a
// save was not rewritten.
void Insert_Row(const QString& code, const QString& no, const QString& text,
                const QString& pc = QStringLiteral("OLD"))
{
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO code_table (code, no, code_text, pc_name) VALUES (?, ?, ?, ?)"),
               {code, no, text, pc});
}

// "code/no/code_text/code_content@pc_name" of every settings row, in the order written.
QStringList Settings_Rows()
{
    // Ordering by rowid shows how a row was saved: an updated row keeps its place, while one
    // deleted and inserted again moves to the end. The kaikei rows are left out because the
    // expected lists hold settings only.
    QStringList rows;
    Recordset rs(main_db(),
                 QStringLiteral("SELECT code, no, code_text, code_content, pc_name FROM code_table "
                                "WHERE code NOT LIKE 'kaikei%' ORDER BY rowid"));
    for (; !rs.eof(); rs.move_next())
        rows << rs.text(0) + QLatin1Char('/') + rs.text(1) + QLatin1Char('/') + rs.text(2) +
                    QLatin1Char('/') + rs.text(3) + QLatin1Char('@') + rs.text(4);
    return rows;
}

// Gives each test its own home folder and a database opened in it. The PC name passed to the home
// is the one the expected rows carry after the @ once a save has written them.
class OptionsTest : public testing::Test {
protected:
    void SetUp() override { Open_Current_Db(home); }

    TempHome home{QStringLiteral("RECEPTION")};
};

}  // namespace

// Row "1" sets the month switch and gives the week switch the opposite value; row "2" does the
// same the other way round. The row applied last therefore decides: month "0" gives 0/1, and a
// following week "0" turns that into 1/0. Without a usable row the default stays, month on and
// week off.
TEST(ScheduleRowApply, MonthAndWeekAreNeverBothOnNorBothOff)
{
    const struct {
        const char* month;  // nullptr: no row
        const char* week;
        int shown_month;
        int shown_week;
    } cases[] = {
        {"1", "1", 0, 1},     {"1", "0", 1, 0},         {"0", "1", 0, 1},     {"0", "0", 1, 0},
        {"0", nullptr, 0, 1}, {nullptr, nullptr, 1, 0}, {nullptr, "0", 1, 0}, {"2", nullptr, 1, 0},
    };
    for (const auto& c : cases) {
        // A fresh object for each case, since a missing row must leave the defaults and not the
        // result of the case before.
        OptionsValues values;
        // A null text stands for a row that isn't stored, so the call is left out instead of being
        // made with an empty text.
        if (c.month)
            Schedule_Row_Apply(values.schedule, QStringLiteral("1"), QString::fromUtf8(c.month));
        if (c.week)
            Schedule_Row_Apply(values.schedule, QStringLiteral("2"), QString::fromUtf8(c.week));
        EXPECT_EQ(values.schedule[kScheduleMonthly], c.shown_month) << c.month << " " << c.week;
        EXPECT_EQ(values.schedule[kScheduleWeekly], c.shown_week) << c.month << " " << c.week;
    }
    // Numbers outside the switches ("5") and texts that are no number ("x") change nothing. Row
    // "3" touches its own switch alone: the defaults 0,1,0,1,1 become 0,1,0,0,1.
    OptionsValues values;
    Schedule_Row_Apply(values.schedule, QStringLiteral("5"), QStringLiteral("0"));
    Schedule_Row_Apply(values.schedule, QStringLiteral("x"), QStringLiteral("1"));
    Schedule_Row_Apply(values.schedule, QStringLiteral("3"), QStringLiteral("0"));
    EXPECT_EQ(values.schedule, (std::array<int, kScheduleSwitches>{0, 1, 0, 0, 1}));
}

// Both functions get every text, so the table also shows that neither accepts the other's form:
// "9:00" is a start hour but no length, "8" is a length but no start hour.
TEST(OptionsLists, StoredHoursWeekdaysSelectTheirPlaceOrNone)
{
    const struct {
        const char* stored;
        int from;
        int to;
    } cases[] = {
        {"9:00", 9, kNoSelection},
        {"09:00", 9, kNoSelection},
        {"0:00", 0, kNoSelection},
        {"24:00", 24, kNoSelection},
        {"25:00", kNoSelection, kNoSelection},
        {"abc", kNoSelection, kNoSelection},
        {"", kNoSelection, kNoSelection},
        {"8", kNoSelection, 7},
        {"13", kNoSelection, 12},
        {"1", kNoSelection, 0},
        {"14", kNoSelection, kNoSelection},
        {"0", kNoSelection, kNoSelection},
        {"8.5", kNoSelection, kNoSelection},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Time_From_Index(QString::fromUtf8(c.stored)), c.from) << c.stored;
        EXPECT_EQ(Time_To_Index(QString::fromUtf8(c.stored)), c.to) << c.stored;
    }
    // The start list runs from 0:00 to 24:00, so the index is the hour itself. "09:00" finds place
    // 9 although the item there is written "9:00".
    EXPECT_EQ(Time_From_Items().size(), 25);
    EXPECT_EQ(Time_From_Items().at(9), QStringLiteral("9:00"));
    // The length list begins at one hour, so the index is the number less one: "1" is at 0 and
    // "13" at 12, the last place.
    EXPECT_EQ(Time_To_Items().size(), 13);
    EXPECT_EQ(Time_To_Items().at(12), QStringLiteral("13時間"));

    // Stored weekdays count from 1 and list places from 0. Whatever isn't a whole number from 1 to
    // 7 gives place 3, so unlike the hour lists this one has a selection for bad input too.
    const struct {
        const char* stored;
        int index;
    } weekdays[] = {{"1", 0}, {"7", 6}, {"5", 4}, {"", 3}, {"0", 3}, {"8", 3}, {"x", 3}, {"2.5", 3}};
    for (const auto& w : weekdays)
        EXPECT_EQ(Backup_Weekday_Index(QString::fromUtf8(w.stored)), w.index) << w.stored;
}

// A match selects the stored device, and the box is then ticked only if usb_use is "1". Without a
// match the first device is selected but the tick is taken away, so that a device nobody chose
// isn't switched on. With no devices nothing is selected. Case counts: "ttys0" does not find
// "ttyS0".
TEST(CallerDeviceChoice, TheStoredDeviceIsMatchedExactly)
{
    const struct {
        const char* ports;
        const char* com_name;
        const char* usb_use;
        int selected;
        bool ticked;
    } cases[] = {
        {"ttyUSB0|ttyS0", "ttyS0", "1", 1, true},
        {"ttyUSB0|ttyS0", "ttyS0", "0", 1, false},
        {"ttyUSB0|ttyS0", "ttys0", "1", 0, false},
        {"ttyUSB0|ttyS0", "USB Modem (COM3)", "1", 0, false},  // a stored name of another form
        {"ttyUSB0", "", "1", 0, false},
        {"", "ttyUSB0", "1", kNoSelection, false},
    };
    for (const auto& c : cases) {
        const CallerDeviceChoice choice = Caller_Device_Choice(
            QString::fromUtf8(c.ports),
            ModemSettingRec{QString::fromUtf8(c.usb_use), QString::fromUtf8(c.com_name), {}});
        // SkipEmptyParts makes an empty port text an empty list; a plain split would give one
        // device with an empty name.
        EXPECT_EQ(choice.devices, QString::fromUtf8(c.ports).split(QLatin1Char('|'), Qt::SkipEmptyParts))
            << c.ports;
        EXPECT_EQ(choice.selected, c.selected) << c.ports << " " << c.com_name;
        EXPECT_EQ(choice.usb_use, c.ticked) << c.ports << " " << c.com_name;
    }
}

// What counts is the device the modem would have open before and after, with none when caller ID
// is off or no device is named. Switching from ttyUSB0 on to ttyS0 off goes from a device to none
// and asks; the same change with caller ID already off goes from none to none and does not.
TEST(OptionsRestartNeeded, OnlyACallerIdChangeThatTheModemNeedsAsks)
{
    const struct {
        const char* chosen;
        bool ticked;
        const char* com_name;  // in effect
        const char* usb_use;
        bool restart;
    } cases[] = {
        {"ttyUSB0", true, "ttyUSB0", "1", false},   // unchanged
        {"ttyUSB0", false, "ttyUSB0", "0", false},  // unchanged, off
        {"ttyS0", true, "ttyUSB0", "1", true},      // another device
        {"ttyS0", false, "ttyUSB0", "1", true},     // gone device: off now
        {"ttyS0", false, "ttyUSB0", "0", false},    // another device, off before and after
        {"ttyUSB0", true, "ttyUSB0", "0", true},    // switched on alone
        {"ttyUSB0", false, "ttyUSB0", "1", true},   // switched off alone
        {"", false, "ttyUSB0", "1", true},          // no device left
        {"", false, "ttyUSB0", "0", false},        {"", false, "", "1", false},  // nothing to open either way
    };
    for (const auto& c : cases)
        EXPECT_EQ(Options_Restart_Needed(
                      QString::fromUtf8(c.chosen), c.ticked,
                      ModemSettingRec{QString::fromUtf8(c.usb_use), QString::fromUtf8(c.com_name), {}}),
                  c.restart)
            << c.chosen << " " << c.ticked << " " << c.com_name << " " << c.usb_use;
}

TEST_F(OptionsTest, WithoutRowsTheDefaultsShow)
{
    // Empties the table so that no row the new database already holds can hide a default.
    Db_Execute(main_db(), QStringLiteral("DELETE FROM code_table"));
    // The weekday comes from this global and not from code_table, so deleting the rows doesn't
    // reset it. "9" lies outside 1 to 7 and has to fall back to the default place.
    db_setting.backup_weekday = QStringLiteral("9");
    const OptionsValues values = Options_Load();
    EXPECT_EQ(values.tax_rate, QStringLiteral("5"));
    EXPECT_EQ(values.weekday, kDefaultWeekdayIndex);
    EXPECT_EQ(values.schedule, (std::array<int, kScheduleSwitches>{0, 1, 0, 1, 1}));
    EXPECT_EQ(values.time_from, kNoSelection);
    EXPECT_EQ(values.time_to, kNoSelection);
    EXPECT_EQ(values.hospital, (std::array<QString, kHospitalBoxes>{}));
    EXPECT_EQ(values.environment_path, (std::array<QString, kEnvironmentPaths>{}));
}

// Seeds rows in awkward order and number, loads them, saves them back and compares the whole
// table. Rows that are deleted and inserted again show up at the end, rows that are updated stay
// where they were, and rows of the saving kind end up under RECEPTION whichever PC wrote them.
TEST_F(OptionsTest, SavingTheLoadedValuesRewritesEveryRowForAllPcsAndDbIni)
{
    // The week row is stored before the month row, both "1". The save still has to give week on
    // and month off, which holds only if the month row is applied first, so the order of storing
    // must not matter.
    Insert_Row(QStringLiteral("schedule"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("EXAM"));
    Insert_Row(QStringLiteral("schedule"), QStringLiteral("1"), QStringLiteral("1"));
    Insert_Row(QStringLiteral("schedule"), QStringLiteral("4"), QStringLiteral("0"));
    // The leading space and the bar belong to the name and must come back untrimmed and unsplit.
    Insert_Row(QStringLiteral("hospital"), QStringLiteral("0"), QStringLiteral(" さくら|動物病院"));
    Insert_Row(QStringLiteral("hospital"), QStringLiteral("2"), QStringLiteral("9:00-12:00\r\n16:00-19:00"));
    // There are ten clinic boxes, numbered 0 to 9. Number 12 has none, so the row is not loaded
    // and is gone after the save.
    Insert_Row(QStringLiteral("hospital"), QStringLiteral("12"), QStringLiteral("no box"));
    Insert_Row(QStringLiteral("environment_path"), QStringLiteral("0"), QStringLiteral("/srv/pet.mdb"));
    Insert_Row(QStringLiteral("time_from"), QStringLiteral("0"), QStringLiteral("8:00"));
    Insert_Row(QStringLiteral("time_to"), QStringLiteral("0"), QStringLiteral("10"));
    // Two rows share one code and number. The load takes the first, "10", and the save writes that
    // to both.
    Insert_Row(QStringLiteral("tax_rate"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("EXAM"));
    Insert_Row(QStringLiteral("tax_rate"), QStringLiteral("0"), QStringLiteral("8"));
    Insert_Row(QStringLiteral("usb_use"), QStringLiteral("0"), QStringLiteral("1"),
               QStringLiteral("RECEPTION"));
    Insert_Row(QStringLiteral("com_name"), QStringLiteral("0"), QStringLiteral("ttyUSB0"),
               QStringLiteral("RECEPTION"));
    Insert_Row(QStringLiteral("com_name"), QStringLiteral("0"), QStringLiteral("ttyS1"),
               QStringLiteral("EXAM"));
    // These fill globals from the table, so they have to follow the inserts above.
    Environment_Path_Load();
    Modem_Setting_Load();
    db_setting.backup_weekday = QStringLiteral("2");

    OptionsValues values = Options_Load();
    EXPECT_EQ(values.tax_rate, QStringLiteral("10"));  // the first row
    // Sets the caller-ID values by hand to what is stored, so the result doesn't depend on the
    // serial devices of the machine running the test.
    values.usb_use = true;
    values.com_name = modem_setting.com_name;
    Options_Save(values);

    // The rows written anew, in the order the save writes them: paths, clinic, schedule.
    QStringList expected{"environment_path/0//srv/pet.mdb/db_path@RECEPTION",
                         "environment_path/1//doui_path@RECEPTION", "environment_path/2//logo_path@RECEPTION",
                         "environment_path/3/1.084/db_version@RECEPTION"};
    // Empty boxes get a row too, and the line break inside the opening hours is kept as CR LF.
    const char* clinic[] = {" さくら|動物病院", "", "9:00-12:00\r\n16:00-19:00", "", "", "", "", "", "", ""};
    for (int n = 0; n < kHospitalBoxes; ++n)
        expected << QStringLiteral("hospital/%1/%2/@RECEPTION").arg(n).arg(QString::fromUtf8(clinic[n]));
    expected << QStringLiteral("schedule/0/0/スケジュール表示有無@RECEPTION")
             << QStringLiteral("schedule/1/0/月間表示有無の設定@RECEPTION")
             << QStringLiteral("schedule/2/1/週間表示有無の設定@RECEPTION")
             << QStringLiteral("schedule/3/1/メモ欄表示有無の設定@RECEPTION")
             << QStringLiteral("schedule/4/0/本日の予定とノート表示有無の設定@RECEPTION");
    // Rows written without a delete keep their place; both tax rows take the
    // value, the caller-ID rows of another PC keep theirs.
    const QStringList rows = Settings_Rows();
    QStringList kept = rows.filter(QRegularExpression(QStringLiteral("^(time|tax|usb|com)")));
    EXPECT_EQ(kept,
              (QStringList{
                  QStringLiteral("time_from/0/8:00/スケジュール表示のFrom@RECEPTION"),
                  QStringLiteral("time_to/0/10/スケジュール表示のTo@RECEPTION"),
                  QStringLiteral("tax_rate/0/10/@RECEPTION"), QStringLiteral("tax_rate/0/10/@RECEPTION"),
                  QStringLiteral("usb_use/0/1/@RECEPTION"), QStringLiteral("com_name/0/ttyUSB0/@RECEPTION"),
                  QStringLiteral("com_name/0/ttyS1/@EXAM")}));
    // Skipping as many rows as were kept compares equal only if the kept rows all stand before the
    // rewritten ones, so this also checks the order of the two groups.
    EXPECT_EQ(rows.mid(kept.size()), expected);

    // DB.ini takes the weekday as number and name in code page 932, not in UTF-8.
    EXPECT_EQ(Read_File(home.file(QStringLiteral("DB.ini"))),
              Cp932_Encode(QStringLiteral("backup,2,月曜日\r\n")));
    // A save also brings the globals up to date, so the new settings apply without a restart.
    EXPECT_EQ(db_setting.backup_weekday_name, QStringLiteral("月曜日"));
    EXPECT_EQ(hospital_info.name, QStringLiteral(" さくら|動物病院"));
    EXPECT_EQ(current_display_style.tax_rate, QStringLiteral("10"));
    EXPECT_EQ(current_display_style.schedule_weekly, 1);
    EXPECT_EQ(current_display_style.schedule_monthly, 0);
}

// No selection still writes a row, with an empty text. Place 12 of the length list is stored as
// its number of hours, 13.
TEST_F(OptionsTest, AnHourListWithoutSelectionIsStoredEmpty)
{
    OptionsValues values = Options_Load();
    values.time_to = 12;
    Options_Save(values);
    const QStringList rows = Settings_Rows().filter(QRegularExpression(QStringLiteral("^time")));
    EXPECT_EQ(rows, (QStringList{QStringLiteral("time_from/0//スケジュール表示のFrom@RECEPTION"),
                                 QStringLiteral("time_to/0/13/スケジュール表示のTo@RECEPTION")}));
}

// Four path rows and then clinic rows 0 to 5 make ten, so the refusal comes with nine rows already
// written. ABORT undoes just the refused statement in SQLite; the earlier rows and deletes
// disappear only because the save runs as one transaction. DB.ini and the globals must not be
// touched before that transaction has succeeded.
TEST_F(OptionsTest, AFailureAtTheTenthRowLeavesRowsDbIniAndGlobalsAsTheyWere)
{
    Insert_Row(QStringLiteral("hospital"), QStringLiteral("0"), QStringLiteral("旧病院"));
    Insert_Row(QStringLiteral("usb_use"), QStringLiteral("0"), QStringLiteral("0"));
    // Loads the old values into the globals, so the checks at the end compare against known
    // contents.
    Hospital_Info_Load();
    Modem_Setting_Load();
    Schedule_Setting_Load();
    Write_File(home.file(QStringLiteral("DB.ini")), "backup,1,\x93\xfa\x97\x6a\x93\xfa\r\n");
    db_setting.backup_weekday = QStringLiteral("1");
    const QStringList rows_before = Settings_Rows();
    // The tenth row written is the clinic's row "5".
    Db_Execute(main_db(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON code_table "
                                         "WHEN NEW.code = 'hospital' AND NEW.no = '5' "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    // Each change aims at a different target: a table row, DB.ini, the modem setting and the
    // display style. A target updated too early would show in its own check below.
    OptionsValues values = Options_Load();
    values.hospital[0] = QStringLiteral("新病院");
    values.weekday = 5;
    values.usb_use = true;
    values.tax_rate = QStringLiteral("8");
    EXPECT_THROW(Options_Save(values), FatalError);

    EXPECT_EQ(Settings_Rows(), rows_before);
    EXPECT_EQ(Read_File(home.file(QStringLiteral("DB.ini"))),
              QByteArray("backup,1,\x93\xfa\x97\x6a\x93\xfa\r\n"));
    EXPECT_EQ(db_setting.backup_weekday, QStringLiteral("1"));
    // The flag must stay down as well, since the weekday in DB.ini did not change.
    EXPECT_FALSE(db_ini_weekday_changed);
    EXPECT_EQ(hospital_info.name, QStringLiteral("旧病院"));
    EXPECT_EQ(modem_setting.usb_use, QStringLiteral("0"));
    EXPECT_EQ(current_display_style.tax_rate, QStringLiteral("5"));
}
