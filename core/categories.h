#pragma once

#include <QString>
#include <array>

// Names of the reservation categories 0 to 6 and of "all" (7); entries 8 to
// 10 stay empty.
inline constexpr int kScheduleKindNameCount = 11;
extern std::array<QString, kScheduleKindNameCount> schedule_kind_names;

void Schedule_Kind_Names_Init();

// The name of category no (0 to 10); "" for another number.
QString Reserve_Kind_Name(int no);
// With mode "rev": the number, as text, of the first entry named no ("" when
// no entry has that name). Otherwise no is read as a number.
QString Reserve_Kind_Name(const QString& no, const QString& mode = QString());
