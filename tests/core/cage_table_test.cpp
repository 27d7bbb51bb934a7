/*
 * Fills gage_table by SQL, loads it with Gage_Data_Read and checks which uses land under which
 * cage and in what order. The result lives in the global gage_data, which Held flattens into short
 * strings for comparison. Because that table outlasts a single test, rows count only after a fresh
 * Gage_Data_Read.
 */
#include "core/cage_table.h"
#include "tests/core/record_rows.h"

#include <gtest/gtest.h>

namespace {

// The database assigns seq_no, so the order of the calls decides it: the second use added gets
// "2".
void Add_Use(const QString& cage, const QString& tel, const QString& status, const QString& to_day = {})
{
    Db_Execute(
        main_db(),
        QStringLiteral("INSERT INTO gage_table (gage_no, owner_tel1, owner_name, pet_name, from_day, to_day,"
                       " notice, status_) VALUES (?, ?, '山田', 'ポチ', '20240101', ?, 'メモ', ?)"),
        {cage, tel, to_day, status});
}

// Each cage's uses as "tel/status" in the order held, cages without uses left out.
QStringList Held()
{
    // An entry such as "12:C/0" is cage 12, telephone C, status 0.
    QStringList held;
    for (int cage = 0; cage < kGageCageCount; ++cage) {
        for (const GageRec& use : gage_data[cage])
            held << QStringLiteral("%1:%2/%3").arg(cage).arg(use.owner_tel1, use.status_);
    }
    return held;
}

class CageTable : public ::testing::Test {
protected:
    void SetUp() override { Open_Current_Db(home); }

    TempHome home;
};

}  // namespace

TEST_F(CageTable, UsesAreHeldPerCageInLoadOrder)
{
    Add_Use(QStringLiteral("3"), QStringLiteral("A"), QStringLiteral("0"));
    Add_Use(QStringLiteral("12"), QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("20240110"));
    Add_Use(QStringLiteral("12"), QStringLiteral("C"), QStringLiteral("0"));
    // D ended before B but was entered later; it must still come after B, so to_day has no part in
    // the order.
    Add_Use(QStringLiteral("12"), QStringLiteral("D"), QStringLiteral("1"), QStringLiteral("20240105"));
    Gage_Data_Read();
    // Active use first, then the ended ones by seq_no; "12" sorts before "3".
    EXPECT_EQ(Held(), (QStringList{"3:A/0", "12:C/0", "12:B/1", "12:D/1"}));

    const GageRec& use = gage_data[12][1];
    EXPECT_EQ(QStringList({use.seq_no, use.gage_no, use.owner_tel1, use.owner_name, use.pet_name,
                           use.from_day, use.to_day, use.notice, use.status_}),
              QStringList({"2", "12", "B", "山田", "ポチ", "20240101", "20240110", "メモ", "1"}));

    // A reload replaces everything: a deleted use leaves no trace.
    Db_Execute(main_db(), QStringLiteral("DELETE FROM gage_table WHERE owner_tel1 = 'C'"));
    Gage_Data_Read();
    EXPECT_EQ(Held(), (QStringList{"3:A/0", "12:B/1", "12:D/1"}));
    Db_Execute(main_db(), QStringLiteral("DELETE FROM gage_table"));
    Gage_Data_Read();
    EXPECT_EQ(Held(), QStringList());
}

TEST_F(CageTable, ALongHistoryKeepsTheActiveUse)
{
    {
        // One commit covers all 601 inserts, and the block closes the transaction before the table
        // is read.
        Transaction transaction(main_db());
        for (int i = 0; i < 300; ++i)
            Add_Use(QStringLiteral("5"), QStringLiteral("old%1").arg(i), QStringLiteral("1"));
        Add_Use(QStringLiteral("5"), QStringLiteral("now"), QStringLiteral("0"));
        for (int i = 0; i < 300; ++i)
            Add_Use(QStringLiteral("6"), QStringLiteral("old%1").arg(i), QStringLiteral("1"));
        transaction.commit();
    }
    Gage_Data_Read();
    // 300 ended uses and the active one make 301. The assertion stops the test before index 300
    // could be read from a shorter list. The active use was entered last and still comes first.
    ASSERT_EQ(gage_data[5].size(), 301);
    EXPECT_EQ(gage_data[5][0].owner_tel1, QStringLiteral("now"));
    EXPECT_EQ(gage_data[5][1].owner_tel1, QStringLiteral("old0"));
    EXPECT_EQ(gage_data[5][300].owner_tel1, QStringLiteral("old299"));
    EXPECT_EQ(gage_data[6].size(), 300);
}

TEST_F(CageTable, RowsOutsideCagesZeroToFortyAreLeftOut)
{
    // The cage text doubles as the telephone, so Held names the row that got through. "abc" or an
    // empty cage taken as 0 would show up as an extra entry in cage 0, and "2.5" must not be cut
    // to 2.
    for (const char* cage : {"0", "40", "41", "-1", "abc", "", "2.5"})
        Add_Use(QString::fromUtf8(cage), QString::fromUtf8(cage), QStringLiteral("0"));
    Gage_Data_Read();
    EXPECT_EQ(Held(), (QStringList{"0:0/0", "40:40/0"}));
}
