/*
 * Returns the system time until a valid fixed time is set; an invalid one restores it.
 */
#include "platform/clock.h"

namespace {
QDateTime fixed_now;
}

QDateTime Clock_Now()
{
    return fixed_now.isValid() ? fixed_now : QDateTime::currentDateTime();
}

QDate Clock_Today()
{
    return Clock_Now().date();
}

void Clock_Set(const QDateTime& fixed)
{
    fixed_now = fixed;
}

void Clock_Reset()
{
    fixed_now = QDateTime();
}
