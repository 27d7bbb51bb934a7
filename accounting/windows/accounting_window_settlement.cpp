/*
 * Keeps the bill's totals current and takes the bill through saving, settling and issuing the
 * receipt. total_charge leaves its result in kaikei_totals, which Meisai_Output reads later.
 * put_Click runs the checks in turn, from red boxes to changed claims and settled rows, then
 * stamps, saves and, for index 1 or 2, hands over to Meisai_Output_Control. That method fixes a
 * single issue time and uses it for both the printed list and the history file.
 */
#include "accounting/kaikei_totals.h"
#include "accounting/meisai_check.h"
#include "accounting/receipt_files.h"
#include "accounting/settlement.h"
#include "accounting/windows/accounting_window.h"
#include "core/app_state.h"
#include "core/date_helpers.h"
#include "core/handover.h"
#include "core/message_table.h"
#include "core/records.h"
#include "core/settings_store.h"
#include "core/text_helpers.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/input_boxes.h"
#include "owners/windows/date_picker.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/widgets/colors.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace {

const QString kWarning = QStringLiteral("警告");
const QString kReceiptLayout = QStringLiteral("MEISAI.PRP");
// After the history's message, when the receipt list was asked for and not printed.
const QString kReceiptNotPrinted = QStringLiteral("領収書リストは印刷できませんでした。");

}  // namespace

void Form3::total_charge()
{
    std::vector<QString> amounts;
    amounts.reserve(Grid_Meisai->rows());
    // Row 0 is the heading, so a grid of 21 rows gives 20 amounts.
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
    // Red_Box_Label takes the box's colour as the error flag, so it is reset before each check. A
    // failed check leaves the previous totals standing.
    Box_Back_Color_Set(adjust, kColorWindow);
    if (!Input_Check(adjust, kRuleNumeric)) {
        StatusBar1_Panel1->setText(Message_Get(QStringLiteral("E300-000"), QString()));
        return;
    }
    total_charge();
}

QString Form3::Red_Box_Label() const
{
    if (Box_Back_Color(adjust) == Ole_Color(kColorInputError))
        return Label20->text();
    // The heading of the column being edited names the box, without its ▽ sign.
    if (text_Input->isVisible() && !text_Input_Valid())
        return QString(Meisai_Headings()[Grid_Meisai->col()]).remove(QStringLiteral("▽"));
    return {};
}

void Form3::claim_ymd_DblClick()
{
    calendar_date = claim_ymd->text();
    claim_ymd->setText(Date_Format(Calendar_Date_Get(), QStringLiteral("yyyy.mm.dd")));
}

// Index 0 saves without settling. Index 1 and 2 settle as well and then write the receipt file,
// and 2 also prints.
void Form3::put_Click(int index)
{
    StatusBar1_Panel1->clear();
    // Nothing is saved or settled while a box is red.
    const QString red = Red_Box_Label();
    if (!red.isEmpty()) {
        StatusBar1_Panel1->setText(
            Message_Get(QStringLiteral("E300-000"), QStringLiteral("「") + red + QStringLiteral("」が")));
        return;
    }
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
    // This copy holds the claim column as it was before the stamp, so a failed save can put it
    // back on screen. Meisai_Put is given no table, so the stamped column is shown before it runs.
    const MeisaiTable unstamped = table;
    Settlement_Stamp(table, claim_ymd->text());
    Meisai_Col_Show(table, kMeisaiColClaim);
    if (!Meisai_Put()) {
        Meisai_Col_Show(unstamped, kMeisaiColClaim);
        return;
    }
    if (index == 1)
        StatusBar1_Panel1->setText(Meisai_Output_Control(QStringLiteral("Meta")));
    else if (index == 2)
        StatusBar1_Panel1->setText(Meisai_Output_Control(QStringLiteral("List")));
}

// Returns the text for the status bar, which stays empty when the receipt is refused or its
// history file isn't written, even if the list was printed.
QString Form3::Meisai_Output_Control(const QString& mode)
{
    const QString refusal = Receipt_Refusal(Meisai_Rows(), claim_ymd->text());
    if (!refusal.isEmpty()) {
        MsgBox(refusal, MsgButtons::Ok, MsgIcon::Exclamation, kWarning);
        return {};
    }
    if (mode != QLatin1String("List") && mode != QLatin1String("Meta"))
        return {};
    // A second receipt in the same second moves on to a free name.
    QDateTime now = Clock_Now();
    // The file name carries whole seconds, so the milliseconds are cut: 14:05:09.730 becomes
    // 14:05:09.
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    const QDateTime issue =
        Receipt_Issue_Free(now, claim_ymd->text(), owner_record.owner_tel1, owner_record.owner_name);
    const QString date = issue.toString(QStringLiteral("yyyyMMdd"));
    const QString time = issue.toString(QStringLiteral("HHmmss"));

    QList<ReceiptOutput> outputs;
    // Both runs get the same date and time, so the paper and the file are one issue. The printer's
    // result goes in first, which the test of outputs.first() relies on.
    if (mode == QLatin1String("List"))
        outputs.append(Meisai_Output(QStringLiteral("List"), date, time));
    const ReceiptOutput written = Meisai_Output(QStringLiteral("Meta"), date, time);
    outputs.append(written);

    // The printer's own failures are shown by the report layer.
    QStringList failures;
    // Both runs can fail on the layout, and contains reports that once. The next test leaves the
    // case out so that it isn't reported again as a write failure.
    if (outputs.contains(ReceiptOutput::NoLayout))
        failures.append(QStringLiteral("領収書の様式「") + app_path + kReceiptLayout +
                        QStringLiteral("」を読み込めませんでした。"));
    if (written != ReceiptOutput::Done && written != ReceiptOutput::NoLayout)
        failures.append(QStringLiteral("領収書の履歴ファイル「") + Receipt_Path(date, time) +
                        QStringLiteral("」を書き込めませんでした。"));
    if (!failures.isEmpty())
        MsgBox(failures.join(QStringLiteral("\r\n")), MsgButtons::Ok, MsgIcon::Exclamation, kWarning);

    if (written != ReceiptOutput::Done)
        return {};
    if (mode != QLatin1String("List"))
        return Message_Get(QStringLiteral("N000-006"), QString());
    if (outputs.first() == ReceiptOutput::Done)
        return Message_Get(QStringLiteral("N000-005"), QString());
    return Message_Get(QStringLiteral("N000-006"), QString()) + kReceiptNotPrinted;
}
