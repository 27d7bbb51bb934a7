/*
 * Drives a FlexGrid through its own calls and through synthetic mouse and key events, then
 * compares what it answers with what the QTableView inside it holds or paints. Fill gives most
 * tests the same three columns, and the helpers turn a grid row and column into a model index, a
 * view rectangle or a heading position. Grid rows count the heading as row 0 while the view's
 * model begins at the first data row, so those conversions subtract fixedRows(). Tests that aim at
 * pixels show the grid and wait for its exposure first, because the layout is not settled before
 * that. Each test builds its own grids, so no grid state passes between them.
 */
#include "core/widgets/flex_grid.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

// A shown grid of one key column and `rows` data rows.
void Fill(FlexGrid& grid, int rows)
{
    grid.setCols(3);
    // One row more than asked for, since row 0 is the heading: Fill(grid, 10) gives data rows 1 to
    // 10 and rows() is 11.
    grid.setRows(rows + 1);
    grid.setTextMatrix(0, 1, QStringLiteral("名前"));
    for (int row = 1; row <= rows; ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        // Padding to five digits makes text order equal row order: row 7 is 名前00007 and row 10 is
        // 名前00010, so a text sort keeps them in that order.
        grid.setTextMatrix(row, 1, QStringLiteral("名前%1").arg(row, 5, 10, QLatin1Char('0')));
        grid.setTextMatrix(row, 2, QStringLiteral("k%1").arg(row));
    }
}

// Reads the text from the view's model and not from textMatrix(), so a test sees what the view is
// given. It is meant for data rows; a heading has no model row and is read through headerData().
QString Shown(const FlexGrid& grid, int row, int col)
{
    const auto* view = static_cast<QTableView*>(grid.view());
    return view->model()->index(row - grid.fixedRows(), col).data().toString();
}

// The cast is unchecked: it holds only while the view inside the grid is a QTableView.
QTableView* Table(const FlexGrid& grid)
{
    return static_cast<QTableView*>(grid.view());
}

// The point is in the coordinates of the view's viewport, so an event aimed with it must be sent
// to the viewport and not to the grid.
QPoint Cell_Point(const FlexGrid& grid, int row, int col)
{
    return Table(grid)->visualRect(Table(grid)->model()->index(row - grid.fixedRows(), col)).center();
}

// Five pixels inside the section's left edge and halfway down, in the coordinates of the header's
// own viewport. The section position follows horizontal scrolling.
QPoint Heading_Point(const FlexGrid& grid, int col)
{
    const QHeaderView* header = Table(grid)->horizontalHeader();
    return QPoint(header->sectionViewportPosition(col) + 5, header->height() / 2);
}

// A mouse-up as the grid reports it.
struct Release {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    // The grid's mouseRow() and mouseCol() read while the signal is being handled; both are -1
    // when no cell is under the pointer.
    int row;
    int col;
    // Lets QCOMPARE compare whole lists of releases, field by field.
    bool operator==(const Release&) const = default;
};

// QVERIFY leaves by a plain return, so this helper has to be void. If the wait fails, only the
// helper is left: the test is marked as failed but its following lines still run.
void Shown_Window(FlexGrid& grid)
{
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
}

}  // namespace

// QTest runs each private slot as a test; a slot whose name ends in _data runs ahead of its
// namesake and supplies the rows for it.
class FlexGridTest : public QObject {
    Q_OBJECT
private slots:
    void cellsFilledWithoutRedrawShowWhenItReturns()
    {
        FlexGrid grid;
        grid.setRedraw(false);
        Fill(grid, 30000);
        // The fill happened with redraw off, so the last of the 30000 rows can be in the view only
        // if turning redraw on brings the view up to date.
        grid.setRedraw(true);
        QCOMPARE(grid.rows(), 30001);
        QCOMPARE(Shown(grid, 30000, 1), QStringLiteral("名前30000"));
        // The heading is not a row of the model, so its text has to come through headerData().
        QCOMPARE(static_cast<QTableView*>(grid.view())->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("名前"));

        // Fewer columns keep the rest of each row; fewer rows drop the last ones.
        grid.setCols(2);
        // Three rows are the heading and data rows 1 and 2.
        grid.setRows(3);
        QCOMPARE(grid.textMatrix(2, 1), QStringLiteral("名前00002"));
        // Bringing the third column back does not bring back its texts: row 2 held k2 there until
        // the column count fell to two.
        grid.setCols(3);
        QCOMPARE(grid.textMatrix(2, 2), QString());
    }

    void columnsKeepTheirWidthInTwips()
    {
        FlexGrid grid;
        grid.setCols(3);
        // At 15 twips to a pixel these are 24 and 167 whole pixels, so converting to pixels and
        // back loses nothing; a width of 0 must come back as 0.
        const int widths[] = {360, 2505, 0};
        for (int col = 0; col < 3; ++col) {
            grid.setColWidth(col, widths[col]);
            QCOMPARE(grid.colWidth(col), widths[col]);
        }
    }

    void theTopRowScrollsAndReportsTheFirstRowShown()
    {
        FlexGrid grid;
        Fill(grid, 100);
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The heading is not counted as a row shown, so an unscrolled grid answers 1 and not 0.
        QCOMPARE(grid.topRow(), 1);
        grid.setTopRow(41);
        QCOMPARE(grid.topRow(), 41);
        // Moving the current row in code does not scroll.
        grid.setRow(90);
        // Row 90 lies below the rows shown and row 2 above them, so following the current row in
        // either direction would change topRow().
        grid.setRow(2);
        QCOMPARE(grid.topRow(), 41);
        grid.setTopRow(1);
        QCOMPARE(grid.topRow(), 1);
    }

    void rowColChangeComesWhenTheCurrentCellMoves()
    {
        FlexGrid grid;
        Fill(grid, 10);
        // Connected after Fill, so whatever filling the grid reports is not counted.
        QSignalSpy moves(&grid, &FlexGrid::RowColChange);
        grid.setRow(4);
        grid.setRow(4);
        grid.setCol(2);
        // One signal for the move to row 4 and one for the move to column 2; setting row 4 a
        // second time changes nothing and reports nothing.
        QCOMPARE(moves.count(), 2);
        grid.setRows(3);  // the current row goes with its row
        // Three rows leave only data rows 1 and 2, so the current row falls back from 4 to the
        // last one left, and that counts as a move.
        QCOMPARE(grid.row(), 2);
        QCOMPARE(moves.count(), 3);
    }

    // Every case presses row 5, column 1 while row 3, column 2 is current. An expected QPoint(1,
    // 5) therefore means that the press moved the current cell, and QPoint(2, 3) that it stayed.
    void aPressReportsItsButtonAfterItHasMovedTheCurrentCell_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<bool>("popup");      // setRightPressCurrent
        QTest::addColumn<QPoint>("current");  // col, row when the press is reported
        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
        const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
        QTest::newRow("left") << Qt::LeftButton << none << false << QPoint(1, 5);
        QTest::newRow("right") << Qt::RightButton << none << false << QPoint(2, 3);
        QTest::newRow("right, pop-up grid: its pop-up acts on the cell pressed")
            << Qt::RightButton << none << true << QPoint(1, 5);
        // Ctrl does not hold the current cell back; only Shift does in these cases.
        QTest::newRow("right with Ctrl, pop-up grid") << Qt::RightButton << ctrl << true << QPoint(1, 5);
        QTest::newRow("left with Shift keeps the anchor") << Qt::LeftButton << shift << false << QPoint(2, 3);
        // Shift outranks the pop-up setting: the current cell stays where it is, so it can serve
        // as the anchor of a block of rows.
        QTest::newRow("right with Shift, pop-up grid, keeps the anchor")
            << Qt::RightButton << shift << true << QPoint(2, 3);
        // The pop-up setting does not extend to the middle button.
        QTest::newRow("middle, pop-up grid") << Qt::MiddleButton << none << true << QPoint(2, 3);
    }

    void aPressReportsItsButtonAfterItHasMovedTheCurrentCell()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(bool, popup);
        QFETCH(QPoint, current);
        FlexGrid grid;
        Fill(grid, 10);
        grid.setRightPressCurrent(popup);
        grid.resize(300, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // cellPlace() answers in twips of the grid, while events need pixels of the viewport:
        // Twips() does the first conversion and mapFrom() the second.
        const auto cell = [&](int row, int col) {
            const QRect place = grid.cellPlace(row, col);
            return grid.view()->viewport()->mapFrom(
                &grid, QPoint(Twips(place.center().x()), Twips(place.center().y())));
        };
        // Makes row 3, column 2 current before the spy and the handler are connected, so this
        // click is not among the presses counted.
        QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, cell(3, 2));
        QList<QPoint> current_at_press;
        QSignalSpy presses(&grid, &FlexGrid::MouseDown);
        // The current cell is noted inside the handler. Read after the press, it would look the
        // same even if the signal had come before the move.
        connect(&grid, &FlexGrid::MouseDown, this,
                [&] { current_at_press.append(QPoint(grid.col(), grid.row())); });
        // A press without its release, so that the checks below see the effect of the press alone.
        QTest::mousePress(grid.view()->viewport(), button, keys, cell(5, 1));
        QCOMPARE(presses.count(), 1);
        QCOMPARE(presses[0][0].value<Qt::MouseButton>(), button);
        QCOMPARE(presses[0][1].value<Qt::KeyboardModifiers>(), keys);
        QCOMPARE(current_at_press, QList<QPoint>{current});
        // mouseRow() names the row pressed even in the cases where the current row stays at 3.
        QCOMPARE(grid.mouseRow(), 5);
        QTest::mouseRelease(grid.view()->viewport(), button, keys, cell(5, 1));
    }

    void rowHeightsAndCellPlacesInTwips()
    {
        FlexGrid grid;
        Fill(grid, 40);
        // Before the grid is shown: the heading's height it will have.
        const int heading_height = grid.rowHeight(0);
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.rowHeight(0), heading_height);
        // The sizes below are set while the grid is hidden and have to be in force when it is
        // shown again.
        grid.hide();
        grid.setColWidth(0, 600);
        grid.setColWidth(1, 1500);
        // Starts at row 0, so the heading takes the height of 300 twips as well and not only the
        // data rows.
        for (int row = 0; row < grid.rows(); ++row)
            grid.setRowHeight(row, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.rowHeight(0), 300);
        QCOMPARE(grid.rowHeight(7), 300);
        const QRect heading = grid.cellPlace(0, 1);
        const QRect first = grid.cellPlace(1, 1);
        QCOMPARE(first.size(), QSize(1500, 300));
        QCOMPARE(first.left(), heading.left());
        // QRect::bottom() is top + height - 1, so adding 1 gives the first twip below the heading.
        QCOMPARE(first.top(), heading.bottom() + 1);
        // Row 3 is two rows of 300 twips below row 1.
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
        // The arguments are first row, first column, last row, last column: this paints columns 1
        // and 2 of row 1, the row that holds "c".
        grid.setCellColors(1, 1, 1, 2, back, fore);
        // Ascending order is a, b, c, so the painted row goes from 1 to 3 and its colours must go
        // with it.
        grid.sortRows(1, 3, 1, true);
        QCOMPARE(grid.textMatrix(3, 1), QStringLiteral("c"));
        QCOMPARE(grid.cellBackColor(3, 2), back);
        QCOMPARE(grid.cellForeColor(3, 1), fore);
        // The row that took the painted row's old place must not inherit its colours.
        QVERIFY(grid.cellBackColor(1, 1) != back);
        grid.clearCellColors(0, 0, 3, 2);
        QVERIFY(grid.cellBackColor(3, 2) != back);
    }

    void generalAlignmentPutsNumbersRightAndTextLeft()
    {
        FlexGrid grid;
        // A number may have a sign, a decimal point, separating commas and blanks around it. A
        // second hyphen or point group, a lone sign, a leading comma, a trailing letter or no text
        // at all makes the cell text, which goes left.
        const struct {
            const char* text;
            Qt::Alignment across;
        } cases[] = {
            {"12", Qt::AlignRight},        {"-3", Qt::AlignRight},     {"1,500", Qt::AlignRight},
            {"0.5", Qt::AlignRight},       {" 0612 ", Qt::AlignRight}, {"03-1111", Qt::AlignLeft},
            {"2024.01.15", Qt::AlignLeft}, {"-", Qt::AlignLeft},       {",5", Qt::AlignLeft},
            {"", Qt::AlignLeft},           {"ポチ", Qt::AlignLeft},    {"12a", Qt::AlignLeft},
        };
        grid.setRows(1 + static_cast<int>(std::size(cases)));
        for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
            grid.setTextMatrix(i + 1, 1, QString::fromUtf8(cases[i].text));
            QCOMPARE(grid.cellAlignment(i + 1, 1), cases[i].across | Qt::AlignVCenter);
        }
        // The heading and the number column too; the view is given the same.
        grid.setTextMatrix(0, 1, QStringLiteral("名前"));
        QCOMPARE(grid.cellAlignment(0, 1), Qt::AlignLeft | Qt::AlignVCenter);
        grid.setTextMatrix(1, 0, QStringLiteral("1"));
        QCOMPARE(grid.cellAlignment(1, 0), Qt::AlignRight | Qt::AlignVCenter);
        // Model row 0 is grid row 1, which holds "12", so the view must be told to align it right.
        QCOMPARE(Table(grid)->model()->index(0, 1).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
    }

    void columnAndHeadingAlignmentsHoldWhileTheGridIsRefilled()
    {
        FlexGrid grid;
        Fill(grid, 3);
        // Under general alignment this number would go to the right, so finding it on the left
        // below shows that the column's own setting wins.
        grid.setTextMatrix(1, 2, QStringLiteral("100"));
        grid.setColAlignment(2, FlexGrid::Align::Left);
        grid.setFixedAlignment(1, FlexGrid::Align::Center);
        // Set after the heading's alignment on the same column: the heading must stay centred
        // while the data cells go right.
        grid.setColAlignment(1, FlexGrid::Align::Right);
        QCOMPARE(grid.cellAlignment(1, 2), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(grid.cellAlignment(0, 1), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(grid.cellAlignment(2, 1), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(Table(grid)->model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignHCenter | Qt::AlignVCenter));

        // Shrinks to the heading, widens to five columns, then Fill goes back to three. The
        // alignments belong to the columns and have to survive all of it.
        grid.setRows(1);
        grid.setCols(5);
        Fill(grid, 2);
        QCOMPARE(grid.colAlignment(2), FlexGrid::Align::Left);
        QCOMPARE(grid.fixedAlignment(1), FlexGrid::Align::Center);
        QCOMPARE(grid.colAlignment(1), FlexGrid::Align::Right);
        // Alignments that were not set stay general: column 2 had only its data cells set, and
        // column 0 nothing.
        QCOMPARE(grid.fixedAlignment(2), FlexGrid::Align::General);
        QCOMPARE(grid.colAlignment(0), FlexGrid::Align::General);
    }

    void aMouseUpReportsItsButtonKeysAndCellBeforeTheClick()
    {
        FlexGrid grid;
        Fill(grid, 5);
        Shown_Window(grid);
        QList<Release> releases;
        // Both signals write to one list, because two separate counts could not show which came
        // first.
        QStringList order;
        QPoint last_pos;
        connect(&grid, &FlexGrid::MouseUp, &grid,
                [&](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos) {
                    releases.append({button, modifiers, grid.mouseRow(), grid.mouseCol()});
                    order.append(QStringLiteral("up"));
                    last_pos = pos;
                });
        connect(&grid, &FlexGrid::Click, &grid, [&] { order.append(QStringLiteral("click")); });
        QWidget* cells = grid.view()->viewport();

        // A right click reports but neither clicks nor moves the current row.
        QTest::mouseClick(cells, Qt::RightButton, {}, Cell_Point(grid, 3, 1));
        // Row 1 has been current since the fill; the right click on row 3 leaves it so.
        QCOMPARE(grid.row(), 1);
        // The reported position is in pixels of the grid itself, although the event went to the
        // viewport, which lies below the heading.
        QCOMPARE(last_pos, cells->mapTo(&grid, Cell_Point(grid, 3, 1)));
        // Ctrl moves it as a plain click does; Shift leaves it and moves mouseRow only.
        QTest::mouseClick(cells, Qt::LeftButton, Qt::ControlModifier, Cell_Point(grid, 4, 2));
        QCOMPARE(grid.row(), 4);
        QTest::mouseClick(cells, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                          Cell_Point(grid, 2, 1));
        QCOMPARE(grid.row(), 4);
        QCOMPARE(releases, (QList<Release>{{Qt::RightButton, {}, 3, 1},
                                           {Qt::LeftButton, Qt::ControlModifier, 4, 2},
                                           {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, 2, 1}}));
        // The right click gives only "up"; the two left clicks give "up" and then "click", with
        // Shift held or not.
        QCOMPARE(order, (QStringList{"up", "up", "click", "up", "click"}));

        // Below the last row no cell is under the mouse; on a heading the row is 0.
        QTest::mouseClick(cells, Qt::RightButton, {}, QPoint(5, cells->height() - 2));
        QCOMPARE(releases.last(), (Release{Qt::RightButton, {}, -1, -1}));
        releases.clear();
        // The header has a viewport of its own, and an event for a heading has to go there.
        QTest::mouseClick(Table(grid)->horizontalHeader()->viewport(), Qt::RightButton, Qt::ShiftModifier,
                          Heading_Point(grid, 2));
        QCOMPARE(releases, (QList<Release>{{Qt::RightButton, Qt::ShiftModifier, 0, 2}}));
    }

    void aMouseMoveReportsTheCellUnderThePointer()
    {
        FlexGrid grid;
        Fill(grid, 5);
        Shown_Window(grid);
        QList<QPoint> cells_seen;
        connect(&grid, &FlexGrid::MouseMove, &grid,
                [&](Qt::MouseButtons, Qt::KeyboardModifiers, const QPoint&) {
                    // Stored column first, so row 3, column 1 appears below as {1, 3} and a
                    // heading in column 2 as {2, 0}.
                    cells_seen.append(QPoint(grid.mouseCol(), grid.mouseRow()));
                });
        QWidget* cells = grid.view()->viewport();
        QTest::mouseMove(cells, Cell_Point(grid, 3, 1));
        QTest::mouseMove(cells, QPoint(5, cells->height() - 2));
        QTest::mouseMove(Table(grid)->horizontalHeader()->viewport(), Heading_Point(grid, 2));
        QCOMPARE(cells_seen, (QList<QPoint>{{1, 3}, {-1, -1}, {2, 0}}));

        // A drag off the cells keeps the cell of its press.
        QTest::mousePress(cells, Qt::LeftButton, {}, Cell_Point(grid, 2, 1));
        // Built by hand to state its buttons: none caused the move, but the left one is held,
        // which makes it a drag and not a plain move.
        QMouseEvent drag(QEvent::MouseMove, QPointF(5, cells->height() - 2),
                         cells->mapToGlobal(QPointF(5, cells->height() - 2)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(cells, &drag);
        QCOMPARE(grid.mouseRow(), 2);
        QTest::mouseRelease(cells, Qt::LeftButton, {}, QPoint(5, cells->height() - 2));
        // The same spot gave -1 when the pointer moved there without a button; after a press on
        // row 2 both the drag and the release keep 2.
        QCOMPARE(grid.mouseRow(), 2);
    }

    void aKeyDownComesFirstAndAnAcceptedOneIsSwallowed()
    {
        FlexGrid grid;
        Fill(grid, 5);
        Shown_Window(grid);
        grid.setFocus();
        QList<std::pair<int, Qt::KeyboardModifiers>> keys;
        connect(&grid, &FlexGrid::KeyDown, &grid, [&](QKeyEvent* event) {
            // keyClick with ShiftModifier also sends a press of the Shift key itself, which would
            // otherwise stand in the list as a key of its own.
            if (event->key() != Qt::Key_Shift)
                keys.append({event->key(), event->modifiers()});
            // Accepting the event is how a handler keeps a key from the view. Down is not
            // accepted, so the view still acts on it.
            if (event->key() == Qt::Key_Up)
                event->accept();
        });
        QTest::keyClick(grid.view(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(grid.row(), 2);
        QTest::keyClick(grid.view(), Qt::Key_Up);
        // The handler saw the Up key, as the list shows, but the row did not go back to 1.
        QCOMPARE(grid.row(), 2);
        QCOMPARE(keys, (QList<std::pair<int, Qt::KeyboardModifiers>>{{Qt::Key_Down, Qt::ShiftModifier},
                                                                     {Qt::Key_Up, Qt::NoModifier}}));
    }

    void receivingTheFocusIsReportedWithItsReason()
    {
        QWidget window;
        // Created before the grid, since tab order follows the order of creation and Tab must lead
        // from here to the grid.
        auto* before = new QLineEdit(&window);
        auto* grid = new FlexGrid(&window);
        Fill(*grid, 3);
        grid->move(0, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        before->setFocus();
        QSignalSpy focus(grid, &FlexGrid::GotFocus);
        QTest::keyClick(before, Qt::Key_Tab);
        // The grid already has the focus from the Tab, so this click reports nothing.
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, Cell_Point(*grid, 2, 1));
        // Takes the focus away, so that the next click really brings it to the grid. Three actions
        // on the grid thus give two reports.
        before->setFocus();
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, Cell_Point(*grid, 2, 1));
        QCOMPARE(focus.size(), 2);
        QCOMPARE(focus[0][0].value<Qt::FocusReason>(), Qt::TabFocusReason);
        QCOMPARE(focus[1][0].value<Qt::FocusReason>(), Qt::MouseFocusReason);
    }

    void scrollingIsReportedAndCellPlacesFollowIt()
    {
        FlexGrid grid;
        Fill(grid, 100);
        grid.setColWidth(1, 1500);
        grid.setColWidth(2, 0);
        Shown_Window(grid);
        // Connected once the window is up, so scrolling caused by the first layout is not counted.
        QSignalSpy scrolls(&grid, &FlexGrid::Scroll);

        const QRect heading = grid.cellPlace(0, 1);
        const QRect first = grid.cellPlace(1, 1);
        QCOMPARE(first.left(), heading.left());
        QCOMPARE(first.width(), 1500);
        QCOMPARE(first.top(), heading.top() + heading.height());
        QCOMPARE(grid.cellPlace(1, 2).width(), 0);
        // The current cell, in twips of the grid, where the view shows it.
        grid.setRow(3);
        // Model row 2 is grid row 3. The view's pixels are mapped to the grid and multiplied by 15
        // to become twips.
        const QPoint shown = Table(grid)->viewport()->mapTo(
            &grid, Table(grid)->visualRect(Table(grid)->model()->index(2, 1)).topLeft());
        QCOMPARE(QPoint(grid.cellLeft(), grid.cellTop()), shown * 15);
        QCOMPARE(grid.cellHeight(), Table(grid)->rowHeight(2) * 15);
        QCOMPARE(grid.cellWidth(), 1500);

        grid.setTopRow(3);
        QCOMPARE(scrolls.count(), 1);
        // Row 3 is still current and is now the top row, so it stands where row 1 stood.
        QCOMPARE(grid.cellTop(), first.top());
        // A row scrolled out of sight still has a place: row 1 is two row heights above the first
        // visible one.
        QCOMPARE(grid.cellPlace(1, 1).top(), first.top() - 2 * first.height());
        // Moving the view's own scroll bar is reported like a call of setTopRow().
        Table(grid)->verticalScrollBar()->setValue(10);
        QCOMPARE(scrolls.count(), 2);
    }

    void twoFixedColumnsShowInTheHeadingColours()
    {
        FlexGrid grid;
        grid.setFixedCols(2);
        grid.setCols(4);
        grid.setRows(3);
        QCOMPARE(grid.fixedCols(), 2);
        const QColor heading = grid.palette().color(QPalette::Button);
        QCOMPARE(grid.cellBackColor(1, 0), heading);
        QCOMPARE(grid.cellBackColor(1, 1), heading);
        QVERIFY(grid.cellBackColor(1, 2) != heading);
        // A request for three leaves two in force, although the grid has four columns.
        grid.setFixedCols(3);
        QCOMPARE(grid.fixedCols(), 2);
    }

    void theAreaBeyondTheCellsTakesItsOwnColour()
    {
        FlexGrid grid;
        grid.setCols(2);
        grid.setRows(3);
        grid.setColWidth(0, 300);
        // The columns take 20 and 40 pixels of a window 300 wide, which leaves its lower right
        // corner bare for the check below.
        grid.setColWidth(1, 600);
        grid.setBackColorBkg(QColor(192, 192, 192));
        Shown_Window(grid);
        const QImage image = grid.view()->viewport()->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() - 5, image.height() - 5), QColor(192, 192, 192));
        const QPoint cell = Cell_Point(grid, 2, 1);  // not the current cell
        QCOMPARE(image.pixelColor(cell.x(), cell.y() + 3), grid.palette().color(QPalette::Base));
        // The colour beyond the cells must not leak into what the cells report as their own.
        QCOMPARE(grid.cellBackColor(2, 1), grid.palette().color(QPalette::Base));
    }

    void aSpanMergesARunOfRowsUntilTheRowsMove()
    {
        FlexGrid grid;
        Fill(grid, 6);
        // Row, column, number of rows: rows 1 to 3 of column 1 become one cell, and the next call
        // joins rows 4 to 6.
        grid.setRowSpan(1, 1, 3);
        grid.setRowSpan(4, 1, 3);
        QCOMPARE(grid.rowSpan(1, 1), 3);
        QCOMPARE(Table(grid)->rowSpan(0, 1), 3);
        // The span belongs to its column alone; column 2 of the same row stays single.
        QCOMPARE(grid.rowSpan(1, 2), 1);
        grid.setRowSpan(4, 1, 1);
        QCOMPARE(grid.rowSpan(4, 1), 1);
        // Descending order turns the six rows round, so a run of neighbours no longer means the
        // same rows, and the sort drops the spans.
        grid.sortRows(1, 6, 1, false);
        QCOMPARE(grid.rowSpan(1, 1), 1);
    }

    void aSortGivesItsOrderAndASecondGridFollowsIt()
    {
        FlexGrid grid;
        FlexGrid follower;
        for (FlexGrid* g : {&grid, &follower}) {
            Fill(*g, 4);
            const QStringList keys = {"c", "a", "d", "b"};
            for (int row = 1; row <= 4; ++row)
                g->setTextMatrix(row, 1, keys[row - 1]);
        }
        // Only the follower is painted, on the row holding "d", so the colour can only move if
        // reorderRows() carries it along.
        follower.setCellColors(3, 1, 3, 2, Qt::red, Qt::white);
        const std::vector<int> order = grid.sortRows(2, 4, 1, true);
        // Each entry names the row that moved there. Rows 2 to 4 held a, d, b and now hold a, b,
        // d, so entry 3 is 4 and entry 4 is 3; the heading and row 1 lie outside the range and
        // name themselves.
        QCOMPARE(order, (std::vector<int>{0, 1, 2, 4, 3}));
        follower.reorderRows(order);
        for (int row = 0; row <= 4; ++row) {
            for (int col = 0; col < 3; ++col)
                QCOMPARE(follower.textMatrix(row, col), grid.textMatrix(row, col));
        }
        QCOMPARE(follower.cellBackColor(4, 2), QColor(Qt::red));
        // Already in order: every row stays.
        QCOMPARE(grid.sortRows(2, 4, 1, true), (std::vector<int>{0, 1, 2, 3, 4}));
    }
};

QTEST_MAIN(FlexGridTest)
#include "flex_grid_test.moc"
