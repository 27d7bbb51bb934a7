/*
 * Checks the reservation search against a small database built afresh for each test. SetUp opens
 * the database in a temporary home and inserts two owners, three pets and eight reservations; the
 * tests then fill a ReserveListFilter and compare the rows that come back, mostly as short
 * "date-time pet" texts. Two of the eight reservations never belong in a result, the day memo and
 * the one whose pet does not exist, so an unrestricted search gives six. A change to the rows in
 * SetUp alters the expected lists of every test here.
 */
#include "search_mail/reserve_list.h"
#include "core/categories.h"
#include "tests/core/record_rows.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

// Two owners: 03-1111 (direct mail on) with the dog ポチ and the cat タマ,
// 03-2222 (off) with the dog-breed レオ; reservations over 2023 and 2024.
class ReserveList : public ::testing::Test {
protected:
    void SetUp() override
    {
        Open_Current_Db(home);
        Schedule_Kind_Names_Init();
        Owner(QStringLiteral("03-1111"), QStringLiteral("1"));
        Owner(QStringLiteral("03-2222"), QStringLiteral("0"));
        Pet(QStringLiteral("03-1111"), QStringLiteral("ポチ"), QStringLiteral("犬"));
        Pet(QStringLiteral("03-1111"), QStringLiteral("タマ"), QStringLiteral("猫"));
        Pet(QStringLiteral("03-2222"), QStringLiteral("レオ"), QStringLiteral("犬（柴）"));
        // The reservations are inserted out of date order, so the sorted lists expected below
        // can't come from insertion order.
        Reserve(QStringLiteral("03-1111"), QStringLiteral("ポチ"), "0", "20240315", "予約", "10:30");
        Reserve(QStringLiteral("03-1111"), QStringLiteral("タマ"), "1", "20240315", "来院済", QString());
        Reserve(QStringLiteral("03-2222"), QStringLiteral("レオ"), "1", "20240102", "予約", "09:00");
        Reserve(QStringLiteral("03-2222"), QStringLiteral("レオ"), "12", "20241201", "予約", "09:00");
        Reserve(QStringLiteral("03-1111"), QStringLiteral("ポチ"), "0", "20231215", "来院済", "11:00");
        Reserve(QStringLiteral("03-1111"), QStringLiteral("ポチ"), "0", "20230310", "予約", "11:00");
        Reserve(QStringLiteral("ALL"), QStringLiteral("ALL"), "9", "20240315", "", QString());  // a day memo
        Reserve(QStringLiteral("03-1111"), QStringLiteral("ハチ"), "0", "20240401", "予約",
                "10:00");  // no such pet
    }

    // The dm text decides the direct mail column of the result: "1" gives "印刷" and "0" an empty
    // text.
    static void Owner(const QString& tel, const QString& dm)
    {
        Db_Execute(main_db(),
                   QStringLiteral("INSERT INTO owner_table (owner_tel1, owner_name, owner_post, owner_addr1,"
                                  " owner_addr2, owner_dm) VALUES (?, '飼主', '1050011', '港区', '芝1', ?)"),
                   {tel, dm});
    }

    static void Pet(const QString& tel, const QString& name, const QString& kind)
    {
        Db_Execute(main_db(),
                   QStringLiteral(
                       "INSERT INTO pet_table (pet_owner_tel1, pet_name, pet_animal_kind) VALUES (?, ?, ?)"),
                   {tel, name, kind});
    }

    static void Reserve(const QString& tel, const QString& pet, const char* no, const char* yyyymmdd,
                        const char* status, const QString& time)
    {
        // The table keeps year and day apart: "20240315" is stored as "2024" and "0315".
        const QString day = QString::fromLatin1(yyyymmdd);
        Db_Execute(
            main_db(),
            QStringLiteral("INSERT INTO reservation_table (reservation_owner_tel1, reservation_pet_name,"
                           " reservation_no, reservation_yyyy, reservation_mmdd, reservation_status,"
                           " reservation_time) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {tel, pet, QString::fromLatin1(no), day.left(4), day.mid(4), QString::fromUtf8(status),
             time.isNull() ? QVariant() : QVariant(time)});
    }

    TempHome home;
};

// Each row as "date-time pet".
QStringList Rows(const ReserveListFilter& filter)
{
    QStringList texts;
    for (const ReserveListRow& row : Reserve_List_Search(filter))
        texts.append(row.date_time + QLatin1Char(' ') + row.pet_name);
    return texts;
}

ReserveListFilter Year(const QString& year)
{
    // The fields left alone do not restrict the search, so this filter narrows by year and nothing
    // else.
    ReserveListFilter filter;
    filter.year = year;
    return filter;
}

}  // namespace

TEST_F(ReserveList, AYearListsItsReservationsByDateAndTimeWithoutMemosOrMissingPets)
{
    // On 2024.03.15 the reservation without a time sorts before the one at 10:30.
    EXPECT_EQ(Rows(Year(QStringLiteral("2024"))),
              (QStringList{"2024.01.02-09:00 レオ", "2024.03.15- タマ", "2024.03.15-10:30 ポチ",
                           "2024.12.01-09:00 レオ"}));
    EXPECT_EQ(Rows(ReserveListFilter()).size(), 6);  // every year and month

    const std::vector<ReserveListRow> rows = Reserve_List_Search(Year(QStringLiteral("2024")));
    // Stops the test when rows are missing, since rows[0], rows[1] and rows[3] are read below.
    ASSERT_EQ(rows.size(), 4u);
    const ReserveListRow& first = rows[0];
    EXPECT_EQ(first.kind_name, QStringLiteral("混合ワクチン"));
    EXPECT_EQ(first.status, QStringLiteral("予約"));
    EXPECT_EQ(first.owner_tel1, QStringLiteral("03-2222"));
    EXPECT_EQ(first.owner_post, QStringLiteral("1050011"));
    EXPECT_EQ(first.owner_addr2, QStringLiteral("芝1"));
    EXPECT_EQ(first.pet_animal_kind, QStringLiteral("犬（柴）"));
    // This row belongs to 03-2222, whose direct mail is off; the next one belongs to 03-1111,
    // where it is on.
    EXPECT_EQ(first.dm, QString());
    EXPECT_EQ(rows[1].dm, QStringLiteral("印刷"));
    EXPECT_EQ(rows[3].kind_name, QString());  // a code without a name
}

TEST_F(ReserveList, StatusContentAnimalKindAndDirectMailNarrowIt)
{
    ReserveListFilter filter = Year(QStringLiteral("2024"));
    // The code must match as a whole: 1 finds two reservations of 2024 but not the one with code
    // 12.
    filter.category = 1;
    EXPECT_EQ(Rows(filter), (QStringList{"2024.01.02-09:00 レオ", "2024.03.15- タマ"}));
    // Added to the category still set above, so both conditions apply and one of the two rows
    // remains.
    filter.status = QStringLiteral("来院済");
    EXPECT_EQ(Rows(filter), QStringList{"2024.03.15- タマ"});

    filter = ReserveListFilter();
    // Without a wildcard the kind must be equal, which leaves out "犬（柴）".
    filter.animal_kind = QStringLiteral("犬");
    EXPECT_EQ(Rows(filter),
              (QStringList{"2023.03.10-11:00 ポチ", "2023.12.15-11:00 ポチ", "2024.03.15-10:30 ポチ"}));
    // The star matches what follows "犬", so the two reservations of レオ join the three of ポチ.
    filter.animal_kind = QStringLiteral("犬*");
    EXPECT_EQ(Rows(filter).size(), 5);

    // Starts from a new filter, because the animal kind set above would otherwise still apply.
    filter = Year(QStringLiteral("2024"));
    filter.dm_choice = QStringLiteral("対象");
    EXPECT_EQ(Rows(filter), (QStringList{"2024.03.15- タマ", "2024.03.15-10:30 ポチ"}));
    filter.dm_choice = QStringLiteral("対象外");
    EXPECT_EQ(Rows(filter), (QStringList{"2024.01.02-09:00 レオ", "2024.12.01-09:00 レオ"}));
}

TEST_F(ReserveList, UpToAndFromCompareYearAndMonthAsOneDate)
{
    // With both year and month given, they are compared as one date: up to 2024/01 includes
    // 2023.12.15 although 12 is greater than 01. A "*" for the month takes in the whole year, so
    // up to 2024 reaches 2024.12.01. A "*" for the year compares the month alone: up to 03 keeps
    // 2023.03.10 and the days of January and March 2024 but drops both Decembers.
    const struct {
        const char* year;
        const char* month;
        ReserveCompare compare;
        QStringList days;
    } cases[] = {
        {"2024", "03", ReserveCompare::Equal, {"2024.03.15", "2024.03.15"}},
        {"*", "03", ReserveCompare::Equal, {"2023.03.10", "2024.03.15", "2024.03.15"}},
        {"2024", "01", ReserveCompare::UpTo, {"2023.03.10", "2023.12.15", "2024.01.02"}},
        {"2024",
         "*",
         ReserveCompare::UpTo,
         {"2023.03.10", "2023.12.15", "2024.01.02", "2024.03.15", "2024.03.15", "2024.12.01"}},
        {"*", "03", ReserveCompare::UpTo, {"2023.03.10", "2024.01.02", "2024.03.15", "2024.03.15"}},
        {"2023",
         "12",
         ReserveCompare::From,
         {"2023.12.15", "2024.01.02", "2024.03.15", "2024.03.15", "2024.12.01"}},
        {"2024", "*", ReserveCompare::From, {"2024.01.02", "2024.03.15", "2024.03.15", "2024.12.01"}},
        {"*", "12", ReserveCompare::From, {"2023.12.15", "2024.12.01"}},
        {"*",
         "*",
         ReserveCompare::From,
         {"2023.03.10", "2023.12.15", "2024.01.02", "2024.03.15", "2024.03.15", "2024.12.01"}},
    };
    for (const auto& c : cases) {
        ReserveListFilter filter;
        filter.year = QString::fromLatin1(c.year);
        filter.month = QString::fromLatin1(c.month);
        filter.compare = c.compare;
        QStringList days;
        for (const ReserveListRow& row : Reserve_List_Search(filter))
            days.append(row.date_time.left(10));
        // The failure text names year, month and comparison, since several cases share the same
        // dates.
        EXPECT_EQ(days, c.days) << c.year << "/" << c.month << " " << static_cast<int>(c.compare);
    }
}
