#pragma once

#include "accounting/meisai_table.h"

#include <QString>

// The bill's lines in detail_table and the numbers they are stored under.

// The key of the detail-number counter in numbering_table.
inline const QString kDetailNoKey = QStringLiteral("明細No");

// Draws the next detail number: current_number plus Increment (each read
// by its leading number), at least eight digits ("00000101"; "99999999"
// with step 1 gives "100000000"), written back before it is returned. Call
// it inside a Transaction, so that two PCs never draw the same number. A
// missing counter record throws FatalError.
QString detail_no_update();

// Adds the row as a new line under its detail number (column 12), unless a
// line with the row's as-loaded number already exists; clears the row state.
// Dates are stored "yyyymmdd", amounts as whole numbers in plain digits
// (halves away from zero), the insurance and doctor fields empty.
void detail_add(MeisaiRow& row, const MeisaiRow& as_loaded, const QString& owner_tel);
// Rewrites the pet, dates, contents, amounts and unit of the line stored
// under the row's detail number; nothing when there is none.
void detail_update(const MeisaiRow& row);
// Deletes the line stored under the as-loaded row's detail number.
void detail_delete(const MeisaiRow& as_loaded);

struct MeisaiSaveResult {
    bool saved = false;
    QString error;  // when not saved: the engine's number and text, or that another PC keeps the database
};

// Writes the checked rows of table (states of Meisai_Check) in one
// transaction: "ADD" draws a number into column 12 and adds the line,
// "UPDATE" rewrites it, "DELETE" deletes the as-loaded line. A database
// error, or a database that another PC keeps busy, rolls everything back,
// counter included, and leaves table as it was.
MeisaiSaveResult Meisai_Save(MeisaiTable& table, const MeisaiTable& as_loaded, const QString& owner_tel);
