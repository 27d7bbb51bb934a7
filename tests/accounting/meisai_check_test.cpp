/*
 * Runs Meisai_Check on a grid as edited together with a grid as loaded, and looks at both of its
 * results: the returned text, empty on success, and the mark it leaves in the state column of the
 * edited grid. Each test starts from two empty grids and fills the edited one from row 1, because
 * row 0 carries the headings. The message table is set up before each test, ahead of any
 * comparison of message texts.
 */
#include "accounting/meisai_check.h"
#include "core/message_table.h"
#include "tests/accounting/detail_rows.h"

#include <gtest/gtest.h>

namespace {

class MeisaiCheckTest : public testing::Test {
protected:
    void SetUp() override { Message_Table_Init(); }

    // The default of 4 takes in one row below the three that the tests fill, so a mark written too
    // far down shows up.
    QStringList States(int rows = 4) const
    {
        QStringList states;
        for (int row = 1; row <= rows; ++row)
            states.append(table[row][kMeisaiColState]);
        return states;
    }

    MeisaiTable table = Meisai_Table_Empty();
    MeisaiTable loaded = Meisai_Table_Empty();
};

TEST_F(MeisaiCheckTest, AGridWithoutDataPassesAndClearsTheMarks)
{
    // A leftover mark alone does not count as data: the row still passes as empty and the mark is
    // wiped to an empty string.
    table[1][kMeisaiColState] = kRowMark;
    EXPECT_EQ(Meisai_Check(table, loaded), QString());
    EXPECT_EQ(States(1), QStringList{""});
}

TEST_F(MeisaiCheckTest, TheFirstFailingColumnOfTheFirstFailingRowIsReported)
{
    struct Case {
        const char* name;
        MeisaiRow row;
        // Grid row the case is placed in, and also the row number expected in the message.
        int at;
        const char* message;
    };
    // With the pet present the next gap is the date, so 明細日 is reported; the two rows after it
    // lack the pet too and stop at ペット名.
    MeisaiRow only_pet;
    only_pet[kMeisaiColPet] = QStringLiteral("ポチ");
    MeisaiRow only_claim;
    only_claim[kMeisaiColClaim] = QStringLiteral("2024.05.01");
    MeisaiRow only_receipt_no;
    only_receipt_no[kMeisaiColReceiptNo] = QStringLiteral("7");
    MeisaiRow no_contents = Shown_Line_Default(QString());
    MeisaiRow bad_amount = Shown_Line_Default();
    bad_amount[kMeisaiColAmount] = QStringLiteral("abc");
    MeisaiRow no_such_day = Shown_Line_Default();
    // The format is right but February 2024 ends on the 29th, so the value has to fail as a
    // calendar date.
    no_such_day[kMeisaiColYmd] = QStringLiteral("2024.02.30");
    MeisaiRow empty_price = Shown_Line_Default();
    empty_price[kMeisaiColPrice].clear();
    const Case cases[] = {
        {"contents", no_contents, 3, "E300-000 3行目「内容」が入力値不正、または未入力です。"},
        {"only a pet", only_pet, 2, "E300-000 2行目「明細日」が入力値不正、または未入力です。"},
        {"only a receipt date", only_claim, 1, "E300-000 1行目「ペット名」が入力値不正、または未入力です。"},
        {"only a receipt number", only_receipt_no, 1,
         "E300-000 1行目「ペット名」が入力値不正、または未入力です。"},
        {"quantity abc", bad_amount, 1, "E300-000 1行目「数量」が入力値不正、または未入力です。"},
        {"30 February", no_such_day, 1, "E300-000 1行目「明細日」が入力値不正、または未入力です。"},
        {"empty price", empty_price, 1, "E300-000 1行目「単価」が入力値不正、または未入力です。"},
    };
    for (const Case& c : cases) {
        table = Meisai_Table_Empty();
        // Valid lines go above the faulty one: for at = 3, rows 1 and 2 pass and the message must
        // name row 3.
        for (int row = 1; row < c.at; ++row)
            table[row] = Shown_Line_Default();
        table[c.at] = c.row;
        EXPECT_EQ(Meisai_Check(table, loaded), QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(table[c.at][kMeisaiColState], kRowError) << c.name;
    }
}

TEST_F(MeisaiCheckTest, OnlyTheUpperOfTwoFaultyRowsIsMarked)
{
    table[1] = Shown_Line_Default(QStringLiteral("済"), QStringLiteral("00000007"));
    table[2] = Shown_Line_Default(QString());
    table[3] = Shown_Line_Default(QString());
    EXPECT_FALSE(Meisai_Check(table, loaded).isEmpty());
    // Row 1 passes and has a number, so it is an update. Row 2 stops the check, and row 3, equally
    // faulty, keeps the neutral check mark.
    EXPECT_EQ(States(), (QStringList{kRowUpdate, kRowError, kRowCheck, ""}));
}

TEST_F(MeisaiCheckTest, TheMessageNamesTheColumnWithoutItsSortMark)
{
    table[0][kMeisaiColYmd] = QStringLiteral("明細日");
    table[0][kMeisaiColContents] = QStringLiteral("内容△");
    table[1] = Shown_Line_Default(QString());
    EXPECT_EQ(Meisai_Check(table, loaded),
              QStringLiteral("E300-000 1行目「内容」が入力値不正、または未入力です。"));
}

TEST_F(MeisaiCheckTest, RowsPassingBecomeAddUpdateOrDelete)
{
    table[1] = Shown_Line_Default();
    // Separators, a decimal quantity and a date without dots are all accepted as typed.
    table[1][kMeisaiColPrice] = QStringLiteral("1,500");
    table[1][kMeisaiColAmount] = QStringLiteral("2.5");
    table[1][kMeisaiColYmd] = QStringLiteral("20240228");
    table[2] = Shown_Line_Default(QStringLiteral("再"), QStringLiteral("00000005"));
    // Row 2 is identical in both grids and still becomes an update: the number decides, not a
    // difference in content.
    loaded[2] = table[2];
    // A stored line whose number is gone from the shown row is deleted, whatever it shows.
    loaded[3] = Shown_Line_Default(QStringLiteral("消"), QStringLiteral("00000006"));
    table[3] = Shown_Line_Default(QString());
    EXPECT_EQ(Meisai_Check(table, loaded), QString());
    EXPECT_EQ(States(), (QStringList{kRowAdd, kRowUpdate, kRowDelete, ""}));
}

}  // namespace
