#pragma once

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

// The receipt files that remeisai_filter (core/handover.h) lets through,
// newest name first. The filter is "*" (every file) or "*", an owner's name
// and "*" (the files whose name holds that name, mapped as file names map
// it; "*", "?" and "[" match themselves); "**" is every file. Names with
// fewer than five parts before "_Meisai.emf" are left out.
QStringList Receipt_Files(const QString& filter);
