/*
 * Answers two questions for the main window from the current settings and today's date, keeping
 * nothing between calls.
 */
#include "calendar/main_window_logic.h"

#include "core/date_helpers.h"
#include "core/settings_store.h"

#include <QStringList>

bool Caller_Port_Wanted(const QString& port_list)
{
    // Whole names are compared, so COM1 does not match COM10.
    const bool present =
        !port_list.isEmpty() && port_list.split(QLatin1Char('|')).contains(modem_setting.com_name);
    return modem_setting.usb_use == QLatin1String("1") && present && !modem_setting.com_name.isEmpty();
}

QString Minimized_Caption()
{
    const QString today = Today_Get(QStringLiteral("yyyy/mm/dd"));
    return QStringLiteral("Zolvaro ") + today + Weekday_Mark_Get(today);
}
