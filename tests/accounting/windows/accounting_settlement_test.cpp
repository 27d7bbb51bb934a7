#include "core/settings_store.h"
#include "core/widgets/input_boxes.h"
#include "platform/widgets/colors.h"
#include "tests/accounting/windows/accounting_window_fixture.h"

#include <QLineEdit>

namespace {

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

private:
    std::unique_ptr<TempHome> home_;
};

}  // namespace

QTEST_MAIN(AccountingSettlementTest)
#include "accounting_settlement_test.moc"
