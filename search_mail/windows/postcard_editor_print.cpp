/*
 * Prints the edited side once for the current owner, or once for each flagged row when search
 * results are open. Command1_Click starts the job and works inside Db_Action; each flagged row is
 * read into the shared owner and pet records before Card_Print makes its page, because edit_dm
 * fills the page from them. A started job ends in PR_EndDoc or is given up with PR_AbortDoc.
 */
#include "core/app_state.h"
#include "core/print_settings.h"
#include "core/records.h"
#include "core/widgets/print_start.h"
#include "platform/database.h"
#include "platform/widgets/report_library.h"
#include "search_mail/postcard_print.h"
#include "search_mail/windows/postcard_editor.h"
#include "search_mail/windows/search_window.h"

#include <QAction>

// Printing the edited side of the postcard.

namespace {

constexpr int kPostcardPrintSetting = 5;
constexpr int kNotStarted = 10;

// One card on a page of its own: false when the layout could not be loaded,
// the document then abandoned.
bool Card_Print(Form12& editor)
{
    if (PR_LoadReport(0, 0, app_path + kDmCardLayout) != 0) {
        PR_AbortDoc();
        return false;
    }
    PR_EndPage();
    editor.edit_dm();
    PR_PlayReport();
    return true;
}

}  // namespace

void Form12::Command1_Click()
{
    // Above kNotStarted there is no document to end or abort, so the handler just leaves.
    if (Print_Start(this, print_settings[kPostcardPrintSetting], kPrintModePrint) > kNotStarted)
        return;
    const bool printed = Db_Action([this] {
        const std::optional<SearchResults> results = Open_Search_Results();
        if (!results) {
            // Card_Print has already aborted the document when it returns false, so PR_EndDoc must
            // be skipped then.
            if (Card_Print(*this))
                PR_EndDoc();
            return;
        }
        const int last = results->rows();
        for (int row = 1; row <= last; ++row) {
            if (!results->flagged(row))
                continue;
            Result_Row_Read(*results, row);
            // This leaves the lambda only; the remaining rows are dropped with the aborted
            // document.
            if (!Card_Print(*this))
                return;
        }
        PR_EndDoc();
    });
    // When Db_Action reports failure, PR_EndDoc was not reached, so the job is given up here.
    if (!printed)
        PR_AbortDoc();
}

void Form12::mnuEnvSetting_Click()
{
    Print_Start(this, print_settings[kPostcardPrintSetting], kPrintModeSetup);
}

void Form12::edit_dm()
{
    const bool postal = mnuPostal->isChecked();
    PR_RepSetVisible(kDmStampField, mnuStamp->isChecked());
    for (int n = 1; n <= 7; ++n)
        PR_RepSetVisible(Dm_Post_Field(n), postal);
    for (int n = 1; n <= 7; ++n)
        PR_RepSetVisible(Dm_Digit_Field(n), postal);
    const std::array<QString, 7> digits = Dm_Postal_Digits(owner_record.owner_post);
    for (int n = 1; n <= 7; ++n) {
        // Fields count from 1, looks and digits from 0: field 7 takes digits[6].
        const DmLook look = Dm_Postal_Box_Look(n - 1);
        PR_RepSetFont(Dm_Digit_Field(n), look.font_name, 0);
        PR_RepSetFontSize(Dm_Digit_Field(n), PR_Point(look.font_size));
        PR_RepSetText(Dm_Digit_Field(n), digits[n - 1]);
    }
    // Overrides the menu choices applied above: sides other than 0 carry neither stamp nor postal
    // boxes.
    if (edit_side != 0) {
        PR_RepSetVisible(kDmStampField, false);
        for (int n = 1; n <= 7; ++n) {
            PR_RepSetVisible(Dm_Post_Field(n), false);
            PR_RepSetVisible(Dm_Digit_Field(n), false);
        }
    }
    for (const DmPrintItem& item : Dm_Print_Items(edit_side)) {
        // Font and scale are set before each output, as each item has its own look.
        PR_SetFont(item.look.font_name, 0);
        PR_SetFontSize(PR_Point(item.look.font_size), 0);
        PR_SetScale(0, 0);
        const QRectF& mm = item.mm;
        if (item.logo)
            PR_Bitmap(item.text, mm.left(), mm.top(), mm.right(), mm.bottom());
        else
            PR_OutputFormat(mm.left(), mm.top(), mm.right(), mm.bottom(), item.text, item.format);
    }
}
