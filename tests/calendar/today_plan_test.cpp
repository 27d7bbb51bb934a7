/*
 * Lists the reservations of one day in time order and checks the shown texts and the keys each row
 * carries. The fixture opens the database first and then adds a booked day, which supplies the
 * rows expected for 5 March 2024; the tests add further reservations around it. Dates are asked
 * for with slashes but stored and returned without them.
 */
#include "calendar/today_plan.h"
#include "core/categories.h"
#include "tests/calendar/calendar_rows.h"

#include <gtest/gtest.h>

namespace {

const QString kYamada = QStringLiteral("03-1111");

class TodayPlanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Open_Current_Db(home);
        Schedule_Kind_Names_Init();
        Add_Booked_Day();
    }
    TempHome home;
};

QStringList Summaries(const QList<TodayPlanRow>& rows)
{
    QStringList texts;
    // The blanks are added even when a field is empty, so a row without time and status begins
    // with two of them.
    for (const TodayPlanRow& row : rows)
        texts << row.time + QLatin1Char(' ') + row.status + QLatin1Char(' ') + row.summary;
    return texts;
}

}  // namespace

TEST_F(TodayPlanTest, TheDaysRowsByTimeWithTheirKeys)
{
    // Another day, and the same day of another year.
    Add_Timed_Reservation(kYamada, QStringLiteral("ポチ"), QStringLiteral("2"), QStringLiteral("20240306"),
                          QStringLiteral("予約"), QStringLiteral("08:00"));
    Add_Timed_Reservation(kYamada, QStringLiteral("ポチ"), QStringLiteral("2"), QStringLiteral("20230305"),
                          QStringLiteral("予約"), QStringLiteral("08:00"));

    // The deleted pet's reservation and the day memo are not listed.
    const QList<TodayPlanRow> rows = Today_Plan_Rows(QStringLiteral("2024/03/05"));
    // Both reservations added above are for 08:00 and would come first if the day or the year were
    // not compared.
    EXPECT_EQ(Summaries(rows), (QStringList{"09:00 予約 山田太郎,ポチ,狂犬病ワクチン",
                                            "09:30 予約 山田太郎,タマ,混合ワクチン"}));
    ASSERT_EQ(rows.size(), 2);
    // Telephone number, pet name, kind and date let a caller find the reservation again from its
    // row.
    EXPECT_EQ(rows[0].owner_tel, kYamada);
    EXPECT_EQ(rows[0].pet_name, QStringLiteral("ポチ"));
    EXPECT_EQ(rows[1].kind, QStringLiteral("1"));
    EXPECT_EQ(rows[1].date, QStringLiteral("20240305"));
}

TEST_F(TodayPlanTest, NullFieldsAndUnknownCategoriesShowEmpty)
{
    const QString day = QStringLiteral("20240307");
    Add_Timed_Reservation(kYamada, QStringLiteral("ポチ"), QStringLiteral("12"), day, QStringLiteral("予約"),
                          QStringLiteral("10:00"));
    // Time, status and kind are null here; the row is still listed, and its empty time sorts
    // before 10:00 although it was added second.
    Add_Timed_Reservation(kYamada, QStringLiteral("ポチ"), QVariant(), day, QVariant(), QVariant());
    Add_Timed_Reservation(kYamada, QStringLiteral("ポチ"), QStringLiteral("x"), day, QStringLiteral("予約"),
                          QStringLiteral("11:00"));
    EXPECT_EQ(Summaries(Today_Plan_Rows(QStringLiteral("2024/03/07"))),
              (QStringList{"  山田太郎,ポチ,", "10:00 予約 山田太郎,ポチ,", "11:00 予約 山田太郎,ポチ,"}));
}
