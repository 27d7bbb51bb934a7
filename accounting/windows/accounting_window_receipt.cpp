/*
 * Issues one receipt through the report library, to the printer in mode List or to a metafile in
 * mode Meta. Meisai_Output starts the job, loads the layout, fills its fields from the bill, the
 * totals and the owner, then plays the report and ends the document. The caller gives the date and
 * time, which go into the fields and into the file name alike.
 */
#include "accounting/receipt_fields.h"
#include "accounting/receipt_files.h"
#include "accounting/windows/accounting_window.h"
#include "core/app_state.h"
#include "core/print_settings.h"
#include "core/records.h"
#include "core/settings_store.h"
#include "core/widgets/print_start.h"
#include "platform/widgets/report_library.h"

#include <QDir>
#include <QLabel>

namespace {

constexpr int kReceiptSetting = 3;  // "明細・領収書"
constexpr int kStartedAbove = 10;
// The picture's page in library units (0.1 mm): A4 landscape.
constexpr int kPictureWidth = 2970;
constexpr int kPictureHeight = 2100;

}  // namespace

QString Form3::Receipt_Path(const QString& date, const QString& time) const
{
    return Receipt_Folder() +
           Receipt_File_Name(date, time, claim_ymd->text(), owner_record.owner_tel1, owner_record.owner_name);
}

Form3::ReceiptOutput Form3::Meisai_Output(const QString& mode, const QString& date, const QString& time)
{
    // Starts as a failure (11), so a mode other than the two below ends as NotStarted; 10 or less
    // counts as started.
    int status = kStartedAbove + 1;
    if (mode == QLatin1String("List")) {
        status = Print_Start(this, print_settings[kReceiptSetting], kPrintModeReceipt);
    } else if (mode == QLatin1String("Meta")) {
        QDir().mkpath(Receipt_Folder());
        status = PR_StartMetaFile(this, kPictureWidth, kPictureHeight);
        PR_SetMetaFileName(Receipt_Path(date, time));
    }
    if (status > kStartedAbove)
        return ReceiptOutput::NotStarted;
    if (PR_LoadReport(0, 0, app_path + QStringLiteral("MEISAI.PRP")) != 0) {
        // The document is already started here, so it has to be aborted before leaving.
        PR_AbortDoc();
        return ReceiptOutput::NoLayout;
    }
    ReceiptInput input;
    input.issue_date = date;
    input.issue_time = time;
    input.claim_ymd = claim_ymd->text();
    input.total = total->text();
    input.tax = tax->text();
    input.payment = payment_inc_tax->text();
    // Negative when the adjustment lowers the bill: 5000 adjusted to 4500 gives -500.
    input.adjustment = kaikei_totals.adjusted_total - kaikei_totals.total_amount;
    input.owner_name = owner_record.owner_name;
    input.hospital = hospital_info;
    input.lines = Meisai_Rows();
    for (const auto& [field, text] : Receipt_Fields(input))
        PR_RepSetText(field, text);
    PR_PlayReport();
    return PR_EndDoc() == 0 ? ReceiptOutput::Done : ReceiptOutput::NotEnded;
}
