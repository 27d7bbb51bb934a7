/*
 * Exercises the owner card's database writes and deletes against an SQLite database under a
 * temporary home that belongs to the fixture. Rows are planted either through the writers under
 * test or directly through the Add_ helpers, and the results are read back with Row_Count and
 * Field, not through the code being tested. The tests cover which row an edit reaches, which pet
 * columns ignore the caller's values, and how far an owner delete spreads. The last one makes a
 * delete fail half way to show that it takes all of its rows or none.
 */
#include "owners/owner_card_store.h"
#include "core/message_table.h"
#include "tests/core/record_rows.h"

#include <gtest/gtest.h>

namespace {

const QString kTel = QStringLiteral("03-1234-5678");

class OwnerCardStore : public ::testing::Test {
protected:
    // Googletest builds a new fixture object for each test, so home is already constructed here
    // and no rows carry over from one test to the next.
    void SetUp() override
    {
        Open_Current_Db(home);
        Message_Table_Init();
    }

    // Table, column and condition are pasted into the SQL, so they must be literals from the
    // tests; just the values in params are bound. Of several matching rows the one with the lowest
    // rowid is returned, which lets a test tell the first of two equal numbers from the second.
    // "(no row)" keeps a missing row apart from a stored empty text.
    static QString Field(const QString& table, const QString& column, const QString& where,
                         const QVariantList& params)
    {
        const Recordset rs(main_db(),
                           QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
                               QStringLiteral(" WHERE ") + where + QStringLiteral(" ORDER BY rowid"),
                           params);
        return rs.eof() ? QStringLiteral("(no row)") : rs.text(0);
    }

    TempHome home;
};

// Sets number, name and the mail flag; the remaining text fields stay empty, and the first test
// uses that to check how empty boxes are stored.
OwnerRec Owner(const QString& tel, const QString& name)
{
    OwnerRec owner;
    owner.owner_tel1 = tel;
    owner.owner_name = name;
    owner.owner_dm = QStringLiteral("0");
    return owner;
}

}  // namespace

TEST_F(OwnerCardStore, OwnerRowIsAddedThenTheFirstOfItsNumberEdited)
{
    Owner_Row_Write(Owner(kTel, QStringLiteral("山田")));
    EXPECT_EQ(Row_Count(QStringLiteral("owner_table")), 1);
    EXPECT_EQ(Field(QStringLiteral("owner_table"), QStringLiteral("owner_dm"),
                    QStringLiteral("owner_tel1 = ?"), {kTel}),
              QStringLiteral("0"));
    // The stored text of an empty box is "", not NULL.
    EXPECT_EQ(Row_Count(QStringLiteral("owner_table"), QStringLiteral("owner_addr2 = ''")), 1);

    // Plants a second row with the same number without going through Owner_Row_Write. The next
    // write must then change the older row and leave this one alone, so the count stays at 2.
    Add_Owner(kTel, QStringLiteral("二人目"));
    Owner_Row_Write(Owner(kTel, QStringLiteral("山田花子")));
    EXPECT_EQ(Row_Count(QStringLiteral("owner_table")), 2);
    EXPECT_EQ(Row_Count(QStringLiteral("owner_table"), QStringLiteral("owner_name = '山田花子'")), 1);
    EXPECT_EQ(Row_Count(QStringLiteral("owner_table"), QStringLiteral("owner_name = '二人目'")), 1);
    EXPECT_EQ(Field(QStringLiteral("owner_table"), QStringLiteral("owner_name"),
                    QStringLiteral("owner_tel1 = ?"), {kTel}),
              QStringLiteral("山田花子"));
}

TEST_F(OwnerCardStore, PetRowKeepsItsFixedFieldsAndAnUnchosenRabiesOption)
{
    PetRec pet;
    pet.pet_name = QStringLiteral("ポチ");
    // The number "7" and the image file "x.jpg" are there to be ignored: the row must hold "0" and
    // an empty text whatever the record carries.
    pet.pet_no = QStringLiteral("7");
    pet.pet_image_file = QStringLiteral("x.jpg");
    pet.pet_rabies = QStringLiteral("continu");
    pet.pet_birthday = QStringLiteral("20240229");
    Pet_Row_Write(kTel, pet);

    const QString where = QStringLiteral("pet_owner_tel1 = ? AND pet_name = ?");
    const QVariantList key{kTel, QStringLiteral("ポチ")};
    EXPECT_EQ(Field(QStringLiteral("pet_table"), QStringLiteral("pet_no"), where, key), QStringLiteral("0"));
    EXPECT_EQ(Field(QStringLiteral("pet_table"), QStringLiteral("pet_image_file"), where, key), QString());
    EXPECT_EQ(Field(QStringLiteral("pet_table"), QStringLiteral("pet_birthday"), where, key),
              QStringLiteral("20240229"));

    // An empty rabies field means that no option is chosen. The second write must store the new
    // weight yet leave "continu" in place, so this column is not simply overwritten with what the
    // record holds.
    pet.pet_rabies.clear();
    pet.pet_weight = QStringLiteral("5");
    Pet_Row_Write(kTel, pet);
    EXPECT_EQ(Row_Count(QStringLiteral("pet_table")), 1);
    EXPECT_EQ(Field(QStringLiteral("pet_table"), QStringLiteral("pet_rabies"), where, key),
              QStringLiteral("continu"));
    EXPECT_EQ(Field(QStringLiteral("pet_table"), QStringLiteral("pet_weight"), where, key),
              QStringLiteral("5"));

    // Another owner's pet of the same name is another row.
    Pet_Row_Write(QStringLiteral("06-0000"), pet);
    EXPECT_EQ(Row_Count(QStringLiteral("pet_table")), 2);
}

TEST_F(OwnerCardStore, OwnerDeleteTakesPetsAndReservationsTogether)
{
    Add_Owner(kTel);
    Add_Pet(kTel, QStringLiteral("ポチ"));
    Add_Pet(kTel, QStringLiteral("タマ"));
    Add_Reservation(kTel, QStringLiteral("ポチ"), QStringLiteral("0"), QStringLiteral("20210105"),
                    QStringLiteral("予約"));
    Add_Reservation(kTel, QStringLiteral("タマ"), QStringLiteral("5"), QStringLiteral("20201205"),
                    QStringLiteral("来院済"));
    Add_Owner(QStringLiteral("06-0000"));
    Add_Pet(QStringLiteral("06-0000"), QStringLiteral("ポチ"));
    // A reservation under "ALL" with no pet name belongs to no single owner, so deleting an owner
    // must not touch it.
    Add_Reservation(QStringLiteral("ALL"), QString(), QStringLiteral("9"), QStringLiteral("20210105"),
                    QString());

    OwnerRec owner = Owner(kTel, QStringLiteral("山田"));
    EXPECT_TRUE(Owner_With_Pets_Delete(owner, PetRec{}));
    EXPECT_EQ(Row_Count(QStringLiteral("owner_table")), 1);
    EXPECT_EQ(Row_Count(QStringLiteral("pet_table")), 1);
    EXPECT_EQ(Row_Count(QStringLiteral("reservation_table")), 1);  // the day memo

    // No owner row: its pets stay.
    Add_Pet(kTel, QStringLiteral("ミケ"));
    // The first call already removed the owner row, so this one finds none and returns false. The
    // two pets left are the other owner's ポチ and the ミケ just added.
    EXPECT_FALSE(Owner_With_Pets_Delete(owner, PetRec{}));
    EXPECT_EQ(Row_Count(QStringLiteral("pet_table")), 2);
}

TEST_F(OwnerCardStore, AFailedOwnerDeleteLeavesEveryRow)
{
    Add_Owner(kTel);
    Add_Pet(kTel, QStringLiteral("ポチ"));
    Add_Reservation(kTel, QStringLiteral("ポチ"), QStringLiteral("0"), QStringLiteral("20210105"),
                    QStringLiteral("予約"));
    // The trigger makes SQLite refuse any delete from reservation_table. RAISE(ABORT) undoes just
    // the statement that failed, so owner or pet rows deleted before it come back only if all the
    // deletes share one transaction that is rolled back.
    Db_Execute(main_db(), QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON reservation_table"
                                         " BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    EXPECT_ANY_THROW(Owner_With_Pets_Delete(Owner(kTel, QStringLiteral("山田")), PetRec{}));
    EXPECT_EQ(Row_Count(QStringLiteral("owner_table")), 1);
    EXPECT_EQ(Row_Count(QStringLiteral("pet_table")), 1);
    EXPECT_EQ(Row_Count(QStringLiteral("reservation_table")), 1);
}
