/*
 * Lists, stores and deletes medicine items with direct SQL on medicine_item_table. Lookup, update
 * and delete share one WHERE text whose three placeholders take class, product name and maker in
 * that order. There is no row limit, so an update or delete reaches every record with the same
 * three values.
 */
#include "accounting/medicine_items.h"

#include "core/db_access.h"
#include "platform/database.h"

namespace {

// Items of one class, product name and maker; null reads as empty.
constexpr const char* kItemWhere =
    " WHERE IFNULL(class1, '') = ? AND IFNULL(product_name, '') = ? AND IFNULL(company, '') = ?";

QString Flag_Text(const QVariant& value, const QString& on, const QString& off)
{
    // A null value converts to 0 and so gives the off text; a caller that must tell null apart has
    // to test for it first.
    return value.toInt() != 0 ? on : off;
}

}  // namespace

QStringList Medicine_Classes()
{
    QStringList classes;
    // Nulls are replaced before DISTINCT, so null and empty classes merge into one entry, and
    // Medicine_Items finds both kinds under it.
    Recordset rs(
        main_db(),
        QStringLiteral("SELECT DISTINCT IFNULL(class1, '') AS class1 FROM medicine_item_table ORDER BY 1"));
    for (; !rs.eof(); rs.move_next())
        classes.append(rs.text(0));
    return classes;
}

std::vector<MedicineItemRow> Medicine_Items(const QString& class1)
{
    std::vector<MedicineItemRow> items;
    Recordset rs(
        main_db(),
        QStringLiteral("SELECT product_name, company, price, display, no_delete FROM medicine_item_table"
                       " WHERE IFNULL(class1, '') = ? ORDER BY product_name"),
        {Text_Value(class1)});
    for (; !rs.eof(); rs.move_next()) {
        const QVariant no_delete = rs.value(4);
        items.push_back(
            {rs.text(0), rs.text(1), rs.text(2), Flag_Text(rs.value(3), kMedicineShown, kMedicineNotShown),
             no_delete.isNull() ? QString()
                                : Flag_Text(no_delete, QStringLiteral("True"), QStringLiteral("False"))});
    }
    return items;
}

bool Medicine_Item_Put(const QString& class1, const QString& product_name, const QString& company,
                       const QString& price, bool display)
{
    // The order matters twice: it matches the placeholders of kItemWhere and the first three
    // columns of the INSERT.
    const QVariantList key{Text_Value(class1), Text_Value(product_name), Text_Value(company)};
    Transaction transaction(main_db());
    bool stored = false;
    {
        // The inner block ends the recordset's life before the table is written.
        Recordset rs(main_db(),
                     QStringLiteral("SELECT 1 FROM medicine_item_table") + QLatin1String(kItemWhere), key);
        stored = !rs.eof();
    }
    if (stored) {
        // The SET placeholders come before those of the WHERE, so price and display precede the
        // key here, while the INSERT below takes the key first.
        Db_Execute(main_db(),
                   QStringLiteral("UPDATE medicine_item_table SET price = ?, display = ?") +
                       QLatin1String(kItemWhere),
                   QVariantList{Text_Value(price), display ? 1 : 0} + key);
    } else {
        Db_Execute(
            main_db(),
            QStringLiteral("INSERT INTO medicine_item_table (class1, product_name, company, price, display,"
                           " no_delete) VALUES (?, ?, ?, ?, ?, 0)"),
            key + QVariantList{Text_Value(price), display ? 1 : 0});
    }
    transaction.commit();
    return !stored;
}

int Medicine_Item_Delete(const QString& class1, const QString& product_name, const QString& company)
{
    // A null no_delete counts as 0 and does not protect the item. A result of 0 can mean either a
    // protected item or no such item.
    return Db_Execute(main_db(),
                      QStringLiteral("DELETE FROM medicine_item_table") + QLatin1String(kItemWhere) +
                          QStringLiteral(" AND IFNULL(no_delete, 0) = 0"),
                      {Text_Value(class1), Text_Value(product_name), Text_Value(company)});
}
