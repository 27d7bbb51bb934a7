/*
 * Checks the schedule list, Form24: how its grid shows the schedules table, and how its add,
 * change and delete commands alter the table and schedule.dat. Grid rows are sorted by date and
 * can differ in order from the table, so a zero-width last column carries the table index that the
 * commands work on. Adding and changing open the real editor, Form17, as a modal window, and
 * With_Editor answers it from a timer while the command is still running. After a stored change or
 * a deletion the grid is expected to show the new table at once.
 */
#include "calendar/windows/schedule_list.h"
#include "calendar/month_grid.h"
#include "calendar/windows/schedule_editor.h"
#include "core/forms_state.h"
#include "core/widgets/flex_grid.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"
#include "tests/calendar/calendar_rows.h"
#include "tests/support/msgbox_recorder.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Row 0 is the heading, so each expected list starts with the column's title and an empty list
// still has one row.
QStringList Column(const FlexGrid* grid, int col)
{
    QStringList texts;
    for (int row = 0; row < grid->rows(); ++row)
        texts << grid->textMatrix(row, col);
    return texts;
}

// Runs the command; the schedule editor it opens is handed to answer.
// Gives the entry the editor was opened for, -1 when none opened.
int With_Editor(const std::function<void()>& command, const std::function<void(Form17&)>& answer)
{
    int opened_for = -1;
    QTimer timer;
    timer.setSingleShot(true);
    // A command that opens the editor does not return until the editor closes, so the answer has
    // to be queued first. The timer fires inside the editor's own event loop and finds it as the
    // active modal window.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* editor = qobject_cast<Form17*>(QApplication::activeModalWidget())) {
            // Read before the answer runs, because saving may change the globals.
            opened_for = edit_schedule_index;
            answer(*editor);
            // Ends the modal loop when the answer leaves the editor open, as Cancel does;
            // otherwise the command would never return.
            editor->close();
        }
    });
    timer.start(0);
    command();
    // When the command opened nothing, no event loop has run yet. The timer fires here, finds no
    // modal window and leaves the result at -1.
    QCoreApplication::processEvents();
    return opened_for;
}

// Leaves the editor untouched, so With_Editor closes it without storing anything.
void Cancel(Form17&) {}

void Heading_DblClick(const FlexGrid* grid, int col)
{
    // The headings belong to a QHeaderView with its own viewport, separate from the rows. The
    // point is 5 pixels inside the column's left edge, and the cast relies on the grid's view
    // being a QTableView.
    QHeaderView* heading = static_cast<QTableView*>(grid->view())->horizontalHeader();
    const QPoint place(heading->sectionViewportPosition(col) + 5, heading->height() / 2);
    QTest::mouseDClick(heading->viewport(), Qt::LeftButton, {}, place);
}

// Three schedules: 一 on the 5th, 二 on the 7th, 三 on the 9th of January 2009.
void Three_Schedules()
{
    Add_Schedule(0, QStringLiteral("一"), QStringLiteral("2009/01/05"), QStringLiteral("2009/01/05"));
    Add_Schedule(1, QStringLiteral("二"), QStringLiteral("2009/01/07"), QStringLiteral("2009/01/07"));
    Add_Schedule(2, QStringLiteral("三"), QStringLiteral("2009/01/09"), QStringLiteral("2009/01/09"));
}

}  // namespace

class ScheduleListTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home = std::make_unique<TempHome>();
        boxes = std::make_unique<MsgBoxRecorder>();
        schedules.fill(ScheduleRec{});
        Forms_State_Clear();
        Month_Days_Fill(QStringLiteral("2008/12/15"));
        // The editor starts a new schedule on the selected day, so one added from the list is
        // expected on 2008/12/20.
        selected_day_index = Day_Cell_Find(QStringLiteral("2008/12/20"));
    }
    void cleanup()
    {
        boxes.reset();
        home.reset();
        schedules.fill(ScheduleRec{});
    }

    void listsEverySchedule()
    {
        Three_Schedules();
        // Stored in the last slot but starting first, so the order of the grid and that of the
        // table differ.
        Add_Schedule(3, QStringLiteral("会議"), QStringLiteral("2008/12/31"), QStringLiteral("2009/01/02"));
        schedules[3].start_time = QStringLiteral("09:00");
        schedules[3].end_time = QStringLiteral("10:30");
        schedules[3].place = QStringLiteral("2");
        schedules[3].notes = QStringLiteral("資料");
        // With both times empty only the separator remains, and the time column shows " - ".
        schedules[1].start_time = schedules[1].end_time = QString();
        {
            Form24 list;
            QCOMPARE(list.windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - スケジュール一覧"));
            QVERIFY(forms_state[24].open);
            QCOMPARE(list.Grid->parentWidget()->size(), Twips_Size(9795, 5460));
            QCOMPARE(list.Grid->geometry(), Twips_Rect(30, 30, 9700, 4785));
            QCOMPARE(list.menu_bar->actions(),
                     (QList<QAction*>{list.mnuAdd, list.mnuUpdate, list.mnuDelete}));
            QCOMPARE(list.mnuAdd->text(), QStringLiteral("追加"));
            QCOMPARE(list.mnuUpdate->text(), QStringLiteral("訂正"));
            QCOMPARE(list.mnuDelete->text(), QStringLiteral("削除"));

            const QList<int> widths = {360, 2500, 1500, 1170, 1170, 3000, 0};
            const QList<FlexGrid::Align> aligns = {FlexGrid::Align::Center, FlexGrid::Align::Center,
                                                   FlexGrid::Align::Center, FlexGrid::Align::Left,
                                                   FlexGrid::Align::Left,   FlexGrid::Align::Left,
                                                   FlexGrid::Align::Center};
            for (int col = 0; col < 7; ++col) {
                // Widths end up as whole pixels, so the expected value makes the same round trip.
                // At 96 dpi a pixel is 15 twips, and 2500 twips is not a whole number of pixels.
                QCOMPARE(list.Grid->colWidth(col), Pixels_To_Twips(Twips(widths[col])));
                QCOMPARE(list.Grid->colAlignment(col), aligns[col]);
                QCOMPARE(list.Grid->fixedAlignment(col), FlexGrid::Align::Center);
            }
            // A place that reads as a number stays at the left.
            QCOMPARE(list.Grid->cellAlignment(1, 4), Qt::AlignLeft | Qt::AlignVCenter);
            QCOMPARE(Column(list.Grid, 0), (QStringList{"No", "1", "2", "3", "4"}));
            QCOMPARE(Column(list.Grid, 1),
                     (QStringList{"日付", "2008/12/31～2009/01/02", "2009/01/05～2009/01/05",
                                  "2009/01/07～2009/01/07", "2009/01/09～2009/01/09"}));
            QCOMPARE(Column(list.Grid, 2),
                     (QStringList{"時刻", "09:00 - 10:30", "09:00 - 17:00", " - ", "09:00 - 17:00"}));
            QCOMPARE(Column(list.Grid, 3), (QStringList{"件名", "会議", "一", "二", "三"}));
            QCOMPARE(Column(list.Grid, 4), (QStringList{"場所", "2", "", "", ""}));
            QCOMPARE(Column(list.Grid, 5), (QStringList{"メモ", "資料", "", "", ""}));
            // The hidden column gives each row's index in the table: row 1 shows entry 3, and rows
            // 2 to 4 show entries 0 to 2.
            QCOMPARE(Column(list.Grid, 6), (QStringList{"", "3", "0", "1", "2"}));

            // Row 1 selected.
            QCOMPARE(list.Grid->row(), 1);
            QCOMPARE(list.Grid->cellBackColor(1, 3), Ole_Color(kColorHighlight));
            QCOMPARE(list.Grid->cellBackColor(2, 3), Ole_Color(kColorWindow));
        }
        // Checked outside the scope, once the list has been destroyed.
        QVERIFY(!forms_state[24].open);
    }

    void deleteRemovesTheSelectedRowsScheduleAtOnce()
    {
        Three_Schedules();
        Form24 list;
        // Row 2 is the second schedule, entry 1, since row 0 is the heading.
        list.Grid->setRow(2);
        list.mnuDelete->trigger();
        QCOMPARE(Schedule_Subjects(), (QStringList{"一", "三"}));
        QCOMPARE(Column(list.Grid, 3), (QStringList{"件名", "一", "三"}));
        // The table closes the gap after a deletion, so the entry that was at index 2 is now at 1
        // and the grid has to be given the new index.
        QCOMPARE(Column(list.Grid, 6), (QStringList{"", "0", "1"}));
        // The row the next command acts on is marked.
        QCOMPARE(list.Grid->row(), 2);
        QCOMPARE(list.Grid->cellBackColor(2, 3), Ole_Color(kColorHighlight));
        // Deleting asks for no confirmation.
        QVERIFY(boxes->boxes().isEmpty());
        QVERIFY(!Read_File(home->file(QStringLiteral("schedule.dat"))).contains("2009/01/07"));

        list.Grid->setRow(1);
        list.mnuDelete->trigger();
        // The row is chosen again for each deletion, because the remaining schedule has moved up
        // to row 1.
        list.Grid->setRow(1);
        list.mnuDelete->trigger();
        QCOMPARE(Schedule_Subjects(), QStringList());
        QCOMPARE(list.Grid->rows(), 1);
        // Deleting the last schedule leaves an empty file behind, not a missing one.
        QCOMPARE(Read_File(home->file(QStringLiteral("schedule.dat"))), QByteArray());
    }

    void equalRowsAreToldApartByTheirEntry()
    {
        Three_Schedules();
        schedules[0].subject = QStringLiteral("前");
        // Same dates and times as entry 0, but in slot 3, so the two rows differ only in subject
        // and index.
        Add_Schedule(3, QStringLiteral("後"), QStringLiteral("2009/01/05"), QStringLiteral("2009/01/05"));
        Form24 list;
        QCOMPARE(Column(list.Grid, 3), (QStringList{"件名", "前", "後", "二", "三"}));
        // Row 2 holds entry 3. Counting rows would give entry 1, the schedule of the 7th, so the 3
        // expected below shows that the hidden index is used.
        list.Grid->setRow(2);
        QCOMPARE(
            With_Editor([&] { list.mnuUpdate->trigger(); },
                        [](Form17& editor) { QCOMPARE(editor.Combo3->currentText(), QStringLiteral("後")); }),
            3);
        // Chosen again so that the deletion does not depend on where the selection is after the
        // editor has closed.
        list.Grid->setRow(2);
        list.mnuDelete->trigger();
        QCOMPARE(Schedule_Subjects(), (QStringList{"前", "二", "三"}));
    }

    void addAndChangeGoThroughTheEditor()
    {
        Three_Schedules();
        Form24 list;
        const int added = With_Editor([&] { list.mnuAdd->trigger(); },
                                      [](Form17& editor) {
                                          editor.Combo3->setCurrentText(QStringLiteral("年末"));
                                          QTest::mouseClick(editor.Command1, Qt::LeftButton);
                                      });
        QCOMPARE(added, kNewSchedule);
        QCOMPARE(Column(list.Grid, 0), (QStringList{"No", "1", "2", "3", "4"}));
        // The added schedule is dated 2008/12/20 and sorts before the three of January, which
        // pushes each of them down one row.
        QCOMPARE(Column(list.Grid, 3), (QStringList{"件名", "年末", "一", "二", "三"}));
        QCOMPARE(list.Grid->textMatrix(1, 1), QStringLiteral("2008/12/20～2008/12/20"));
        QCOMPARE(Schedule_Subjects(), (QStringList{"年末", "一", "二", "三"}));

        // A double click on a row changes its schedule; on the heading nothing opens.
        QAbstractItemView* view = list.Grid->view();
        // The model counts from the first schedule, without the heading, so model row 2 is grid
        // row 3, here the schedule of the 7th.
        const QRect third = view->visualRect(view->model()->index(2, 3));
        // A single click only moves the highlight; the double click after it opens the editor.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(list.Grid->cellBackColor(3, 3), Ole_Color(kColorHighlight));
        const int changed =
            With_Editor([&] { QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, third.center()); },
                        [](Form17& editor) {
                            editor.Combo3->setCurrentText(QStringLiteral("二を直した"));
                            QTest::mouseClick(editor.Command1, Qt::LeftButton);
                        });
        // Adding a schedule in front moved this one from entry 1 to entry 2, so the list must have
        // refreshed its indexes.
        QCOMPARE(changed, 2);
        QCOMPARE(Column(list.Grid, 3), (QStringList{"件名", "年末", "一", "二を直した", "三"}));
        // The selection stays on the changed row after the grid has been filled again.
        QCOMPARE(list.Grid->cellBackColor(3, 3), Ole_Color(kColorHighlight));
        QCOMPARE(With_Editor([&] { Heading_DblClick(list.Grid, 3); }, Cancel), -1);
    }

    void withoutSchedulesOnlyAddWorks()
    {
        Form24 list;
        QCOMPARE(list.Grid->rows(), 1);
        QCOMPARE(With_Editor([&] { list.mnuUpdate->trigger(); }, Cancel), -1);
        // Run through With_Editor as well, to show that no editor opens; the file check below
        // shows that nothing is written either.
        QCOMPARE(With_Editor([&] { list.mnuDelete->trigger(); }, Cancel), -1);
        // Called directly, since there is no row to double-click.
        QCOMPARE(With_Editor([&] { list.Grid_DblClick(); }, Cancel), -1);
        QVERIFY(!QFile::exists(home->file(QStringLiteral("schedule.dat"))));
        QCOMPARE(With_Editor([&] { list.mnuAdd->trigger(); }, Cancel), kNewSchedule);
        // Closing the editor without storing adds no row, so only the heading is left.
        QCOMPARE(list.Grid->rows(), 1);
    }

private:
    // The temporary folder holds the schedule.dat that the tests read, so each test starts without
    // one.
    std::unique_ptr<TempHome> home;
    std::unique_ptr<MsgBoxRecorder> boxes;
};

QTEST_MAIN(ScheduleListTest)
#include "schedule_list_test.moc"
