/*
 * Drives a FlexGrid with clicks and key presses and checks which rows end up marked. Each test
 * builds its own grid through Marked_List, whose signal handlers hand mouse and key events to the
 * Grid_Mark functions together with the mark column. The tests then compare the marked rows, the
 * highlighted rows and the current row. Order matters within a test, since each click or key
 * starts from the marks and the current row that the one before it left.
 */
#include "core/widgets/grid_marks.h"
#include "core/widgets/flex_grid.h"
#include "platform/widgets/colors.h"
#include "tests/support/grid_clicks.h"

#include <QKeyEvent>
#include <QTest>
#include <memory>

namespace {

// Must stay below the column count given to setCols, here as the last of four.
constexpr int kMarkCol = 3;

// A list of 45 rows with a hidden mark column, marked as the accounting
// windows mark their grids.
std::unique_ptr<FlexGrid> Marked_List()
{
    auto grid = std::make_unique<FlexGrid>();
    grid->setCols(4);
    // Row 0 takes no part in the list, so 46 rows give the data rows 1 to 45.
    grid->setRows(46);
    grid->setColWidth(kMarkCol, 0);
    grid->setRightPressCurrent(true);
    for (int row = 1; row < grid->rows(); ++row) {
        grid->setTextMatrix(row, 0, QString::number(row));
        grid->setTextMatrix(row, 1, QStringLiteral("行%1").arg(row));
    }
    // Too low to show 45 rows at once, which the scrolling test depends on.
    grid->resize(300, 200);
    // The handlers keep a plain pointer. It stays good after the return, because only the
    // unique_ptr moves and not the grid, and the connections end with the grid itself.
    FlexGrid* list = grid.get();
    QObject::connect(list, &FlexGrid::MouseDown, list,
                     [list](Qt::MouseButton button, Qt::KeyboardModifiers keys) {
                         if (button == Qt::LeftButton)
                             Grid_Mark_Click(list, kMarkCol, keys);
                         else if (button == Qt::RightButton)
                             Grid_Mark_Right_Press(list, kMarkCol);
                     });
    // The event is accepted only if Grid_Mark_Key reports that it used the key.
    QObject::connect(list, &FlexGrid::KeyDown, list, [list](QKeyEvent* event) {
        if (Grid_Mark_Key(list, kMarkCol, event->key()))
            event->accept();
    });
    grid->show();
    return grid;
}

// Takes column 1 as the sample for the whole row. Rows come out in ascending order, so they
// compare directly with a written list.
std::vector<int> Highlighted(const FlexGrid& grid)
{
    std::vector<int> rows;
    for (int row = 1; row < grid.rows(); ++row) {
        if (grid.cellBackColor(row, 1) == Ole_Color(kColorHighlight))
            rows.push_back(row);
    }
    return rows;
}

using Rows = std::vector<int>;

}  // namespace

class GridMarksTest : public QObject {
    Q_OBJECT
private slots:
    void clicksMarkByTheirOwnKeys()
    {
        auto grid = Marked_List();
        Cell_Click(*grid, 2, 1);
        QCOMPARE(Grid_Marked_Rows(grid.get(), kMarkCol), Rows{2});
        // Shift marks from the current row to the one clicked, 2 to 6, and leaves the current row
        // at 2.
        Cell_Click(*grid, 6, 1, Qt::ShiftModifier);
        QCOMPARE(grid->row(), 2);
        QCOMPARE(Grid_Marked_Rows(grid.get(), kMarkCol), (Rows{2, 3, 4, 5, 6}));
        QCOMPARE(Highlighted(*grid), (Rows{2, 3, 4, 5, 6}));

        Cell_Click(*grid, 4, 1);
        QCOMPARE(Grid_Marked_Rows(grid.get(), kMarkCol), Rows{4});
        QCOMPARE(Highlighted(*grid), Rows{4});
        // Ctrl adds a mark and moves the current row, but does not toggle: the second click on row
        // 8 leaves it marked.
        Cell_Click(*grid, 8, 1, Qt::ControlModifier);
        Cell_Click(*grid, 8, 1, Qt::ControlModifier);
        QCOMPARE(grid->row(), 8);
        QCOMPARE(Grid_Marked_Rows(grid.get(), kMarkCol), (Rows{4, 8}));
        QCOMPARE(Highlighted(*grid), (Rows{4, 8}));

        // With Shift and Ctrl together the click changes neither the marks nor the current row.
        Cell_Click(*grid, 10, 1, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(Grid_Marked_Rows(grid.get(), kMarkCol), (Rows{4, 8}));
        QCOMPARE(grid->row(), 8);

        // Shift upwards from the current row marks the range the other way.
        Cell_Click(*grid, 5, 1, Qt::ShiftModifier);
        // The range from 8 up to 5 replaces the earlier marks, so row 4 is no longer marked.
        QCOMPARE(Grid_Marked_Rows(grid.get(), kMarkCol), (Rows{5, 6, 7, 8}));
    }

    void aRightPressMarksTheRowItsPopupActsOn_data()
    {
        QTest::addColumn<Rows>("marked");  // by plain and Ctrl clicks, in order
        QTest::addColumn<int>("pressed");
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<Rows>("marks");
        QTest::addColumn<int>("current");
        const Qt::KeyboardModifiers none;
        QTest::newRow("an unmarked row alone") << Rows{2} << 7 << none << Rows{7} << 7;
        QTest::newRow("an unmarked row, several marked") << Rows{2, 4} << 7 << none << Rows{7} << 7;
        // Only the current row changes here, from 9, the last one clicked, to 4.
        QTest::newRow("a marked row keeps every mark") << Rows{2, 4, 9} << 4 << none << Rows{2, 4, 9} << 4;
        // A left click with Shift would mark 2 to 7; the right press ignores the key and marks 7
        // alone.
        QTest::newRow("with Shift, the row pressed")
            << Rows{2} << 7 << Qt::KeyboardModifiers(Qt::ShiftModifier) << Rows{7} << 7;
    }

    void aRightPressMarksTheRowItsPopupActsOn()
    {
        QFETCH(Rows, marked);
        QFETCH(int, pressed);
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(Rows, marks);
        QFETCH(int, current);
        auto grid = Marked_List();
        // The first click is plain and the later ones hold Ctrl, so that each adds to the marks
        // before it.
        for (size_t i = 0; i < marked.size(); ++i)
            Cell_Click(*grid, marked[i], 1, i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        Cell_Click(*grid, pressed, 1, keys, Qt::RightButton);
        QCOMPARE(Grid_Marked_Rows(grid.get(), kMarkCol), marks);
        QCOMPARE(grid->row(), current);
        if (marks.size() == 1)
            QCOMPARE(Highlighted(*grid), marks);
    }

    void upAndDownMoveTheMarkAndScrollInBlocksOfTwenty()
    {
        auto grid = Marked_List();
        Cell_Click(*grid, 3, 1);
        Cell_Click(*grid, 21, 1, Qt::ControlModifier);
        // The mark moves from 21 to 20 along with the current row. Row 3 keeps its mark but loses
        // its highlight, so marks and highlights differ from here on.
        QTest::keyClick(grid->view(), Qt::Key_Up);
        QCOMPARE(grid->row(), 20);
        QCOMPARE(Grid_Marked_Rows(grid.get(), kMarkCol), (Rows{3, 20}));
        QCOMPARE(Highlighted(*grid), Rows{20});
        QCOMPARE(grid->topRow(), 1);
        QTest::keyClick(grid->view(), Qt::Key_Down);
        QCOMPARE(grid->row(), 21);
        // Blocks start at rows 1, 21 and 41. Row 20 still belongs to the first, so the top row was
        // 1; stepping to 21 makes 21 the top row.
        QCOMPARE(grid->topRow(), 21);
        QCOMPARE(Grid_Marked_Rows(grid.get(), kMarkCol), (Rows{3, 21}));

        // At the last row Down has nowhere to go, and at row 1 the same holds for Up: the current
        // row stays.
        grid->setRow(45);
        QTest::keyClick(grid->view(), Qt::Key_Down);
        QCOMPARE(grid->row(), 45);
        grid->setRow(1);
        QTest::keyClick(grid->view(), Qt::Key_Up);
        QCOMPARE(grid->row(), 1);
        QVERIFY(!Grid_Mark_Key(grid.get(), kMarkCol, Qt::Key_Left));
    }
};

QTEST_MAIN(GridMarksTest)
#include "grid_marks_test.moc"
