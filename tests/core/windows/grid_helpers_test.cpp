/*
 * Checks the functions that select, sort, filter and lay out the rows of a FlexGrid, mostly on the
 * list that List_Grid builds. They keep their state in the grid itself: the line modes of
 * Grid_Select leave the rows they painted in its tag as "first,last", and Grid_Sort leaves its
 * column and direction as a ▽ or △ behind a heading. That is why the order of calls matters: a
 * selection acts on what the previous one left, and a repeated sort turns round. The tests read
 * colours, tag, headings and texts after each step.
 */
#include "core/widgets/grid_helpers.h"
#include "core/widgets/flex_grid.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// A list with a heading row, the number column, a name column, an amount
// column and a hidden key column.
std::unique_ptr<FlexGrid> List_Grid(int data_rows)
{
    auto grid = std::make_unique<FlexGrid>();
    grid->setCols(4);
    grid->setRows(data_rows + 1);
    grid->setTextMatrix(0, 0, QStringLiteral("No"));
    grid->setTextMatrix(0, 1, QStringLiteral("名前"));
    grid->setTextMatrix(0, 2, QStringLiteral("金額"));
    grid->setTextMatrix(0, 3, QStringLiteral("key"));
    // A width of 0 hides the key column, but its texts stay readable, so tests can follow a row by
    // its key.
    grid->setColWidth(3, 0);
    for (int row = 1; row < grid->rows(); ++row) {
        grid->setTextMatrix(row, 0, QString::number(row));
        grid->setTextMatrix(row, 1, QStringLiteral("名前%1").arg(row));
        grid->setTextMatrix(row, 2, QString::number(row * 100));
        grid->setTextMatrix(row, 3, QStringLiteral("k%1").arg(row));
    }
    // Tall enough to have the few rows that the tests click in view without scrolling.
    grid->resize(400, 600);
    return grid;
}

// Both colours have to match; a cell with only one of them does not count as selected.
bool Selected(const FlexGrid& grid, int row, int col)
{
    return grid.cellBackColor(row, col) == Ole_Color(kColorHighlight) &&
           grid.cellForeColor(row, col) == Ole_Color(kColorWindow);
}

// The rows whose columns from..cols-1 are all in the selection colours.
QList<int> Selected_Rows(const FlexGrid& grid, int from = 1)
{
    // Starts at column 1 by default, because most line modes leave the number column unpainted.
    QList<int> rows;
    for (int row = 1; row < grid.rows(); ++row) {
        bool all = true;
        for (int col = from; col < grid.cols(); ++col)
            all = all && Selected(grid, row, col);
        if (all)
            rows.append(row);
    }
    return rows;
}

// Counts the number column too, so a stray painted cell is found that Selected_Rows would pass
// over.
int Selected_Cells(const FlexGrid& grid)
{
    int count = 0;
    for (int row = 1; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col)
            count += Selected(grid, row, col) ? 1 : 0;
    }
    return count;
}

QStringList Column(const FlexGrid& grid, int col)
{
    QStringList texts;
    for (int row = 1; row < grid.rows(); ++row)
        texts.append(grid.textMatrix(row, col));
    return texts;
}

QPoint Cell_Point(const FlexGrid& grid, int row, int col)
{
    auto* view = static_cast<QTableView*>(grid.view());
    return view->visualRect(view->model()->index(row - grid.fixedRows(), col)).center();
}

void Click_Cell(FlexGrid& grid, int row, int col, Qt::KeyboardModifiers keys = {})
{
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, keys, Cell_Point(grid, row, col));
}

}  // namespace

class GridHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void cellsAreReachedByRowAndColumnOrByFlatIndex()
    {
        const auto grid = List_Grid(5);
        // Column first, then row: row 3 times 4 columns plus column 2 is 14.
        QCOMPARE(Grid_Index(grid.get(), 2, 3), 14);
        QCOMPARE(grid->textArray(Grid_Index(grid.get(), 2, 3)), QStringLiteral("300"));
        // Flat index 1 is column 1 of row 0, so a heading is reached in the same way as a data
        // cell.
        grid->setTextArray(Grid_Index(grid.get(), 1, 0), QStringLiteral("飼主名"));
        QCOMPARE(grid->textMatrix(0, 1), QStringLiteral("飼主名"));
        grid->setTextArray(Grid_Index(grid.get(), 3, 5), QStringLiteral("090-1111-2222"));
        QCOMPARE(grid->textMatrix(5, 3), QStringLiteral("090-1111-2222"));
        // Row 5 times 4 columns plus column 3 is 23, the last cell of the grid.
        QCOMPARE(grid->textArray(23), QStringLiteral("090-1111-2222"));
        QCOMPARE(grid->colWidth(3), 0);
        QVERIFY(static_cast<QTableView*>(grid->view())->isColumnHidden(3));
        grid->setColWidth(3, 1500);
        QCOMPARE(grid->colWidth(3), 1500);
    }

    void aGridWithOnlyItsHeadingIsLeftAlone()
    {
        const auto grid = List_Grid(0);
        grid->setTag(QStringLiteral("x"));
        grid->setEnabled(false);
        Grid_Select(grid.get(), QStringLiteral("line"));
        // With no data row to select, the call leaves everything as it was, the tag and the
        // disabled state included.
        QCOMPARE(grid->tag(), QStringLiteral("x"));
        QVERIFY(!grid->isEnabled());
    }

    // In every case row 2 is selected with "line" first, and the mode is then applied with row 5
    // current. The expected rows thus show both what is painted and what happens to the old
    // selection.
    void lineModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<int>>("rows");  // rows in the selection colours afterwards
        QTest::addColumn<bool>("numberColumn");
        QTest::addColumn<QString>("tag");
        QTest::newRow("line") << "line" << QList<int>{5} << false << "5,5";
        QTest::newRow("line_noClear") << "line_noClear" << QList<int>{2, 5} << false << "5,5";
        QTest::newRow("line_noFixedCol") << "line_noFixedCol" << QList<int>{5} << true << "5,5";
        // Takes the colours away but leaves the tag at the row that was selected.
        QTest::newRow("Clear") << "Clear" << QList<int>{} << false << "2,2";
        // A mode that is not known changes neither colours nor tag.
        QTest::newRow("unknown") << "lines" << QList<int>{2} << false << "2,2";
    }

    void lineModes()
    {
        QFETCH(QString, mode);
        QFETCH(QList<int>, rows);
        QFETCH(bool, numberColumn);
        QFETCH(QString, tag);
        const auto grid = List_Grid(8);
        grid->setRow(2);
        Grid_Select(grid.get(), QStringLiteral("line"));
        grid->setRow(5);
        grid->setCol(2);
        Grid_Select(grid.get(), mode);
        QCOMPARE(Selected_Rows(*grid), rows);
        // Row 2 was painted by plain "line", which spares the number column, so only row 5 can
        // have it painted.
        for (int row : rows)
            QCOMPARE(Selected(*grid, row, 0), numberColumn && row == 5);
        QCOMPARE(grid->tag(), tag);
        // The current cell must be where it was before the call, whatever was painted.
        QCOMPARE(grid->row(), 5);
        QCOMPARE(grid->col(), 2);
    }

    void cellModePaintsTheCurrentCellOnly()
    {
        const auto grid = List_Grid(8);
        Grid_Select(grid.get(), QStringLiteral("line"));
        // An empty mode means the same as "cell".
        for (const QString& mode : {QStringLiteral("cell"), QString()}) {
            grid->setRow(4);
            grid->setCol(2);
            Grid_Select(grid.get(), mode);
            // The line painted on row 1 is gone after the first pass, and the second pass paints
            // the same cell again without adding one.
            QCOMPARE(Selected_Cells(*grid), 1);
            QVERIFY(Selected(*grid, 4, 2));
            // Cell mode does not write the tag; it still names row 1 from the "line" call.
            QCOMPARE(grid->tag(), QStringLiteral("1,1"));
        }
    }

    void shiftClicksSelectABlockFromTheAnchorRow()
    {
        const auto grid = List_Grid(10);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QSignalSpy clicks(grid.get(), &FlexGrid::Click);

        Click_Cell(*grid, 3, 1);
        QCOMPARE(grid->row(), 3);
        Grid_Select(grid.get(), QStringLiteral("line"));
        Click_Cell(*grid, 7, 2, Qt::ShiftModifier);
        QCOMPARE(grid->mouseRow(), 7);
        // Shift keeps the current row as the anchor, so the block runs from row() to mouseRow(),
        // here 3 to 7.
        QCOMPARE(grid->row(), 3);
        Grid_Select(grid.get(), QStringLiteral("line_Multi"));
        QCOMPARE(Selected_Rows(*grid), (QList<int>{3, 4, 5, 6, 7}));
        QCOMPARE(grid->tag(), QStringLiteral("3,7"));

        // Upwards from the same anchor; the rows painted before keep their colours.
        Click_Cell(*grid, 1, 1, Qt::ShiftModifier);
        Grid_Select(grid.get(), QStringLiteral("line_Multi"));
        QCOMPARE(Selected_Rows(*grid), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        // The anchor comes first even when the block runs upwards, so the tag is "3,1" and not
        // "1,3".
        QCOMPARE(grid->tag(), QStringLiteral("3,1"));
        QCOMPARE(grid->row(), 3);
        // Clicks with Shift are reported as well, which lets a window call Grid_Select from its
        // click handler.
        QCOMPARE(clicks.count(), 3);
    }

    void aClickOnTheNumberColumnChoosesTheRow()
    {
        const auto grid = List_Grid(5);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        Click_Cell(*grid, 4, 0);
        QCOMPARE(grid->row(), 4);
        // The number column cannot hold the current cell, so the row is taken and column 1 becomes
        // current.
        QCOMPARE(grid->col(), 1);
    }

    void sortTurnsAtEachDoubleClickOnTheHeading()
    {
        const auto grid = List_Grid(3);
        // Chosen because text order differs from number order: as text, 10 comes before 100 and
        // 100 before 9. Ascending order therefore turns these three rows round.
        const QStringList amounts = {QStringLiteral("9"), QStringLiteral("100"), QStringLiteral("10")};
        for (int row = 1; row <= 3; ++row)
            grid->setTextMatrix(row, 2, amounts[row - 1]);
        // A mark left by an earlier sort on another column, which the next sort has to remove.
        grid->setTextMatrix(0, 1, QStringLiteral("名前△"));

        // The order applied: row r now holds what stood in row order[r].
        QCOMPARE(Grid_Sort(grid.get(), 2, 0), (std::vector<int>{0, 3, 2, 1}));
        QCOMPARE(grid->textMatrix(0, 2), QStringLiteral("金額▽"));
        QCOMPARE(grid->textMatrix(0, 1), QStringLiteral("名前"));
        QCOMPARE(Column(*grid, 2), (QStringList{"10", "100", "9"}));
        QCOMPARE(Column(*grid, 3), (QStringList{"k3", "k2", "k1"}));  // whole rows move
        // The number column is written anew after the sort, so it counts from the top and does not
        // travel with its row.
        QCOMPARE(Column(*grid, 0), (QStringList{"1", "2", "3"}));

        // The ▽ on this column says that it is in ascending order, so the second call sorts it
        // descending and sets △.
        Grid_Sort(grid.get(), 2, 0);
        QCOMPARE(grid->textMatrix(0, 2), QStringLiteral("金額△"));
        QCOMPARE(Column(*grid, 2), (QStringList{"9", "100", "10"}));

        Grid_Sort(grid.get(), 2, 0);
        QCOMPARE(grid->textMatrix(0, 2), QStringLiteral("金額▽"));
        QCOMPARE(Column(*grid, 2), (QStringList{"10", "100", "9"}));

        // A double click on a data row does not sort.
        QCOMPARE(Grid_Sort(grid.get(), 1, 2), std::vector<int>{});
        QCOMPARE(grid->textMatrix(0, 1), QStringLiteral("名前"));
        QCOMPARE(Column(*grid, 2), (QStringList{"10", "100", "9"}));
    }

    // A list of the amounts 9, 100, 10 sorted by "金額" as the mark says, after
    // a refill that may have sorted it by "名前" or left a mark of its own.
    void aSortIsRepeatedFromItsMark_data()
    {
        QTest::addColumn<QString>("marked");    // the heading that carried the mark
        QTest::addColumn<QString>("refilled");  // the mark on the refilled grid's 名前
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("amounts");
        QTest::newRow("no mark") << "金額"
                                 << ""
                                 << "金額" << QStringList{"9", "100", "10"};
        QTest::newRow("ascending") << "金額▽"
                                   << "▽"
                                   << "金額▽" << QStringList{"10", "100", "9"};
        // Descending text order is 9, 100, 10, the same as the order of filling, so in the
        // descending cases the heading tells more than the amounts do.
        QTest::newRow("descending") << "金額△"
                                    << "▽"
                                    << "金額△" << QStringList{"9", "100", "10"};
        QTest::newRow("descending, unmarked refill") << "金額△"
                                                     << ""
                                                     << "金額△" << QStringList{"9", "100", "10"};
        // The mark was made under another heading, so it does not fit this column any more:
        // nothing is sorted and no mark is set.
        QTest::newRow("the column holds another heading now") << "売上▽"
                                                              << "▽"
                                                              << "金額" << QStringList{"9", "100", "10"};
    }

    void aSortIsRepeatedFromItsMark()
    {
        QFETCH(QString, marked);
        QFETCH(QString, refilled);
        QFETCH(QString, heading);
        QFETCH(QStringList, amounts);
        // Stands for the list before its refill; only its heading is read.
        const auto before = List_Grid(1);
        before->setTextMatrix(0, 2, marked);
        const GridSortMark mark = Grid_Sort_Mark(before.get());

        const auto grid = List_Grid(3);
        grid->setTextMatrix(0, 1, QStringLiteral("名前") + refilled);
        const QStringList filled = {QStringLiteral("9"), QStringLiteral("100"), QStringLiteral("10")};
        for (int row = 1; row <= 3; ++row)
            grid->setTextMatrix(row, 2, filled[row - 1]);
        // Sets the direction that the mark names and does not turn it round as Grid_Sort would.
        Grid_Sort_Repeat(grid.get(), mark);
        QCOMPARE(grid->textMatrix(0, 2), heading);
        QCOMPARE(Column(*grid, 2), amounts);
    }

    void sortComparesTextWithLetterCase()
    {
        const auto grid = List_Grid(4);
        const QStringList names = {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"),
                                   QStringLiteral("A")};
        for (int row = 1; row <= 4; ++row)
            grid->setTextMatrix(row, 1, names[row - 1]);
        Grid_Sort(grid.get(), 1, 0);
        // Order goes by character code, so capitals come before all small letters: B stands before
        // a.
        QCOMPARE(Column(*grid, 1), (QStringList{"A", "B", "a", "b"}));
    }

    void sortStopsAtTheFirstEmptyRowAndNumbersEveryRow()
    {
        const auto grid = List_Grid(20);
        // Rows 4 to 20 lose the texts of all four columns, so row 4 is the first empty row and the
        // sort covers rows 1 to 3.
        for (int row = 4; row <= 20; ++row) {
            for (int col = 0; col < 4; ++col)
                grid->setTextMatrix(row, col, QString());
        }
        grid->setTextMatrix(2, 1, QStringLiteral("あ"));
        grid->setTextMatrix(9, 1, QStringLiteral("after the gap"));  // only column 1
        const std::vector<int> order = Grid_Sort(grid.get(), 1, 0);
        // あ sorts before 名前1, so rows 1 and 2 change places; row 3 stays.
        QCOMPARE(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{0, 2, 1, 3, 4}));
        // One entry for each row of the grid, the heading included, even though only three rows
        // were sorted.
        QCOMPARE(order.size(), size_t(21));
        // Row 9 lies beyond the gap, so it stays where it is despite having text in the sorted
        // column.
        QCOMPARE(order[9], 9);
        QCOMPARE(grid->rows(), 21);
        QCOMPARE(Column(*grid, 1).mid(0, 3), (QStringList{"あ", "名前1", "名前3"}));
        QCOMPARE(grid->textMatrix(9, 1), QStringLiteral("after the gap"));
        QStringList numbers;
        for (int row = 1; row <= 20; ++row)
            numbers.append(QString::number(row));
        // The numbers run on through the empty rows, where they had been erased before the sort.
        QCOMPARE(Column(*grid, 0), numbers);
    }

    void aDoubleClickOnAHeadingReportsRowZero()
    {
        const auto grid = List_Grid(3);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        // Passes on the cell the grid reports for the mouse; row 0 is what makes Grid_Sort act.
        QObject::connect(grid.get(), &FlexGrid::DblClick, grid.get(),
                         [&grid] { Grid_Sort(grid.get(), grid->mouseCol(), grid->mouseRow()); });
        auto* header = static_cast<QTableView*>(grid->view())->horizontalHeader();
        const QPoint name_heading(header->sectionViewportPosition(1) + 5, header->height() / 2);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, name_heading);
        QCOMPARE(grid->mouseRow(), 0);
        QCOMPARE(grid->textMatrix(0, 1), QStringLiteral("名前▽"));

        // On a data row (a click comes first, as on screen): no sort.
        QSignalSpy clicks(grid.get(), &FlexGrid::Click);
        QSignalSpy double_clicks(grid.get(), &FlexGrid::DblClick);
        Click_Cell(*grid, 2, 1);
        QTest::mouseDClick(grid->view()->viewport(), Qt::LeftButton, {}, Cell_Point(*grid, 2, 1));
        QTest::mouseRelease(grid->view()->viewport(), Qt::LeftButton, {}, Cell_Point(*grid, 2, 1));
        // The release that ends the double click does not count as a second click.
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(double_clicks.count(), 1);
        QCOMPARE(grid->mouseRow(), 2);
        QCOMPARE(grid->row(), 2);
        QCOMPARE(grid->textMatrix(0, 1), QStringLiteral("名前▽"));
    }

    void rowsAreKeptInOneOrderWithTheirColoursAndTheRestGo()
    {
        const auto grid = List_Grid(6);
        grid->setCellColors(4, 1, 4, 3, Ole_Color(kColorHighlight), Ole_Color(kColorWindow));
        // The predicate is given grid rows and reads their texts. Amounts of 200, 400 and 600
        // pass, so rows 2, 4 and 6 stay.
        Grid_Rows_Keep(grid.get(), [&grid](int row) { return grid->textMatrix(row, 2).toInt() % 200 == 0; });
        QCOMPARE(Column(*grid, 1), (QStringList{"名前2", "名前4", "名前6"}));
        QCOMPARE(grid->textMatrix(0, 1), QStringLiteral("名前"));
        // The painted row was row 4 and is the second one kept, so its colours must now be on row
        // 2.
        QCOMPARE(Selected_Rows(*grid), QList<int>{2});
        Grid_Rows_Keep(grid.get(), [](int) { return false; });
        // When nothing is kept, the heading still remains.
        QCOMPARE(grid->rows(), 1);
    }

    void aLayoutEmptiesTheGridAndHidesTheColumnsItDoesNotList()
    {
        const auto grid = List_Grid(3);
        const GridColumn columns[] = {{u"日付", 1200}, {u"内容", 900}};
        // Five columns in all, with the listed ones beginning at column 2. Column 1 before them
        // and column 4 after them are the ones to be hidden.
        Grid_Layout_Set(grid.get(), 5, 2, columns);
        QCOMPARE(grid->rows(), 1);
        QCOMPARE(grid->cols(), 5);
        const QStringList headings = {grid->textMatrix(0, 0), grid->textMatrix(0, 1), grid->textMatrix(0, 2),
                                      grid->textMatrix(0, 3), grid->textMatrix(0, 4)};
        // The headings that List_Grid had set are gone too, not only the data rows.
        QCOMPARE(headings, (QStringList{"", "", "日付", "内容", ""}));
        QCOMPARE(grid->colWidth(1), 0);
        QCOMPARE(grid->colWidth(4), 0);
        QVERIFY(grid->colWidth(2) > 0);
    }

    void aColumnOfValuesIsAsWideAsItsWidestValueInTheGridsFont()
    {
        const GridColumn columns[] = {
            {u"日付", 300, kWidestDate}, {u"電話番号", 4500, kWidestTel}, {u"内容", 300}};
        // Two font sizes, because the width has to come from the grid's font and not from a fixed
        // figure.
        for (const int pixels : {12, 24}) {
            const auto grid = List_Grid(1);
            QFont font = grid->font();
            font.setPixelSize(pixels);
            grid->setFont(font);
            Grid_Layout_Set(grid.get(), 3, 0, columns);
            const QAbstractItemView* view = grid->view();
            // The room a cell takes besides its text: the style's margin plus one pixel on both
            // sides, and one more pixel for the grid line.
            const int margins =
                2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 1;
            // Twips() turns the column width back into pixels to compare it with the measured
            // text; the column may be wider than needed but not narrower.
            QVERIFY2(QFontMetrics(view->font()).horizontalAdvance(QStringLiteral("2025.12.28")) + margins <=
                         Twips(grid->colWidth(0)),
                     qPrintable(QString::number(pixels)));
            QCOMPARE(grid->colWidth(1), 4500);  // wide enough already
            QCOMPARE(grid->colWidth(2), 300);   // no value to show whole
        }
    }
};

QTEST_MAIN(GridHelpersTest)
#include "grid_helpers_test.moc"
