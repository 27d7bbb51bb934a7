/*
 * Checks when the caller port is to be opened and what the minimised window's caption says, with
 * the settings and the clock set by the tests and reset afterwards.
 */
#include "calendar/main_window_logic.h"
#include "core/settings_store.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

TEST(CallerPort, OpenedOnlyWhenSwitchedOnAndTheDeviceIsPresent)
{
    // The ports come as one text separated by "|", and the name must equal a whole entry. An empty
    // name is refused even when ports are present.
    const struct {
        const char* usb_use;
        const char* com_name;
        const char* ports;
        bool wanted;
    } cases[] = {
        {"1", "ttyUSB0", "ttyS0|ttyUSB0", true},
        {"1", "ttyUSB1", "ttyS0|ttyUSB0", false},  // configured but not present
        {"0", "ttyUSB0", "ttyUSB0", false},        // switched off
        {"1", "ttyUSB", "ttyUSB0", false},         // only part of an entry
        {"1", "", "", false},
        {"1", "", "ttyUSB0", false},
    };
    for (const auto& c : cases) {
        modem_setting.usb_use = QString::fromUtf8(c.usb_use);
        modem_setting.com_name = QString::fromUtf8(c.com_name);
        EXPECT_EQ(Caller_Port_Wanted(QString::fromUtf8(c.ports)), c.wanted)
            << c.com_name << " in " << c.ports;
    }
    modem_setting = {};
}

TEST(CallerPort, TheMinimisedCaptionNamesTodayAndItsWeekday)
{
    // The clock is fixed because the caption takes today's date from it.
    Clock_Set(QDateTime(QDate(2024, 1, 6), QTime(9, 0)));
    EXPECT_EQ(Minimized_Caption(), QStringLiteral("Zolvaro 2024/01/06(土)"));
    Clock_Reset();
}
