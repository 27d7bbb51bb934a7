/*
 * Tests the two direct-mail functions of the search window: the menu that switches an owner's
 * direct-mail flag on or off, and continuous printing, which opens the postcard editor. A test
 * fills the database, runs a search so that the grid has rows, flags rows by clicking, and then
 * compares the database, the grid cells and the recorded message boxes. The grid keeps the rows of
 * the last search, so rows deleted from the database afterwards can still be clicked. The editor
 * opens modally and blocks its caller, so Modal_Opened_By looks at it and closes it from a timer.
 */
#include "core/records.h"
#include "search_mail/windows/postcard_editor.h"
#include "tests/search_mail/windows/search_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Reads the stored flag directly, so a test can tell a changed record from a changed grid cell.
QString Dm_Of(const QString& tel)
{
    const Recordset rs(main_db(), QStringLiteral("SELECT owner_dm FROM owner_table WHERE owner_tel1 = ?"),
                       {tel});
    return rs.text(0);
}

// Owners 03-0001 … 03-0005 without direct mail, a dog each, and a cat タマ of
// 03-0002: the owner-and-pet search lists 0001, 0002 ポチ2, 0002 タマ, 0003 …
void Add_Owners_And_A_Cat()
{
    // The flag starts at "0", so a "1" found later comes from the switch.
    Add_Owners_With_Dogs(5, QStringLiteral("0"));
    // The second pet gives one owner two rows, which shows the difference between acting on a row
    // and acting on its owner.
    Add_Search_Pet(QStringLiteral("03-0002"), QStringLiteral("タマ"), QStringLiteral("猫"));
}

// Runs the action; the modal window it opens, if any, is named and closed
// after check has seen it.
QString Modal_Opened_By(const std::function<void()>& action, const std::function<void()>& check = {})
{
    // Stays empty when no modal window opens, which the callers compare with QString().
    QString opened;
    // Has to be set before the action: a click that opens a modal window does not return until
    // that window closes, and the timer fires inside its event loop.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            if (check)
                check();
            // Ends the modal loop, so that action() can return.
            modal->close();
        }
    });
    action();
    // When nothing modal opened, the timer is still waiting and holds references to local
    // variables. It has to run here, before they go out of scope.
    QApplication::processEvents();
    return opened;
}

}  // namespace

class SearchWindowDmTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        clinic = std::make_unique<SearchHome>();
        // The records are global and would otherwise carry an owner or pet over from the previous
        // test.
        owner_record = {};
        pet_record = {};
    }
    void cleanup() { clinic.reset(); }

    void theSwitchSetsTheFlaggedRowsOwnersAndTheirCellsOnly()
    {
        Add_Owners_And_A_Cat();
        auto window = Shown_Search_Window();
        FlexGrid& grid = *window->Grid_DB;
        window->Command6->click();
        // The list starts at grid row 1, so mid(1, 2) covers rows 2 and 3, the two pets of
        // 03-0002.
        QCOMPARE(Column_Texts(grid, 7).mid(1, 2), (QStringList{"ポチ2", "タマ"}));
        Cell_Click(grid, 2, 2);
        Cell_Click(grid, 5, 2, Qt::ControlModifier);
        // The right click falls on a flagged row, so both flags stay for the menu action.
        Cell_Click(grid, 5, 2, {}, Qt::RightButton);
        window->mnu_yesprint->trigger();
        QCOMPARE(Dm_Of(QStringLiteral("03-0002")), QStringLiteral("1"));
        QCOMPARE(Dm_Of(QStringLiteral("03-0004")), QStringLiteral("1"));
        QCOMPARE(Dm_Of(QStringLiteral("03-0003")), QStringLiteral("0"));
        // Rows 2 and 5 were flagged and get the mark. Row 3 belongs to the same owner, but its
        // cell is not touched although the database now holds "1" for it.
        QCOMPARE(Column_Texts(grid, 10), (QStringList{"", "印刷", "", "", "印刷", ""}));  // タマ's row waits

        // The range boxes changed without printing: the flags stand as clicked.
        window->page[kBoxStart]->setText(QStringLiteral("1"));
        window->page[kBoxEnd]->setText(QStringLiteral("6"));
        window->mnu_noprint->trigger();
        QCOMPARE(Dm_Of(QStringLiteral("03-0002")), QStringLiteral("0"));
        QCOMPARE(Dm_Of(QStringLiteral("03-0004")), QStringLiteral("0"));
        // A null QString equals an empty one, so six of them match six blank cells.
        QCOMPARE(Column_Texts(grid, 10), QStringList(6, QString()));
        QVERIFY(clinic->boxes.prompts().isEmpty());

        // A flagged row whose owner is gone keeps its cell.
        Cell_Click(grid, 4, 2);
        // Deleted after the search, so row 4 still shows an owner that the database no longer has.
        Db_Execute(main_db(), QStringLiteral("DELETE FROM owner_table WHERE owner_tel1 = '03-0003'"));
        window->mnu_yesprint->trigger();
        QCOMPARE(grid.textMatrix(4, 10), QString());
        // Four of five owners remain: the switch updates records and does not create the one that
        // is gone.
        QCOMPARE(Row_Count(QStringLiteral("owner_table")), 4);
    }

    // Rows: 1 03-0001, 2 03-0002 ポチ2, 3 03-0002 タマ, 4 03-0003, 5 03-0004, 6 03-0005.
    void theSwitchActsOnTheRowTheRightButtonPressed_data()
    {
        QTest::addColumn<QList<int>>("clicked");  // a plain click, then Ctrl clicks
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QList<int>>("flagged");
        QTest::addColumn<QStringList>("switched");
        // Row 4 lies outside the flag on row 2, so the press moves the flag there and only 03-0003
        // is switched.
        QTest::newRow("a row outside the flags")
            << QList<int>{2} << 4 << QList<int>{4} << QStringList{"03-0003"};
        QTest::newRow("outside several flags")
            << QList<int>{2, 5} << 6 << QList<int>{6} << QStringList{"03-0005"};
        // Row 5 is already flagged, so row 2 stays flagged as well and both owners are switched.
        QTest::newRow("a flagged row keeps the flags")
            << QList<int>{2, 5} << 5 << QList<int>{2, 5} << QStringList{"03-0002", "03-0004"};
    }

    void theSwitchActsOnTheRowTheRightButtonPressed()
    {
        QFETCH(QList<int>, clicked);
        QFETCH(int, pressed);
        QFETCH(QList<int>, flagged);
        QFETCH(QStringList, switched);
        Add_Owners_And_A_Cat();
        auto window = Shown_Search_Window();
        FlexGrid& grid = *window->Grid_DB;
        window->Command6->click();
        for (qsizetype i = 0; i < clicked.size(); ++i)
            Cell_Click(grid, clicked[i], 2, i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        Cell_Click(grid, pressed, 2, {}, Qt::RightButton);
        QVERIFY(window->mnu_print->isVisible());
        // The popup menu is closed by hand and the action is triggered directly, so no open menu
        // takes the input that follows.
        window->mnu_print->hide();
        QCOMPARE(Flagged_Rows(grid), flagged);
        // The pressed row becomes the current row even when the flags stay as they were.
        QCOMPARE(grid.row(), pressed);
        window->mnu_yesprint->trigger();
        QStringList on;
        for (const QString tel : {"03-0001", "03-0002", "03-0003", "03-0004", "03-0005"}) {
            if (Dm_Of(tel) == QLatin1String("1"))
                on.append(tel);
        }
        QCOMPARE(on, switched);
    }

    void aFailureAtTheSecondOwnerChangesNothingAndIsShown()
    {
        Add_Owners_And_A_Cat();
        auto window = Shown_Search_Window();
        FlexGrid& grid = *window->Grid_DB;
        window->Command6->click();
        Cell_Click(grid, 2, 2);
        Cell_Click(grid, 5, 2, Qt::ControlModifier);
        // Lets the first owner's update through and refuses the second. RAISE(ABORT) undoes only
        // the failing statement, so 03-0002 returns to "0" only if the whole switch runs in one
        // transaction that is rolled back.
        Db_Execute(main_db(), QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON owner_table"
                                             " WHEN OLD.owner_tel1 = '03-0004'"
                                             " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        window->mnu_yesprint->trigger();
        QCOMPARE(Dm_Of(QStringLiteral("03-0002")), QStringLiteral("0"));
        QCOMPARE(Dm_Of(QStringLiteral("03-0004")), QStringLiteral("0"));
        // The cells must not run ahead of the database: none of them shows the mark when the
        // switch fails.
        QCOMPARE(Column_Texts(grid, 10), QStringList(6, QString()));
        QCOMPARE(clinic->boxes.prompts().size(), 1);
        QVERIFY(clinic->boxes.prompts().first().contains(QStringLiteral("refused")));
    }

    void continuousPrintingOpensTheEditorForAtMostFiftyRows()
    {
        Add_Owners_With_Dogs(51);
        auto window = Shown_Search_Window();
        QTest::mouseClick(window->Option1[1], Qt::LeftButton);
        window->page[kBoxEnd]->setText(QStringLiteral("51"));
        QCOMPARE(Modal_Opened_By([&] { window->Command5->click(); }), QString());
        QCOMPARE(clinic->boxes.prompts(), QStringList{QStringLiteral("印刷件数が５０件を超えています。")});
        // The rows of the range are flagged before the count is checked, so the refused range
        // still shows in the grid.
        QCOMPARE(Flagged_Rows(*window->Grid_DB).size(), 51);

        window->page[kBoxEnd]->setText(QStringLiteral("50"));
        bool continuous = false;
        QCOMPARE(Modal_Opened_By([&] { window->Command5->click(); },
                                 [&] {
                                     // The title has to be read while the editor is open, since it
                                     // is closed right after this check.
                                     continuous = QApplication::activeModalWidget()->windowTitle().contains(
                                         QStringLiteral("【連続印刷】"));
                                 }),
                 QStringLiteral("Form12"));
        QVERIFY(continuous);
        // Still the one message from the refused attempt: exactly 50 rows are accepted without
        // another.
        QCOMPARE(clinic->boxes.prompts().size(), 1);
        QCOMPARE(Flagged_Rows(*window->Grid_DB).size(), 50);

        window->page[kBoxEnd]->setText(QStringLiteral("x"));
        QCOMPARE(Modal_Opened_By([&] { window->Command5->click(); }), QString());
        QCOMPARE(clinic->boxes.prompts().last(), QStringLiteral("印刷範囲が不正です。"));
    }

    void continuousPrintingLoadsTheCurrentRowByTheSearchKind()
    {
        Add_Owners_And_A_Cat();
        // Reservation number "1" is what fills next_day[1] below, with 20240420 shown as
        // 2024.04.20.
        Add_Search_Reservation(QStringLiteral("03-0002"), QStringLiteral("タマ"), QStringLiteral("1"),
                               QStringLiteral("20240420"), QStringLiteral("予約"));
        auto window = Shown_Search_Window();
        FlexGrid& grid = *window->Grid_DB;
        window->Command6->click();
        // Row 3 is the cat, the second row of 03-0002, so loading by owner alone could bring up
        // the wrong pet.
        Cell_Click(grid, 3, 2);
        QCOMPARE(Modal_Opened_By([&] { window->Command5->click(); }), QStringLiteral("Form12"));
        QCOMPARE(owner_record.owner_tel1, QStringLiteral("03-0002"));
        QCOMPARE(pet_record.pet_name, QStringLiteral("タマ"));
        QCOMPARE(pet_record.next_day[1], QStringLiteral("2024.04.20"));

        window->Command3->click();  // an owner search blanks the pet
        // Set after the search, so this name survives only if continuous printing leaves the pet
        // record alone.
        pet_record.pet_name = QStringLiteral("前の動物");
        // An owner search has one row for each owner, so row 4 is now 03-0004; in the search above
        // it was 03-0003.
        Cell_Click(grid, 4, 2);
        QCOMPARE(Modal_Opened_By([&] { window->Command5->click(); }), QStringLiteral("Form12"));
        QCOMPARE(owner_record.owner_tel1, QStringLiteral("03-0004"));
        QCOMPARE(pet_record.pet_name, QStringLiteral("前の動物"));  // not read
    }

private:
    // Held by pointer so that init() can build a new home for each test and cleanup() can remove
    // it.
    std::unique_ptr<SearchHome> clinic;
};

QTEST_MAIN(SearchWindowDmTest)
#include "search_window_dm_test.moc"
