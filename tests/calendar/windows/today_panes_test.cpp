/*
 * Drives the main window's panes for one selected day through real mouse events and tab switches.
 * Each test gets a new Clinic with a booked day, opens the window on 2024/03/05 through
 * On_The_Day, and reads back the grid, the memo, the status bar or the owner lock rows. Mouse
 * positions come from the table view behind the grid, so they follow the layout actually on
 * screen. Dialogs are observed while they are open, because the lock they run under is gone once
 * the click returns.
 */
#include "calendar/month_grid.h"
#include "calendar/windows/month_calendar.h"
#include "core/handover.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"
#include "tests/calendar/calendar_rows.h"
#include "tests/calendar/windows/main_window_fixture.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>

namespace {

// The lock rows carry this number in owner_tel, which is how the tests find the lock of 山田太郎.
const QString kYamada = QStringLiteral("03-1111");
const QString kLocks = QStringLiteral("owner_lock_table");

// The main window shown with 2024/03/05 selected.
std::unique_ptr<Form2> On_The_Day()
{
    // Visibility checks and mouse hits mean nothing on a window that is not on screen, so a window
    // that is not exposed in time ends the whole run through qFatal.
    auto window = Started();
    QString day = QStringLiteral("2024/03/05");
    window->month_calendar->Month_Init(day);
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the main window is not shown");
    return window;
}

// The cast is unchecked: it holds only as long as the grid's view is a QTableView.
QTableView* Table(const FlexGrid* grid)
{
    return static_cast<QTableView*>(grid->view());
}

// Grid rows count the heading as row 0 while the model holds data rows only, so grid row 2 is
// model row 1. Columns are the same in both. Row 0 would give an invalid index, so headings go
// through Heading_Point.
QPoint Cell_Point(const FlexGrid* grid, int row, int col)
{
    const QTableView* view = Table(grid);
    return view->visualRect(view->model()->index(row - 1, col)).center();
}

// The point lies five pixels inside the section's left edge, in header viewport coordinates. A
// column of five pixels or less would put it in a later section.
QPoint Heading_Point(const FlexGrid* grid, int col)
{
    const QHeaderView* header = Table(grid)->horizontalHeader();
    return QPoint(header->sectionViewportPosition(col) + 5, header->height() / 2);
}

// An item view takes its mouse events on the viewport, and Cell_Point is measured there too.
void Double_Click(const FlexGrid* grid, int row, int col)
{
    QTest::mouseDClick(Table(grid)->viewport(), Qt::LeftButton, {}, Cell_Point(grid, row, col));
}

}  // namespace

class TodayPanesTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        clinic_ = std::make_unique<Clinic>();
        Add_Booked_Day();
    }
    // Runs even after a failed check, since QCOMPARE and QVERIFY merely return from the slot. The
    // slot's window is a local and already destroyed, so the Clinic outlives it.
    void cleanup() { clinic_.reset(); }

    void theDaysReservationsByTimeAndItsMemoOnTheSecondTab()
    {
        const auto window = On_The_Day();
        MonthCalendar* calendar = window->month_calendar;
        const FlexGrid* grid = calendar->Grid_Today_Plan;
        QCOMPARE(Column(grid, 2),
                 (QStringList{"山田太郎,ポチ,狂犬病ワクチン", "山田太郎,タマ,混合ワクチン"}));
        QCOMPARE(grid->textMatrix(1, 0), QStringLiteral("09:00"));
        QCOMPARE(grid->textMatrix(1, 1), QStringLiteral("予約"));
        // The date column has no width, so its plain eight digits are there for code and not for
        // the reader.
        QCOMPARE(Column(grid, 6), (QStringList{"20240305", "20240305"}));
        QStringList headings;
        QList<int> widths;
        for (int col = 0; col < grid->cols(); ++col) {
            headings << grid->textMatrix(0, col);
            widths << Twips(grid->colWidth(col));
        }
        QCOMPARE(headings,
                 (QStringList{"時刻", "状況", "飼主､ペット､内容", "電話番号", "ペット名", "内容", "日付"}));
        // Column 2 is skipped because its width is whatever the others leave; the four columns
        // from 3 on are hidden by a width of 0.
        QCOMPARE(widths.mid(0, 2), (QList<int>{Twips(550), Twips(700)}));
        QCOMPARE(widths.mid(3), QList<int>(4, 0));
        QCOMPARE(grid->size(), Twips_Size(3660, 2150));
        // The summary takes the rest, beside room for a vertical scroll bar: the list never scrolls sideways.
        QVERIFY(!static_cast<QTableView*>(grid->view())->horizontalScrollBar()->isVisible());

        // Tab 1 shows the reservations, tab 2 the memo in their place, tab 3 the schedules.
        QVERIFY(grid->isVisible());
        QVERIFY(!calendar->Grid_Today_Event->isVisible());
        QVERIFY(!calendar->Frame9[1]->isVisible());
        // Tab indexes count from 0, so index 1 is the second tab.
        calendar->TabStrip1->setCurrentIndex(1);
        QVERIFY(calendar->Frame9[1]->isVisible());
        QVERIFY(!calendar->Frame9[0]->isVisible());
        QCOMPARE(calendar->Frame9[1]->geometry(), calendar->Frame9[0]->geometry());
        QCOMPARE(calendar->Today_Notices->geometry(), grid->geometry());
        QCOMPARE(calendar->Today_Notices->text(), QStringLiteral("午後休診"));
        calendar->TabStrip1->setCurrentIndex(2);
        QVERIFY(calendar->Grid_Today_Event->isVisible());
        QVERIFY(!grid->isVisible());
        QVERIFY(!calendar->Frame9[1]->isVisible());

        // Another day: no rows, no memo.
        calendar->day_label_Select(Day_Cell_Find(QStringLiteral("2024/03/06")));
        // The heading counts as a row, so an empty day still has one.
        QCOMPARE(grid->rows(), 1);
        QCOMPARE(calendar->Today_Notices->text(), QString());
    }

    void theToolTipNamesTheRowUnderThePointerAndTheHeadingDoesNothing()
    {
        const auto window = On_The_Day();
        FlexGrid* grid = window->month_calendar->Grid_Today_Plan;
        // The pointer is on column 0, yet the tip is the summary of that row from column 2. Over a
        // heading it is likewise column 2's heading, whichever column is hit.
        QTest::mouseMove(Table(grid)->viewport(), Cell_Point(grid, 2, 0));
        QCOMPARE(grid->toolTip(), QStringLiteral("山田太郎,タマ,混合ワクチン"));
        QTest::mouseMove(Table(grid)->horizontalHeader()->viewport(), Heading_Point(grid, 1));
        QCOMPARE(grid->toolTip(), QStringLiteral("飼主､ペット､内容"));

        // The marker survives only if the heading ignores the double click, as a click on a row
        // clears this panel.
        window->StatusBar1_Panel1->setText(QStringLiteral("x"));
        QCOMPARE(Modal_Opened_By([&] {
                     QTest::mouseDClick(Table(grid)->horizontalHeader()->viewport(), Qt::LeftButton, {},
                                        Heading_Point(grid, 2));
                 }),
                 QString());
        QCOMPARE(window->StatusBar1_Panel1->text(), QStringLiteral("x"));
        QCOMPARE(Row_Count(kLocks), 0);

        // A click clears the status bar and marks the row from its first column.
        QTest::mouseClick(Table(grid)->viewport(), Qt::LeftButton, {}, Cell_Point(grid, 2, 1));
        QCOMPARE(window->StatusBar1_Panel1->text(), QString());
        QCOMPARE(grid->cellBackColor(2, 0), Ole_Color(kColorHighlight));

        // A day without reservations has no tip.
        window->month_calendar->day_label_Select(Day_Cell_Find(QStringLiteral("2024/03/06")));
        QTest::mouseMove(Table(grid)->horizontalHeader()->viewport(), Heading_Point(grid, 2));
        QCOMPARE(grid->toolTip(), QString());
    }

    void aDoubleClickOpensTheReservationBookOnTheRowUnderTheLock()
    {
        const auto window = On_The_Day();
        const FlexGrid* grid = window->month_calendar->Grid_Today_Plan;
        // Any value other than the 1 expected below would do: it shows that the double click
        // itself sets reserve_kind.
        reserve_kind = 5;
        QString opened;
        int locks_while_open = 0;
        QStringList handed;
        // Registered before the double click, which comes back only after the dialog has closed.
        // The lock row and the handed-over globals are captured inside, while the dialog is still
        // up.
        When_Modal_Opens([&](QWidget* modal) {
            opened = modal ? modal->objectName() : QString();
            locks_while_open =
                Row_Count(kLocks, QStringLiteral("pc_name = 'PC1' AND owner_tel = ?"), {kYamada});
            handed = {QString::number(reserve_kind), reserve_yyyy,       reserve_mm, reserve_dd,
                      owner_record.owner_name,       pet_record.pet_name};
        });
        Double_Click(grid, 2, 1);
        QCOMPARE(opened, QStringLiteral("Form5"));
        QCOMPARE(handed, (QStringList{"1", "2024", "03", "05", "山田太郎", "タマ"}));
        QCOMPARE(locks_while_open, 1);
        QCOMPARE(Row_Count(kLocks), 0);
        QCOMPARE(window->StatusBar1_Panel1->text(), QString());
    }

    void anotherPcsOwnerOrADeletedPetOpensNothing()
    {
        const auto window = On_The_Day();
        const FlexGrid* grid = window->month_calendar->Grid_Today_Plan;
        Db_Execute(main_db(), QStringLiteral("INSERT INTO owner_lock_table VALUES (?, '', 'PC2', '')"),
                   {kYamada});
        // Still 5 at the end, which shows that a refused double click leaves the handover globals
        // alone.
        reserve_kind = 5;
        QCOMPARE(Modal_Opened_By([&] { Double_Click(grid, 1, 1); }), QString());
        QCOMPARE(window->StatusBar1_Panel1->text(),
                 QStringLiteral("N000-998 「山田太郎」は他のＰＣで処理中です。"));
        QCOMPARE(reserve_kind, 5);
        QCOMPARE(Row_Count(kLocks, QStringLiteral("pc_name = 'PC1'")), 0);

        // Another PC deleted ポチ since the fill: no lock, nothing opened.
        Db_Execute(main_db(), QStringLiteral("DELETE FROM owner_lock_table"));
        // With the lock of PC2 gone, the missing pet is all that can stop the double click. The
        // grid is not refilled, so row 1 still shows ポチ.
        Db_Execute(main_db(), QStringLiteral("DELETE FROM pet_table WHERE pet_name = 'ポチ'"));
        QCOMPARE(Modal_Opened_By([&] { Double_Click(grid, 1, 1); }), QString());
        QCOMPARE(window->StatusBar1_Panel1->text(), QStringLiteral("E000-000 該当データは存在しません。"));
        QCOMPARE(Row_Count(kLocks), 0);
        QCOMPARE(reserve_kind, 5);
    }

    void theMemoOpensItsEditorByDoubleClick()
    {
        const auto window = On_The_Day();
        MonthCalendar* calendar = window->month_calendar;
        // The memo is hidden until its tab is chosen, so the switch has to come before the click.
        calendar->TabStrip1->setCurrentIndex(1);
        QCOMPARE(Modal_Opened_By([&] { QTest::mouseDClick(calendar->Today_Notices, Qt::LeftButton); }),
                 QStringLiteral("Form15"));
    }

private:
    std::unique_ptr<Clinic> clinic_;
};

QTEST_MAIN(TodayPanesTest)
#include "today_panes_test.moc"
