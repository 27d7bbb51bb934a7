#pragma once

#include <QString>

// What the main window decides at load and when it is minimised.

// True when the main window opens the caller-identification port at load:
// caller identification is switched on ("1"), a device is configured and the
// list of present devices (names joined by "|") holds exactly that name.
bool Caller_Port_Wanted(const QString& port_list);

// The caption of the minimised main window: "Zolvaro ", today's date
// ("yyyy/mm/dd") and its weekday mark.
QString Minimized_Caption();
