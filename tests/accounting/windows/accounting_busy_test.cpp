/*
 * Drives the accounting window while a second holder locks its temporary database. Two stored
 * lines are searched and shown, then the button named by the data row is pressed under the lock. A
 * save tried under the same lock must store nothing, and the same save after the release must add
 * the new line beside the two old ones.
 */
#include "tests/accounting/windows/accounting_window_fixture.h"
#include "tests/support/other_pc.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The accounting window while another PC keeps the database from being read:
// a search or a clear that cannot read leaves the bill as it was, so the next
// save deletes none of the stored lines it shows.
class AccountingBusyTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>();
        Bill_Home_Open(*home_);
    }
    void cleanup() { home_.reset(); }

    void aReadThatCannotGetTheDatabaseLeavesTheBillAsItWas_data()
    {
        // The column holds the object name by which findChild gets the button.
        QTest::addColumn<QString>("button");
        QTest::newRow("画面クリア") << QStringLiteral("Command2");
        QTest::newRow("検索") << QStringLiteral("detail_search");
    }
    void aReadThatCannotGetTheDatabaseLeavesTheBillAsItWas()
    {
        QFETCH(QString, button);
        Add_Line({.no = QStringLiteral("00000001"), .contents = QStringLiteral("診察料")});
        Add_Line({.no = QStringLiteral("00000002"), .contents = QStringLiteral("検査")});
        auto bill = Shown_Bill();
        QTest::mouseClick(bill->detail_search, Qt::LeftButton);
        bill->adjust->setText(QStringLiteral("-500"));
        // Row 3 is still empty and is compared as well, so a line appearing there would be
        // noticed.
        const QStringList shown{Bill_Row(*bill, 1), Bill_Row(*bill, 2), Bill_Row(*bill, 3)};
        const QString payment = bill->payment_inc_tax->text();
        MsgBoxRecorder boxes;
        {
            // The lock lasts until this object is destroyed at the end of the block.
            OtherPcHolding other_pc(OtherPcHolding::Hold::Exclusive);
            QTest::mouseClick(bill->findChild<QPushButton*>(button), Qt::LeftButton);
            QCOMPARE(boxes.prompts(), QStringList{kDbBusyMessage});
            QCOMPARE((QStringList{Bill_Row(*bill, 1), Bill_Row(*bill, 2), Bill_Row(*bill, 3)}), shown);
            QCOMPARE(bill->adjust->text(), QStringLiteral("-500"));
            QCOMPARE(bill->payment_inc_tax->text(), payment);

            Bill_Row_Set(*bill, 3, Shown_Line_Default(QStringLiteral("爪切り")));
            QTest::mouseClick(bill->put[0], Qt::LeftButton);
            // The recorder keeps the earlier prompt, so two means the save brought up one message
            // of its own.
            QCOMPARE(boxes.prompts().size(), 2);
        }
        // Counted after the block, because this read needs the database too.
        QCOMPARE(Stored_Lines().size(), 2);

        // Row 3 kept its unsaved text through the failed save, so pressing the button again is
        // enough.
        QTest::mouseClick(bill->put[0], Qt::LeftButton);
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("N000-002 データは更新されました。"));
        const QStringList stored = Stored_Lines();
        QCOMPARE(stored.size(), 3);
        // The old lines keep their numbers 00000001 and 00000002.
        QVERIFY(stored[0].startsWith(QStringLiteral("00000001 03-1234-5678 ポチ 20240501 診察料 ")));
        QVERIFY(stored[1].startsWith(QStringLiteral("00000002 03-1234-5678 ポチ 20240501 検査 ")));
        QVERIFY(stored[2].contains(QStringLiteral(" 爪切り ")));
    }

private:
    std::unique_ptr<TempHome> home_;
};

QTEST_MAIN(AccountingBusyTest)
#include "accounting_busy_test.moc"
