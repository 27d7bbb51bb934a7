#include "core/widgets/flex_grid.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

// A shown grid of one key column and `rows` data rows.
void Fill(FlexGrid& grid, int rows)
{
    grid.setCols(3);
    grid.setRows(rows + 1);
    grid.setTextMatrix(0, 1, QStringLiteral("名前"));
    for (int row = 1; row <= rows; ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        grid.setTextMatrix(row, 1, QStringLiteral("名前%1").arg(row, 5, 10, QLatin1Char('0')));
        grid.setTextMatrix(row, 2, QStringLiteral("k%1").arg(row));
    }
}

QString Shown(const FlexGrid& grid, int row, int col)
{
    const auto* view = static_cast<QTableView*>(grid.view());
    return view->model()->index(row - grid.fixedRows(), col).data().toString();
}

}  // namespace

class FlexGridTest : public QObject {
    Q_OBJECT
private slots:
    void cellsFilledWithoutRedrawShowWhenItReturns()
    {
        FlexGrid grid;
        grid.setRedraw(false);
        Fill(grid, 30000);
        grid.setRedraw(true);
        QCOMPARE(grid.rows(), 30001);
        QCOMPARE(Shown(grid, 30000, 1), QStringLiteral("名前30000"));
        QCOMPARE(static_cast<QTableView*>(grid.view())->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("名前"));

        // Fewer columns keep the rest of each row; fewer rows drop the last ones.
        grid.setCols(2);
        grid.setRows(3);
        QCOMPARE(grid.textMatrix(2, 1), QStringLiteral("名前00002"));
        grid.setCols(3);
        QCOMPARE(grid.textMatrix(2, 2), QString());
    }

    void theTopRowScrollsAndReportsTheFirstRowShown()
    {
        FlexGrid grid;
        Fill(grid, 100);
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.topRow(), 1);
        grid.setTopRow(41);
        QCOMPARE(grid.topRow(), 41);
        // Moving the current row in code does not scroll.
        grid.setRow(90);
        grid.setRow(2);
        QCOMPARE(grid.topRow(), 41);
        grid.setTopRow(1);
        QCOMPARE(grid.topRow(), 1);
    }

    void rowColChangeComesWhenTheCurrentCellMoves()
    {
        FlexGrid grid;
        Fill(grid, 10);
        QSignalSpy moves(&grid, &FlexGrid::RowColChange);
        grid.setRow(4);
        grid.setRow(4);
        grid.setCol(2);
        QCOMPARE(moves.count(), 2);
        grid.setRows(3);  // the current row goes with its row
        QCOMPARE(grid.row(), 2);
        QCOMPARE(moves.count(), 3);
    }

    void aPressReportsItsButtonAfterALeftPressHasMovedTheCurrentCell()
    {
        FlexGrid grid;
        Fill(grid, 10);
        grid.resize(300, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QList<QPoint> current_at_press;
        QSignalSpy presses(&grid, &FlexGrid::MouseDown);
        connect(&grid, &FlexGrid::MouseDown, this,
                [&] { current_at_press.append(QPoint(grid.col(), grid.row())); });
        const auto cell = [&](int row, int col) {
            const QRect place = grid.cellPlace(row, col);
            return grid.view()->viewport()->mapFrom(
                &grid, QPoint(Twips(place.center().x()), Twips(place.center().y())));
        };
        QTest::mousePress(grid.view()->viewport(), Qt::LeftButton, {}, cell(3, 2));
        QTest::mouseRelease(grid.view()->viewport(), Qt::LeftButton, {}, cell(3, 2));
        QTest::mousePress(grid.view()->viewport(), Qt::RightButton, Qt::ControlModifier, cell(5, 1));
        QCOMPARE(presses.count(), 2);
        QCOMPARE(presses[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
        QCOMPARE(presses[1][0].value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(presses[1][1].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ControlModifier));
        // The right button leaves the current cell where it was; mouseRow tells the row pressed.
        QCOMPARE(current_at_press, QList<QPoint>({QPoint(2, 3), QPoint(2, 3)}));
        QCOMPARE(grid.mouseRow(), 5);
    }

    void rowHeightsAndCellPlacesInTwips()
    {
        FlexGrid grid;
        Fill(grid, 40);
        grid.setColWidth(0, 600);
        grid.setColWidth(1, 1500);
        for (int row = 0; row < grid.rows(); ++row)
            grid.setRowHeight(row, 300);
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.rowHeight(0), 300);
        QCOMPARE(grid.rowHeight(7), 300);
        const QRect heading = grid.cellPlace(0, 1);
        const QRect first = grid.cellPlace(1, 1);
        QCOMPARE(first.size(), QSize(1500, 300));
        QCOMPARE(first.left(), heading.left());
        QCOMPARE(first.top(), heading.bottom() + 1);
        QCOMPARE(grid.cellPlace(3, 1).top(), first.top() + 600);
        QCOMPARE(grid.cellPlace(1, 2).left(), first.left() + 1500);
        // Scrolled by two rows: row 3 is where row 1 was.
        grid.setTopRow(3);
        QCOMPARE(grid.cellPlace(3, 1), first);
    }

    void paintedRowsKeepTheirColoursWhenSorted()
    {
        FlexGrid grid;
        Fill(grid, 3);
        grid.setTextMatrix(1, 1, QStringLiteral("c"));
        grid.setTextMatrix(2, 1, QStringLiteral("a"));
        grid.setTextMatrix(3, 1, QStringLiteral("b"));
        const QColor back = Ole_Color(kColorHighlight);
        const QColor fore = Ole_Color(kColorWindow);
        grid.setCellColors(1, 1, 1, 2, back, fore);
        grid.sortRows(1, 3, 1, true);
        QCOMPARE(grid.textMatrix(3, 1), QStringLiteral("c"));
        QCOMPARE(grid.cellBackColor(3, 2), back);
        QCOMPARE(grid.cellForeColor(3, 1), fore);
        QVERIFY(grid.cellBackColor(1, 1) != back);
        grid.clearCellColors(0, 0, 3, 2);
        QVERIFY(grid.cellBackColor(3, 2) != back);
    }
};

QTEST_MAIN(FlexGridTest)
#include "flex_grid_test.moc"
