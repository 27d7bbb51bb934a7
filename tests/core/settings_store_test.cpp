/*
 * Checks how settings stored as rows of code_table are written, deleted, replaced and loaded into
 * global records such as environment_setting and modem_setting. A row is addressed by code and no,
 * and once the database has the pc_name column also by the PC it belongs to. The tests put rows in
 * with Insert_Row or the Code_Table functions, then look at the table through Rows or call a
 * loader and check the global it fills. Those globals outlive a test, so several tests first set
 * them to stale values or load them again.
 */
#include "core/app_state.h"
#include "core/db_access.h"
#include "core/leading_number.h"
#include "core/settings_store.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "tests/support/db_fixtures.h"

#include <gtest/gtest.h>

namespace {

// Needs the pc_name column, so the database must come from Open_Current_Db and not from
// Open_Empty_Db.
void Insert_Row(const QString& code, const QString& no, const QString& text, const QString& pc)
{
    Db_Execute(main_db(), QStringLiteral("INSERT INTO code_table (code, no, code_text, pc_name) VALUES (?, ?, ?, ?)"),
               {code, no, text, pc});
}

// Leaves pc_name out of the statement, so it also works on a database that lacks the column.
void Insert_Row(const QString& code, const QString& no, const QString& text)
{
    Db_Execute(main_db(), QStringLiteral("INSERT INTO code_table (code, no, code_text) VALUES (?, ?, ?)"),
               {code, no, text});
}

// "code_text@pc_name" of every row of the code, in insertion order.
QStringList Rows(const QString& code)
{
    QStringList rows;
    // Sorting by rowid makes the expected lists depend on insertion order alone. A NULL pc_name
    // reads as empty text, so such a row appears as "10@".
    Recordset rs(main_db(),
                 QStringLiteral("SELECT code_text, pc_name FROM code_table WHERE code = ? ORDER BY rowid"), {code});
    for (; !rs.eof(); rs.move_next())
        rows << rs.text(0) + QLatin1Char('@') + rs.text(1);
    return rows;
}

// The record takes code, text and then no, while Insert_Row takes code, no and then text. The
// entry written here is no 0.
CodeTableRecord Tax_Rate(const QString& rate)
{
    return {QStringLiteral("tax_rate"), rate, QStringLiteral("0"), QString()};
}

}  // namespace

TEST(LeadingNumber, ReadsTheNumberATextStartsWith)
{
    // Both functions read the number at the start of the text and give 0 when there is none, as
    // for "abc" or the full-width ５. The whole number drops the fraction, so 8.5 gives 8, and
    // Number_Text writes no needless decimals, so "8.0" becomes "8". An exponent counts as part of
    // the number: "1e2x" is 100.
    const struct {
        const char* text;
        double value;
        int whole;
        const char* written;
    } cases[] = {
        {"10%", 10, 10, "10"},  {"8.0", 8, 8, "8"},      {"", 0, 0, "0"},        {"8.5", 8.5, 8, "8.5"},
        {" 12abc", 12, 12, "12"}, {"-3", -3, -3, "-3"},  {"abc", 0, 0, "0"},     {"2.5", 2.5, 2, "2.5"},
        {".5", 0.5, 0, "0.5"},  {"1e2x", 100, 100, "100"}, {"５", 0, 0, "0"},    {"03", 3, 3, "3"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_DOUBLE_EQ(Leading_Number(text), c.value) << c.text;
        EXPECT_EQ(Leading_Whole_Number(text), c.whole) << c.text;
        EXPECT_EQ(Number_Text(Leading_Number(text)), QString::fromUtf8(c.written)) << c.text;
    }
}

TEST(CodeTableWrite, ForAllPcsUpdatesTheEntryOfEveryPcAndStampsThisPc)
{
    TempHome home(QStringLiteral("RECEPTION"));
    Open_Current_Db(home);
    Insert_Row(QStringLiteral("tax_rate"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("RECEPTION"));
    // This row has the same code and no as the one above but belongs to another PC. The next row
    // differs in no and must stay untouched.
    Insert_Row(QStringLiteral("tax_rate"), QStringLiteral("0"), QStringLiteral("8"), QStringLiteral("EXAM"));
    Insert_Row(QStringLiteral("tax_rate"), QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("EXAM"));

    // Both rows of no 0 get the new text, and the one from EXAM now carries RECEPTION, the name of
    // the PC that wrote it.
    Code_Table_Write(Tax_Rate(QStringLiteral("10")), kAllPcs);
    EXPECT_EQ(Rows(QStringLiteral("tax_rate")), (QStringList{"10@RECEPTION", "10@RECEPTION", "x@EXAM"}));

    // There is no usb_use row to update, so the write inserts a single one under this PC's name.
    Code_Table_Write({QStringLiteral("usb_use"), QStringLiteral("1"), QStringLiteral("0"), QString()}, kAllPcs);
    EXPECT_EQ(Rows(QStringLiteral("usb_use")), QStringList{"1@RECEPTION"});
}

TEST(CodeTableWrite, ForOnePcTouchesOnlyThatPcsRow)
{
    TempHome home(QStringLiteral("RECEPTION"));
    Open_Current_Db(home);
    Insert_Row(QStringLiteral("tax_rate"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("RECEPTION"));
    Insert_Row(QStringLiteral("tax_rate"), QStringLiteral("0"), QStringLiteral("8"), QStringLiteral("EXAM"));

    // The PC named in the call decides which row changes, not the PC the program runs on, which is
    // RECEPTION here.
    Code_Table_Write(Tax_Rate(QStringLiteral("10")), QStringLiteral("EXAM"));
    EXPECT_EQ(Rows(QStringLiteral("tax_rate")), (QStringList{"5@RECEPTION", "10@EXAM"}));
    // LAB has no row yet, so one is inserted for it and the rows of the other two PCs stay as they
    // are.
    Code_Table_Write(Tax_Rate(QStringLiteral("3")), QStringLiteral("LAB"));
    EXPECT_EQ(Rows(QStringLiteral("tax_rate")), (QStringList{"5@RECEPTION", "10@EXAM", "3@LAB"}));
}

TEST(CodeTableWrite, BeforeVersion1082NoPcNameIsWritten)
{
    TempHome home(QStringLiteral("RECEPTION"));
    home.Open_Empty_Db();
    // Sets db_version from this database, which has no version row, so it becomes empty. Without
    // this call the global could still hold the version an earlier test loaded.
    Environment_Path_Load();
    // The shipped database has no pc_name column yet: the write must not name it.
    Code_Table_Write(Tax_Rate(QStringLiteral("8")), kAllPcs);
    Db_Execute(main_db(), QStringLiteral("ALTER TABLE code_table ADD COLUMN pc_name TEXT"));
    // The column exists from here on, but the version is still below 1.082. The stored version and
    // not the presence of the column must decide whether a PC name is written.
    environment_setting.db_version = QStringLiteral("1.071");
    Code_Table_Write(Tax_Rate(QStringLiteral("10")), kAllPcs);
    Code_Table_Write({QStringLiteral("usb_use"), QStringLiteral("1"), QStringLiteral("0"), QString()}, kAllPcs);
    Recordset rs(main_db(), QStringLiteral("SELECT count(*) FROM code_table WHERE pc_name IS NOT NULL"));
    EXPECT_EQ(rs.value(0).toInt(), 0);
    // The second write updated the row of the first, from 8 to 10, so one row is left and its PC
    // name is empty.
    EXPECT_EQ(Rows(QStringLiteral("tax_rate")), QStringList{"10@"});
}

TEST(CodeTableWrite, ValuesAreStoredAsTypedWhateverTheyHold)
{
    TempHome home;
    Open_Current_Db(home);
    // The path holds a bar, a comma and Japanese characters, which would be split or damaged if
    // the value were treated as a delimited list or as plain ASCII.
    const QString logo = QStringLiteral("/srv/ロゴ|1,2.png");
    Code_Table_Write({QStringLiteral("environment_path"), logo, QStringLiteral("2"), QStringLiteral("logo_path")},
                     kAllPcs);
    Environment_Path_Load();
    EXPECT_EQ(environment_setting.logo_path, logo);
    // Entry 3 holds the schema version, and writing entry 2 must leave it alone.
    EXPECT_EQ(environment_setting.db_version, QStringLiteral("1.084"));
}

TEST(CodeTableDelete, ForAllPcsOrForOne)
{
    TempHome home;
    Open_Current_Db(home);
    // Each PC gets one row of either code, so the deletes below can go wrong by PC as well as by
    // code.
    for (const QString& pc : {QStringLiteral("A"), QStringLiteral("B")}) {
        Insert_Row(QStringLiteral("schedule"), QStringLiteral("1"), QStringLiteral("1"), pc);
        Insert_Row(QStringLiteral("time_to"), QStringLiteral("0"), QStringLiteral("8"), pc);
    }
    // Only the row of A goes, and the row of B with the same code and no stays.
    Code_Table_Delete(QStringLiteral("schedule"), QStringLiteral("A"));
    EXPECT_EQ(Rows(QStringLiteral("schedule")), QStringList{"1@B"});
    // With kAllPcs the rows of both PCs go, but the delete is still limited to the given code.
    Code_Table_Delete(QStringLiteral("time_to"), kAllPcs);
    EXPECT_TRUE(Rows(QStringLiteral("time_to")).isEmpty());
    EXPECT_EQ(Rows(QStringLiteral("schedule")), QStringList{"1@B"});
}

TEST(CodeTableReplace, AFailedWriteLeavesTheOldRows)
{
    TempHome home(QStringLiteral("A"));
    Open_Current_Db(home);
    Insert_Row(QStringLiteral("hospital"), QStringLiteral("0"), QStringLiteral("旧病院"), QStringLiteral("A"));
    // The trigger lets the first new record in and refuses the second, so the replacement fails
    // midway. RAISE(ABORT) undoes only the statement that failed, so undoing the earlier ones is
    // left to Code_Table_Replace.
    Db_Execute(main_db(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON code_table "
                                         "WHEN NEW.code_text = 'bad' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QList<CodeTableRecord> records{
        {QStringLiteral("hospital"), QStringLiteral("新病院"), QStringLiteral("0"), QString()},
        {QStringLiteral("hospital"), QStringLiteral("bad"), QStringLiteral("1"), QString()},
    };
    EXPECT_THROW(Code_Table_Replace(QStringLiteral("hospital"), records, kAllPcs), FatalError);
    // Neither the removal of 旧病院 nor the insert of 新病院 may remain after the error.
    EXPECT_EQ(Rows(QStringLiteral("hospital")), QStringList{"旧病院@A"});

    Db_Execute(main_db(), QStringLiteral("DROP TRIGGER refuse"));
    // The same records go in once the trigger is gone, which shows that the trigger alone caused
    // the failure and that the failed call left nothing behind to block a second one.
    Code_Table_Replace(QStringLiteral("hospital"), records, kAllPcs);
    EXPECT_EQ(Rows(QStringLiteral("hospital")), (QStringList{"新病院@A", "bad@A"}));
}

TEST(HospitalInfoLoad, FillsTheClinicFieldsAndLeavesOutTheHours)
{
    TempHome home;
    home.Open_Empty_Db();
    // The index in this array is the no of the row. Entry 2 holds the opening hours, which must
    // not shift the fields after it: 3 is still the postal code.
    const char* texts[] = {"さくら動物病院", "桜井", "9:00-18:00", "100-0001", "東京都", "千代田1",
                           "03-1111-2222",   "03-1111-3333", "a@b.jp", "https://b.jp"};
    for (int i = 0; i < 10; ++i) {
        // Entry 7, the fax number, is left out so that the loader meets a field without a row.
        if (i != 7)
            Insert_Row(QStringLiteral("hospital"), QString::number(i), QString::fromUtf8(texts[i]));
    }
    Insert_Row(QStringLiteral("hospital"), QStringLiteral("12"), QStringLiteral("ignored"));
    // With no row for the fax, the loader has to clear this old value and not keep it.
    hospital_info.fax = QStringLiteral("stale");
    Hospital_Info_Load();
    EXPECT_EQ(hospital_info.name, QStringLiteral("さくら動物病院"));
    EXPECT_EQ(hospital_info.doctor, QStringLiteral("桜井"));
    EXPECT_EQ(hospital_info.post, QStringLiteral("100-0001"));
    EXPECT_EQ(hospital_info.addr1, QStringLiteral("東京都"));
    EXPECT_EQ(hospital_info.addr2, QStringLiteral("千代田1"));
    EXPECT_EQ(hospital_info.tel, QStringLiteral("03-1111-2222"));
    EXPECT_EQ(hospital_info.fax, QString());
    EXPECT_EQ(hospital_info.mail, QStringLiteral("a@b.jp"));
    EXPECT_EQ(hospital_info.web, QStringLiteral("https://b.jp"));
}

TEST(EnvironmentPathLoad, ReadsThePathsAndTheSchemaVersion)
{
    TempHome home;
    home.Open_Empty_Db();
    // Fills the record with junk, so the empty values below prove that a load without rows clears
    // the fields.
    environment_setting = EnvironmentRec{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")};
    Environment_Path_Load();
    EXPECT_EQ(environment_setting.db_version, QString());
    EXPECT_EQ(environment_setting.doui_path, QString());

    // The no picks the field: 1 is doui_path, 2 is logo_path and 3 is db_version. The path in
    // entry 0 must end up in none of them.
    Insert_Row(QStringLiteral("environment_path"), QStringLiteral("0"), QStringLiteral("/srv/pet.mdb"));
    Insert_Row(QStringLiteral("environment_path"), QStringLiteral("1"), QStringLiteral("/srv/doui.txt"));
    Insert_Row(QStringLiteral("environment_path"), QStringLiteral("2"), QStringLiteral("/srv/logo.png"));
    Insert_Row(QStringLiteral("environment_path"), QStringLiteral("3"), QStringLiteral("1.06-3"));
    Environment_Path_Load();
    EXPECT_EQ(environment_setting.doui_path, QStringLiteral("/srv/doui.txt"));
    EXPECT_EQ(environment_setting.logo_path, QStringLiteral("/srv/logo.png"));
    EXPECT_EQ(environment_setting.db_version, QStringLiteral("1.06-3"));
}

TEST(ScheduleSettingLoad, TaxRateIsTheLeadingNumberOrFive)
{
    TempHome home;
    home.Open_Empty_Db();
    Schedule_Setting_Load();
    // The rate 5 applies only when there is no tax_rate row. A row with empty text counts as a
    // rate of 0, as the table below shows.
    EXPECT_EQ(current_display_style.tax_rate, QStringLiteral("5"));

    const struct {
        const char* stored;
        const char* loaded;
    } cases[] = {{"10%", "10"}, {"8.0", "8"}, {"", "0"}, {"8.5", "8.5"}};
    // The table is emptied on each pass, so the loader sees one tax_rate row and no leftover from
    // the pass before. "10%" loads as "10" because only the leading number is kept.
    for (const auto& c : cases) {
        Db_Execute(main_db(), QStringLiteral("DELETE FROM code_table"));
        Insert_Row(QStringLiteral("tax_rate"), QStringLiteral("0"), QString::fromUtf8(c.stored));
        Schedule_Setting_Load();
        EXPECT_EQ(current_display_style.tax_rate, QString::fromUtf8(c.loaded)) << c.stored;
    }
}

TEST(ScheduleSettingLoad, TheMonthViewIsNeverOffWithTheWeekView)
{
    TempHome home;
    home.Open_Empty_Db();
    // Entry 1 is the switch for the month view and entry 2 the one for the week view.
    Insert_Row(QStringLiteral("schedule"), QStringLiteral("1"), QStringLiteral("0"));
    Insert_Row(QStringLiteral("schedule"), QStringLiteral("2"), QStringLiteral("0"));
    Schedule_Setting_Load();
    // Both rows say 0, which would leave no view on, so the loader turns the month view on.
    EXPECT_EQ(current_display_style.schedule_monthly, 1);
    EXPECT_EQ(current_display_style.schedule_weekly, 0);

    // With the week view on, the stored 0 of the month view is taken as it is.
    Db_Execute(main_db(), QStringLiteral("UPDATE code_table SET code_text = '1' WHERE no = '2'"));
    Schedule_Setting_Load();
    EXPECT_EQ(current_display_style.schedule_monthly, 0);
    EXPECT_EQ(current_display_style.schedule_weekly, 1);

    // Without rows the switches keep the values they had.
    Db_Execute(main_db(), QStringLiteral("DELETE FROM code_table"));
    Schedule_Setting_Load();
    EXPECT_EQ(current_display_style.schedule_monthly, 0);
    EXPECT_EQ(current_display_style.schedule_weekly, 1);
}

TEST(ModemSettingLoad, DefaultsAndTheLastRowWins)
{
    TempHome home;
    home.Open_Empty_Db();
    // Stale values show that the loader falls back to "0" and empty texts when there are no rows,
    // unlike the schedule switches, which keep what they had.
    modem_setting = ModemSettingRec{QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("x")};
    Modem_Setting_Load();
    EXPECT_EQ(modem_setting.usb_use, QStringLiteral("0"));
    EXPECT_EQ(modem_setting.com_name, QString());
    EXPECT_EQ(modem_setting.com_port, QString());

    Insert_Row(QStringLiteral("usb_use"), QStringLiteral("0"), QStringLiteral("0"));
    // Two rows of the same code differ in no and text, and the later one, with text 1, decides.
    Insert_Row(QStringLiteral("usb_use"), QStringLiteral("1"), QStringLiteral("1"));
    Insert_Row(QStringLiteral("com_name"), QStringLiteral("0"), QStringLiteral("USB Modem (COM12)"));
    Modem_Setting_Load();
    EXPECT_EQ(modem_setting.usb_use, QStringLiteral("1"));
    EXPECT_EQ(modem_setting.com_name, QStringLiteral("USB Modem (COM12)"));
    // The port is not stored on its own but taken from the brackets in com_name.
    EXPECT_EQ(modem_setting.com_port, QStringLiteral("COM12"));
}

TEST(ModemSettingLoad, ThisPcsRowsElseTheRowsForEveryPc)
{
    struct Row {
        const char* code;
        const char* text;
        const char* pc;  // nullptr: no PC name
    };
    // The cases run as the PC RECEPTION. Its own rows come first, then those marked "*" or without
    // a PC name, and rows of another named PC are ignored. In the last case the own rows were
    // inserted first, so a loader that simply took the last com_name row would give ttyUSB1 and
    // not ttyS0.
    const struct {
        const char* name;
        std::vector<Row> rows;
        const char* usb_use;
        const char* com_name;
    } cases[] = {
        {"none", {}, "0", ""},
        {"the modem PC's own", {{"usb_use", "1", "MODEM"}, {"com_name", "ttyUSB0", "MODEM"}}, "0", ""},
        {"for every PC", {{"usb_use", "1", "*"}, {"com_name", "ttyUSB0", "*"}}, "1", "ttyUSB0"},
        {"without a PC name", {{"usb_use", "1", nullptr}, {"com_name", "ttyUSB0", ""}}, "1", "ttyUSB0"},
        {"this PC's before every PC's",
         {{"usb_use", "0", "RECEPTION"},
          {"usb_use", "1", "*"},
          {"com_name", "ttyS0", "RECEPTION"},
          {"com_name", "ttyUSB0", "*"},
          {"com_name", "ttyUSB1", "MODEM"}},
         "0",
         "ttyS0"},
    };
    for (const auto& c : cases) {
        // A new home for each case gives it a fresh database, so rows of one case cannot reach the
        // next.
        TempHome home(QStringLiteral("RECEPTION"));
        Open_Current_Db(home);
        for (const Row& row : c.rows) {
            // A null QVariant stands for SQL NULL while "" goes in as empty text, so both ways of
            // having no PC name are tried.
            Db_Execute(
                main_db(),
                QStringLiteral("INSERT INTO code_table (code, no, code_text, pc_name) VALUES (?, '0', ?, ?)"),
                {QString::fromLatin1(row.code), QString::fromLatin1(row.text),
                 row.pc ? QVariant(QString::fromLatin1(row.pc)) : QVariant()});
        }
        Modem_Setting_Load();
        EXPECT_EQ(modem_setting.usb_use, QString::fromLatin1(c.usb_use)) << c.name;
        EXPECT_EQ(modem_setting.com_name, QString::fromLatin1(c.com_name)) << c.name;
    }
}

TEST(ModemSettingLoad, ThePortIsTheWholeDeviceName)
{
    // The port is the whole text inside the brackets, so COM12 is not cut to COM1 and ttyUSB0 is
    // found too. A name without brackets is itself the port, path included.
    const struct {
        const char* name;
        const char* port;
    } cases[] = {
        {"USB Modem (COM3)", "COM3"},
        {"USB Modem (COM12)", "COM12"},
        {"Modem (ttyUSB0)", "ttyUSB0"},
        {"/dev/ttyACM0", "/dev/ttyACM0"},
        {"ttyS1", "ttyS1"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Com_Port_From_Name(QString::fromUtf8(c.name)), QString::fromUtf8(c.port)) << c.name;
}
