#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The medicine items of medicine_item_table, grouped by their major class.
// An item is identified by its class, product name and maker; a null one
// counts as the empty text.

// The texts the item grid shows for the two flags.
inline const QString kMedicineShown = QStringLiteral("Yes");
inline const QString kMedicineNotShown = QStringLiteral("No");

// One item as the item grid shows it: display "Yes" or "No", no_delete
// "True", "False" or "" (null).
struct MedicineItemRow {
    QString product_name;
    QString company;
    QString price;
    QString display;
    QString no_delete;
    bool operator==(const MedicineItemRow&) const = default;
};

// Every class once, in ascending order.
QStringList Medicine_Classes();

// The items of a class, by product name.
std::vector<MedicineItemRow> Medicine_Items(const QString& class1);

// "追加、更新": an item not stored yet is added with no_delete false; for a
// stored one only the price and the display flag change. True when added.
bool Medicine_Item_Put(const QString& class1, const QString& product_name, const QString& company,
                       const QString& price, bool display);

// "削除": deletes the item unless it is protected by no_delete. Returns the
// number of rows deleted.
int Medicine_Item_Delete(const QString& class1, const QString& product_name, const QString& company);
