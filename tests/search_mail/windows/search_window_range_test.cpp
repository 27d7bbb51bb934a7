/*
 * Drives the search window's three range boxes, page[0] for the start, page[1] for the end and
 * page[2] for a list of rows, and checks that typing, mouse clicks, arrow keys and spin buttons
 * keep them in step with the result grid. Each test stores its owners before it opens the window,
 * because the window lists them as it opens. The fixture in clinic is built anew for each test,
 * and the window, a local of the test, is gone before cleanup drops it.
 */
#include "core/widgets/input_boxes.h"
#include "core/widgets/up_down.h"
#include "tests/search_mail/windows/search_window_fixture.h"
#include "tests/support/input_method.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Gives one letter per box in the order start, end, list: R for the error colour, - for anything
// else. "-R-" means that just the end box is red.
QString Colours(const Form10& window)
{
    QString marks;
    for (const QLineEdit* box : window.page)
        marks += Box_Back_Color(box) == Ole_Color(kColorInputError) ? QLatin1Char('R') : QLatin1Char('-');
    return marks;
}

QStringList Texts(const Form10& window)
{
    return {window.page[0]->text(), window.page[1]->text(), window.page[2]->text()};
}

}  // namespace

class SearchWindowRangeTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clinic = std::make_unique<SearchHome>(); }
    void cleanup() { clinic.reset(); }

    void theBoxesCheckWhatIsTypedAndTheLabelsRefuseARedRange()
    {
        Add_Owners_With_Dogs(10);
        auto window = Shown_Search_Window();
        QCOMPARE(Colours(*window), QStringLiteral("---"));
        window->page[1]->setText(QStringLiteral("2"));
        // The end is already 2 when the start becomes 3, so the range runs backwards and both its
        // boxes turn red.
        window->page[0]->setText(QStringLiteral("3"));
        QCOMPARE(Colours(*window), QStringLiteral("RR-"));
        window->Command2->click();
        QCOMPARE(clinic->boxes.prompts(), QStringList{"印刷範囲が不正です。"});
        QCOMPARE(clinic->boxes.boxes().first().icon, MsgIcon::Exclamation);

        window->page[2]->clear();
        window->page[1]->clear();
        QCOMPARE(Colours(*window), QStringLiteral("RRR"));  // start alone
        // With a start of 3, an end of 9 clears all three boxes, the empty list box among them,
        // and the spin takes over the typed 9.
        window->page[1]->setText(QStringLiteral("9"));
        QCOMPARE(Colours(*window), QStringLiteral("---"));
        QCOMPARE(window->UpDown1[1]->Value(), 9);
        window->page[1]->setText(QStringLiteral("11"));
        QCOMPARE(Colours(*window), QStringLiteral("-R-"));  // beyond the rows

        QTest::mouseClick(window->Option1[0], Qt::LeftButton);
        QCOMPARE(Colours(*window), QStringLiteral("---"));
        // The end box still holds 11, past the 10 rows, yet stays plain: choosing this option
        // looks at the start box, and 3 is in range.
        QTest::mouseClick(window->Option1[1], Qt::LeftButton);  // checks the start box again
        QCOMPARE(Colours(*window), QStringLiteral("---"));
        window->page[0]->setText(QStringLiteral("3a"));
        QTest::mouseClick(window->Option1[2], Qt::LeftButton);
        QCOMPARE(Colours(*window), QStringLiteral("R--"));
    }

    void theBoxesReadFullWidthDigitsAsDigits()
    {
        Add_Owners_With_Dogs(10);
        // Option 1 reads the start and end boxes, option 2 the list box. In a list both the
        // full-width and the ideographic comma part items, and both the full-width minus and the
        // long vowel mark make a range, so ５ー６、９ gives rows 5, 6 and 9.
        const struct {
            int option;
            QString start, end, no;
            QList<int> flagged;
        } cases[] = {
            {1, QStringLiteral("２"), QStringLiteral("４"), QString(), {2, 3, 4}},
            {2, QString(), QString(), QStringLiteral("１，３－４"), {1, 3, 4}},
            {2, QString(), QString(), QStringLiteral("５ー６、９"), {5, 6, 9}},
        };
        for (const auto& c : cases) {
            auto window = Shown_Search_Window();
            QTest::mouseClick(window->Option1[c.option], Qt::LeftButton);
            for (QLineEdit* box : window->page)
                box->clear();
            Input_Method_Type(window->page[0], c.start);
            Input_Method_Type(window->page[1], c.end);
            Input_Method_Type(window->page[2], c.no);
            QCOMPARE(Colours(*window), QStringLiteral("---"));
            // Row 1 is flagged when the window opens, so the first case's 2, 3, 4 also shows that
            // an old flag outside the range is gone.
            window->print_mark();
            QCOMPARE(Flagged_Rows(*window->Grid_DB), c.flagged);
        }
    }

    void clicksMarkRowsAndFillTheBoxes()
    {
        Add_Owners_With_Dogs(12);
        auto window = Shown_Search_Window();
        FlexGrid& grid = *window->Grid_DB;
        Cell_Click(grid, 5, 2);
        QCOMPARE(Texts(*window), (QStringList{"5", "5", "5"}));
        QCOMPARE(Flagged_Rows(grid), QList<int>{5});
        // Shift flags the span from the anchor, the row clicked before, to this row. Start and end
        // carry the span 5 to 8, while the list box gets 8 alone.
        Cell_Click(grid, 8, 2, Qt::ShiftModifier);
        QCOMPARE(Texts(*window), (QStringList{"5", "8", "8"}));
        QCOMPARE(Flagged_Rows(grid), (QList<int>{5, 6, 7, 8}));
        // Ctrl adds row 10 to the flags and to the list text and leaves start and end alone. It
        // also moves the anchor to 10 for the Shift click below.
        Cell_Click(grid, 10, 2, Qt::ControlModifier);
        QCOMPARE(Texts(*window), (QStringList{"5", "8", "8,10"}));
        QCOMPARE(Flagged_Rows(grid), (QList<int>{5, 6, 7, 8, 10}));
        QCOMPARE(Highlighted_Rows(grid), (QList<int>{5, 6, 7, 8, 10}));
        QCOMPARE(Colours(*window), QStringLiteral("---"));

        // A Shift click upwards flags from the clicked row to the anchor.
        Cell_Click(grid, 3, 2, Qt::ShiftModifier);
        QCOMPARE(Texts(*window), (QStringList{"10", "3", "3"}));
        QCOMPARE(Flagged_Rows(grid), (QList<int>{3, 4, 5, 6, 7, 8, 9, 10}));

        window->page[2]->clear();
        Cell_Click(grid, 4, 2, Qt::ControlModifier);
        // The comma goes in front even when the list was empty, and the box with that empty first
        // item is red.
        QCOMPARE(window->page[2]->text(), QStringLiteral(",4"));
        QCOMPARE(Colours(*window).at(2), QLatin1Char('R'));

        // The heading row marks nothing, nor does a right click.
        const QList<int> flagged = Flagged_Rows(grid);
        Heading_Click(grid, 2);
        Cell_Click(grid, 6, 2, {}, Qt::RightButton);
        QCOMPARE(Flagged_Rows(grid), flagged);
    }

    void aRightClickOnAResultRowOffersThePrintMenu()
    {
        Add_Owners_With_Dogs(3);
        auto window = Shown_Search_Window();
        Heading_Click(*window->Grid_DB, 2, Qt::RightButton);
        QVERIFY(!window->mnu_print->isVisible());
        Cell_Click(*window->Grid_DB, 2, 2, {}, Qt::RightButton);
        QVERIFY(window->mnu_print->isVisible());
        QCOMPARE(window->mnu_print->actions(), (QList<QAction*>{window->mnu_yesprint, window->mnu_noprint}));
        QCOMPARE(window->mnu_yesprint->text(), QStringLiteral("印刷する"));
        window->mnu_print->hide();
    }

    void arrowsMoveTheHighlightAndScrollInPagesOf35()
    {
        Add_Owners_With_Dogs(80);
        auto window = Shown_Search_Window();
        FlexGrid& grid = *window->Grid_DB;
        grid.setFocus();
        QTest::keyClick(grid.view(), Qt::Key_Up);
        QCOMPARE(grid.row(), 1);
        // The first page is rows 1 to 35. From row 1, 35 steps reach row 36, which becomes the top
        // row; one step back to row 35 brings row 1 to the top again.
        for (int i = 0; i < 35; ++i)
            QTest::keyClick(grid.view(), Qt::Key_Down);
        QCOMPARE(grid.row(), 36);
        QCOMPARE(grid.topRow(), 36);
        QCOMPARE(Texts(*window), (QStringList{"36", "36", "36"}));
        QCOMPARE(Highlighted_Rows(grid), QList<int>{36});
        QCOMPARE(Flagged_Rows(grid), QList<int>{1});  // keys do not flag
        QTest::keyClick(grid.view(), Qt::Key_Up);
        QCOMPARE(grid.topRow(), 1);

        Cell_Click(grid, 80, 2);
        QTest::keyClick(grid.view(), Qt::Key_Down);
        QCOMPARE(grid.row(), 80);
        QCOMPARE(Texts(*window), (QStringList{"80", "80", "80"}));
    }

    void spinClicksStepTheBoxOrFillAnEmptyOneWithTheirBound()
    {
        Add_Owners_With_Dogs(7);
        auto window = Shown_Search_Window();
        // An empty box has no number to step from, so the first click fills in a bound: down gives
        // the maximum 7, up the minimum 1. Later clicks step from there.
        window->page[1]->clear();
        window->UpDown1[1]->down_button()->click();
        QCOMPARE(window->page[1]->text(), QStringLiteral("7"));
        QCOMPARE(window->UpDown1[1]->Value(), 7);
        window->UpDown1[1]->down_button()->click();
        QCOMPARE(window->page[1]->text(), QStringLiteral("6"));
        window->page[0]->clear();
        window->UpDown1[0]->up_button()->click();
        QCOMPARE(window->page[0]->text(), QStringLiteral("1"));
        window->UpDown1[0]->up_button()->click();
        QCOMPARE(window->page[0]->text(), QStringLiteral("2"));
        for (int i = 0; i < 10; ++i)
            window->UpDown1[0]->up_button()->click();
        QCOMPARE(window->page[0]->text(), QStringLiteral("7"));  // the spin stops at its maximum
    }

    void anOwnerSearchAfterAnEmptyReservationSearchSetsTheSpins()
    {
        Add_Owners_With_Dogs(5);
        auto window = Shown_Search_Window();
        window->Combo1->setCurrentText(QStringLiteral("2019"));
        window->Command1->click();
        QCOMPARE(window->UpDown1[0]->Max(), 0);
        window->Command3->click();
        QCOMPARE(Colours(*window), QStringLiteral("---"));
        // Going through 2 makes sure that the text changes, as QLineEdit signals no change for a
        // text it already holds. Had the limit stayed at the empty search's 0, both numbers would
        // be out of range.
        window->page[0]->setText(QStringLiteral("2"));
        window->page[0]->setText(QStringLiteral("1"));
        QCOMPARE(Colours(*window), QStringLiteral("---"));
        window->page[1]->setText(QStringLiteral("5"));
        QCOMPARE(Colours(*window), QStringLiteral("---"));
        window->page[1]->setText(QStringLiteral("6"));
        QCOMPARE(Colours(*window), QStringLiteral("-R-"));
    }

    void aRangeBoxSelectsItsTextWhenItGetsTheFocus()
    {
        Add_Owners_With_Dogs(3);
        auto window = Shown_Search_Window();
        window->page[2]->setText(QStringLiteral("1,2"));
        QTest::mouseClick(window->page[2], Qt::LeftButton);
        // The retrying compare runs the event loop, so a selection made shortly after the click is
        // found too.
        QTRY_COMPARE(window->page[2]->selectedText(), QStringLiteral("1,2"));
    }

private:
    std::unique_ptr<SearchHome> clinic;
};

QTEST_MAIN(SearchWindowRangeTest)
#include "search_window_range_test.moc"
