/*
 * Compares two searches over the same small set of owners and pets. Dm_Owner_Search lists each
 * matching owner once, without a pet, while Owner_Pet_Key_Search gives a row for each pet and one
 * for an owner without pets. Both take a key field and a pattern in which "*" stands for any
 * ending, but they differ in which keys they know and how they treat a postal code. The expected
 * lists are compared in order, so sorting is tested along with matching.
 */
#include "core/owner_search.h"
#include "tests/core/record_rows.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

// Owners with a postal code, an address and a direct-mail flag; pets with an animal kind.
class DmOwnerSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        Open_Current_Db(home);
        // Stored in the order 3333, 1111, 2222, so that results in stored order and by telephone
        // number can be told apart. The postal codes "12345" and "0012345" are chosen to differ
        // only in the leading zeros.
        Owner(QStringLiteral("03-3333"), QStringLiteral("山田花子"), QStringLiteral("12345"),
              QStringLiteral("港区"), QStringLiteral("0"));
        Owner(QStringLiteral("03-1111"), QStringLiteral("鈴木"), QStringLiteral("0012345"),
              QStringLiteral("品川区"), QStringLiteral("1"));
        Owner(QStringLiteral("03-2222"), QStringLiteral("山田太郎"), QStringLiteral("1050011"),
              QStringLiteral("港区芝"), QString());
        Pet(QStringLiteral("03-1111"), QStringLiteral("ポチ"), QStringLiteral("犬"));
        Pet(QStringLiteral("03-1111"), QStringLiteral("タマ"), QStringLiteral("猫"));
        Pet(QStringLiteral("03-1111"), QStringLiteral("ハチ"), QStringLiteral("犬"));
        Pet(QStringLiteral("03-2222"), QStringLiteral("レオ"), QStringLiteral("犬（柴）"));
    }

    static void Owner(const QString& tel, const QString& name, const QString& post, const QString& addr1,
                      const QString& dm)
    {
        // A null QString is stored as NULL and an empty one as an empty text, so the flag of
        // "03-2222" is really missing. The second address line is "1-2" for all owners.
        Db_Execute(main_db(),
                   QStringLiteral("INSERT INTO owner_table (owner_tel1, owner_name, owner_post, owner_addr1,"
                                  " owner_addr2, owner_dm) VALUES (?, ?, ?, ?, '1-2', ?)"),
                   {tel, name, post, addr1, dm.isNull() ? QVariant() : QVariant(dm)});
    }

    static void Pet(const QString& tel, const QString& name, const QString& kind)
    {
        Db_Execute(main_db(),
                   QStringLiteral(
                       "INSERT INTO pet_table (pet_owner_tel1, pet_name, pet_animal_kind) VALUES (?, ?, ?)"),
                   {tel, name, kind});
    }

    TempHome home;
};

// Each row as "tel pet".
QStringList Rows(const std::vector<OwnerSearchRow>& rows)
{
    QStringList texts;
    // Trimming removes the space left when there is no pet, so such an owner reads as the
    // telephone number alone.
    for (const OwnerSearchRow& row : rows)
        texts.append((row.owner_tel1 + QLatin1Char(' ') + row.pet_name).trimmed());
    return texts;
}

}  // namespace

TEST(DmMark, OnlyAFlagReadingAsOneIsMarked)
{
    EXPECT_EQ(Dm_Mark(QStringLiteral("1")), kDmMark);
    // The flag is compared as a number, so "1.0" counts like "1", while other numbers, an empty
    // flag and text give no mark.
    EXPECT_EQ(Dm_Mark(QStringLiteral("1.0")), kDmMark);
    for (const QString& off : {QString(), QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("はい")})
        EXPECT_EQ(Dm_Mark(off), QString()) << off.toStdString();
}

TEST_F(DmOwnerSearch, OwnersOnceEachByTheirKeyField)
{
    // An empty pattern finds all owners by telephone number, and the direct-mail key ignores its
    // pattern. "12345" is padded to "0012345" and finds 03-1111, not the owner stored with the
    // short code; "123*" is not padded and finds that one. The pet name is no key here and gives
    // nothing.
    const struct {
        QString key;
        QString pattern;
        QStringList rows;
    } cases[] = {
        {kKeyTel, QString(), {"03-1111", "03-2222", "03-3333"}},
        {kKeyTel, QStringLiteral("03-1*"), {"03-1111"}},
        {kKeyOwnerName, QStringLiteral("山田*"), {"03-2222", "03-3333"}},  // by name
        {kKeyOwnerName, QStringLiteral("山田"), {}},                       // no wildcard: the whole field
        {kKeyPost, QStringLiteral("12345"), {"03-1111"}},                  // a number gets seven digits
        {kKeyPost, QStringLiteral("123*"), {"03-3333"}},                   // a pattern stays as typed
        {kKeyAddr1, QStringLiteral("港区*"), {"03-3333", "03-2222"}},
        {kKeyAddr2, QStringLiteral("1-2"), {"03-3333", "03-1111", "03-2222"}},
        {kKeyAnimalKind, QStringLiteral("犬"), {"03-1111"}},  // once, for two dogs
        {kKeyAnimalKind, QStringLiteral("犬*"), {"03-1111", "03-2222"}},
        {kKeyDm, QStringLiteral("nothing"), {"03-3333", "03-1111", "03-2222"}},  // stored order
        {kKeyPetName, QString(), {}},
    };
    for (const auto& c : cases) {
        const std::vector<OwnerSearchRow> rows = Dm_Owner_Search(c.key, c.pattern);
        EXPECT_EQ(Rows(rows), c.rows) << c.key.toStdString() << " " << c.pattern.toStdString();
    }
    const std::vector<OwnerSearchRow> rows = Dm_Owner_Search(kKeyTel, QStringLiteral("03-1111"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].owner_post, QStringLiteral("0012345"));
    EXPECT_EQ(rows[0].owner_addr2, QStringLiteral("1-2"));
    EXPECT_EQ(rows[0].owner_dm, QStringLiteral("1"));
    // The pet fields stay empty even for an owner with three pets.
    EXPECT_EQ(rows[0].pet_name, QString());
}

TEST_F(DmOwnerSearch, OwnersWithEachPetByTelephoneNumber)
{
    // An owner without pets still gets a row, here "03-3333" with no name after it.
    EXPECT_EQ(Rows(Owner_Pet_Key_Search(kKeyTel, QString())),
              (QStringList{"03-1111 ポチ", "03-1111 タマ", "03-1111 ハチ", "03-2222 レオ", "03-3333"}));
    EXPECT_EQ(Rows(Owner_Pet_Key_Search(kKeyPost, QStringLiteral("12345"))),
              QStringList{"03-3333"});  // as typed
    // With the animal kind as key the match is made per pet: the owner's cat タマ is left out, and
    // so is "犬（柴）", as there is no wildcard.
    EXPECT_EQ(Rows(Owner_Pet_Key_Search(kKeyAnimalKind, QStringLiteral("犬"))),
              (QStringList{"03-1111 ポチ", "03-1111 ハチ"}));
    EXPECT_EQ(Rows(Owner_Pet_Key_Search(kKeyOwnerName, QStringLiteral("山田*"))),
              (QStringList{"03-2222 レオ", "03-3333"}));
    EXPECT_EQ(Rows(Owner_Pet_Key_Search(kKeyAddr1, QStringLiteral("品川区"))),
              (QStringList{"03-1111 ポチ", "03-1111 タマ", "03-1111 ハチ"}));
    // The five rows are three pets of 03-1111, one of 03-2222 and the owner without any. The
    // second address line, a key for Dm_Owner_Search, finds nothing in this search.
    EXPECT_EQ(Owner_Pet_Key_Search(kKeyDm, QString()).size(), 5u);
    EXPECT_TRUE(Owner_Pet_Key_Search(kKeyAddr2, QString()).empty());
    const std::vector<OwnerSearchRow> dogs = Owner_Pet_Key_Search(kKeyAnimalKind, QStringLiteral("犬（*"));
    ASSERT_EQ(dogs.size(), 1u);
    EXPECT_EQ(dogs[0].pet_animal_kind, QStringLiteral("犬（柴）"));
}

TEST_F(DmOwnerSearch, PercentAndUnderscoreMatchThemselves)
{
    // An owner whose number contains both SQL wildcards. They have to be taken literally:
    // otherwise "03_1111" would find "03-1111" and "%" would find everyone.
    Owner(QStringLiteral("09_0%"), QStringLiteral("記号"), QString(), QString(), QStringLiteral("0"));
    EXPECT_EQ(Rows(Dm_Owner_Search(kKeyTel, QStringLiteral("09_0%"))), QStringList{"09_0%"});
    EXPECT_TRUE(Dm_Owner_Search(kKeyTel, QStringLiteral("03_1111")).empty());
    EXPECT_TRUE(Owner_Pet_Key_Search(kKeyTel, QStringLiteral("%")).empty());
}
