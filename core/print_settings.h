#pragma once

#include <QSizeF>
#include <QString>
#include <array>

struct PrintSettingRec {
    QString file;   // printer-settings file in the program folder
    QString title;  // title of the printout
    QString paper;  // recommended paper
};

inline constexpr int kPrintSettingsSize = 11;
extern std::array<PrintSettingRec, kPrintSettingsSize> print_settings;

// Entries 0 to 6 from their literal texts; 7 to 10 stay empty.
void Print_Settings_Init();

// The paper the entry's printout is laid out for, as its recommended paper
// names it ("Ｂ５横推奨": JIS B5 landscape, 257 × 182 mm; "ハガキ…": a postcard,
// 100 × 148 mm): width × height as printed, empty when it names none.
QSizeF Print_Setting_Paper(const PrintSettingRec& entry);
