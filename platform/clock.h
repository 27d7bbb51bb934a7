#pragma once

#include <QDate>
#include <QDateTime>

// The one source of "today" and "now". Tests fix it with Clock_Set.
QDateTime Clock_Now();
QDate Clock_Today();
void Clock_Set(const QDateTime& fixed);
void Clock_Reset();
