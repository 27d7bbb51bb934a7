/*
 * Holds values one window hands to another; a day travels as text, "20240115" becoming "2024",
 * "01" and "15".
 */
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

void Reserve_Day_Set(const QString& yyyymmdd)
{
    reserve_yyyy = yyyymmdd.left(4);
    reserve_mm = yyyymmdd.mid(4, 2);
    reserve_dd = yyyymmdd.right(2);
}
