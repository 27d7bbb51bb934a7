#pragma once

#include <QString>
#include <functional>

// The serial ports present, by device name ("ttyUSB0"), joined by "|";
// "" when there is none.
QString ComPort_List_Get();

// Tests replace the list, as the system lists no pseudo-terminal; returns
// the lister it replaces. An empty lister gives the system's list again.
using ComPortLister = std::function<QString()>;
ComPortLister ComPort_Lister_Set(ComPortLister lister);
