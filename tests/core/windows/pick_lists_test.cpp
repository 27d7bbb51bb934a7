/*
 * Checks that entries of pick lists are stored, listed and deleted through the code_table table. A
 * box's object name selects its list, and its edit text is what Combo_Item_Add and
 * Combo_Item_Delete act on. Combo_Item_Load then fills the box again from the table, so the tests
 * load before they compare items.
 */
#include "core/widgets/pick_lists.h"
#include "tests/core/record_rows.h"

#include <QComboBox>
#include <QtTest>
#include <memory>

namespace {

QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// An editable pick-list box named after its list, holding the given text.
class PickBox : public QComboBox {
public:
    explicit PickBox(const QString& list)
    {
        setObjectName(list);
        setEditable(true);
    }
    void add(const QString& text)
    {
        setEditText(text);
        Combo_Item_Add(this);
    }
};

}  // namespace

class PickListsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so every test starts from an empty database and can count
    // rows exactly.
    void init()
    {
        home = std::make_unique<TempHome>();
        home->Open_Empty_Db();
    }
    void cleanup() { home.reset(); }

    void entriesAreUniqueAndListedInTextOrder()
    {
        PickBox kind(QStringLiteral("pet_kind"));
        // The second 柴 and the empty text add nothing, which leaves three entries.
        for (const char* text : {"柴", "アメリカンショートヘア", "柴", "ダックスフンド", ""})
            kind.add(QString::fromUtf8(text));
        PickBox sex(QStringLiteral("pet_sex"));
        sex.add(QStringLiteral("オス"));

        // Loading also clears whatever was being typed.
        kind.setEditText(QStringLiteral("入力中"));
        Combo_Item_Load(&kind);
        QCOMPARE(Items(kind), QStringList({"アメリカンショートヘア", "ダックスフンド", "柴"}));
        QCOMPARE(kind.currentText(), QString());
        Combo_Item_Load(&sex);
        QCOMPARE(Items(sex), QStringList({"オス"}));
        // Three kinds and one sex, all in the same table.
        QCOMPARE(Row_Count(QStringLiteral("code_table")), 4);

        // Another window's box of the same name shows the same list.
        QComboBox search;
        search.setObjectName(QStringLiteral("pet_kind"));
        Combo_Item_Load(&search);
        QCOMPARE(Items(search), Items(kind));
        // Qt selects the first item added to an empty drop-down list, so loading has to clear the
        // choice afterwards.
        QCOMPARE(search.currentIndex(), -1);
    }

    void entriesCompareAndSortWithTheirCaseFolded()
    {
        PickBox kind(QStringLiteral("pet_kind"));
        // The first spelling added is the one kept: "Shiba" stays, and "shiba" and "SHIBA" count
        // as repeats. Full-width letters fold in the same way but remain apart from ASCII ones.
        for (const char* text : {"Shiba", "shiba", "SHIBA", "poodle", "Ａｋｉｔａ", "ａｋｉｔａ", "Beagle"})
            kind.add(QString::fromUtf8(text));
        Combo_Item_Load(&kind);
        // Without folding, "poodle" would sort after "Shiba", as lower-case letters follow
        // capitals in code order.
        QCOMPARE(Items(kind), QStringList({"Beagle", "poodle", "Shiba", "Ａｋｉｔａ"}));

        kind.setEditText(QStringLiteral("sHiBa"));
        Combo_Item_Delete(&kind);
        Combo_Item_Load(&kind);
        QCOMPARE(Items(kind), QStringList({"Beagle", "poodle", "Ａｋｉｔａ"}));
    }

    void deleteRemovesOneEqualEntry()
    {
        PickBox color(QStringLiteral("pet_color_of_hair"));
        color.add(QStringLiteral("白"));
        color.add(QStringLiteral("黒"));
        // Two PCs that added the same text at once leave two rows.
        Db_Execute(main_db(), QStringLiteral("INSERT INTO code_table (code, code_text) VALUES (?, ?)"),
                   {QStringLiteral("pet_color_of_hair"), QStringLiteral("白")});

        color.setEditText(QStringLiteral("白"));
        // Takes away one of the two equal rows, so the text is still listed until the second
        // delete.
        Combo_Item_Delete(&color);
        Combo_Item_Load(&color);
        QCOMPARE(Items(color), QStringList({"白", "黒"}));
        color.setEditText(QStringLiteral("白"));
        Combo_Item_Delete(&color);
        Combo_Item_Load(&color);
        QCOMPARE(Items(color), QStringList({"黒"}));

        // Deleting a text that is not in the list changes nothing; the one row left is 黒.
        color.setEditText(QStringLiteral("茶"));
        Combo_Item_Delete(&color);
        QCOMPARE(Row_Count(QStringLiteral("code_table")), 1);
    }

private:
    std::unique_ptr<TempHome> home;
};

QTEST_MAIN(PickListsTest)
#include "pick_lists_test.moc"
