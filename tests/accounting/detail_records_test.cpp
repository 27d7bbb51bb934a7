/*
 * Tests how detail lines are numbered and saved, against a database in a temporary home. A test
 * fills table with the rows as now shown and loaded with the rows as they were read; Save() checks
 * the pair, then stores the difference. Results are read back with Stored_Lines() and Counter().
 * The last two tests belong together: one starts this program twice as separate PCs, the other is
 * what those copies run.
 */
#include "accounting/detail_records.h"
#include "accounting/meisai_check.h"
#include "core/app_state.h"
#include "core/ini_files.h"
#include "core/message_table.h"
#include "tests/accounting/detail_rows.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <memory>

namespace {

class DetailRecordsTest : public testing::Test {
protected:
    void SetUp() override
    {
        Message_Table_Init();
        Open_Current_Db(home);
        // The counter holds the last number drawn, so the first new line of a test gets 00000101.
        Counter_Set(QStringLiteral("00000100"));
    }

    // Checks and saves the table; the check must pass.
    MeisaiSaveResult Save()
    {
        // A fatal ASSERT needs a void function, hence EXPECT here; the save still runs after a
        // failed check.
        EXPECT_EQ(Meisai_Check(table, loaded), QString());
        return Meisai_Save(table, loaded, kBillTel);
    }

    TempHome home;
    MeisaiTable table = Meisai_Table_Empty();
    MeisaiTable loaded = Meisai_Table_Empty();
};

TEST_F(DetailRecordsTest, NewLinesDrawConsecutiveNumbersAndAreStoredPlain)
{
    // Rows are stored without display marks: 2024.05.01 becomes 20240501 and 1,500 becomes 1500.
    // The quantity 2.5 is stored as 3, yet the amount stays the 3750 shown and is not recomputed
    // as 3 x 1500. The tests fill rows from index 1.
    table[1] = Shown_Line(QStringLiteral("ポチ"), QStringLiteral("2024.05.01"), QStringLiteral("診察料"),
                          QStringLiteral("1,500"), QStringLiteral("2.5"), QStringLiteral("回"),
                          QStringLiteral("3,750"));
    table[2] = Shown_Line(QStringLiteral("タマ"), QStringLiteral("20240228"), QStringLiteral("爪切り"),
                          QStringLiteral("-300"), QStringLiteral("1"), QStringLiteral("回"),
                          QStringLiteral("-300"), QStringLiteral("2024.04.30"));
    table[3] = Shown_Line_Default(QStringLiteral("検査"));
    EXPECT_TRUE(Save().saved);
    EXPECT_EQ(Stored_Lines(),
              (QStringList{"00000101 03-1234-5678 ポチ 20240501 診察料 1500 3 回 3750 ",
                           "00000102 03-1234-5678 タマ 20240228 爪切り -300 1 回 -300 20240430",
                           "00000103 03-1234-5678 ポチ 20240501 検査 1500 1 回 1500 "}));
    EXPECT_EQ(Counter(), QStringLiteral("00000103"));
    // The save also writes the drawn numbers back into the grid, so a later save can treat these
    // rows as stored ones.
    EXPECT_EQ(table[1][kMeisaiColDetailNo], QStringLiteral("00000101"));
    EXPECT_EQ(table[3][kMeisaiColDetailNo], QStringLiteral("00000103"));
    EXPECT_EQ(table[1][kMeisaiColState], QString());
}

TEST_F(DetailRecordsTest, TheCounterPadsToEightDigitsAndNeverCuts)
{
    // Padding is a minimum width: 7 gives 00000008, while 99999999 grows to nine digits. An empty
    // counter counts as zero.
    const std::pair<const char*, const char*> cases[] = {
        {"99999999", "100000000"}, {"7", "00000008"}, {"", "00000001"}};
    for (const auto& [current, next] : cases) {
        Counter_Set(QString::fromUtf8(current));
        Transaction transaction(main_db());
        EXPECT_EQ(detail_no_update(), QString::fromUtf8(next)) << current;
        EXPECT_EQ(Counter(), QString::fromUtf8(next)) << current;
    }
}

TEST_F(DetailRecordsTest, StoredLinesAreRewrittenDeletedOrPassedOver)
{
    // Row 1 is in both tables with new contents, so its record is rewritten and loses the receipt
    // date 20240401. Row 2 was loaded but is now blank, so its record is deleted. Row 3 is
    // unchanged and has no record in the database; it must not be inserted. None of them is new,
    // so the counter stays put.
    Add_Line({.no = QStringLiteral("00000005"), .claim = QStringLiteral("20240401")});
    Add_Line({.no = QStringLiteral("00000006")});
    table[1] =
        Shown_Line_Default(QStringLiteral("再診料"), QStringLiteral("00000005"));  // receipt date emptied
    loaded[1] = Shown_Line_Default(QStringLiteral("診察料"), QStringLiteral("00000005"));
    loaded[2] = Shown_Line_Default(QStringLiteral("診察料"), QStringLiteral("00000006"));
    table[2] = MeisaiRow{};
    table[3] = Shown_Line_Default(QStringLiteral("他のＰＣで消えた"), QStringLiteral("00000009"));
    loaded[3] = table[3];
    EXPECT_TRUE(Save().saved);
    EXPECT_EQ(Stored_Lines(), QStringList{"00000005 03-1234-5678 ポチ 20240501 再診料 1500 1 回 1500 "});
    EXPECT_EQ(Counter(), QStringLiteral("00000100"));
}

TEST_F(DetailRecordsTest, AFailureMidSaveRollsEverythingBack)
{
    Add_Line({.no = QStringLiteral("00000005")});
    // The trigger refuses just the third row, so the failure comes when an update, an insert and
    // number draws may already have been done.
    Db_Execute(
        main_db(),
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON detail_table"
                       " WHEN NEW.detail_contents = '拒否' BEGIN SELECT RAISE(ABORT, '書けません'); END"));
    table[1] = Shown_Line_Default(QStringLiteral("更新"), QStringLiteral("00000005"));
    loaded[1] = Shown_Line_Default(QStringLiteral("診察料"), QStringLiteral("00000005"));
    table[2] = Shown_Line_Default(QStringLiteral("新規"));
    table[3] = Shown_Line_Default(QStringLiteral("拒否"));
    ASSERT_EQ(Meisai_Check(table, loaded), QString());
    // Copied after the check, so the comparison covers only what Meisai_Save() did to the table;
    // numbers drawn before the failure must not remain in it.
    const MeisaiTable before = table;
    const MeisaiSaveResult result = Meisai_Save(table, loaded, kBillTel);
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.error.contains(QStringLiteral("書けません"))) << result.error.toStdString();
    EXPECT_EQ(table, before);
    EXPECT_EQ(Stored_Lines(), QStringList{"00000005 03-1234-5678 ポチ 20240501 診察料 1500 1 回 1500 "});
    EXPECT_EQ(Counter(), QStringLiteral("00000100"));

    Db_Execute(main_db(), QStringLiteral("DROP TRIGGER refuse"));
    EXPECT_TRUE(Save().saved);
    EXPECT_EQ(Stored_Lines().size(), 3);
    // The two new lines take 101 and 102: the failed attempt used up no numbers.
    EXPECT_EQ(Counter(), QStringLiteral("00000102"));
}

TEST_F(DetailRecordsTest, AMissingCounterSavesNothing)
{
    // Without the numbering row no number can be drawn; the error has to name the missing key and
    // the line stays unnumbered.
    Db_Execute(main_db(), QStringLiteral("DELETE FROM numbering_table"));
    table[1] = Shown_Line_Default();
    const MeisaiSaveResult result = Save();
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.error.contains(QStringLiteral("明細No")));
    EXPECT_TRUE(Stored_Lines().isEmpty());
    EXPECT_EQ(table[1][kMeisaiColDetailNo], QString());
}

// Set for the copies of this test program that play the PCs.
const char* const kGoVariable = "ZOLVARO_DETAIL_PEER_GO";
// Used by both sides: each peer saves this many lines, and the parent expects twice as many.
constexpr int kPeerLines = 50;

// One PC of TwoPcs.SavingTogetherDrawDistinctNumbers: saves its lines one bill at a time.
TEST(DetailPeer, SavesNewLinesWhenTold)
{
    // The variable holds the path of the start file and is also the switch: in an ordinary run it
    // is unset and the test is skipped.
    const QString go = qEnvironmentVariable(kGoVariable);
    if (go.isEmpty())
        GTEST_SKIP() << "started by the two-PC numbering test only";
    const QString db = qEnvironmentVariable("ZOLVARO_DETAIL_PEER_DB");
    TempHome home(qEnvironmentVariable("ZOLVARO_COMPUTER_NAME"));
    db_setting.db_folder = QFileInfo(db).absolutePath() + QLatin1Char('/');
    db_setting.db_file = QFileInfo(db).fileName();
    DB_Open();
    Message_Table_Init();
    // Reports this PC as ready, for example with go.PC_A, then waits for the go file itself, so
    // that both peers start saving at about the same time.
    Write_File(go + QLatin1Char('.') + computer_name, "");
    ASSERT_TRUE(Wait_For([&go] { return QFileInfo::exists(go); }));
    for (int i = 0; i < kPeerLines; ++i) {
        // A fresh table each round makes every line a save of its own, giving the two PCs many
        // chances to draw numbers at the same moment.
        MeisaiTable table = Meisai_Table_Empty();
        const MeisaiTable loaded = table;
        table[1] = Shown_Line_Default(computer_name);
        ASSERT_EQ(Meisai_Check(table, loaded), QString());
        const MeisaiSaveResult result = Meisai_Save(table, loaded, kBillTel);
        ASSERT_TRUE(result.saved) << result.error.toStdString();
    }
}

TEST(TwoPcs, SavingTogetherDrawDistinctNumbers)
{
    TempHome home(QStringLiteral("SERVER"));
    Open_Current_Db(home);
    // The parent gives up its own connection while the peers work and opens the database again to
    // count.
    DB_Close();
    const QString go = home.file(QStringLiteral("go"));
    const QStringList pcs{QStringLiteral("PC_A"), QStringLiteral("PC_B")};
    // Declared after home and so destroyed before it: on an early return QProcess kills a running
    // peer before the temporary home goes.
    std::vector<std::unique_ptr<QProcess>> peers;
    for (const QString& pc : pcs) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZOLVARO_COMPUTER_NAME"), pc);
        environment.insert(QString::fromLatin1(kGoVariable), go);
        environment.insert(QStringLiteral("ZOLVARO_DETAIL_PEER_DB"), home.file(QStringLiteral("pet.mdb")));
        auto& peer = peers.emplace_back(std::make_unique<QProcess>());
        peer->setProcessEnvironment(environment);
        peer->setProcessChannelMode(QProcess::MergedChannels);
        peer->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=DetailPeer.*")});
        ASSERT_TRUE(peer->waitForStarted());
    }
    ASSERT_TRUE(Wait_For([&] {
        return std::all_of(pcs.begin(), pcs.end(),
                           [&](const QString& pc) { return QFileInfo::exists(go + QLatin1Char('.') + pc); });
    }));
    Write_File(go, "");
    for (const auto& peer : peers) {
        ASSERT_TRUE(peer->waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(peer->readAll());
        // A skipped test also ends with exit code 0, but reports 0 tests passed; looking for this
        // text proves that the peer really ran.
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
    }

    DB_Open();
    EXPECT_EQ(Row_Count(QStringLiteral("detail_table")), 2 * kPeerLines);
    QSet<QString> numbers;
    for (Recordset rs(main_db(), QStringLiteral("SELECT detail_no FROM detail_table")); !rs.eof();
         rs.move_next())
        numbers.insert(rs.text(0));
    // The set drops duplicates, so 100 entries mean that no number was drawn twice.
    EXPECT_EQ(numbers.size(), 2 * kPeerLines);
    // 100 lines must leave 00000100, so no number was skipped either.
    EXPECT_EQ(Counter(), QStringLiteral("%1").arg(2 * kPeerLines, 8, 10, QLatin1Char('0')));
}

}  // namespace
