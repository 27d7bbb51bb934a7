/*
 * These tests load the photo list of the current pet from picture_table and write edited comments
 * back. Picture_List_Load takes no arguments: it reads the globals owner_record and pet_record and
 * fills the global picture_list, which Picture_Comment_Update later reads. The order is therefore
 * to set the two records, load, edit the entries in memory and then update. Since these globals
 * outlive a single test, the fixture sets the records anew each time.
 */
#include "core/picture_list.h"
#include "core/records.h"
#include "tests/core/record_rows.h"

#include <gtest/gtest.h>

namespace {

// The owner name is fixed and the comment starts empty, so a comment found later must have come
// from an update.
void Add_Photo(const QString& tel, const QString& pet, const QString& day, const QString& time)
{
    Db_Execute(main_db(),
               QStringLiteral(
                   "INSERT INTO picture_table (owner_tel1, owner_name, pet_name, yyyymmdd, hhmmss, comment)"
                   " VALUES (?, '山田', ?, ?, ?, '')"),
               {tel, pet, day, time});
}

// The photo rows as "pet day time comment", in key order.
QStringList Photo_Rows()
{
    // Rows of all owners and pets are included, so a comment written to the wrong pet would show.
    // An empty comment leaves a trailing space, which the expected strings must have too.
    QStringList rows;
    Recordset rs(main_db(), QStringLiteral("SELECT pet_name, yyyymmdd, hhmmss, comment FROM picture_table"
                                           " ORDER BY yyyymmdd, hhmmss"));
    for (; !rs.eof(); rs.move_next())
        rows << QStringList({rs.text(0), rs.text(1), rs.text(2), rs.text(3)}).join(QLatin1Char(' '));
    return rows;
}

class PictureList : public ::testing::Test {
protected:
    void SetUp() override
    {
        Open_Current_Db(home);
        // Clearing first removes what an earlier test left in the globals. A found value of -1
        // marks a record as loaded; with 0 the list stays empty.
        Owner_Record_Clear(owner_record);
        owner_record.found = -1;
        owner_record.owner_tel1 = QStringLiteral("03-1111");
        Pet_Record_Clear(pet_record);
        pet_record.found = -1;
        pet_record.pet_name = QStringLiteral("ポチ");
    }

    TempHome home;
};

}  // namespace

TEST_F(PictureList, TheHundredOldestPhotosOfThePetAreListed)
{
    {
        // The loop adds 101 photos, one more than the list takes. i = 0 is 20241001 120000, i = 99
        // is 20241010 120009, and i = 100 falls on 20241011 as the newest.
        Transaction transaction(main_db());
        // Added newest first: the list is ordered by date and time, not by row.
        for (int i = 100; i >= 0; --i)
            Add_Photo(QStringLiteral("03-1111"), QStringLiteral("ポチ"),
                      QStringLiteral("2024%1").arg(i / 10 + 1001),
                      QStringLiteral("1200%1").arg(i % 10, 2, 10, QLatin1Char('0')));
        // These two photos are older than the rest and share only the owner or only the pet name.
        // If the load compared just one of the two, one of them would take entry 0.
        Add_Photo(QStringLiteral("03-1111"), QStringLiteral("タマ"), QStringLiteral("20000101"),
                  QStringLiteral("000000"));
        Add_Photo(QStringLiteral("03-2222"), QStringLiteral("ポチ"), QStringLiteral("20000101"),
                  QStringLiteral("000000"));
        transaction.commit();
    }
    Picture_List_Load();
    EXPECT_EQ(picture_list[0].yyyymmdd + picture_list[0].hhmmss, QStringLiteral("20241001120000"));
    // Entry 99 is i = 99, so it is the newest photo that was left out, not an older one.
    EXPECT_EQ(picture_list[99].yyyymmdd + picture_list[99].hhmmss, QStringLiteral("20241010120009"));
    EXPECT_EQ(picture_list[42].pet_name, QStringLiteral("ポチ"));
    EXPECT_EQ(picture_list[42].owner_name, QStringLiteral("山田"));
    // The array has an entry beyond the maximum, and it stays empty even when the list is full.
    EXPECT_EQ(picture_list[kPictureListMax].owner_tel1, QString());
}

TEST_F(PictureList, APetWithoutPhotosListsNothingAndWritesNothing)
{
    Add_Photo(QStringLiteral("03-1111"), QStringLiteral("タマ"), QStringLiteral("20240101"),
              QStringLiteral("000000"));
    // This stands for an entry left from an earlier pet; a load that finds nothing must still wipe
    // it.
    picture_list[3].owner_tel1 = QStringLiteral("前の");
    Picture_List_Load();
    for (const PictureRec& entry : picture_list)
        EXPECT_EQ(entry.owner_tel1 + entry.pet_name + entry.yyyymmdd + entry.comment, QString());
    // With an empty list the update has no rows to write, so the home must compare equal before
    // and after.
    const auto before = home.Snapshot();
    Picture_Comment_Update();
    EXPECT_EQ(home.Snapshot(), before);
}

TEST_F(PictureList, APetNotLoadedListsNothing)
{
    // A new pet of the owner: the record is empty but keeps the last pet's name.
    Add_Photo(QStringLiteral("03-1111"), QStringLiteral("ポチ"), QStringLiteral("20240101"),
              QStringLiteral("000000"));
    // The photo matches both names, so only the found flags can keep it out. Each flag is set back
    // to -1 before the next turn, so each is tested alone.
    for (int* found : {&pet_record.found, &owner_record.found}) {
        *found = 0;
        Picture_List_Load();
        EXPECT_EQ(picture_list[0].owner_tel1, QString());
        *found = -1;
    }
}

TEST_F(PictureList, CommentsGoBackToTheirOwnRows)
{
    // The seven photos share one date and differ only in the last digit of the time, from 100000
    // to 100006. A comment can reach its own row only if the time is part of the match.
    for (int i = 0; i < 7; ++i)
        Add_Photo(QStringLiteral("03-1111"), QStringLiteral("ポチ"), QStringLiteral("20240101"),
                  QStringLiteral("10000%1").arg(i));
    Add_Photo(QStringLiteral("03-1111"), QStringLiteral("タマ"), QStringLiteral("20240102"),
              QStringLiteral("100000"));
    Picture_List_Load();
    picture_list[5].comment = QStringLiteral("よく寝ている");
    picture_list[6].comment = QStringLiteral("消えた写真");
    // Deleted on another PC meanwhile: its comment is dropped.
    Db_Execute(main_db(), QStringLiteral("DELETE FROM picture_table WHERE hhmmss = '100006'"));
    Picture_Comment_Update();

    // Six rows of ポチ remain and only 100005 has text. The deleted 100006 must not come back, and
    // the row of タマ keeps its empty comment.
    QStringList expected;
    for (int i = 0; i < 6; ++i)
        expected << QStringLiteral("ポチ 20240101 10000%1 %2")
                        .arg(i)
                        .arg(i == 5 ? QStringLiteral("よく寝ている") : "");
    expected << QStringLiteral("タマ 20240102 100000 ");
    EXPECT_EQ(Photo_Rows(), expected);
}
