/*
 * Prints the current owner and pet through the report library: the document is started, the layout
 * loaded, its fields filled by name and the result played out. Set-up uses the same settings entry
 * with another mode.
 */
#include "owners/windows/owner_card_print.h"

#include "core/app_state.h"
#include "core/print_settings.h"
#include "core/records.h"
#include "core/widgets/print_start.h"
#include "owners/owner_card_fields.h"
#include "platform/clock.h"
#include "platform/widgets/report_library.h"

namespace {

constexpr int kCardEntry = 4;

}  // namespace

void Owner_Card_Print(QWidget* card)
{
    if (Print_Start(card, print_settings[kCardEntry], kPrintModePrint) > 10)
        return;
    if (PR_LoadReport(0, 0, app_path + QStringLiteral("OWNER_PET.PRP")) != 0) {
        // The document is already started here, so a failed layout load has to abort it.
        PR_AbortDoc();
        return;
    }
    PR_EndPage();
    for (const CardField& field : Owner_Card_Fields(owner_record, pet_record, Clock_Now()))
        PR_RepSetText(field.field, field.text);
    PR_PlayReport();
    PR_EndDoc();
}

void Owner_Card_Print_Setup(QWidget* card)
{
    Print_Start(card, print_settings[kCardEntry], kPrintModeSetup);
}
