/*
 * Checks how cage uses are shown, registered, ended and cancelled, mostly against rows in a
 * temporary clinic database. Gage_Data_Read loads the uses, and the status and history functions
 * then pick from them. Registering takes the entry, the seq_no the status view shows for the cage
 * and the seq_no loaded in the entry area; together with the stored rows these decide between
 * adding, changing and refusing. After a refusal the tests compare the whole table, so a partial
 * write would show.
 */
#include "reservations/cage_uses.h"
#include "tests/reservations/cage_rows.h"

#include <gtest/gtest.h>

namespace {

// The row texts below spell these out as stored in status_: 0 while in progress, 1 once ended.
const QString kActive = kCageUseActive;
const QString kEnded = kCageUseEnded;

// Googletest builds a new fixture for each test, so every test starts with its own home and
// database and may count on its first row getting seq_no 1.
class CageUses : public testing::Test {
protected:
    void SetUp() override { Open_Current_Db(home_); }
    TempHome home_;
};

// The entry area's use of a cage.
GageRec Entry(int cage, const QString& from_day = QStringLiteral("2024.01.05"),
              const QString& to_day = QStringLiteral("20240110"))
{
    // The default dates differ in form on purpose of the checks below: one has dots, the other is
    // already in the stored eight digits.
    GageRec entry;
    entry.gage_no = QString::number(cage);
    entry.owner_tel1 = QStringLiteral("03-9");
    entry.owner_name = QStringLiteral("田中");
    entry.pet_name = QStringLiteral("タマ");
    entry.from_day = from_day;
    entry.to_day = to_day;
    entry.notice = QStringLiteral("朝夕2回");
    return entry;
}

// The seq_no of each cage's shown use ("" for a free cage), cages 1 to 20.
QStringList Shown_Seq_Nos()
{
    // Reads the table again on each call, so rows added since the last call are seen.
    Gage_Data_Read();
    QStringList shown;
    for (const GageRec& use : Cage_Status_Uses())
        shown.append(use.seq_no);
    return shown;
}

}  // namespace

TEST_F(CageUses, TheStatusShowsEachCagesLastUseInProgress)
{
    Add_Cage_Row(3, QStringLiteral("A"), kEnded);
    const QString three = Add_Cage_Row(3, QStringLiteral("B"), kActive);
    Add_Cage_Row(5, QStringLiteral("C"), kActive);
    const QString five = Add_Cage_Row(5, QStringLiteral("D"), kActive);  // two PCs added one each
    Add_Cage_Row(7, QString(), kActive);                                 // no owner: free
    Add_Cage_Row(12, QStringLiteral("E"), kEnded);
    // Lies beyond the 20 cages of the status, so it must neither show nor disturb another cage.
    Add_Cage_Row(25, QStringLiteral("F"), kActive);  // no cage of the window

    // Cage numbers start at 1 and the list at 0, so cage 3 is at index 2 and cage 5 at index 4.
    QStringList expected(kCageCount, QString());
    expected[2] = three;
    expected[4] = five;
    EXPECT_EQ(Shown_Seq_Nos(), expected);

    // A use beyond the 120th of a cage still shows.
    for (int i = 0; i < 120; ++i)
        Add_Cage_Row(9, QStringLiteral("G"), kEnded);
    const QString nine = Add_Cage_Row(9, QStringLiteral("H"), kActive);
    // 120 ended uses come before this one, which makes it the 121st of cage 9, at index 8.
    EXPECT_EQ(Shown_Seq_Nos()[8], nine);
}

TEST_F(CageUses, TheHistoryListsEveryUseInProgressFirst)
{
    // Collects the seq_nos in the order added, which is the order the history must keep among
    // ended uses.
    QStringList ended;
    for (int i = 0; i < 24; ++i)
        ended.append(Add_Cage_Row(4, QStringLiteral("T%1").arg(i), kEnded));
    const QString active = Add_Cage_Row(4, QStringLiteral("N"), kActive);
    Add_Cage_Row(4, QString(), kEnded);  // no owner: not a use
    // Cage 14 must not be taken for cage 4.
    Add_Cage_Row(14, QStringLiteral("X"), kEnded);
    Gage_Data_Read();

    QStringList listed;
    for (const GageRec& use : Cage_History_Uses(4))
        listed.append(use.seq_no);
    // The use in progress was added after the 24 ended ones but is listed ahead of them.
    EXPECT_EQ(listed, QStringList{active} + ended);
    EXPECT_TRUE(Cage_History_Uses(1).isEmpty());
    // A number that is no cage gives an empty list, just like a cage without uses.
    EXPECT_TRUE(Cage_History_Uses(99).isEmpty());
}

TEST(CageOpenChoice, TheTaggedCageOrTheFirstFree)
{
    // Cages 1 to 3 have an owner and the rest have none, so the first free cage is 4.
    std::array<GageRec, kCageCount> status;
    for (int cage = 1; cage <= 3; ++cage)
        status[cage - 1].owner_tel1 = QStringLiteral("03-1");
    // With every cage taken there is no free one to find, and the choice falls back to cage 1.
    std::array<GageRec, kCageCount> full;
    for (GageRec& use : full)
        use.owner_tel1 = QStringLiteral("03-1");

    const struct {
        QString tag;
        const std::array<GageRec, kCageCount>& status;
        int cage;
    } cases[] = {
        {QString(), status, 4},
        {QString(), full, 1},
        {QStringLiteral("7"), full, 7},
        {QStringLiteral("2"), status, 2},
        {QStringLiteral("20"), status, 20},
        {QStringLiteral("0"), status, 4},
        {QStringLiteral("21"), status, 4},
        {QStringLiteral("x"), full, 1},
    };
    // A tag from 1 to 20 is taken even if that cage is in use: 7 stays 7 in the full status. Tags
    // 0, 21 and x count as no tag, which gives the first free cage, or 1 when all are taken.
    for (const auto& c : cases)
        EXPECT_EQ(Cage_Open_Choice(c.tag, c.status), c.cage) << c.tag.toStdString();
}

TEST_F(CageUses, AFreeCageGetsANewUseWithStoredDates)
{
    EXPECT_EQ(Cage_Use_Register(Entry(3), QString(), QString()), CageRegister::Added);
    // The dotted from_day 2024.01.05 is stored as 20240105, and the new use starts in progress
    // with status 0.
    EXPECT_EQ(Cage_Rows(), QStringList{"1 3 03-9 田中 タマ 20240105 20240110 朝夕2回 0"});

    // A use loaded from another cage does not turn the add into a change.
    EXPECT_EQ(Cage_Use_Register(Entry(4), QString(), QStringLiteral("1")), CageRegister::Added);
    EXPECT_EQ(Cage_Rows().size(), 2);
}

TEST_F(CageUses, ACageInUseGetsNoSecondUse)
{
    const QString held = Add_Cage_Row(3, QStringLiteral("03-1"), kActive);
    // Kept to show that none of the three refused calls changes a row.
    const QStringList before = Cage_Rows();

    // The status view knew it (entry area empty or holding another use) ...
    EXPECT_EQ(Cage_Use_Register(Entry(3), held, QString()), CageRegister::CageInUse);
    // The loaded use 99 is not the one that holds the cage, so this is no change of that use but a
    // second one, and is refused.
    EXPECT_EQ(Cage_Use_Register(Entry(3), held, QStringLiteral("99")), CageRegister::CageInUse);
    // ... or showed the cage free because another PC added it since.
    EXPECT_EQ(Cage_Use_Register(Entry(3), QString(), QString()), CageRegister::CageInUse);
    // The last refusal had no seq_no to go by, so it can only come from the stored rows.
    EXPECT_EQ(Cage_Rows(), before);

    // Ended uses and a use without owner do not hold the cage.
    Db_Execute(main_db(), QStringLiteral("UPDATE gage_table SET status_ = '1'"));
    Add_Cage_Row(3, QString(), kActive);
    EXPECT_EQ(Cage_Use_Register(Entry(3), QString(), QString()), CageRegister::Added);
}

TEST_F(CageUses, TheUseInTheEntryAreaIsChangedOnlyWhileInProgress)
{
    const QString seq = Add_Cage_Row(6, QStringLiteral("03-1"), kActive);
    // The shown and the loaded seq_no are the same, which makes this a change: the row keeps its
    // seq_no and status, and both date forms lose their separators.
    EXPECT_EQ(
        Cage_Use_Register(Entry(6, QStringLiteral("2024/02/01"), QStringLiteral("2024.02.03")), seq, seq),
        CageRegister::Changed);
    EXPECT_EQ(Cage_Rows(), QStringList{seq + " 6 03-9 田中 タマ 20240201 20240203 朝夕2回 0"});

    // Another PC ended it: the change does not reopen it.
    ASSERT_TRUE(Cage_Use_End(seq));
    // Taken after the end, so the comparisons below also cover the status the row then has.
    const QStringList ended = Cage_Rows();
    EXPECT_EQ(Cage_Use_Register(Entry(6), seq, seq), CageRegister::UseEnded);
    EXPECT_EQ(Cage_Rows(), ended);

    // Cancelled: nothing comes back.
    const QString other = Add_Cage_Row(6, QStringLiteral("03-2"), kActive);
    ASSERT_TRUE(Cage_Use_Cancel(other));
    EXPECT_EQ(Cage_Use_Register(Entry(6), other, other), CageRegister::UseEnded);
    // The cancelled row is gone and the refused change did not add it again; only the ended use
    // remains.
    EXPECT_EQ(Cage_Rows(), ended);
}

TEST_F(CageUses, EndAndCancelActOnTheShownUseWhileInProgress)
{
    const QString first = Add_Cage_Row(5, QStringLiteral("03-1"), kActive);
    const QString shown = Add_Cage_Row(5, QStringLiteral("03-2"), kActive);
    const QString old = Add_Cage_Row(5, QStringLiteral("03-3"), kEnded);

    EXPECT_TRUE(Cage_Use_End(shown));
    // Ending works once: the use is no longer in progress, so the second call reports failure.
    EXPECT_FALSE(Cage_Use_End(shown));
    EXPECT_FALSE(Cage_Use_Cancel(old));  // history stays
    // Text that is no seq_no matches no use and reports failure.
    EXPECT_FALSE(Cage_Use_End(QStringLiteral("abc")));
    // Cancelling deletes the row, so a repeated cancel finds nothing to act on.
    EXPECT_TRUE(Cage_Use_Cancel(first));
    EXPECT_FALSE(Cage_Use_Cancel(first));
    // Only the cancelled use is missing. The use ended here and the one ended before both stay
    // with status 1.
    EXPECT_EQ(Cage_Rows(), (QStringList{shown + " 5 03-2 飼主03-2 ポチ 20240105 20240110 メモ 1",
                                        old + " 5 03-3 飼主03-3 ポチ 20240105 20240110 メモ 1"}));
}

TEST(CageTexts, QuestionsAndMessagesNameTheCage)
{
    // The whole texts are compared, line break included, with the cage number put in without
    // padding.
    EXPECT_EQ(Cage_End_Question(5), QStringLiteral("ゲージNo「5」を利用終了しますか？"));
    EXPECT_EQ(Cage_Cancel_Question(12),
              QStringLiteral("ゲージNo「12」の内容を取り消しますか？\r\n※履歴に残りません。"));
    EXPECT_EQ(Cage_In_Use_Message(3), QStringLiteral("ゲージNo「3」は利用中です。登録できませんでした。"));
}
