#pragma once

#include "core/records.h"

#include <QString>
#include <array>

// Names of the reservation categories 0 to 6 and of "all" (7).
extern std::array<QString, kScheduleKindCount> schedule_kind_names;

void Schedule_Kind_Names_Init();
