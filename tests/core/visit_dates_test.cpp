/*
 * Checks how a pet's reservation rows become its last visit and next reservation for each
 * category, and how category numbers and names are looked up both ways. Pet_Schedule_Read puts its
 * result into the global pet_record, and what it finds depends on the clock. The name lookup needs
 * Schedule_Kind_Names_Init first.
 */
#include "core/visit_dates.h"
#include "core/categories.h"
#include "core/records.h"
#include "platform/clock.h"
#include "tests/core/record_rows.h"

#include <gtest/gtest.h>

TEST(VisitDates, LastVisitAndNextReservationAroundToday)
{
    TempHome home;
    Open_Current_Db(home);
    // Fixes today, since the expected days depend on which rows lie before or after it.
    Clock_Set(QDateTime(QDate(2024, 6, 15), QTime(9, 0)));
    const QString tel = QStringLiteral("03-1111");
    const QString pet = QStringLiteral("ポチ");
    const QString visited = QStringLiteral("来院済");
    const QString reserved = QStringLiteral("予約");
    const struct {
        const char* category;
        const char* date;
        // A reference, so the two status texts above must outlive the table.
        const QString& status;
    } rows[] = {
        // 0: a visit and a reservation dated today.
        {"0", "20240615", visited},
        {"0", "20240615", reserved},
        {"0", "20240614", visited},
        {"0", "20240616", reserved},
        // 1: a reservation still open in the past, a visit already dated in the future.
        {"1", "20240601", reserved},
        {"1", "20240620", visited},
        // 2: visits of two earlier years; reservations of this year and the next.
        {"2", "20220310", visited},
        {"2", "20231201", visited},
        {"2", "20250101", reserved},
        {"2", "20241120", reserved},
        {"2", "20240701", reserved},
    };
    // The last visit is the latest one up to today, the next reservation the earliest one from
    // today on. Category 2 therefore gives 2023.12.01 and 2024.07.01, although the July row is
    // added last. Today counts for both, and category 1 gives neither.
    for (const auto& r : rows)
        Add_Reservation(tel, pet, QString::fromUtf8(r.category), QString::fromUtf8(r.date), r.status);
    // Rows of other pets and owners, and a day memo, count for nothing.
    Add_Reservation(tel, QStringLiteral("タマ"), QStringLiteral("3"), QStringLiteral("20240610"), visited);
    // The same digits without the hyphen are another owner here: the number is compared as text.
    Add_Reservation(QStringLiteral("031111"), pet, QStringLiteral("3"), QStringLiteral("20240610"), visited);
    Add_Reservation(QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("9"),
                    QStringLiteral("20240610"), QString());

    // Emptied first, so that days left from earlier work cannot pass for a result.
    Pet_Record_Clear(pet_record);
    Pet_Schedule_Read(tel, pet);

    // The index is the category; days are shown as yyyy.mm.dd, and a category without one stays
    // empty.
    const std::array<QString, kScheduleKindCount> come = {"2024.06.15", "", "2023.12.01", "", "", "", "", ""};
    const std::array<QString, kScheduleKindCount> next = {"2024.06.15", "", "2024.07.01", "", "", "", "", ""};
    EXPECT_EQ(pet_record.come_day, come);
    EXPECT_EQ(pet_record.next_day, next);
}

TEST(VisitDates, CategoryNamesBothWays)
{
    Schedule_Kind_Names_Init();
    EXPECT_EQ(Reserve_Kind_Name(4), QStringLiteral("ノミ予防"));
    EXPECT_EQ(Reserve_Kind_Name(7), QStringLiteral("全ての日程"));
    EXPECT_EQ(Reserve_Kind_Name(QStringLiteral("0")), QStringLiteral("狂犬病ワクチン"));
    EXPECT_EQ(Reserve_Kind_Name(10), QString());
    EXPECT_EQ(Reserve_Kind_Name(QStringLiteral("診断"), QStringLiteral("rev")), QStringLiteral("5"));
    EXPECT_EQ(Reserve_Kind_Name(QStringLiteral("トリミング"), QStringLiteral("rev")), QStringLiteral("6"));
    // 10 reads as empty too, so the reverse lookup gives the lower number.
    EXPECT_EQ(Reserve_Kind_Name(QString(), QStringLiteral("rev")), QStringLiteral("8"));
    // Outside the table: an empty text.
    EXPECT_EQ(Reserve_Kind_Name(11), QString());
    EXPECT_EQ(Reserve_Kind_Name(-1), QString());
    // Part of a name is not enough: 予防 is only the end of ノミ予防.
    EXPECT_EQ(Reserve_Kind_Name(QStringLiteral("予防"), QStringLiteral("rev")), QString());
}
