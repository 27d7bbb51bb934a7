/*
 * Checks how reservations, visits, cancels and lot entries change the book in the database. Each
 * test builds keys with Day, calls one or more of the functions and compares the whole table as
 * Book_Rows prints it: category, day, status, time, batch and vaccine.
 */
#include "reservations/reservation_days.h"
#include "tests/reservations/book_rows.h"

#include <gtest/gtest.h>

namespace {

const QString kYear = QStringLiteral("2025");

ReservationKey Day(int category, int month, int day)
{
    return Reservation_Day_Key(kTel, kPet, category, kYear, month, day);
}

// GoogleTest makes a new fixture object for each test, so no test works in the home of another.
class ReservationDays : public testing::Test {
protected:
    void SetUp() override { Open_Current_Db(home_); }
    TempHome home_;
};

}  // namespace

TEST(ReservationDayKey, MonthAndDayInTwoDigits)
{
    const ReservationKey key = Reservation_Day_Key(kTel, kPet, 3, kYear, 3, 5);
    EXPECT_EQ(key.no, QStringLiteral("3"));
    EXPECT_EQ(key.yyyy, kYear);
    // Both parts are padded to two digits, so that 3 and 5 give 0305 and not 35.
    EXPECT_EQ(key.mmdd, QStringLiteral("0305"));
}

TEST_F(ReservationDays, AReservationAddsARowOrChangesTheFirst)
{
    Reservation_Day_Reserve(Day(0, 3, 5), QStringLiteral("09:15"));
    // A row added by the reservation has an empty batch and vaccine, seen as trailing blanks; NULL
    // stands only in rows where the column was left unset.
    EXPECT_EQ(Book_Rows(), QStringList({"0 20250305 予約 09:15  "}));

    // On a visit: status and time change, batch and vaccine stay.
    Add_Book_Row("1", "20250306", kStatusVisited, "10:00", "L-1", "5種");
    Reservation_Day_Reserve(Day(1, 3, 6), QStringLiteral("11:30"));
    EXPECT_EQ(Book_Rows().last(), QStringLiteral("1 20250306 予約 11:30 L-1 5種"));
    EXPECT_EQ(Book_Rows().size(), 2);
}

TEST_F(ReservationDays, AVisitKeepsTheTime)
{
    Add_Book_Row("0", "20250305", kStatusReserved, "09:15");
    Reservation_Day_Visit(Day(0, 3, 5));
    // No row exists for 6 March, so the visit adds one with an empty time.
    Reservation_Day_Visit(Day(0, 3, 6));
    EXPECT_EQ(Book_Rows(), QStringList({"0 20250305 来院済 09:15 NULL NULL", "0 20250306 来院済   "}));
}

TEST_F(ReservationDays, TheFirstRowOfTheKeyIsTheOneChanged)
{
    // Rows A and B share one key and only A may change. C and D differ from it in category or year
    // alone, so a search that ignores either would show up.
    Add_Book_Row("0", "20250305", kStatusVisited, "09:00", "A");
    Add_Book_Row("0", "20250305", kStatusVisited, "08:00", "B");
    Add_Book_Row("1", "20250305", kStatusVisited, "07:00", "C");  // another category
    Add_Book_Row("0", "20240305", kStatusVisited, "06:00", "D");  // another year

    Reservation_Day_Reserve(Day(0, 3, 5), QStringLiteral("10:00"));
    EXPECT_TRUE(Reservation_Lot_Set(Day(0, 3, 5), QStringLiteral("L"), QStringLiteral("V")));
    EXPECT_EQ(Book_Rows().first(), QStringLiteral("0 20250305 予約 10:00 L V"));
    EXPECT_EQ(Book_Rows()[1], QStringLiteral("0 20250305 来院済 08:00 B NULL"));

    // A cancel deletes the first one; the other stays.
    EXPECT_TRUE(Reservation_Day_Cancel(Day(0, 3, 5)));
    EXPECT_EQ(Book_Rows(), QStringList({"0 20250305 来院済 08:00 B NULL", "1 20250305 来院済 07:00 C NULL",
                                        "0 20240305 来院済 06:00 D NULL"}));
}

TEST_F(ReservationDays, NothingToCancelOrEdit)
{
    Add_Book_Row("0", "20250305", kStatusVisited);
    EXPECT_FALSE(Reservation_Day_Cancel(Day(0, 3, 6)));
    // The day matches but the category does not, and an edit adds no row.
    EXPECT_FALSE(Reservation_Lot_Set(Day(2, 3, 5), QStringLiteral("L"), QStringLiteral("V")));
    EXPECT_EQ(Book_Rows(), QStringList({"0 20250305 来院済  NULL NULL"}));
}
