#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The receipt picture files kept in the folder "Meisai" of the program
// folder, one per issued receipt, named
// "yyyymmdd_hhmmss_yyyymmdd_tel_name_Meisai.emf" (issue date and time,
// receipt date, the owner's telephone number and name).

inline const QString kReceiptFolder = QStringLiteral("Meisai");
inline const QString kReceiptSuffix = QStringLiteral("_Meisai.emf");

// The folder of the receipt files, ending in "/".
QString Receipt_Folder();

// The name of the receipt issued on issue_date ("yyyymmdd") at issue_time
// ("hhmmss") for the receipt date shown ("yyyy.mm.dd") and the owner's
// telephone number and name, each through Safe_File_Name_Part.
QString Receipt_File_Name(const QString& issue_date, const QString& issue_time, const QString& claim_ymd,
                          const QString& tel, const QString& name);

// The issue time itself, or the next second whose file name is free in the
// receipt folder (into the next day after midnight), so that no receipt
// replaces another.
QDateTime Receipt_Issue_Free(const QDateTime& issue, const QString& claim_ymd, const QString& tel,
                             const QString& name);

// The receipt files that remeisai_filter (core/handover.h) lets through,
// newest name first. The filter is "*" (every file) or "*", an owner's name
// and "*" (the files whose name holds that name, mapped as file names map
// it; "*", "?" and "[" match themselves); "**" is every file. Names with
// fewer than five parts before "_Meisai.emf" are left out.
QStringList Receipt_Files(const QString& filter);
