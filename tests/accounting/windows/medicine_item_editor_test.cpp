/*
 * Tests the editor for medicine items through its two lists, its text boxes and its save and
 * delete buttons, against a temporary database. Clicking a class in MSFlexGrid1 fills MSFlexGrid2
 * with its items, and clicking an item fills the boxes. Command4 stores what the boxes hold and
 * Command5 deletes it, so the tests compare the table rows as well as the lists. Rows must be
 * added before the editor is opened, because it fills its lists on opening.
 */
#include "accounting/windows/medicine_item_editor.h"
#include "accounting/medicine_items.h"
#include "core/db_access.h"
#include "core/forms_state.h"
#include "core/widgets/flex_grid.h"
#include "platform/database.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/grid_clicks.h"
#include "tests/support/input_method.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// The price is fixed at 500, so a test sees any other price as written by the editor. The two
// flags are stored as 1 or 0, while the list shows them as Yes/No and True/False.
void Add_Item(const QString& class1, const QString& product, const QString& company, bool no_delete = false,
              bool display = true)
{
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO medicine_item_table (class1, product_name, company, price, display,"
                              " no_delete) VALUES (?, ?, ?, '500', ?, ?)"),
               {class1, product, company, display ? 1 : 0, no_delete ? 1 : 0});
}

// Every item as "class product company price display no_delete", in rowid order.
QStringList Items()
{
    QStringList items;
    Recordset rs(main_db(), QStringLiteral("SELECT class1, product_name, company, price, display, no_delete"
                                           " FROM medicine_item_table ORDER BY rowid"));
    for (; !rs.eof(); rs.move_next()) {
        QStringList fields;
        for (int i = 0; i < 6; ++i)
            fields << rs.text(i);
        items << fields.join(QLatin1Char(' '));
    }
    return items;
}

std::unique_ptr<Form14> Shown_Editor()
{
    auto editor = std::make_unique<Form14>();
    editor->show();
    // qFatal ends the run here because the QVERIFY macro returns without a value and cannot be
    // used in a function that returns the editor.
    if (!QTest::qWaitForWindowExposed(editor.get()))
        qFatal("the medicine item editor is not shown");
    return editor;
}

// Fills the boxes without storing anything and without choosing a class; the item goes under the
// class current in the editor once Command4 is clicked.
void Boxes_Type(Form14& editor, const QString& product, const QString& company, const QString& price,
                const QString& display)
{
    editor.Text6->setText(product);
    editor.Text7->setText(company);
    editor.Text8->setText(price);
    editor.Combo1->setCurrentText(display);
}

}  // namespace

class MedicineItemEditorTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home = std::make_unique<TempHome>();
        Open_Current_Db(*home);
        // forms_state is global, so an open flag left by one test would otherwise be seen by the
        // next.
        Forms_State_Clear();
    }
    void cleanup() { home.reset(); }

    void opensOnTheFirstClassAndItsFirstItem()
    {
        Add_Item(QStringLiteral("注射"), QStringLiteral("B薬"), QStringLiteral("M社"), true, false);
        Add_Item(QStringLiteral("注射"), QStringLiteral("A薬"), QStringLiteral("N社"));
        Add_Item(QStringLiteral("内服"), QStringLiteral("C薬"), QStringLiteral("M社"));
        {
            // The block destroys the editor at its end, so that the check after it sees the open
            // flag of form 14 taken back.
            auto editor = Shown_Editor();
            QCOMPARE(editor->windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - 入力用データの編集"));
            QVERIFY(forms_state[14].open);
            // Two classes still give 21 rows: the heading and at least 20 numbered lines, the
            // unused ones blank.
            QCOMPARE(editor->MSFlexGrid1->rows(), 21);
            QCOMPARE(editor->MSFlexGrid1->textMatrix(0, 1), QStringLiteral("分類"));
            // Classes are sorted, not listed as added: 内服 was inserted last and comes first, so
            // the editor opens on it with C薬 in the boxes.
            QCOMPARE(Column_Texts(*editor->MSFlexGrid1, 1).mid(0, 3), (QStringList{"内服", "注射", ""}));
            QCOMPARE(editor->MSFlexGrid1->textMatrix(20, 0), QStringLiteral("20"));
            QCOMPARE(editor->Text1->text(), QStringLiteral("内服"));
            QCOMPARE(editor->MSFlexGrid2->rows(), 21);
            QCOMPARE(editor->Text6->text(), QStringLiteral("C薬"));
            QCOMPARE(editor->Combo1->currentText(), QStringLiteral("Yes"));

            Cell_Click(*editor->MSFlexGrid1, 2, 1);
            QCOMPARE(editor->Text1->text(), QStringLiteral("注射"));
            QCOMPARE(Column_Texts(*editor->MSFlexGrid2, 0).mid(0, 3), (QStringList{"A薬", "B薬", ""}));
            QCOMPARE(editor->MSFlexGrid2->textMatrix(2, 3), QStringLiteral("No"));
            QCOMPARE(editor->MSFlexGrid2->textMatrix(2, 4), QStringLiteral("True"));
            QCOMPARE(editor->MSFlexGrid2->textMatrix(1, 4), QStringLiteral("False"));
            QVERIFY(editor->Command5->isEnabled());

            // B薬 was added with no_delete set and display off, so choosing it puts "No" in the
            // combo box and disables the delete button.
            Cell_Click(*editor->MSFlexGrid2, 2, 0);
            QCOMPARE(editor->Text7->text(), QStringLiteral("M社"));
            QCOMPARE(editor->Combo1->currentText(), QStringLiteral("No"));
            QVERIFY(!editor->Command5->isEnabled());

            // Row 5 is one of the blank filler rows. Clicking it empties the three text boxes,
            // leaves the combo box at "No" and enables the delete button again.
            Cell_Click(*editor->MSFlexGrid2, 5, 0);
            QCOMPARE(editor->Text6->text(), QString());
            QCOMPARE(editor->Text7->text(), QString());
            QCOMPARE(editor->Text8->text(), QString());
            QCOMPARE(editor->Combo1->currentText(), QStringLiteral("No"));
            QVERIFY(editor->Command5->isEnabled());
        }
        QVERIFY(!forms_state[14].open);
    }

    void escapeKeepsTheTypedItem_data()
    {
        // The column holds a widget's name as text, because the data function runs before the
        // editor of the test exists. The test turns the name into the widget.
        QTest::addColumn<QString>("focus");
        QTest::newRow("an item box") << "Text6";
        QTest::newRow("a search box") << "Text1";
        QTest::newRow("the item list") << "MSFlexGrid2";
    }

    void escapeKeepsTheTypedItem()
    {
        QFETCH(QString, focus);
        auto editor = Shown_Editor();
        Boxes_Type(*editor, QStringLiteral("新薬"), QStringLiteral("製薬"), QStringLiteral("300"),
                   kMedicineShown);
        // The casts give the branches one common pointer type. For the list the target is its
        // inner view, since that is the widget that takes the keys.
        QWidget* target = focus == QLatin1String("Text6")   ? static_cast<QWidget*>(editor->Text6)
                          : focus == QLatin1String("Text1") ? static_cast<QWidget*>(editor->Text1)
                                                            : editor->MSFlexGrid2->view();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        // Escape must neither close the editor nor clear the boxes, wherever the focus is, or a
        // typed item would be lost.
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->Text6->text(), QStringLiteral("新薬"));
    }

    void everyClassListsAndAFullClassHasOneRowPerItem()
    {
        // Both lists are taken past their 20 lines: 25 classes give 26 rows with the heading, and
        // 分類00 has this one item and the 22 added next, 23 in all, which gives 24 rows.
        for (int i = 0; i < 25; ++i)
            Add_Item(QStringLiteral("分類%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("薬"),
                     QStringLiteral("M社"));
        for (int i = 0; i < 22; ++i)
            Add_Item(QStringLiteral("分類00"), QStringLiteral("薬%1").arg(i, 2, 10, QLatin1Char('0')),
                     QStringLiteral("M社"));
        auto editor = Shown_Editor();
        QCOMPARE(editor->MSFlexGrid1->rows(), 26);
        QCOMPARE(editor->MSFlexGrid1->textMatrix(25, 1), QStringLiteral("分類24"));
        QCOMPARE(editor->MSFlexGrid1->textMatrix(25, 0), QStringLiteral("25"));
        QCOMPARE(editor->MSFlexGrid2->rows(), 24);
    }

    void addingANewItemOrUpdatingAStoredOne()
    {
        Add_Item(QStringLiteral("注射"), QStringLiteral("A薬"), QStringLiteral("M社"), true);
        auto editor = Shown_Editor();
        // Class, product and company match the stored item, so Command4 updates it: the price goes
        // from 500 to 800 and display to 0, while no_delete, which has no box, stays 1.
        Boxes_Type(*editor, QStringLiteral("A薬"), QStringLiteral("M社"), QStringLiteral("800"),
                   QStringLiteral("No"));
        QTest::mouseClick(editor->Command4, Qt::LeftButton);
        QCOMPARE(Items(), QStringList{"注射 A薬 M社 800 0 1"});

        // No such product is stored, so this one is inserted, with no_delete 0. The price is kept
        // as typed, comma included, and the new item becomes the current row of the list.
        Boxes_Type(*editor, QStringLiteral("Z薬"), QStringLiteral("M社"), QStringLiteral("1,200"),
                   QStringLiteral("Yes"));
        QTest::mouseClick(editor->Command4, Qt::LeftButton);
        QCOMPARE(Items(), (QStringList{"注射 A薬 M社 800 0 1", "注射 Z薬 M社 1,200 1 0"}));
        QCOMPARE(editor->MSFlexGrid2->textMatrix(1, 2), QStringLiteral("800"));
        QCOMPARE(editor->MSFlexGrid2->row(), 2);
        QCOMPARE(editor->MSFlexGrid2->textMatrix(2, 4), QStringLiteral("False"));

        Cell_Click(*editor->MSFlexGrid2, 2, 0);
        QVERIFY(editor->Command5->isEnabled());
        // After the delete the editor falls back to the item that is left. A薬 is protected, so the
        // delete button is disabled again.
        QTest::mouseClick(editor->Command5, Qt::LeftButton);
        QCOMPARE(Items(), QStringList{"注射 A薬 M社 800 0 1"});
        QCOMPARE(Column_Texts(*editor->MSFlexGrid2, 0).mid(0, 2), (QStringList{"A薬", ""}));
        QCOMPARE(editor->Text6->text(), QStringLiteral("A薬"));
        QVERIFY(!editor->Command5->isEnabled());
    }

    void thePriceReadsFullWidthDigitsAsDigits()
    {
        const struct {
            QString typed;
            QString stored;
        } cases[] = {
            {QStringLiteral("１２００"), QStringLiteral("1200")},
            {QStringLiteral("１，２００"), QStringLiteral("1,200")},
        };
        Add_Item(QStringLiteral("注射"), QStringLiteral("B薬"), QStringLiteral("M社"));
        auto editor = Shown_Editor();
        for (const auto& c : cases) {
            // The price box is emptied first so that it holds nothing but the text the input
            // method enters next.
            Boxes_Type(*editor, QStringLiteral("A薬"), QStringLiteral("M社"), QString(),
                       QStringLiteral("Yes"));
            Input_Method_Type(editor->Text8, c.typed);
            QTest::mouseClick(editor->Command4, Qt::LeftButton);
            // The first round inserts A薬 and the second updates the same row, so in both it is the
            // last item by rowid, behind B薬.
            QCOMPARE(Items().last(), QStringLiteral("注射 A薬 M社 %1 1 0").arg(c.stored));
        }
    }

    void aProtectedItemTypedIntoTheBoxesIsNotDeleted()
    {
        Add_Item(QStringLiteral("注射"), QStringLiteral("A薬"), QStringLiteral("M社"), true);
        Add_Item(QStringLiteral("注射"), QStringLiteral("B薬"), QStringLiteral("M社"));
        auto editor = Shown_Editor();
        Cell_Click(*editor->MSFlexGrid2, 2, 0);
        QVERIFY(editor->Command5->isEnabled());
        // Choosing B薬 enabled the button, and changing the text to A薬 leaves it clickable. Both
        // items surviving shows that the delete checks protection for the item named in the boxes
        // and does not fall back on the selected row.
        editor->Text6->setText(QStringLiteral("A薬"));
        QTest::mouseClick(editor->Command5, Qt::LeftButton);
        QCOMPARE(Items(), (QStringList{"注射 A薬 M社 500 1 1", "注射 B薬 M社 500 1 0"}));
    }

private:
    // Owns the database folder of the running test; cleanup drops it after the test's editor has
    // been destroyed.
    std::unique_ptr<TempHome> home;
};

QTEST_MAIN(MedicineItemEditorTest)
#include "medicine_item_editor_test.moc"
