#pragma once

#include "core/print_settings.h"

class QWidget;

// Modes of Print_Start, handed to the report library's document start.
inline constexpr int kPrintModePrint = 0;
inline constexpr int kPrintModeReceipt = 0x20000;
inline constexpr int kPrintModeSetup = 0x40000;  // the printer dialog only

// Print and receipt modes: asks for the printer set-up when the entry has no
// readable settings file (a cancelled set-up prints nothing), loads it and
// starts the document; the status is above 10 when nothing was started.
// Set-up mode: the printer dialog, titled as a set-up, saved to the entry's
// file when confirmed. A first set-up opens on the entry's paper. Other modes
// do nothing and return 0.
int Print_Start(QWidget* window, const PrintSettingRec& entry, int mode);
