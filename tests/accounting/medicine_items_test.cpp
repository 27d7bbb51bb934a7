/*
 * Tests the medicine list on a temporary database: its classes, the items of a class, adding or
 * changing an item, and deleting one. Add_Item() writes rows by plain SQL, so a test can set up
 * null classes and protected items independently of the functions under test. Results are read
 * back through those functions or with Count().
 */
#include "accounting/medicine_items.h"
#include "core/db_access.h"
#include "platform/database.h"
#include "tests/support/db_fixtures.h"

#include <gtest/gtest.h>

namespace {

// An invalid QVariant is bound as NULL: the class is stored that way, while a null display or
// no_delete becomes 0. The price is fixed at 500.
void Add_Item(const QVariant& class1, const QString& product, const QString& company,
              const QVariant& no_delete, const QVariant& display = 1)
{
    Db_Execute(
        main_db(),
        QStringLiteral("INSERT INTO medicine_item_table (class1, product_name, company, price, display,"
                       " no_delete) VALUES (?, ?, ?, '500', IFNULL(?, 0), IFNULL(?, 0))"),
        {class1, product, company, display, no_delete});
}

// The condition is pasted into the SQL as it stands; the default 1 is true for each row and counts
// the whole table.
int Count(const QString& where = QStringLiteral("1"))
{
    Recordset rs(main_db(), QStringLiteral("SELECT COUNT(*) FROM medicine_item_table WHERE ") + where);
    return rs.value(0).toInt();
}

class MedicineItems : public ::testing::Test {
protected:
    void SetUp() override { Open_Current_Db(home); }
    // The test framework builds a new fixture for each test, so no rows carry over from one to the
    // next.
    TempHome home;
};

TEST_F(MedicineItems, ClassesOnceAndInOrderANullOneAsEmpty)
{
    EXPECT_EQ(Medicine_Classes(), QStringList());
    Add_Item(QStringLiteral("注射"), QStringLiteral("A"), QStringLiteral("M"), 0);
    Add_Item(QStringLiteral("内服"), QStringLiteral("B"), QStringLiteral("M"), 0);
    Add_Item(QStringLiteral("注射"), QStringLiteral("C"), QStringLiteral("M"), 0);
    // A null class and an empty one are listed as a single empty entry, and asking for the empty
    // class returns the items of both, D and E.
    Add_Item(QVariant(), QStringLiteral("D"), QStringLiteral("M"), 0);
    Add_Item(QStringLiteral(""), QStringLiteral("E"), QStringLiteral("M"), 0);
    EXPECT_EQ(Medicine_Classes(), (QStringList{"", "内服", "注射"}));
    EXPECT_EQ(Medicine_Items(QString()).size(), 2u);
}

TEST_F(MedicineItems, ItemsByProductNameWithTheirFlagTexts)
{
    // B薬 goes in before A薬, so the expected order can only come from sorting by name.
    Add_Item(QStringLiteral("注射"), QStringLiteral("B薬"), QStringLiteral("M社"), 1, 0);
    Add_Item(QStringLiteral("注射"), QStringLiteral("A薬"), QStringLiteral("N社"), 0, 1);
    Add_Item(QStringLiteral("内服"), QStringLiteral("C薬"), QStringLiteral("M社"), 0);
    // Any nonzero value has to count as shown: -1 must read as Yes just like 1.
    Db_Execute(main_db(),
               QStringLiteral("UPDATE medicine_item_table SET display = -1 WHERE product_name = 'A薬'"));
    const std::vector<MedicineItemRow> items = Medicine_Items(QStringLiteral("注射"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], (MedicineItemRow{"A薬", "N社", "500", "Yes", "False"}));
    EXPECT_EQ(items[1], (MedicineItemRow{"B薬", "M社", "500", "No", "True"}));
}

TEST_F(MedicineItems, PutAddsOnceThenChangesPriceAndDisplayOnly)
{
    EXPECT_TRUE(Medicine_Item_Put(QStringLiteral("注射"), QStringLiteral("A薬"), QStringLiteral("M社"),
                                  QStringLiteral("1,000"), true));
    EXPECT_EQ(Medicine_Items(QStringLiteral("注射"))[0],
              (MedicineItemRow{"A薬", "M社", "1,000", "Yes", "False"}));
    // Sets the protection behind the function's back; the next put must change price and display
    // but leave this flag, so the row then ends in True.
    Db_Execute(main_db(), QStringLiteral("UPDATE medicine_item_table SET no_delete = 1"));

    EXPECT_FALSE(Medicine_Item_Put(QStringLiteral("注射"), QStringLiteral("A薬"), QStringLiteral("M社"),
                                   QStringLiteral("1200"), false));
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Medicine_Items(QStringLiteral("注射"))[0],
              (MedicineItemRow{"A薬", "M社", "1200", "No", "True"}));

    // Class, product and company together identify an item: another company makes a second row,
    // and the call returns true for an addition.
    EXPECT_TRUE(Medicine_Item_Put(QStringLiteral("注射"), QStringLiteral("A薬"), QStringLiteral("N社"),
                                  QStringLiteral("1"), false));
    EXPECT_EQ(Count(), 2);
}

TEST_F(MedicineItems, DeleteSparesProtectedItemsAndTakesValuesAsText)
{
    Add_Item(QStringLiteral("注射"), QStringLiteral("A薬"), QStringLiteral("M社"), 1);
    Add_Item(QStringLiteral("注射"), QStringLiteral("B薬"), QStringLiteral("M社"), 0);
    // The null flag is stored as 0, so this item is unprotected and can be deleted below.
    Add_Item(QVariant(), QStringLiteral("C薬"), QStringLiteral("M社"), QVariant());
    EXPECT_EQ(Medicine_Item_Delete(QStringLiteral("注射"), QStringLiteral("A薬"), QStringLiteral("M社")), 0);
    // The quotes are part of the product name searched for; no item bears that name, so nothing is
    // deleted and three rows remain.
    EXPECT_EQ(
        Medicine_Item_Delete(QStringLiteral("注射"), QStringLiteral("' OR '1'='1"), QStringLiteral("M社")),
        0);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Medicine_Item_Delete(QStringLiteral("注射"), QStringLiteral("B薬"), QStringLiteral("M社")), 1);
    // An empty class also finds the row whose class is NULL, which a plain SQL comparison with =
    // would miss. Only the protected A薬 is left.
    EXPECT_EQ(Medicine_Item_Delete(QString(), QStringLiteral("C薬"), QStringLiteral("M社")), 1);
    EXPECT_EQ(Count(), 1);
}

}  // namespace
