/*
 * Checks the list of bookable times, 13 hours of four quarters each, which makes 52, and the form
 * in which a chosen time is stored.
 */
#include "reservations/reserve_times.h"

#include <gtest/gtest.h>

TEST(ReserveTimes, QuarterHoursFromNineToTwentyOneFortyFive)
{
    const QStringList times = Reserve_Time_List();
    ASSERT_EQ(times.size(), 52);
    EXPECT_EQ(times.first(), QStringLiteral(" 9:00"));
    EXPECT_EQ(times[1], QStringLiteral(" 9:15"));
    EXPECT_EQ(times[4], QStringLiteral(" 10:00"));
    EXPECT_EQ(times.last(), QStringLiteral(" 21:45"));
}

TEST(ReserveTimes, StoredAsHoursAndMinutes)
{
    // The list's leading blank goes and the hour gets two digits; a text that is no time is stored
    // as empty.
    const struct {
        const char* chosen;
        const char* stored;
    } cases[] = {
        {" 9:00", "09:00"}, {" 9:15", "09:15"}, {" 21:45", "21:45"}, {"", ""}, {"朝", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Reserve_Time_Stored(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.stored)) << c.chosen;
}
