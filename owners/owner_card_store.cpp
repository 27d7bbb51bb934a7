/*
 * Saves and deletes card rows in the main database. Owner_Row_Write and Pet_Row_Write turn the
 * field tables into parallel lists of columns and values, and Row_Write finds the row by its key
 * and updates or inserts it. The delete runs in one transaction.
 */
#include "owners/owner_card_store.h"

#include "core/db_access.h"
#include "platform/database.h"

#include <QStringList>

namespace {

// Edits the first row (lowest rowid) that matches where, or adds one.
void Row_Write(const QString& table, const QString& where, const QVariantList& keys,
               const QStringList& columns, const QVariantList& values)
{
    // Stays invalid when no row matches, which selects the insert below. The inner block ends the
    // recordset's life before the write starts.
    QVariant rowid;
    {
        const Recordset rs(main_db(),
                           QStringLiteral("SELECT rowid FROM ") + table + QStringLiteral(" WHERE ") + where +
                               QStringLiteral(" ORDER BY rowid LIMIT 1"),
                           keys);
        if (!rs.eof())
            rowid = rs.value(0);
    }
    if (rowid.isValid()) {
        // The columns a and b give "SET a = ?, b = ? WHERE rowid = ?", so the rowid must come last
        // in the values. Further rows with the same key stay untouched.
        Db_Execute(main_db(),
                   QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                       columns.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ? WHERE rowid = ?"),
                   values + QVariantList{rowid});
    } else {
        Db_Execute(main_db(),
                   QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                       columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                       QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                       QLatin1Char(')'),
                   values);
    }
}

}  // namespace

void Owner_Row_Write(const OwnerRec& owner)
{
    QStringList columns;
    QVariantList values;
    for (const OwnerField& field : kOwnerFields) {
        columns << QLatin1String(field.column);
        values << Text_Value(owner.*field.member);
    }
    Row_Write(QStringLiteral("owner_table"), QStringLiteral("owner_tel1 = ?"), {Text_Value(owner.owner_tel1)},
              columns, values);
}

void Pet_Row_Write(const QString& owner_tel1, const PetRec& pet)
{
    // The fixed values go into a copy; the caller's record is unchanged.
    PetRec row = pet;
    row.pet_no = QStringLiteral("0");
    row.pet_image_file = QLatin1String("");
    QStringList columns;
    QVariantList values;
    for (const PetField& field : kPetFields) {
        // Column and value are skipped together, as both lists must stay equally long.
        if (field.member == &PetRec::pet_rabies && pet.pet_rabies.isEmpty())
            continue;
        columns << QLatin1String(field.column);
        values << Text_Value(row.*field.member);
    }
    columns << QStringLiteral("pet_owner_tel1");
    values << Text_Value(owner_tel1);
    Row_Write(QStringLiteral("pet_table"), QStringLiteral("pet_owner_tel1 = ? AND pet_name = ?"),
              {Text_Value(owner_tel1), Text_Value(pet.pet_name)}, columns, values);
}

bool Owner_With_Pets_Delete(const OwnerRec& owner, const PetRec& pet)
{
    // The owner goes first, so a missing owner ends the call before its pets are touched. An early
    // return or an exception never reaches commit.
    Transaction transaction(main_db());
    if (!Owner_Delete(owner))
        return false;
    Pet_Delete(QStringLiteral("ALL"), owner, pet);
    transaction.commit();
    return true;
}
