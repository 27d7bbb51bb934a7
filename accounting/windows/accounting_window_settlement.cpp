#include "accounting/kaikei_totals.h"
#include "accounting/meisai_check.h"
#include "accounting/settlement.h"
#include "accounting/windows/accounting_window.h"
#include "core/app_state.h"
#include "core/date_helpers.h"
#include "core/handover.h"
#include "core/message_table.h"
#include "core/settings_store.h"
#include "core/text_helpers.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/input_boxes.h"
#include "owners/windows/date_picker.h"
#include "platform/msgbox.h"
#include "platform/widgets/colors.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const QString kWarning = QStringLiteral("警告");

}  // namespace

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

void Form3::claim_ymd_DblClick()
{
    calendar_date = claim_ymd->text();
    claim_ymd->setText(Date_Format(Calendar_Date_Get(), QStringLiteral("yyyy.mm.dd")));
}

void Form3::put_Click(int index)
{
    StatusBar1_Panel1->clear();
    MeisaiTable table = Meisai_Rows();
    if (!Meisai_Check_Show(table))
        return;
    if (Claim_Changed_Row(table, Grid_Meisai2) > 0 &&
        MsgBox(kClaimChangedQuestion, MsgButtons::YesNo, MsgIcon::Question, kWarning) != MsgResult::Yes) {
        StatusBar1_Panel1->setText(Message_Get(QStringLiteral("N000-999"), QString()));
        return;
    }
    if (index == 0) {
        Meisai_Put();
        return;
    }
    // Every shown row is checked before any is stamped.
    if (Settled_Row_Shown(table)) {
        MsgBox(kSettledRefusal, MsgButtons::Ok, MsgIcon::Stop, kWarning);
        StatusBar1_Panel1->setText(Message_Get(QStringLiteral("N000-999"), QString()));
        return;
    }
    const MeisaiTable unstamped = table;
    Settlement_Stamp(table, claim_ymd->text());
    Meisai_Col_Show(table, kMeisaiColClaim);
    if (!Meisai_Put())
        Meisai_Col_Show(unstamped, kMeisaiColClaim);
}
