/*
 * Drives the dialog for the displayed search items with real mouse clicks and reads the result
 * back from its widgets. Each test builds its own temporary home and dialog, so the order of
 * entries changed in one test doesn't carry over. Entries turns the list into texts that hold both
 * name and switch, which lets a single comparison cover the order and the state of all eight
 * items.
 */
#include "search_mail/windows/display_items_dialog.h"
#include "search_mail/display_items.h"
#include "tests/support/temp_home.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// The list's entries as "name:switch".
QStringList Entries(const Dialog1& dialog)
{
    QStringList entries;
    for (int row = 0; row < dialog.List1->count(); ++row) {
        const QListWidgetItem* item = dialog.List1->item(row);
        // The switch is not visible in the item's text; it is kept in the item's user data.
        entries << item->text() + QLatin1Char(':') + (item->data(Qt::UserRole).toBool() ? u'1' : u'0');
    }
    return entries;
}

const QStringList kItems = {"電話番号:1", "飼主名(漢):1", "飼主名(ｶﾅ):0", "郵便番号:0",
                            "住所1:0",    "住所2:0",      "ﾍﾟｯﾄ名:1",     "ｶﾙﾃNo:1"};

}  // namespace

class DisplayItemsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheEightItemsWithTheFirstSelected()
    {
        TempHome home;
        Dialog1 dialog;
        QCOMPARE(dialog.windowTitle(),
                 QStringLiteral("動物病院支援ソフト「Zolvaro」 - 検索結果画面表示項目の設定"));
        QCOMPARE(Entries(dialog), kItems);
        QCOMPARE(dialog.List1->currentRow(), 0);
        QCOMPARE(dialog.Text1->text(), QStringLiteral("0.00"));
        QCOMPARE(dialog.Command1[0]->text(), QStringLiteral("↑"));
        QCOMPARE(dialog.CancelButton->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    }

    void theArrowsExchangeTheSelectedEntryWithItsNeighbour()
    {
        TempHome home;
        Dialog1 dialog;
        // At either end the click must leave both the order and the selection as they were.
        QTest::mouseClick(dialog.Command1[0], Qt::LeftButton);  // the first cannot go up
        QCOMPARE(Entries(dialog), kItems);
        QTest::mouseClick(dialog.Command1[1], Qt::LeftButton);
        QStringList moved = kItems;
        moved.swapItemsAt(0, 1);
        QCOMPARE(Entries(dialog), moved);
        // The selection follows the moved entry, so the up arrow pressed next brings the same
        // entry back.
        QCOMPARE(dialog.List1->currentRow(), 1);
        QTest::mouseClick(dialog.Command1[0], Qt::LeftButton);
        QCOMPARE(Entries(dialog), kItems);
        QCOMPARE(dialog.List1->currentRow(), 0);

        dialog.List1->setCurrentRow(7);
        QTest::mouseClick(dialog.Command1[1], Qt::LeftButton);  // the last cannot go down
        QCOMPARE(Entries(dialog), kItems);
        QCOMPARE(dialog.List1->currentRow(), 7);
        // Without a selection the row is -1, and it stays -1 instead of becoming row 0 by the step
        // of 1.
        QCOMPARE(Display_Item_Neighbour(-1, 1, 8), -1);  // no entry selected
    }

    void okAndCancelClose()
    {
        TempHome home;
        // Each button gets a new dialog, as the click closes it and sets its result.
        for (const bool ok : {true, false}) {
            Dialog1 dialog;
            dialog.show();
            QTest::mouseClick(ok ? dialog.OKButton : dialog.CancelButton, Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
        }
    }
};

// QTEST_MAIN supplies main() with an application object and runs the private slots as tests. The
// moc output is included below it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(DisplayItemsDialogTest)
#include "display_items_dialog_test.moc"
