/*
 * Checks the monthly totals window, which lists the detail lines of a chosen year and month and
 * sums them by month in a second grid. That grid has three rows for each year: billed, settled and
 * unsettled. Each test fixes the clock before it opens the window, because the year lists and the
 * first search depend on the current date. Lines must be stored before a search, since choosing a
 * year or an option changes nothing in the grids until the search button is pressed.
 */
#include "accounting/windows/monthly_totals.h"
#include "core/forms_state.h"
#include "core/widgets/flex_grid.h"
#include "platform/clock.h"
#include "tests/accounting/detail_rows.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/grid_clicks.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace {

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

QStringList Row_Texts(const FlexGrid& grid, int row)
{
    QStringList texts;
    for (int col = 0; col < grid.cols(); ++col)
        texts.append(grid.textMatrix(row, col));
    return texts;
}

std::unique_ptr<Form11> Shown_Totals()
{
    auto totals = std::make_unique<Form11>();
    totals->show();
    if (!QTest::qWaitForWindowExposed(totals.get()))
        qFatal("the monthly totals are not shown");
    return totals;
}

// A click on the option's round button.
void Choose(QRadioButton* option)
{
    // Clicks near the left edge, where the round button is. QRadioButton takes clicks only on its
    // button and text, and the middle of a wide option can lie outside both.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

void Search(Form11& totals, const QString& year, const QString& month, QRadioButton* option)
{
    // The text has to be in the list: a combo box that cannot be edited ignores any other and
    // would keep its old choice.
    totals.Combo1->setCurrentText(year);
    totals.Combo2->setCurrentText(month);
    Choose(option);
    QTest::mouseClick(totals.Command1, Qt::LeftButton);
}

class MonthlyTotalsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>();
        Open_Current_Db(*home_);
        Forms_State_Clear();
        // The clock is set before any window exists. With 2024 as the current year, the lists run
        // from 2019 to 2028.
        Clock_Set(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
        Add_Owner(kBillTel);
    }
    void cleanup() { home_.reset(); }

    void theWindowOpensOnTheCurrentYear()
    {
        // Only the first line belongs to 2024. The second is one day too early, so the list has
        // its heading and a single row.
        Add_Line({.no = "1", .ymd = "20240105", .claim = "20240110", .money = "1000"});
        Add_Line({.no = "2", .ymd = "20231231"});
        auto totals = Shown_Totals();
        QCOMPARE(totals->windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - 会計一括管理"));
        QVERIFY(forms_state[11].open);
        // Five years before the current one and four after it.
        const QStringList years{"2019", "2020", "2021", "2022", "2023",
                                "2024", "2025", "2026", "2027", "2028"};
        QCOMPARE(Items(totals->Combo1), QStringList{"*"} + years);
        QCOMPARE(totals->Combo1->currentText(), QStringLiteral("2024"));
        QCOMPARE(Items(totals->Combo2).mid(0, 3), (QStringList{"*", "01", "02"}));
        QCOMPARE(totals->Combo2->count(), 13);
        QCOMPARE(totals->Combo2->currentText(), QStringLiteral("*"));
        QCOMPARE(Items(totals->Combo3), years);
        QCOMPARE(totals->Combo3->currentText(), QStringLiteral("2024"));
        QCOMPARE(Items(totals->Combo4).mid(0, 2), (QStringList{"全て", "01"}));
        QCOMPARE(totals->Combo4->currentText(), QStringLiteral("05"));
        QVERIFY(totals->Option1->isChecked());
        QVERIFY(!totals->Combo3->isEnabled() && !totals->Combo4->isEnabled());

        const FlexGrid& grid = *totals->Grid_Meisai;
        QCOMPARE(Row_Texts(grid, 0), (QStringList{"No", "明細日", "電話番号", "飼主名", "ペット名", "内容",
                                                  "単価", "数量", "金額", "領収日", "領収書No", "明細No"}));
        QCOMPARE(grid.rows(), 2);
        QCOMPARE(Row_Texts(grid, 1), (QStringList{"1", "2024.01.05", kBillTel, "山田太郎", "ポチ", "診察料",
                                                  "1500", "1", "1000", "2024.01.10", "", ""}));
        QCOMPARE(grid.colWidth(10), 0);
        QCOMPARE(grid.colWidth(11), 0);
        QCOMPARE(grid.cellAlignment(1, 8) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(Row_Texts(*totals->Grid_Total, 0).mid(0, 4), (QStringList{"年", "状況", "1月", "2月"}));
        // Two label columns come before the twelve months, so month m stands in column m + 1 and
        // the sum in column 14. One year gives four rows with the heading.
        QCOMPARE(totals->Grid_Total->textMatrix(0, 14), QStringLiteral("合計"));
        QCOMPARE(totals->Grid_Total->rows(), 4);
        QVERIFY(totals->rect().contains(totals->Grid_Total->geometry()));
        QVERIFY(totals->Grid_Total->geometry().top() > grid.geometry().bottom());

        // Only Option4 uses the second pair of lists. Choosing another option turns them off but
        // keeps the month that was picked.
        Choose(totals->Option4);
        QVERIFY(totals->Combo3->isEnabled() && totals->Combo4->isEnabled());
        totals->Combo4->setCurrentText(QStringLiteral("03"));
        Choose(totals->Option2);
        QVERIFY(!totals->Combo3->isEnabled() && !totals->Combo4->isEnabled());
        QCOMPARE(totals->Combo4->currentText(), QStringLiteral("03"));
        QCOMPARE(grid.rows(), 2);  // choosing searches nothing

        totals.reset();
        QVERIFY(!forms_state[11].open);
    }

    void aLineSettledInTheNextYearCountsInBothYears()
    {
        // The year list follows the clock. Under the 2024 of init it would begin at 2019, and 2008
        // could not be chosen.
        Clock_Set(QDateTime(QDate(2009, 2, 1), QTime(9, 0)));
        Add_Line({.no = "1", .ymd = "20081220", .claim = "20090110", .money = "5000"});
        auto totals = Shown_Totals();
        // The line is billed in December 2008 and settled in January 2009. A search for 2008 alone
        // must still show both years, as a heading and two blocks of three rows. The 5000 counts
        // once as billed and once as settled, and nothing stays unsettled.
        Search(*totals, QStringLiteral("2008"), QStringLiteral("*"), totals->Option1);
        const FlexGrid& grid = *totals->Grid_Total;
        QCOMPARE(grid.rows(), 7);
        QCOMPARE(Row_Texts(grid, 1), Total_Row("2008", "請求", {{12, "5000"}}, "5000"));
        QCOMPARE(Row_Texts(grid, 2), Total_Row("2008", "領収", {}, "0"));
        QCOMPARE(Row_Texts(grid, 3), Total_Row("2008", "未領収", {}, "0"));
        QCOMPARE(Row_Texts(grid, 4), Total_Row("2009", "請求", {}, "0"));
        QCOMPARE(Row_Texts(grid, 5), Total_Row("2009", "領収", {{1, "5000"}}, "5000"));
        QCOMPARE(Row_Texts(grid, 6), Total_Row("2009", "未領収", {}, "0"));
        // The year is one cell over the three rows of its block.
        QCOMPARE(grid.rowSpan(1, 0), 3);
        QCOMPARE(grid.rowSpan(4, 0), 3);
        QCOMPARE(grid.cellAlignment(4, 0) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        // Option2 does not list a settled line, so both grids shrink to their headings.
        Search(*totals, QStringLiteral("2008"), QStringLiteral("*"), totals->Option2);
        QCOMPARE(totals->Grid_Meisai->rows(), 1);
        QCOMPARE(grid.rows(), 1);
        QCOMPARE(grid.textMatrix(0, 14), QStringLiteral("合計"));
    }

    void aMonthUnderAnyYearIsThatMonthOfEveryYear()
    {
        // The dates are added out of order, but the result is sorted by date. 20050105 has "05" in
        // its year and its day but not in its month, so it must not be found.
        for (const char* ymd : {"20240501", "20050105", "20240105", "20230520"})
            Add_Line({.no = ymd, .ymd = ymd});
        auto totals = Shown_Totals();
        Search(*totals, QStringLiteral("*"), QStringLiteral("05"), totals->Option1);
        QCOMPARE(Column_Texts(*totals->Grid_Meisai, 1), (QStringList{"2023.05.20", "2024.05.01"}));
    }

    void theSumsFollowEveryListedLine()
    {
        // One transaction holds the 1200 inserts together. It is committed before the window opens
        // and reads them.
        Transaction lines(main_db());
        for (int i = 0; i < 1200; ++i)
            Add_Line({.no = QString::number(i),
                      .ymd = QStringLiteral("2024%1%2")
                                 .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                 .arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                      .claim = i % 3 ? QStringLiteral("20240601") : QString(),
                      .money = QString::number(i % 7 == 0 ? -(i * 3) : i * 11)});
        lines.commit();
        auto totals = Shown_Totals();
        QCOMPARE(totals->Grid_Meisai->rows(), 1201);
        // SQLite works out the same sums on its own, so the grid is checked against the table and
        // not against the formula above.
        const Recordset rs(main_db(), QStringLiteral("SELECT SUM(CAST(detail_amount_of_money AS INTEGER)),"
                                                     " SUM(CASE WHEN detail_claim_day = '' THEN"
                                                     " CAST(detail_amount_of_money AS INTEGER) ELSE 0 END)"
                                                     " FROM detail_table"));
        const FlexGrid& grid = *totals->Grid_Total;
        QCOMPARE(grid.rows(), 4);
        QCOMPARE(grid.textMatrix(1, 14), rs.text(0));
        QCOMPARE(grid.textMatrix(3, 14), rs.text(1));
        // Each line is either settled or unsettled and the settling day also falls in 2024, so the
        // two rows add up to the billed sum.
        QCOMPARE(grid.textMatrix(2, 14).toLongLong() + grid.textMatrix(3, 14).toLongLong(),
                 rs.value(0).toLongLong());
        QCOMPARE(grid.colWidth(14), 1200);

        // Three more years make four blocks of three rows below the heading, 13 in all. With that
        // many rows the sum column is narrower, 900 instead of 1200.
        for (const char* ymd : {"20250101", "20260101", "20270101"})
            Add_Line({.no = ymd, .ymd = ymd});
        Search(*totals, QStringLiteral("*"), QStringLiteral("*"), totals->Option1);
        QCOMPARE(grid.rows(), 13);
        QCOMPARE(grid.colWidth(14), 900);
    }

    void theAmountHeadingSortsAsText()
    {
        Add_Line({.no = "1", .ymd = "20240101", .money = "900"});
        Add_Line({.no = "2", .ymd = "20240102", .money = "1000"});
        auto totals = Shown_Totals();
        FlexGrid& grid = *totals->Grid_Meisai;
        // Compared as text, "1000" comes before "900" because "1" comes before "9". The second
        // double click turns the order round. Column 0 still reads 1, 2 both times, so the numbers
        // do not move with their lines.
        Heading_Double_Click(grid, 8);
        QCOMPARE(grid.textMatrix(0, 8), QStringLiteral("金額▽"));
        QCOMPARE(Column_Texts(grid, 8), (QStringList{"1000", "900"}));
        QCOMPARE(Column_Texts(grid, 0), (QStringList{"1", "2"}));
        Heading_Double_Click(grid, 8);
        QCOMPARE(grid.textMatrix(0, 8), QStringLiteral("金額△"));
        QCOMPARE(Column_Texts(grid, 8), (QStringList{"900", "1000"}));
        QCOMPARE(Column_Texts(grid, 0), (QStringList{"1", "2"}));
        // The totals stay; the next search rewrites the headings.
        QCOMPARE(totals->Grid_Total->textMatrix(1, 2), QStringLiteral("1900"));
        QTest::mouseClick(totals->Command1, Qt::LeftButton);
        QCOMPARE(grid.textMatrix(0, 8), QStringLiteral("金額"));

        // No line falls in 2019, and a double click on a heading without rows below it must not
        // add a sort mark.
        Search(*totals, QStringLiteral("2019"), QStringLiteral("*"), totals->Option1);
        QCOMPARE(grid.rows(), 1);
        Heading_Double_Click(grid, 8);
        QCOMPARE(grid.textMatrix(0, 8), QStringLiteral("金額"));
    }

private:
    std::unique_ptr<TempHome> home_;
};

}  // namespace

QTEST_MAIN(MonthlyTotalsTest)
#include "monthly_totals_test.moc"
