#pragma once

#include <QString>

// The serial ports present, by device name ("ttyUSB0"), joined by "|";
// "" when there is none.
QString ComPort_List_Get();
