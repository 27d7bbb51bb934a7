#include "accounting/kaikei_totals.h"
#include "accounting/windows/accounting_window.h"
#include "core/app_state.h"
#include "core/message_table.h"
#include "core/settings_store.h"
#include "core/text_helpers.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/input_boxes.h"
#include "platform/widgets/colors.h"

#include <QLabel>
#include <QLineEdit>

void Form3::total_charge()
{
    std::vector<QString> amounts;
    amounts.reserve(Grid_Meisai->rows());
    for (int row = 1; row < Grid_Meisai->rows(); ++row)
        amounts.push_back(Grid_Meisai->textMatrix(row, kMeisaiColMoney));
    kaikei_totals = Kaikei_Totals(amounts, adjust->text(), current_display_style.tax_rate);
    total->setText(Kaikei_Total_Text(kaikei_totals.total_amount));
    adjust_after_total->setText(Kaikei_Total_Text(kaikei_totals.adjusted_total));
    tax->setText(Kaikei_Total_Text(kaikei_totals.tax_amount));
    payment_inc_tax->setText(Kaikei_Total_Text(kaikei_totals.payment_amount));
}

void Form3::adjust_Change()
{
    StatusBar1_Panel1->clear();
    Box_Back_Color_Set(adjust, kColorWindow);
    if (!Input_Check(adjust, kRuleNumeric)) {
        StatusBar1_Panel1->setText(Message_Get(QStringLiteral("E300-000"), QString()));
        return;
    }
    total_charge();
}
