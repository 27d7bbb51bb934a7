/*
 * Checks the list of a pet's reservations and the vaccination certificate made from it. Rows
 * written to a temporary database are read with Book_List_Read and compared as joined column
 * texts, which covers order, weekday, category name and state together. The certificate tests need
 * no database: they build entries in memory and check when a certificate is offered and what is
 * copied into its record.
 */
#include "reservations/book_list.h"
#include "core/categories.h"
#include "reservations/book_calendar.h"
#include "tests/reservations/book_rows.h"

#include <gtest/gtest.h>

namespace {

// The list as shown: the five columns of each entry joined by "|".
QStringList Shown(const std::vector<BookEntry>& entries)
{
    QStringList rows;
    for (const BookEntry& e : entries) {
        rows.append(
            QStringList{Book_Entry_Date(e), Book_Entry_Kind(e), Book_Entry_State(e), e.lot_no, e.notices}
                .join(QLatin1Char('|')));
    }
    return rows;
}

BookEntry Entry(const QString& no, const QString& yyyymmdd, const QString& status, const QString& lot = {},
                const QString& notices = {})
{
    // Splits the date as the table does: 20250310 becomes year 2025 and month and day 0310.
    return {no, yyyymmdd.left(4), yyyymmdd.mid(4), status, QStringLiteral("10:00"), lot, notices};
}

}  // namespace

TEST(BookList, EveryCategoryAndYearByDateAndTime)
{
    TempHome home;
    Open_Current_Db(home);
    // The list shows category names, so they are set up before it is read.
    Schedule_Kind_Names_Init();
    Add_Book_Row("1", "20250310", kStatusReserved, "14:00", "L-2", "5種");
    Add_Book_Row("0", "20250310", kStatusVisited, "09:30");
    Add_Book_Row("5", "20240229", kStatusVisited, "", "", "");
    Add_Book_Row("6", "20250230", kStatusReserved, "10:00");  // a day that does not exist
    Add_Book_Row("0", "20250101", kStatusVisited, "", {}, {}, QStringLiteral("タマ"));
    Add_Book_Row("0", "20230704", kStatusVisited);  // batch and vaccine missing (NULL)

    // The two rows of 2025-03-10 were added as 14:00 then 09:30 and come back in time order. A
    // missing day keeps its place by date and shows a dash as weekday. An entry without a time
    // keeps the blank after its state.
    EXPECT_EQ(
        Shown(Book_List_Read(kTel, kPet)),
        QStringList({"2023.07.04(火)|狂犬病ワクチン|来院済 ||", "2024.02.29(木)|診断|来院済 ||",
                     "2025.02.30(－)|トリミング|予約 10:00||", "2025.03.10(月)|狂犬病ワクチン|来院済 09:30||",
                     "2025.03.10(月)|混合ワクチン|予約 14:00|L-2|5種"}));
    EXPECT_TRUE(Book_List_Read(kTel, QStringLiteral("ミケ")).empty());
}

TEST(BookList, CertificateItems)
{
    const struct {
        // Both conditions must hold: the category is 0 or 1, and the cell shows 済. Category 2
        // fails even when visited.
        int category;
        const char* cell;
        bool enabled;
    } calendar[] = {
        {0, "済", true}, {1, "済", true},  {0, "予", false},
        {1, "", false},  {2, "済", false}, {6, "済", false},
    };
    for (const auto& c : calendar) {
        EXPECT_EQ(Book_Calendar_Certificate_Enabled(c.category, QString::fromUtf8(c.cell)), c.enabled)
            << c.category << c.cell;
    }
    EXPECT_TRUE(Book_Entry_Certificate_Enabled(Entry("0", "20250310", kStatusVisited)));
    EXPECT_FALSE(Book_Entry_Certificate_Enabled(Entry("0", "20250310", kStatusReserved)));
    // Runs one step past both ends of the categories used here, including the -1 that stands for
    // no category.
    for (int category = -1; category <= 7; ++category)
        EXPECT_EQ(Book_Certificate_Category(category), category == 0 || category == 1) << category;
    EXPECT_EQ(Book_Entry_Category(Entry("5", "20250310", kStatusVisited)), 5);
    // A number outside the categories and an empty one both give -1, which
    // Book_Certificate_Category refuses.
    EXPECT_EQ(Book_Entry_Category(Entry("9", "20250310", kStatusVisited)), -1);
    EXPECT_EQ(Book_Entry_Category(Entry("", "20250310", kStatusVisited)), -1);
}

TEST(BookList, TheDayCertificateTakesTheCategorysFirstEntryOfTheDay)
{
    // The first entry has the right day but the wrong category, and the last has the right
    // category and day but another year, so both must be passed over.
    const std::vector<BookEntry> entries = {
        Entry("1", "20250510", kStatusVisited, "M-1", "混合"),
        Entry("0", "20250510", kStatusVisited, "R-1", "狂犬病"),
        Entry("0", "20250510", kStatusVisited, "R-2", "二本目"),
        Entry("0", "20240510", kStatusVisited, "R-0", "去年"),
    };
    VaccCertRec cert;
    Book_Day_Certificate(entries, 0, QStringLiteral("2025"), 5, 10, cert);
    EXPECT_EQ(cert.cert_date, QStringLiteral("20250510"));
    EXPECT_EQ(cert.cert_lot_no, QStringLiteral("R-1"));
    EXPECT_EQ(cert.cert_contents, QStringLiteral("狂犬病"));

    // A day without an entry of the category keeps batch and vaccine.
    Book_Day_Certificate(entries, 1, QStringLiteral("2025"), 6, 1, cert);
    // The date is still set, with month and day padded to two digits: 6 and 1 give 0601.
    EXPECT_EQ(cert.cert_date, QStringLiteral("20250601"));
    EXPECT_EQ(cert.cert_lot_no, QStringLiteral("R-1"));

    // Takes date, batch and vaccine from the entry itself, replacing what the earlier calls left
    // in the record.
    Book_Entry_Certificate(entries[0], cert);
    EXPECT_EQ(cert.cert_date, QStringLiteral("20250510"));
    EXPECT_EQ(cert.cert_lot_no, QStringLiteral("M-1"));
    EXPECT_EQ(cert.cert_contents, QStringLiteral("混合"));
}
