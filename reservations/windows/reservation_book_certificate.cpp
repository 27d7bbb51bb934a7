#include "core/app_state.h"
#include "core/handover.h"
#include "core/print_settings.h"
#include "core/records.h"
#include "core/settings_store.h"
#include "core/visit_dates.h"
#include "core/widgets/print_start.h"
#include "platform/clock.h"
#include "platform/widgets/report_library.h"
#include "reservations/certificate_fields.h"
#include "reservations/windows/reservation_book.h"

#include <iterator>

// The vaccination certificates of the book's pop-up item "証明書発行".

namespace {

struct Certificate {
    int entry;  // of print_settings
    const char* layout;
    void (Form5::*fill)();
};

void Fields_Set(const QList<CertificateField>& fields)
{
    for (const CertificateField& field : fields)
        PR_RepSetText(field.field, field.text);
}

}  // namespace

// The certificate of reserve_kind (0 rabies, 1 combination vaccine; other
// categories print nothing) for the day in vacc_certificate. A print that does
// not start or a layout that cannot be loaded ends without a message.
void Form5::certificate_issue_Click()
{
    static const Certificate certificates[] = {
        {0, "animal_0.PRP", &Form5::List_KYOKEN_SHOMEI},
        {1, "animal_x.PRP", &Form5::List_YOBO_SESSHU},
    };
    if (reserve_kind < 0 || reserve_kind >= static_cast<int>(std::size(certificates)))
        return;
    const Certificate& certificate = certificates[reserve_kind];
    if (Print_Start(this, print_settings[certificate.entry], kPrintModePrint) > 10)
        return;
    if (PR_LoadReport(0, 0, app_path + QLatin1String(certificate.layout)) != 0) {
        PR_AbortDoc();
        return;
    }
    (this->*certificate.fill)();
    PR_PlayReport();
    PR_EndDoc();
}

void Form5::List_YOBO_SESSHU()
{
    // The next day as it is now: the book may have booked one since the pet was read.
    Pet_Schedule_Read(owner_record.owner_tel1, pet_record.pet_name);
    Fields_Set(Yobo_Sesshu_Fields(hospital_info, owner_record, pet_record, vacc_certificate, Clock_Today()));
}

void Form5::List_KYOKEN_SHOMEI()
{
    Fields_Set(Kyoken_Shomei_Fields(hospital_info, owner_record, pet_record, vacc_certificate));
}
