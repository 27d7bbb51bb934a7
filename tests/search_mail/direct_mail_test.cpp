/*
 * Runs Owners_Dm_Set on a list of telephone numbers against a database in a temporary home. Each
 * test starts with two owners whose owner_dm is '0' and reads the column back with its own query,
 * so both the returned answers and the stored values are checked.
 */
#include "search_mail/direct_mail.h"
#include "tests/core/record_rows.h"

#include <gtest/gtest.h>

namespace {

QString Dm_Of(const QString& tel)
{
    const Recordset rs(main_db(), QStringLiteral("SELECT owner_dm FROM owner_table WHERE owner_tel1 = ?"),
                       {tel});
    return rs.text(0);
}

class DirectMail : public ::testing::Test {
protected:
    void SetUp() override
    {
        Open_Current_Db(home);
        Add_Owner(QStringLiteral("03-1111"));
        Add_Owner(QStringLiteral("03-2222"));
        // A known start value, so that a '1' read later comes from the call under test.
        Db_Execute(main_db(), QStringLiteral("UPDATE owner_table SET owner_dm = '0'"));
    }

    TempHome home;
};

}  // namespace

TEST_F(DirectMail, SetsEveryOwnerFoundAndTellsWhichWereThere)
{
    // The result has one answer per entry, in the order given: the unknown number gives false, and
    // the repeated 03-1111 gives true both times.
    const QStringList tels = {QStringLiteral("03-1111"), QStringLiteral("03-9999"), QStringLiteral("03-2222"),
                              QStringLiteral("03-1111")};
    EXPECT_EQ(Owners_Dm_Set(tels, QStringLiteral("1")), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(Dm_Of(QStringLiteral("03-1111")), QStringLiteral("1"));
    EXPECT_EQ(Dm_Of(QStringLiteral("03-2222")), QStringLiteral("1"));
    EXPECT_EQ(Row_Count(QStringLiteral("owner_table")), 2);  // nobody added

    EXPECT_EQ(Owners_Dm_Set({QStringLiteral("03-2222")}, QStringLiteral("0")), (std::vector<bool>{true}));
    EXPECT_EQ(Dm_Of(QStringLiteral("03-2222")), QStringLiteral("0"));
    EXPECT_EQ(Dm_Of(QStringLiteral("03-1111")), QStringLiteral("1"));
}

TEST_F(DirectMail, AFailureAtTheSecondOwnerChangesNoOwner)
{
    // ABORT undoes only the statement that raised it, so the first owner is back at '0' only if
    // both updates share one transaction.
    Db_Execute(main_db(), QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON owner_table"
                                         " WHEN OLD.owner_tel1 = '03-2222'"
                                         " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(Owners_Dm_Set({QStringLiteral("03-1111"), QStringLiteral("03-2222")}, QStringLiteral("1")),
                 FatalError);
    EXPECT_EQ(Dm_Of(QStringLiteral("03-1111")), QStringLiteral("0"));
    EXPECT_EQ(Dm_Of(QStringLiteral("03-2222")), QStringLiteral("0"));
}
