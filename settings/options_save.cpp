/*
 * Turns the dialog's values into groups of settings rows and stores them. Options_Rows only builds
 * the groups; Options_Save writes them in one transaction, each group's delete before its rows,
 * then updates the weekday and "DB.ini" and reloads the settings. The reload comes last so that
 * the globals reflect what was just stored. Options_Restart_Needed writes nothing and compares the
 * choice with the settings in effect, so it needs the record from before that reload.
 */
#include "settings/options_save.h"

#include "core/date_helpers.h"
#include "core/db_access.h"
#include "core/ini_files.h"
#include "core/leading_number.h"
#include "platform/database.h"

namespace {

// Paired by index with values.environment_path; the same index is stored as the row's number, so
// reordering would attach a description to another path.
const std::array<QString, kEnvironmentPaths> kPathContents = {
    QStringLiteral("db_path"), QStringLiteral("doui_path"), QStringLiteral("logo_path"),
    QStringLiteral("db_version")};
const std::array<QString, kScheduleSwitches> kScheduleContents = {
    QStringLiteral("スケジュール表示有無"), QStringLiteral("月間表示有無の設定"),
    QStringLiteral("週間表示有無の設定"), QStringLiteral("メモ欄表示有無の設定"),
    QStringLiteral("本日の予定とノート表示有無の設定")};

QString Switch_Text(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The row "0" of a code written without a delete.
CodeTableRecord Single_Row(const QString& code, const QString& text, const QString& content = QString())
{
    return {code, text, QStringLiteral("0"), content};
}

QString Item_At(const QStringList& items, int index)
{
    // No selection gives an empty text, and value() does the same for an index outside the list.
    return index == kNoSelection ? QString() : items.value(index);
}

}  // namespace

QList<OptionsRowGroup> Options_Rows(const OptionsValues& values)
{
    OptionsRowGroup paths{QStringLiteral("environment_path"), {}};
    for (int n = 0; n < kEnvironmentPaths; ++n)
        paths.rows << CodeTableRecord{paths.deleted_code, values.environment_path[n], QString::number(n),
                                      kPathContents[n]};
    OptionsRowGroup clinic{QStringLiteral("hospital"), {}};
    for (int n = 0; n < kHospitalBoxes; ++n)
        clinic.rows << CodeTableRecord{clinic.deleted_code, values.hospital[n], QString::number(n),
                                       QString()};
    OptionsRowGroup schedule{QStringLiteral("schedule"), {}};
    for (int n = 0; n < kScheduleSwitches; ++n)
        schedule.rows << CodeTableRecord{schedule.deleted_code, Switch_Text(values.schedule[n] != 0),
                                         QString::number(n), kScheduleContents[n]};

    QString hours = Item_At(Time_To_Items(), values.time_to);
    // The two characters of the unit go, so "10時間" is stored as "10". Without a selection the text
    // is empty and chop leaves it so.
    hours.chop(2);  // "時間"
    const OptionsRowGroup display{
        QString(),
        {Single_Row(QStringLiteral("time_from"), Item_At(Time_From_Items(), values.time_from),
                    QStringLiteral("スケジュール表示のFrom")),
         Single_Row(QStringLiteral("time_to"), hours, QStringLiteral("スケジュール表示のTo")),
         Single_Row(QStringLiteral("tax_rate"), values.tax_rate)}};
    const OptionsRowGroup caller{QString(),
                                 {Single_Row(QStringLiteral("usb_use"), Switch_Text(values.usb_use)),
                                  Single_Row(QStringLiteral("com_name"), values.com_name)},
                                 Computer_Name_Get()};
    return {paths, clinic, schedule, display, caller};
}

bool Options_Restart_Needed(const QString& chosen_device, bool usb_use, const ModemSettingRec& in_effect)
{
    const bool switched = Leading_Number(in_effect.usb_use) != (usb_use ? 1 : 0);
    // A new device matters only if caller ID is on before or after: "COM3" to "COM4" with it off
    // both times gives false, with it on gives true.
    if (chosen_device != in_effect.com_name)
        return switched || usb_use;
    return switched && !chosen_device.isEmpty();
}

QString Options_Save(const OptionsValues& values)
{
    const QList<OptionsRowGroup> groups = Options_Rows(values);
    // Deletes and writes share this transaction, so a failure between them cannot leave a code
    // with its old rows gone and the new ones missing.
    Transaction transaction(main_db());
    for (const OptionsRowGroup& group : groups) {
        if (!group.deleted_code.isEmpty())
            Code_Table_Delete(group.deleted_code, kAllPcs);
        for (const CodeTableRecord& row : group.rows)
            Code_Table_Write(row, group.pc);
    }
    transaction.commit();

    // The list index counts from 0 but the stored number from 1: index 0 is written as "1" with
    // the first weekday name.
    DB_Ini_Weekday_Set(QString::number(values.weekday + 1), Weekday_Names().value(values.weekday));
    QString ini_failure;
    try {
        DB_Ini_Write();
    } catch (const FatalError& error) {
        // The rows are already committed here, so the error becomes the returned text instead of
        // passing on, and the reloads below still run.
        ini_failure = kDbIniNotWritten + QStringLiteral("\r\n") + Fatal_Error_Text(error);
    }
    Environment_Path_Load();
    Hospital_Info_Load();
    Schedule_Setting_Load();
    Modem_Setting_Load();
    return ini_failure;
}
