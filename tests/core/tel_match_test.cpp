/*
 * Checks the lookup of an owner by a caller's number. The tests store owners in a fresh database,
 * call Owner_Tel_Match with a number, and look at both its result and the OwnerRec it was given. A
 * hit fills the record, while a miss has to leave it alone.
 */
#include "core/tel_match.h"
#include "tests/core/record_rows.h"

#include <gtest/gtest.h>

namespace {

// A record with a marker in it: after a miss the marker must still be there, which shows that
// nothing was written.
OwnerRec Untouched()
{
    OwnerRec rec;
    rec.owner_tel1 = QStringLiteral("untouched");
    return rec;
}

}  // namespace

TEST(TelMatch, AnEmptyTableMatchesNothing)
{
    TempHome home;
    Open_Current_Db(home);
    OwnerRec rec = Untouched();
    EXPECT_FALSE(Owner_Tel_Match(QStringLiteral("0312345678"), rec));
    EXPECT_EQ(rec.owner_tel1, QStringLiteral("untouched"));
}

TEST(TelMatch, HyphensAreDroppedFromTheStoredNumberOnly)
{
    TempHome home;
    Open_Current_Db(home);
    Add_Owner(QStringLiteral("06-1111-2222"), QStringLiteral("ハイフン"));
    Add_Owner(QStringLiteral("0633334444"), QStringLiteral("数字だけ"));
    // This owner and the next two keep characters other than the plain hyphen, which stay in the
    // number, so plain digits do not reach them.
    Add_Owner(QStringLiteral("０４５１１１２２２２"), QStringLiteral("全角数字"));
    Add_Owner(QStringLiteral("045－333－4444"), QStringLiteral("全角ハイフン"));
    Add_Owner(QStringLiteral("052 111 2222"), QStringLiteral("空白"));
    Add_Pet(QStringLiteral("06-1111-2222"), QStringLiteral("ポチ"));

    const struct {
        const char* caller;
        const char* name;  // the owner matched, "" for none
    } cases[] = {
        {"0611112222", "ハイフン"}, {"06-1111-2222", ""}, {"0633334444", "数字だけ"}, {"063333444", ""},
        {"0451112222", ""},         {"0453334444", ""},   {"0521112222", ""},
    };
    // The caller's number is compared as given. "06-1111-2222" misses although it is the stored
    // text, because the stored side has become 0611112222; "063333444" misses because a leading
    // part is not enough.
    for (const auto& c : cases) {
        OwnerRec rec = Untouched();
        const bool matched = Owner_Tel_Match(QString::fromUtf8(c.caller), rec);
        EXPECT_EQ(matched, *c.name != '\0') << c.caller;
        EXPECT_EQ(rec.owner_name, QString::fromUtf8(c.name)) << c.caller;
        if (matched) {
            EXPECT_EQ(rec.found, -1);
        } else {
            EXPECT_EQ(rec.owner_tel1, QStringLiteral("untouched"));
        }
    }

    // The pet was stored under the hyphenated number, so the count must go by the owner's stored
    // number and not by the caller's digits.
    OwnerRec rec;
    ASSERT_TRUE(Owner_Tel_Match(QStringLiteral("0611112222"), rec));
    EXPECT_EQ(rec.pet_count, 1);
}

TEST(TelMatch, TheFirstStoredNumberWinsAmongThousandsOfOwners)
{
    TempHome home;
    Open_Current_Db(home);
    {
        Transaction transaction(main_db());
        // For example i = 4998 gives 02-0049-4998. These numbers all begin with 02, so none can
        // match the caller.
        for (int i = 0; i < 4999; ++i)
            Add_Owner(QStringLiteral("02-%1-%2")
                          .arg(i / 100, 4, 10, QLatin1Char('0'))
                          .arg(i, 4, 10, QLatin1Char('0')));
        // Both give 0312345678 without hyphens; "03-1234-5678" sorts first.
        Add_Owner(QStringLiteral("031-234-5678"), QStringLiteral("後"));
        // Added last on purpose: going by the order of insertion would return the other owner.
        Add_Owner(QStringLiteral("03-1234-5678"), QStringLiteral("先"));
        transaction.commit();
    }
    OwnerRec rec;
    ASSERT_TRUE(Owner_Tel_Match(QStringLiteral("0312345678"), rec));
    EXPECT_EQ(rec.owner_tel1, QStringLiteral("03-1234-5678"));
    EXPECT_EQ(rec.owner_name, QStringLiteral("先"));

    // With the winner gone the other number matches, and the reused record has to be overwritten.
    Db_Execute(main_db(), QStringLiteral("DELETE FROM owner_table WHERE owner_tel1 = '03-1234-5678'"));
    ASSERT_TRUE(Owner_Tel_Match(QStringLiteral("0312345678"), rec));
    EXPECT_EQ(rec.owner_name, QStringLiteral("後"));
}
