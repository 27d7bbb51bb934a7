/*
 * Keeps settings as rows of code_table, where code names the group and no the item, and loads them
 * into four global records. The loaders read through Code_Table_Rows, Code_Table_Numbered or
 * This_Pc_Value; the write functions change the table but not the loaded records.
 * Environment_Path_Load has to run before the modem settings are loaded or rows are written,
 * because the db_version it sets decides whether the pc_name column is used.
 */
#include "core/settings_store.h"

#include "core/db_access.h"
#include "core/ini_files.h"
#include "core/leading_number.h"
#include "platform/database.h"

#include <QStringList>

HospitalInfoRec hospital_info;
EnvironmentRec environment_setting;
DisplayStyleRec current_display_style;
ModemSettingRec modem_setting;

namespace {

// The code_text of the last row of the code that this PC wrote for itself,
// else of the last row stored for every PC, else the fallback.
QString This_Pc_Value(const QString& code, const QString& fallback)
{
    // Before the PC name column every row is one for every PC.
    if (environment_setting.db_version < kPcNameVersion) {
        // These rows are ordered by no and then rowid, so the last one is the row that the
        // descending queries below would put first.
        const auto rows = Code_Table_Rows(code);
        return rows.isEmpty() ? fallback : rows.last().second;
    }
    const QString own = QStringLiteral(" AND pc_name = ?");
    const QString shared = QStringLiteral(" AND (pc_name IS NULL OR pc_name = '' OR pc_name = ?)");
    // The PC's own rows are asked for first, so one of them wins over a shared row whatever its
    // no, even when its text is empty. The descending order lets a single read give the last row.
    for (const auto& [condition, pc] : {std::pair{own, Computer_Name_Get()}, std::pair{shared, kAllPcs}}) {
        Recordset rs(main_db(),
                     QStringLiteral("SELECT code_text FROM code_table WHERE code = ?") + condition +
                         QStringLiteral(" ORDER BY no DESC, rowid DESC"),
                     {code, pc});
        if (!rs.eof())
            return rs.text(0);
    }
    return fallback;
}

}  // namespace

QList<std::pair<QString, QString>> Code_Table_Rows(const QString& code)
{
    QList<std::pair<QString, QString>> rows;
    Recordset rs(main_db(),
                 QStringLiteral("SELECT no, code_text FROM code_table WHERE code = ? ORDER BY no, rowid"),
                 {code});
    for (; !rs.eof(); rs.move_next())
        rows.append({rs.text(0), rs.text(1)});
    return rows;
}

QStringList Code_Table_Numbered(const QString& code, int count)
{
    QStringList values(count);
    for (const auto& [no, text] : Code_Table_Rows(code)) {
        // The bounds test drops a no such as "6" when count is 6. The list must keep exactly count
        // entries, since the loaders index it without a check.
        const int index = Leading_Whole_Number(no);
        if (index >= 0 && index < count)
            values[index] = text;
    }
    return values;
}

void Code_Table_Write(const CodeTableRecord& record, const QString& pc)
{
    const bool all_pcs = pc == kAllPcs;
    // Versions are compared as texts: "1.07" and "1.071" sort before "1.082", and so does the
    // empty text that db_version holds until Environment_Path_Load has run.
    const bool with_pc_name = environment_setting.db_version >= kPcNameVersion;
    // "*" chooses which rows are matched but is not stored as the name; the row gets the name of
    // the PC that writes.
    const QString stamp = all_pcs ? Computer_Name_Get() : pc;

    // The order of these columns is shared with values and with the INSERT below, so a new column
    // has to be added at the same place in all three.
    QString set = QStringLiteral("code = ?, code_text = ?, no = ?, code_content = ?");
    QVariantList values{Text_Value(record.code), Text_Value(record.code_text), Text_Value(record.no),
                        Text_Value(record.code_content)};
    if (with_pc_name) {
        set += QStringLiteral(", pc_name = ?");
        values << Text_Value(stamp);
    }
    QString where = QStringLiteral(" WHERE code = ? AND no = ?");
    QVariantList keys{Text_Value(record.code), Text_Value(record.no)};
    if (!all_pcs) {
        where += QStringLiteral(" AND pc_name = ?");
        keys << pc;
    }

    Transaction transaction(main_db());
    // The values for SET stand before the keys for WHERE, as the question marks do in the
    // statement. 0 changed rows means there is nothing to update yet, and the same values are
    // inserted.
    if (Db_Execute(main_db(), QStringLiteral("UPDATE code_table SET ") + set + where, values + keys) == 0) {
        const QString columns = with_pc_name ? QStringLiteral("code, code_text, no, code_content, pc_name")
                                             : QStringLiteral("code, code_text, no, code_content");
        const QString marks = with_pc_name ? QStringLiteral("?, ?, ?, ?, ?") : QStringLiteral("?, ?, ?, ?");
        Db_Execute(main_db(),
                   QStringLiteral("INSERT INTO code_table (") + columns + QStringLiteral(") VALUES (") + marks
                       + QLatin1Char(')'),
                   values);
    }
    transaction.commit();
}

void Code_Table_Delete(const QString& code, const QString& pc)
{
    if (pc == kAllPcs)
        Db_Execute(main_db(), QStringLiteral("DELETE FROM code_table WHERE code = ?"), {code});
    else
        Db_Execute(main_db(), QStringLiteral("DELETE FROM code_table WHERE code = ? AND pc_name = ?"), {code, pc});
}

void Code_Table_Replace(const QString& code, const QList<CodeTableRecord>& records, const QString& pc)
{
    // Each Code_Table_Write opens a Transaction of its own inside this one, so Transaction has to
    // allow nesting for the delete and the writes to count as one.
    Transaction transaction(main_db());
    Code_Table_Delete(code, pc);
    for (const CodeTableRecord& record : records)
        Code_Table_Write(record, pc);
    transaction.commit();
}

void Hospital_Info_Load()
{
    // The record is filled by position: v[3] becomes post and v[9] web. Changing the order of the
    // fields in HospitalInfoRec would shift the values without an error.
    const QStringList v = Code_Table_Numbered(QStringLiteral("hospital"), 11);
    // Value 2, the consultation hours, is the settings window's alone.
    hospital_info = HospitalInfoRec{v[0], v[1], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
}

void Environment_Path_Load()
{
    // A missing row empties its field. An empty db_version then counts as the oldest schema, here
    // and in DB_Version_Up_Count.
    const QStringList v = Code_Table_Numbered(QStringLiteral("environment_path"), 6);
    environment_setting.doui_path = v[1];
    environment_setting.logo_path = v[2];
    environment_setting.db_version = v[3];
}

void Schedule_Setting_Load()
{
    // The row with the lowest no gives the rate; "5" stands in only when there is no row at all.
    const auto tax_rows = Code_Table_Rows(QStringLiteral("tax_rate"));
    current_display_style.tax_rate =
        tax_rows.isEmpty() ? QStringLiteral("5") : Number_Text(Leading_Number(tax_rows.first().second));

    // Here no must be exactly "1" or "2", and a setting without a row keeps the value it had
    // before the call.
    for (const auto& [no, text] : Code_Table_Rows(QStringLiteral("schedule"))) {
        if (no == QLatin1String("1"))
            current_display_style.schedule_monthly = Leading_Whole_Number(text);
        else if (no == QLatin1String("2"))
            current_display_style.schedule_weekly = Leading_Whole_Number(text);
    }
    // The month view is never off together with the week view.
    if (current_display_style.schedule_weekly == 0 && current_display_style.schedule_monthly == 0)
        current_display_style.schedule_monthly = 1;
}

void Modem_Setting_Load()
{
    modem_setting.usb_use = This_Pc_Value(QStringLiteral("usb_use"), QStringLiteral("0"));
    modem_setting.com_name = This_Pc_Value(QStringLiteral("com_name"), QString());
    // Derived from com_name, so it has to follow the line that loads it.
    modem_setting.com_port = Com_Port_From_Name(modem_setting.com_name);
}

QString Com_Port_From_Name(const QString& com_name)
{
    if (com_name.endsWith(QLatin1Char(')'))) {
        // For "USB Modem (COM12)" open is 10 and the size 17, so 17 - 10 - 2 = 5 characters are
        // taken from position 11: "COM12". The last "(" is used, so earlier parentheses in the
        // name do no harm.
        const qsizetype open = com_name.lastIndexOf(QLatin1Char('('));
        if (open >= 0)
            return com_name.mid(open + 1, com_name.size() - open - 2);
    }
    return com_name;
}
