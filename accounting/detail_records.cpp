/*
 * Turns the marked rows of the bill's grid into inserts, updates and deletes on detail_table.
 * Meisai_Save drives the rest: it walks a copy of the table inside one transaction, picks the
 * action from each row's state, and hands the copy back only after the commit. A new line first
 * draws its number from numbering_table, so the counter and the lines succeed or fail together.
 * Dates and numbers pass through the two Stored_ helpers on their way from grid text to stored
 * text.
 */
#include "accounting/detail_records.h"

#include "core/date_helpers.h"
#include "core/db_access.h"
#include "core/leading_number.h"
#include "core/number_format.h"
#include "platform/database.h"
#include "platform/fatal_error.h"

namespace {

const QString kPlainWhole = QStringLiteral("0");
const QString kDetailNoPattern = QStringLiteral("00000000");

QString Stored_Date(const QString& shown)
{
    return Date_Format(shown, QStringLiteral("yyyymmdd"));
}

QString Stored_Number(const QString& shown)
{
    // Takes the grid's grouping out again: "1,500" is stored as "1500".
    return Number_Format(shown, kPlainWhole);
}

}  // namespace

QString detail_no_update()
{
    // The read and the update below pick the same record, the lowest rowid for the key, so a
    // duplicate key cannot make them work on different counters.
    const Recordset rs(
        main_db(),
        QStringLiteral("SELECT current_number, Increment FROM numbering_table WHERE key_name = ?"
                       " ORDER BY rowid LIMIT 1"),
        {kDetailNoKey});
    if (rs.eof())
        Fatal_Error(0, QStringLiteral("numbering_table に「明細No」がありません。"));
    // "00000009" with Increment "1" adds up to 10 and is padded to "00000010".
    const QString number =
        Number_Format(Leading_Number(rs.text(0)) + Leading_Number(rs.text(1)), kDetailNoPattern);
    // The new value must be written before the next draw: when one save adds several rows, each
    // call reads what the previous one stored.
    Db_Execute(
        main_db(),
        QStringLiteral("UPDATE numbering_table SET current_number = ? WHERE rowid ="
                       " (SELECT rowid FROM numbering_table WHERE key_name = ? ORDER BY rowid LIMIT 1)"),
        {number, kDetailNoKey});
    return number;
}

void detail_add(MeisaiRow& row, const MeisaiRow& as_loaded, const QString& owner_tel)
{
    // Cleared before the lookup, so the state is gone even when the row turns out to be stored
    // already and nothing is inserted.
    row[kMeisaiColState].clear();
    // The lookup uses the as-loaded number, not the one just drawn into row, which is the number
    // the insert stores.
    const Recordset existing(main_db(),
                             QStringLiteral("SELECT 1 FROM detail_table WHERE detail_no = ? LIMIT 1"),
                             {Text_Value(as_loaded[kMeisaiColDetailNo])});
    if (!existing.eof())
        return;
    Db_Execute(
        main_db(),
        QStringLiteral("INSERT INTO detail_table (detail_no, owner_tel1, pet_name, detail_ymd, detail_code,"
                       " detail_contents, detail_unit_price, detail_amount, detail_unit,"
                       " detail_amount_of_money, detail_insurance_load, detail_doctor, detail_claim_day)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', ?)"),
        {Text_Value(row[kMeisaiColDetailNo]), Text_Value(owner_tel), Text_Value(row[kMeisaiColPet]),
         Text_Value(Stored_Date(row[kMeisaiColYmd])), Text_Value(row[kMeisaiColCode]),
         Text_Value(row[kMeisaiColContents]), Text_Value(Stored_Number(row[kMeisaiColPrice])),
         Text_Value(Stored_Number(row[kMeisaiColAmount])), Text_Value(row[kMeisaiColUnit]),
         Text_Value(Stored_Number(row[kMeisaiColMoney])), Text_Value(Stored_Date(row[kMeisaiColClaim]))});
}

void detail_update(const MeisaiRow& row)
{
    // The code, the owner and the insurance and doctor fields keep their stored values. The inner
    // SELECT limits the change to the first record should several share a number.
    Db_Execute(main_db(),
               QStringLiteral("UPDATE detail_table SET pet_name = ?, detail_ymd = ?, detail_contents = ?,"
                              " detail_unit_price = ?, detail_amount = ?, detail_unit = ?,"
                              " detail_amount_of_money = ?, detail_claim_day = ? WHERE rowid ="
                              " (SELECT rowid FROM detail_table WHERE detail_no = ? ORDER BY rowid LIMIT 1)"),
               {Text_Value(row[kMeisaiColPet]), Text_Value(Stored_Date(row[kMeisaiColYmd])),
                Text_Value(row[kMeisaiColContents]), Text_Value(Stored_Number(row[kMeisaiColPrice])),
                Text_Value(Stored_Number(row[kMeisaiColAmount])), Text_Value(row[kMeisaiColUnit]),
                Text_Value(Stored_Number(row[kMeisaiColMoney])),
                Text_Value(Stored_Date(row[kMeisaiColClaim])), Text_Value(row[kMeisaiColDetailNo])});
}

void detail_delete(const MeisaiRow& as_loaded)
{
    Db_Execute(main_db(),
               QStringLiteral("DELETE FROM detail_table WHERE rowid ="
                              " (SELECT rowid FROM detail_table WHERE detail_no = ? ORDER BY rowid LIMIT 1)"),
               {Text_Value(as_loaded[kMeisaiColDetailNo])});
}

MeisaiSaveResult Meisai_Save(MeisaiTable& table, const MeisaiTable& as_loaded, const QString& owner_tel)
{
    // Stands in for rows past the end of as_loaded; static, because loaded refers to it.
    static const MeisaiRow kNeverLoaded{};
    // Drawn numbers and cleared states go into this copy, so an early return leaves the caller's
    // table as it was.
    MeisaiTable work = table;
    try {
        Transaction transaction(main_db());
        for (std::size_t row = 1; row < work.size(); ++row) {
            MeisaiRow& cells = work[row];
            const MeisaiRow& loaded = row < as_loaded.size() ? as_loaded[row] : kNeverLoaded;
            // A reference into the row, which detail_add clears; do not read it after that call.
            const QString& state = cells[kMeisaiColState];
            if (state == kRowAdd) {
                cells[kMeisaiColDetailNo] = detail_no_update();
                detail_add(cells, loaded, owner_tel);
            } else if (state == kRowUpdate) {
                detail_update(cells);
            } else if (state == kRowDelete) {
                // The shown row has lost its number by now, so the delete needs the as-loaded one.
                detail_delete(loaded);
            }
        }
        transaction.commit();
    } catch (const DbBusyError&) {
        return {false, kDbBusyMessage};
    } catch (const FatalError& error) {
        // Other exception types pass through to the caller, still without changing table.
        return {false, Fatal_Error_Text(error)};
    }
    table = std::move(work);
    return {true, {}};
}
