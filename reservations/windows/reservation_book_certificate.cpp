#include "reservations/windows/reservation_book.h"

// "証明書発行": the certificate of the day or list entry the pop-up was shown
// for (reserve_kind, vacc_certificate) prints here once the certificates are
// built; until then the item prints nothing.
void Form5::certificate_issue_Click() {}
