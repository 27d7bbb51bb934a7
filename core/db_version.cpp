/*
 * Brings an older clinic database up to the current layout, one version step at a time. A table of
 * steps links each version to the next and names the function that makes the change; DB_Version_Up
 * looks up the step that starts at the stored version, applies it and stores the new version in
 * the same transaction. The step functions open no transaction of their own and build on the
 * layout the earlier steps left, so their order matters. DB_Orphan_Delete is one of them but can
 * also be called from outside.
 */
#include "core/db_version.h"

#include "core/app_state.h"
#include "core/db_access.h"
#include "core/db_file_lock.h"
#include "core/leading_number.h"
#include "core/settings_store.h"
#include "platform/database.h"
#include "platform/kana_reading.h"

#include <QStringList>

namespace {

void Execute(const QString& sql, const QVariantList& params = {})
{
    Db_Execute(main_db(), sql, params);
}

// Every owner's name read in katakana; a name without a reading stays empty.
void Owner_Readings_Add()
{
    Execute(QStringLiteral("ALTER TABLE owner_table ADD COLUMN owner_name_kana TEXT"));
    // The rows are collected first and the recordset goes out of scope before the updates, so the
    // table is not changed while it is being read.
    QList<std::pair<QString, QVariant>> owners;
    {
        Recordset rs(main_db(), QStringLiteral("SELECT owner_name, owner_tel1 FROM owner_table ORDER BY rowid"));
        for (; !rs.eof(); rs.move_next())
            owners.append({rs.text(0), rs.value(1)});
    }
    for (const auto& [name, tel] : owners) {
        // The phone number goes back as the raw value that was read, not as text, so that it
        // compares equal to the stored one.
        Execute(QStringLiteral("UPDATE owner_table SET owner_name_kana = ? WHERE owner_tel1 = ?"),
                {Text_Value(Kana_Reading(name)), tel});
    }
}

// Widening code_text to 255 characters: SQLite's text has no length.
void Code_Text_Widen() {}

// Pet dates that are not numbers (separators, words, nothing) become empty.
void Pet_Dates_Clean()
{
    // This one list sets the order of the selected columns and of the update's parameters, so the
    // two cannot drift apart.
    const QStringList dates{QStringLiteral("pet_birthday"), QStringLiteral("pet_castration_day"),
                            QStringLiteral("pet_first_medical_day"), QStringLiteral("pet_health_insurance_limit"),
                            QStringLiteral("pet_rabies_entry_day")};
    QList<QVariantList> rows;
    {
        Recordset rs(main_db(), QStringLiteral("SELECT ") + dates.join(QStringLiteral(", "))
                                    + QStringLiteral(", rowid FROM pet_table"));
        for (; !rs.eof(); rs.move_next()) {
            QVariantList row;
            for (int i = 0; i < dates.size(); ++i) {
                const QString value = rs.text(i);
                row << Text_Value(Is_Numeric(value) ? value : QString());
            }
            // rowid was selected after the five dates, so it is column 5 here and the sixth
            // parameter of the update.
            row << rs.value(static_cast<int>(dates.size()));
            rows.append(row);
        }
    }
    // The join puts " = ?, " between the names, and the tail gives the last one its own " = ?"
    // before the WHERE.
    const QString sql = QStringLiteral("UPDATE pet_table SET ") + dates.join(QStringLiteral(" = ?, "))
                        + QStringLiteral(" = ? WHERE rowid = ?");
    for (const QVariantList& row : rows)
        Execute(sql, row);
}

// For steps that change nothing but the version number; DB_Version_Up calls apply without a null
// check, so each step needs a function.
void Version_Only() {}

void Gage_Table_Create()
{
    // AUTOINCREMENT keeps SQLite from giving the seq_no of a deleted row to a later one.
    Execute(QStringLiteral(
        "CREATE TABLE gage_table (seq_no INTEGER CONSTRAINT PrimaryKey PRIMARY KEY AUTOINCREMENT,"
        "gage_no TEXT(255),owner_tel1 TEXT(255),owner_name TEXT(255),pet_name TEXT(255),from_day TEXT(255),"
        "to_day TEXT(255),notice TEXT(255),status_ TEXT(255))"));
}

void Owner_Lock_Table_Create()
{
    // The primary key allows one row per owner_tel, so a second insert for the same number fails.
    Execute(QStringLiteral("CREATE TABLE owner_lock_table (owner_tel TEXT(255) CONSTRAINT PrimaryKey PRIMARY KEY,"
                           "status TEXT(255),pc_name TEXT(255),form TEXT(255))"));
}

void Picture_Table_Create()
{
    // pet_name is not in the key: one owner cannot have two rows with the same date and time, even
    // for different pets.
    Execute(QStringLiteral("CREATE TABLE picture_table (owner_tel1 TEXT(255),owner_name TEXT(255),"
                           "pet_name TEXT(255),yyyymmdd TEXT(255),hhmmss TEXT(255),comment TEXT(255),"
                           "CONSTRAINT PrimaryKey UNIQUE (owner_tel1,yyyymmdd,hhmmss))"));
}

void Blood_Type_Add()
{
    Execute(QStringLiteral("ALTER TABLE pet_table ADD COLUMN pet_blood_type TEXT"));
}

// The old menu becomes page 0 "会計", the old bill history page 5 "履歴",
// and every row is marked with the upgrading PC's name.
void Menu_Pages_Make()
{
    // In SQL, joining text to NULL gives NULL, so coalesce keeps the prefix on empty rows. A no of
    // "7" becomes "0,7". This must run before the page 5 rows are written below, as they carry the
    // same code and would get the prefix too.
    Execute(QStringLiteral("UPDATE code_table SET code_text = '会計,1,' || coalesce(code_text, ''), "
                           "no = '0,' || coalesce(no, '') WHERE code = 'kaikei_menu'"));

    constexpr int kHistoryLines = 41;
    QStringList history;
    {
        Recordset rs(main_db(), QStringLiteral("SELECT code_text FROM code_table WHERE code = 'detail_contents' "
                                               "ORDER BY no LIMIT ?"),
                     {kHistoryLines});
        for (; !rs.eof(); rs.move_next())
            history << rs.text(0);
    }
    // Writes 41 rows, "5,0" to "5,40", however many old ones there were; missing ones get empty
    // parts.
    for (int i = 0; i < kHistoryLines; ++i) {
        const QStringList parts = i < history.size() ? history[i].split(QLatin1Char('|')) : QStringList();
        // Gives "" for a part the old row does not have, so short rows keep their columns in
        // place.
        const auto part = [&parts](int n) { return n < parts.size() ? parts[n] : QString(); };
        // An old row "A|B|C" becomes "履歴,0,A,B,,C,".
        const QString text = QStringList{QStringLiteral("履歴"), QStringLiteral("0"), part(0), part(1), QString(),
                                         part(2), QString()}
                                 .join(QLatin1Char(','));
        Code_Table_Write({QStringLiteral("kaikei_menu"), text, QStringLiteral("5,") + QString::number(i),
                          QStringLiteral("会計メニュー")},
                         kAllPcs);
    }

    Execute(QStringLiteral("ALTER TABLE code_table ADD COLUMN pc_name TEXT"));
    // Comes after the page 5 rows are written, so that they are marked as well.
    Execute(QStringLiteral("UPDATE code_table SET pc_name = ?"), {computer_name});
    Code_Table_Delete(QStringLiteral("kaikei_menu_fix"), kAllPcs);
    // The old history rows may go only now that page 5 has been made from them.
    Code_Table_Delete(QStringLiteral("detail_contents"), kAllPcs);
}

// Page 5 becomes the history page 99 and page 6 takes its place.
void Menu_Pages_Renumber()
{
    QList<std::pair<QVariant, QString>> rows;
    {
        // rowid is kept because no, the value being rewritten, could not name its row reliably
        // during the updates.
        Recordset rs(main_db(), QStringLiteral("SELECT rowid, no FROM code_table WHERE code = 'kaikei_menu'"));
        for (; !rs.eof(); rs.move_next())
            rows.append({rs.value(0), rs.text(1)});
    }
    for (const auto& [rowid, no] : rows) {
        const QStringList parts = no.split(QLatin1Char(','));
        if (parts.size() < 2)
            continue;
        // Both moves are decided from the old number in one pass, so a page moved from 6 to 5 is
        // not then moved on to 99. "5,3" becomes "99,3", "6,0" becomes "5,0" and "0,7" stays.
        int page = Leading_Whole_Number(parts[0]);
        if (page == 5)
            page = 99;
        else if (page == 6)
            page = 5;
        // Only the first two parts are written back; anything after a second comma is dropped.
        Execute(QStringLiteral("UPDATE code_table SET no = ? WHERE rowid = ?"),
                {QString::number(page) + QLatin1Char(',') + QString::number(Leading_Whole_Number(parts[1])), rowid});
    }
}

// One link of the upgrade chain: apply turns a database of version from into one of version to.
struct Step {
    QString from;
    QString to;
    void (*apply)();
};

// Each step must start at the version the one before it ends with; a gap would stop the upgrade
// there. A new step goes at the end, and the last one must lead to kCurrentDbVersion.
const QList<Step>& Steps()
{
    static const QList<Step> steps{
        {QString(), QStringLiteral("1.04"), Owner_Readings_Add},
        {QStringLiteral("1.04"), QStringLiteral("1.05"), Version_Only},
        {QStringLiteral("1.05"), QStringLiteral("1.06"), Code_Text_Widen},
        {QStringLiteral("1.06"), QStringLiteral("1.06-3"), Pet_Dates_Clean},
        {QStringLiteral("1.06-3"), QStringLiteral("1.06-4"), Version_Only},
        {QStringLiteral("1.06-4"), QStringLiteral("1.06-5"), Gage_Table_Create},
        {QStringLiteral("1.06-5"), QStringLiteral("1.06-8"), Owner_Lock_Table_Create},
        {QStringLiteral("1.06-8"), QStringLiteral("1.06-9"), Picture_Table_Create},
        {QStringLiteral("1.06-9"), QStringLiteral("1.07"), Blood_Type_Add},
        {QStringLiteral("1.07"), QStringLiteral("1.071"), DB_Orphan_Delete},
        {QStringLiteral("1.071"), QStringLiteral("1.082"), Menu_Pages_Make},
        {QStringLiteral("1.082"), kCurrentDbVersion, Menu_Pages_Renumber},
    };
    return steps;
}

// Versions are compared as exact text, not by size. The pointer leads into the static list and
// stays valid; it is nullptr when no step starts at that version, and DB_Version_Up then changes
// nothing.
const Step* Step_From(const QString& version)
{
    for (const Step& step : Steps()) {
        if (step.from == version)
            return &step;
    }
    return nullptr;
}

}  // namespace

// Applies at most one step per call, so a database several versions behind needs repeated calls:
// "1.05" goes to "1.06" first and to "1.06-3" with the next call.
void DB_Version_Up()
{
    DB_File_Lock(QStringLiteral("open"), kDbLockFileName, db_lock_wait_seconds);
    {
        // Covers reading the version, the change and the new version number, so no other PC can
        // write to the database between them.
        Transaction transaction(main_db(), Transaction::Kind::Exclusive);
        // Another PC may have applied this step since the version was read.
        Environment_Path_Load();
        if (const Step* step = Step_From(environment_setting.db_version)) {
            step->apply();
            // Written after the change and committed with it, so the stored version does not run
            // ahead of the layout.
            Code_Table_Write({QStringLiteral("environment_path"), step->to, QStringLiteral("3"),
                              QStringLiteral("db_version")},
                             kAllPcs);
        }
        transaction.commit();
    }
    // Read again after the commit, so that the settings in memory show the version now stored.
    Environment_Path_Load();
    DB_File_Lock(QStringLiteral("close"), kDbLockFileName, db_lock_wait_seconds);
}

// Removes owners without pets, then pets without an owner together with the reservations under
// their phone number.
void DB_Orphan_Delete()
{
    // Belongs inside a query on pet_table, whose current row it refers to. A NULL phone number
    // equals nothing, so such a pet counts as having no owner.
    const QString no_owner = QStringLiteral(
        "NOT EXISTS (SELECT 1 FROM owner_table WHERE owner_table.owner_tel1 = pet_table.pet_owner_tel1)");
    Execute(QStringLiteral("DELETE FROM owner_table WHERE NOT EXISTS "
                           "(SELECT 1 FROM pet_table WHERE pet_table.pet_owner_tel1 = owner_table.owner_tel1)"));
    // Must run before the pets are deleted, because the reservations are found through those same
    // pet rows.
    Execute(QStringLiteral("DELETE FROM reservation_table WHERE reservation_owner_tel1 IN "
                           "(SELECT pet_owner_tel1 FROM pet_table WHERE ")
            + no_owner + QLatin1Char(')'));
    Execute(QStringLiteral("DELETE FROM pet_table WHERE ") + no_owner);
}
