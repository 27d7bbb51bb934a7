#include "core/handover.h"

QString calendar_date;
QString work_date;
int reserve_kind = 0;
QString reserve_yyyy;
QString reserve_mm;
QString reserve_dd;
QString reserve_time;
VaccCertRec vacc_certificate;
QString remeisai_filter;
