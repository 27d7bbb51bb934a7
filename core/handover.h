#pragma once

#include <QString>

// Values a window sets before it shows another, which reads them.
extern QString calendar_date;  // the date picker's date
extern QString work_date;
extern int reserve_kind;
extern QString reserve_yyyy;
extern QString reserve_mm;
extern QString reserve_dd;
extern QString reserve_time;
// Sets reserve_yyyy, reserve_mm and reserve_dd from a "yyyymmdd" date.
void Reserve_Day_Set(const QString& yyyymmdd);
// The vaccination day and vaccine a certificate prints.
struct VaccCertRec {
    QString cert_date;      // "yyyymmdd"
    QString cert_lot_no;    // batch number
    QString cert_contents;  // vaccine name
};
extern VaccCertRec vacc_certificate;
extern QString remeisai_filter;  // owner filter of the receipt history
