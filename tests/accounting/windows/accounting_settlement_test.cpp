#include "accounting/receipt_files.h"
#include "core/settings_store.h"
#include "core/widgets/input_boxes.h"
#include "owners/windows/date_picker.h"
#include "platform/widgets/colors.h"
#include "tests/accounting/windows/accounting_window_fixture.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

QStringList Receipt_Names()
{
    return QDir(Receipt_Folder()).entryList(QDir::Files, QDir::Name);
}

QStringList Claim_Days()
{
    QStringList days;
    for (Recordset rs(main_db(), QStringLiteral("SELECT detail_claim_day FROM detail_table ORDER BY rowid"));
         !rs.eof(); rs.move_next())
        days.append(rs.text(0));
    return days;
}

class AccountingSettlementTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>();
        Bill_Home_Open(*home_);
        current_display_style.tax_rate = QStringLiteral("5");
    }
    void cleanup() { home_.reset(); }

    void theTotalsFollowTheLinesTheAdjustmentAndTheRate()
    {
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1, Shown_Line_Default());
        Bill_Row_Set(*bill, 2, Shown_Line_Default());
        bill->total_charge();
        bill->adjust->setText(QStringLiteral("-500"));
        const auto labels = [&bill] {
            return QStringList{bill->total->text(), bill->adjust_after_total->text(), bill->tax->text(),
                               bill->payment_inc_tax->text()};
        };
        QCOMPARE(labels(), (QStringList{"3,000", "2,500", "125", "2,625"}));

        bill->adjust->setText(QStringLiteral("12abc"));
        QCOMPARE(Box_Back_Color(bill->adjust), Ole_Color(kColorInputError));
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("E300-000 入力値不正、または未入力です。"));
        QCOMPARE(labels(), (QStringList{"3,000", "2,500", "125", "2,625"}));
        bill->Grid_Meisai->setTextMatrix(2, kMeisaiColMoney, QStringLiteral("1,000"));
        bill->total_charge();
        QCOMPARE(labels(), (QStringList{"2,500", "2,512", "126", "2,638"}));

        current_display_style.tax_rate = QStringLiteral("10");
        bill->adjust->setText(QString());
        QCOMPARE(Box_Back_Color(bill->adjust), Ole_Color(kColorWindow));
        QCOMPARE(labels(), (QStringList{"2,500", "2,500", "250", "2,750"}));
    }

    void theReceiptDateIsPickedInTheCalendar()
    {
        auto bill = Shown_Bill();
        QTimer::singleShot(0, [] {
            auto* picker = qobject_cast<Form4*>(QApplication::activeModalWidget());
            if (!picker)
                qFatal("the date picker is not open");
            picker->MonthView1->setSelectedDate(QDate(2024, 4, 30));
            picker->close();
        });
        QTest::mouseDClick(bill->claim_ymd, Qt::LeftButton);
        QCOMPARE(bill->claim_ymd->text(), QStringLiteral("2024.04.30"));
    }

    void changedReceiptDatesAskOnce()
    {
        for (const char* no : {"00000001", "00000002"})
            Add_Line({.no = QString::fromLatin1(no), .claim = QStringLiteral("20240401")});
        auto bill = Shown_Bill();
        bill->Check4->setChecked(false);
        QTest::mouseClick(bill->detail_search, Qt::LeftButton);
        bill->Grid_Meisai->setTextMatrix(1, kMeisaiColClaim, QStringLiteral("2024.04.02"));
        bill->Grid_Meisai->setTextMatrix(2, kMeisaiColClaim, QString());

        MsgBoxRecorder boxes;
        boxes.answer(MsgResult::No);
        QTest::mouseClick(bill->put[0], Qt::LeftButton);
        QCOMPARE(boxes.prompts(), QStringList{"領収日が変更されています。処理を続行しますか？"});
        QCOMPARE(boxes.boxes().first().buttons, MsgButtons::YesNo);
        QCOMPARE(boxes.boxes().first().title, QStringLiteral("警告"));
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("N000-999 処理を中断しました。"));
        QCOMPARE(Claim_Days(), (QStringList{"20240401", "20240401"}));

        boxes.answer(MsgResult::Yes);
        QTest::mouseClick(bill->put[0], Qt::LeftButton);
        QCOMPARE(boxes.prompts().size(), 2);
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("N000-002 データは更新されました。"));
        QCOMPARE(Claim_Days(), (QStringList{"20240402", ""}));
    }

    void aSettledLineStopsTheSettlementBeforeAnyStamp()
    {
        auto bill = Shown_Bill();
        for (int row = 1; row <= 5; ++row)
            Bill_Row_Set(*bill, row, Shown_Line_Default());
        bill->Grid_Meisai->setTextMatrix(5, kMeisaiColClaim, QStringLiteral("2024.04.01"));
        MsgBoxRecorder boxes;
        QTest::mouseClick(bill->put[1], Qt::LeftButton);
        QCOMPARE(boxes.prompts(), QStringList{"領収済の明細が存在します。領収日を確認して下さい。"});
        QCOMPARE(boxes.boxes().first().icon, MsgIcon::Stop);
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("N000-999 処理を中断しました。"));
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(bill->Grid_Meisai->textMatrix(row, kMeisaiColClaim), QString());
        QCOMPARE(Row_Count(QStringLiteral("detail_table")), 0);
        QVERIFY(Receipt_Names().isEmpty());
    }

    void aSettlementWhoseSaveFailsTakesItsStampsBack()
    {
        Db_Execute(main_db(), QStringLiteral("DELETE FROM numbering_table WHERE key_name = '明細No'"));
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1, Shown_Line_Default());
        MsgBoxRecorder boxes;
        QTest::mouseClick(bill->put[2], Qt::LeftButton);
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("N000-999 処理を中断しました。"));
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColClaim), QString());
        QCOMPARE(Row_Count(QStringLiteral("detail_table")), 0);
        QVERIFY(Receipt_Names().isEmpty());
    }

private:
    std::unique_ptr<TempHome> home_;
};

}  // namespace

QTEST_MAIN(AccountingSettlementTest)
#include "accounting_settlement_test.moc"
