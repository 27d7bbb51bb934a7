/*
 * Exercises the functions that show menu entries, copy them to a bill line, move them within a
 * page, and keep the history page of items already billed. A page stores item, price, quantity and
 * unit in parallel arrays under one entry index, counted from 0, while marked lines are passed and
 * returned counted from 1. The functions change the page or bill row in place, so the tests
 * compare its contents after each call and often build on the result of the call before.
 */
#include "accounting/menu_pages.h"

#include <gtest/gtest.h>

namespace {

// Price and quantity are derived from the position, so a value tells where it came from: entry 3
// gets price 400 and quantity 4. An empty item leaves its entry wholly blank.
KaikeiMenuRec Page_Of(const QStringList& items)
{
    KaikeiMenuRec page;
    for (int entry = 0; entry < items.size(); ++entry) {
        page.kaikei_item[entry] = items[entry];
        if (items[entry].isEmpty())
            continue;
        page.kaikei_price[entry] = QString::number((entry + 1) * 100);
        page.kaikei_amount[entry] = QString::number(entry + 1);
        page.kaikei_unit[entry] = QStringLiteral("回");
    }
    return page;
}

QStringList Items(const KaikeiMenuRec& page, int count)
{
    QStringList items;
    for (int entry = 0; entry < count; ++entry)
        items.append(page.kaikei_item[entry]);
    return items;
}

MeisaiRow Bill_Line(const QString& item, const QString& price, const QString& unit)
{
    MeisaiRow row;
    row[kMeisaiColContents] = item;
    row[kMeisaiColPrice] = price;
    row[kMeisaiColUnit] = unit;
    return row;
}

}  // namespace

TEST(MenuLineCells, ShowThePriceWithSeparatorsAndTheUnitAfterASlash)
{
    KaikeiMenuRec page;
    page.kaikei_item[0] = QStringLiteral("初診料");
    page.kaikei_price[0] = QStringLiteral("1500");
    page.kaikei_unit[0] = QStringLiteral("回");
    page.kaikei_item[1] = QStringLiteral("相談");
    page.kaikei_price[1] = QStringLiteral("0");
    page.kaikei_item[2] = QStringLiteral("時価");
    page.kaikei_price[2] = QStringLiteral("応相談");
    page.kaikei_price[3] = QStringLiteral("500");  // no item: a free entry

    // The first three cells keep the stored texts, the next three hold the same values formatted
    // for display.
    EXPECT_EQ(Menu_Line_Cells(page, 0),
              (ContentsRow{"初診料", "1500", "回", "初診料", "1,500", " / 回", "", ""}));
    // A zero price is not displayed, while a price that is no number appears unchanged.
    EXPECT_EQ(Menu_Line_Cells(page, 1)[kContentsColPriceShown], QString());
    EXPECT_EQ(Menu_Line_Cells(page, 2)[kContentsColPriceShown], QStringLiteral("応相談"));
    // Without an item the stored price is ignored and the whole row comes out blank.
    EXPECT_EQ(Menu_Line_Cells(page, 3), ContentsRow{});
    EXPECT_EQ(Menu_Page_Lines(kKaikeiHistoryPage), 40);
    EXPECT_EQ(Menu_Page_Lines(3), 20);
}

TEST(MenuLineToBill, FillsTheLineAndKeepsPetDateAndReceiptDate)
{
    const QDate today(2024, 5, 1);
    MeisaiRow empty;
    empty[kMeisaiColNo] = QStringLiteral("4");
    Menu_Line_To_Bill(empty, QStringLiteral("初診料"), QStringLiteral("1500"), QStringLiteral("回"),
                      QStringLiteral("ポチ"), today);
    // Blank pet and date cells are filled from the arguments; the receipt date stays empty.
    // Quantity becomes 1 and money follows as price times 1.
    EXPECT_EQ(empty, (MeisaiRow{"4", "", "ポチ", "2024.05.01", "", "初診料", "1,500", "1", "回", "1,500", "",
                                "", ""}));

    MeisaiRow stored{"1", "1",  "タマ", "2024.04.20", "c", "旧",      "9",
                     "3", "錠", "27",   "2024.04.21", "r", "00000007"};
    Menu_Line_To_Bill(stored, QStringLiteral("相談"), QStringLiteral("0"), QString(), QStringLiteral("ポチ"),
                      today);
    // Pet and date were already set and stay, as do the receipt date and the detail number. The
    // old quantity 3 and unit 錠 are overwritten, the unit even with an empty text, and money drops
    // from 27 to 0.
    EXPECT_EQ(stored, (MeisaiRow{"1", "1", "タマ", "2024.04.20", "c", "相談", "0", "1", "", "0", "2024.04.21",
                                 "r", "00000007"}));
}

TEST(MenuLineMove, TheFirstMarkedLineChangesPlacesWithItsNeighbour)
{
    KaikeiMenuRec page = Page_Of({"a", "b", "c", "d", "", "f"});
    EXPECT_EQ(Menu_Line_Down(page, 20, {4, 6}), 5);
    EXPECT_EQ(Items(page, 6), (QStringList{"a", "b", "c", "", "d", "f"}));
    EXPECT_EQ(page.kaikei_price[4], QStringLiteral("400"));
    EXPECT_EQ(page.kaikei_amount[3], QStringLiteral("4"));  // quantities stay where they are
    EXPECT_EQ(page.kaikei_amount[4], QString());

    EXPECT_EQ(Menu_Line_Up(page, {3, 2}), 1);
    EXPECT_EQ(Items(page, 3), (QStringList{"b", "a", "c"}));

    const KaikeiMenuRec before = page;
    EXPECT_EQ(Menu_Line_Up(page, {1, 3}), std::nullopt);
    EXPECT_EQ(Menu_Line_Down(page, 20, {2, 20}), std::nullopt);
    EXPECT_EQ(Menu_Line_Down(page, 20, {}), std::nullopt);
    EXPECT_EQ(Items(page, 20), Items(before, 20));
}

TEST(MenuHistoryDelete, TheRemainingEntriesCloseUpInTheirOrder)
{
    KaikeiMenuRec history = Page_Of({"a", "b", "c", "d", "e"});
    // Entry 40 lies beyond the 40 lines of the history page and still has to move up when a gap
    // opens.
    history.kaikei_item[40] = QStringLiteral("z");
    history.kaikei_price[40] = QStringLiteral("4100");
    history.kaikei_unit[40] = QStringLiteral("個");
    Menu_History_Delete(history, {2, 4});
    EXPECT_EQ(Items(history, 5), (QStringList{"a", "c", "e", "z", ""}));
    EXPECT_EQ(history.kaikei_price[3], QStringLiteral("4100"));
    EXPECT_EQ(history.kaikei_unit[3], QStringLiteral("個"));
    EXPECT_EQ(history.kaikei_price[40], QString());
    EXPECT_EQ(history.kaikei_unit[4], QString());

    // An empty selection removes nothing.
    Menu_History_Delete(history, {});
    EXPECT_EQ(Items(history, 4), (QStringList{"a", "c", "e", "z"}));
}

TEST(MenuHistoryRecord, EachItemPriceAndUnitIsRecordedOnce)
{
    KaikeiMenuRec history;
    history.kaikei_item[0] = QStringLiteral("初診料");
    history.kaikei_price[0] = QStringLiteral("1500");
    history.kaikei_unit[0] = QStringLiteral("回");
    MeisaiTable bill = Meisai_Table_Empty();
    // Equals the stored entry once the separator is gone from the price, so nothing is added.
    bill[1] = Bill_Line(QStringLiteral("初診料"), QStringLiteral("1,500"), QStringLiteral("回"));
    bill[2] = Bill_Line(QStringLiteral("注射"), QStringLiteral("2,000"), QStringLiteral("本"));
    bill[3] = Bill_Line(QStringLiteral("注射"), QStringLiteral("2000"), QStringLiteral("本"));
    // The same item at another price counts as a new entry.
    bill[4] = Bill_Line(QStringLiteral("注射"), QStringLiteral("2,500"), QStringLiteral("本"));
    bill[5] = Bill_Line(QString(), QStringLiteral("100"), QStringLiteral("回"));
    // Plain commas in item and unit become full-width ones and the price is rounded to 1000 before
    // the comparison, so the next row is recognised as the same entry.
    bill[6] = Bill_Line(QStringLiteral("薬A,B"), QStringLiteral("1,000.4"), QStringLiteral("錠,包"));
    bill[7] = Bill_Line(QStringLiteral("薬A，B"), QStringLiteral("1000"), QStringLiteral("錠，包"));
    Menu_History_Record(history, bill);

    EXPECT_EQ(Items(history, 5), (QStringList{"初診料", "注射", "注射", "薬A，B", ""}));
    EXPECT_EQ(history.kaikei_price[2], QStringLiteral("2500"));
    EXPECT_EQ(history.kaikei_price[3], QStringLiteral("1000"));
    EXPECT_EQ(history.kaikei_unit[3], QStringLiteral("錠，包"));
}

TEST(MenuHistoryRecord, ANewItemTakesTheFirstFreeEntryUpToEntryForty)
{
    KaikeiMenuRec history;
    // Entry 5 is the only gap among the first 40, so exactly two places are free: 5 and 40.
    for (int entry = 0; entry < 40; ++entry)
        history.kaikei_item[entry] = entry == 5 ? QString() : QStringLiteral("品%1").arg(entry);
    MeisaiTable bill = Meisai_Table_Empty();
    bill[1] = Bill_Line(QStringLiteral("新1"), QStringLiteral("1"), QString());
    bill[2] = Bill_Line(QStringLiteral("新2"), QStringLiteral("2"), QString());
    bill[3] = Bill_Line(QStringLiteral("新3"), QStringLiteral("3"), QString());
    Menu_History_Record(history, bill);
    EXPECT_EQ(history.kaikei_item[5], QStringLiteral("新1"));
    EXPECT_EQ(history.kaikei_item[40], QStringLiteral("新2"));
    // With both places taken the third item is dropped, and no older entry gives way to it.
    for (int entry = 0; entry < kKaikeiMenuLineCount; ++entry)
        EXPECT_NE(history.kaikei_item[entry], QStringLiteral("新3"));
}
