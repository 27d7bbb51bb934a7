/*
 * Prints one consent form by starting a print job, loading the layout, filling its named fields
 * from the current owner, pet and settings, and playing it.
 */
#include "calendar/windows/consent_print.h"

#include "calendar/consent_form.h"
#include "core/app_state.h"
#include "core/date_helpers.h"
#include "core/print_settings.h"
#include "core/records.h"
#include "core/settings_store.h"
#include "core/widgets/print_start.h"
#include "platform/widgets/report_library.h"

void Consent_Form_Print(QWidget* window)
{
    // A result above 10 leaves without PR_AbortDoc, whereas a layout failure has to abort the job
    // already begun.
    if (Print_Start(window, print_settings[kConsentPrintSetting], kPrintModePrint) > 10)
        return;
    if (PR_LoadReport(0, 0, app_path + kConsentLayout) != 0) {
        PR_AbortDoc();
        return;
    }
    const QList<ConsentField> fields = Consent_Form_Fields(owner_record, pet_record, hospital_info.name,
                                                           Today_Get(QStringLiteral("yyyy.mm.dd")),
                                                           Consent_Text(environment_setting.doui_path));
    // The texts must be in the layout before PR_PlayReport puts it out.
    for (const ConsentField& field : fields)
        PR_RepSetText(field.field, field.text);
    PR_PlayReport();
    PR_EndDoc();
}
