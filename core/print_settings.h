#pragma once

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
