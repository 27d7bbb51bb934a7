/*
 * Drives the quick reservation dialog through its own widgets and checks the day it shows and the
 * rows it leaves in the book. Each test opens a new home, which also sets today to 2025-02-10, and
 * then hands over the category and the last done day in the globals reserve_kind and work_date
 * before the dialog is built. Buttons, options and spinners move the shown day; the table is
 * compared after OK, cancel or the close box. The clock is shared by the whole process, so it is
 * put back after each test.
 */
#include "reservations/windows/quick_reservation.h"
#include "tests/reservations/windows/reservation_book_fixture.h"

#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

namespace {

// The dialog for a category and a last done day, shown.
std::unique_ptr<Form27> Shown_Quick(int category, const QString& last_done)
{
    // The constructor takes no arguments: these two globals are the dialog's input and must be set
    // before it is built.
    reserve_kind = category;
    work_date = last_done;
    auto quick = std::make_unique<Form27>();
    quick->show();
    // QVERIFY is no use here: it leaves with a bare return, and this function returns a value.
    if (!QTest::qWaitForWindowExposed(quick.get()))
        qFatal("the quick reservation is not shown");
    return quick;
}

// The boxes as "yyyy/mm/dd weekday".
QString Shown(const Form27& quick)
{
    return quick.Text1[0]->text() + QLatin1Char('/') + quick.Text1[1]->text() + QLatin1Char('/') +
           quick.Text1[2]->text() + QLatin1Char(' ') + quick.Text1[3]->text();
}

// Up is the Sub action, because a scroll bar's value falls towards its top; in the dialog it
// raises the number, 30 to 31.
void Step(QScrollBar* spinner, bool up)
{
    spinner->triggerAction(up ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
}

// By the results below, button 0 adds a week, 3 a month, 6 half a year and 7 a year to the shown
// day.
void Interval(Form27& quick, int button)
{
    QTest::mouseClick(quick.Command1[button], Qt::LeftButton);
}

}  // namespace

class QuickReservationTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after a failed test too, so the day set by Book_Home_Open does not reach the next one.
    void cleanup() { Clock_Reset(); }

    void opensAtThePointerOnTheLastDoneDay()
    {
        // Declared before the dialog, so it is destroyed after it.
        TempHome home;
        Book_Home_Open(home);
        // Near the screen's bottom right corner: the window is not moved back.
        const QPoint pointer = QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(10, 10);
        // The pointer is moved before the dialog is built, since the window takes its position
        // from it.
        QCursor::setPos(pointer);
        const auto quick = Shown_Quick(1, QStringLiteral("2016.01.31"));
        QVERIFY(forms_state[27].open);
        QCOMPARE(quick->windowTitle(), QStringLiteral("混合ワクチン"));
        QCOMPARE(quick->pos(), pointer);
        QCOMPARE(quick->size(), Twips_Size(2790, 3315));
        QVERIFY(quick->Option1[0]->isEnabled());
        QVERIFY(quick->Option1[0]->isChecked());
        QCOMPARE(Shown(*quick), QStringLiteral("2016/01/31 日曜日"));
        for (QLineEdit* box : quick->Text1)
            QVERIFY(box->isReadOnly());
        // Quarter hours from 09:00 to 21:45: 13 hours of four entries are 52.
        QCOMPARE(quick->List1->count(), 52);
        QCOMPARE(quick->List1->currentRow(), 0);
        QCOMPARE(QApplication::focusWidget(), quick->Command1[0]);
        QCOMPARE(quick->Command1[0]->text(), QStringLiteral("１週間後で予約"));
    }

    void withoutADoneVisitTodayIsTheBase()
    {
        TempHome home;
        Book_Home_Open(home);
        // A day of dashes means no done visit: the first option is disabled and the second, today,
        // is the base.
        const auto quick = Shown_Quick(0, QStringLiteral("----.--.--"));
        QCOMPARE(quick->windowTitle(), QStringLiteral("狂犬病ワクチン"));
        QVERIFY(!quick->Option1[0]->isEnabled());
        QVERIFY(!quick->Option1[0]->isChecked());
        QVERIFY(quick->Option1[1]->isChecked());
        QCOMPARE(Shown(*quick), QStringLiteral("2025/02/10 月曜日"));
    }

    void theIntervalsAddUpAndTheOptionsResetTheBase()
    {
        TempHome home;
        Book_Home_Open(home);
        // A day the target month lacks becomes that month's last: 31 January plus a month is 29
        // February in 2016 but 28 February in 2015, and 29 February 2016 plus a year is 28
        // February 2017.
        const struct {
            const char* base;
            int button;
            const char* shown;
        } cases[] = {
            {"2016.01.31", 3, "2016/02/29 月曜日"},
            {"2015.01.31", 3, "2015/02/28 土曜日"},
            {"2016.02.29", 7, "2017/02/28 火曜日"},
            {"2015.08.31", 6, "2016/02/29 月曜日"},
        };
        for (const auto& c : cases) {
            // Each case needs a new dialog, because a press counts from the day shown and not from
            // the base.
            const auto quick = Shown_Quick(1, QString::fromUtf8(c.base));
            Interval(*quick, c.button);
            QCOMPARE(Shown(*quick), QString::fromUtf8(c.shown));
        }
        const auto quick = Shown_Quick(1, QStringLiteral("2016.01.31"));
        // Two weeks in two presses: 31 January, 7 February, 14 February.
        Interval(*quick, 0);
        Interval(*quick, 0);
        QCOMPARE(Shown(*quick), QStringLiteral("2016/02/14 日曜日"));
        // A click on a checked radio button emits no toggled signal, so the reset must not depend
        // on the choice changing.
        QTest::mouseClick(quick->Option1[0], Qt::LeftButton);  // already chosen
        QCOMPARE(Shown(*quick), QStringLiteral("2016/01/31 日曜日"));
        QTest::mouseClick(quick->Option1[1], Qt::LeftButton);
        QCOMPARE(Shown(*quick), QStringLiteral("2025/02/10 月曜日"));
        Interval(*quick, 1);
        QTest::mouseClick(quick->Option1[1], Qt::LeftButton);
        QCOMPARE(Shown(*quick), QStringLiteral("2025/02/10 月曜日"));
        // Moving the day about leaves the caller's last done day as it was.
        QCOMPARE(work_date, QStringLiteral("2016.01.31"));
    }

    void theSpinnersStepAndWrap()
    {
        TempHome home;
        Book_Home_Open(home);
        const auto quick = Shown_Quick(1, QStringLiteral("2016.04.30"));
        // April has no 31st, yet the spinner stops there: the weekday turns to dashes and OK is
        // disabled until the day exists again.
        Step(quick->VScroll3, true);
        QCOMPARE(Shown(*quick), QStringLiteral("2016/04/31 ----"));
        QVERIFY(!quick->Command2->isEnabled());
        Interval(*quick, 0);  // no date: the buttons do nothing
        QCOMPARE(Shown(*quick), QStringLiteral("2016/04/31 ----"));
        // The day wraps from 31 to 01 whatever the month's length, and the month stays.
        Step(quick->VScroll3, true);
        QCOMPARE(Shown(*quick), QStringLiteral("2016/04/01 金曜日"));
        QVERIFY(quick->Command2->isEnabled());
        Step(quick->VScroll3, false);
        QCOMPARE(quick->Text1[2]->text(), QStringLiteral("31"));
        Step(quick->VScroll3, false);
        Step(quick->VScroll3, false);
        QCOMPARE(quick->Text1[2]->text(), QStringLiteral("29"));

        // Back to 2016/04/30; eight steps up from April reach December, and the ninth wraps to
        // January with the year unchanged.
        QTest::mouseClick(quick->Option1[0], Qt::LeftButton);
        for (int i = 0; i < 8; ++i)
            Step(quick->VScroll2, true);
        QCOMPARE(Shown(*quick), QStringLiteral("2016/12/30 金曜日"));
        Step(quick->VScroll2, true);
        QCOMPARE(Shown(*quick), QStringLiteral("2016/01/30 土曜日"));
        Step(quick->VScroll2, false);
        QCOMPARE(quick->Text1[1]->text(), QStringLiteral("12"));

        // The spinner counts from the box's text, so writing 1971 there brings the lower limit
        // near: the first step down gives 1970, the second changes nothing.
        quick->Text1[0]->setText(QStringLiteral("1971"));
        Step(quick->VScroll1, false);
        Step(quick->VScroll1, false);
        QCOMPARE(quick->Text1[0]->text(), QStringLiteral("1970"));
        Step(quick->VScroll1, true);
        QCOMPARE(quick->Text1[0]->text(), QStringLiteral("1971"));
    }

    void okBooksTheDayAtTheChosenTime()
    {
        TempHome home;
        Book_Home_Open(home);
        // Two visits of category 1 on one day and one of category 0: only the first of the three
        // may change.
        Add_Book_Row("1", "20160207", kStatusVisited, "10:00", "M-1", "8種");
        Add_Book_Row("1", "20160207", kStatusVisited, "11:00", "M-2", "5種");
        Add_Book_Row("0", "20160207", kStatusVisited);

        // A day of the category with rows: the first becomes a reservation again.
        auto quick = Shown_Quick(1, QStringLiteral("2016.01.31"));
        // A week after 31 January is 7 February, the day of the rows above.
        Interval(*quick, 0);
        quick->List1->setCurrentRow(51);
        QTest::mouseClick(quick->Command2, Qt::LeftButton);
        QVERIFY(!quick->isVisible());
        QVERIFY(!forms_state[27].open);
        // The first row gets the new status and time and keeps its batch and vaccine.
        QCOMPARE(Book_Rows(), QStringList({"1 20160207 予約 21:45 M-1 8種", "1 20160207 来院済 11:00 M-2 5種",
                                           "0 20160207 来院済  NULL NULL"}));

        // A day without: a row is added.
        quick = Shown_Quick(1, QStringLiteral("2016.01.31"));
        // A month on is 29 February 2016, a day without rows; the list is left on its first entry,
        // 09:00.
        Interval(*quick, 3);
        QTest::mouseClick(quick->Command2, Qt::LeftButton);
        QCOMPARE(Book_Rows().last(), QStringLiteral("1 20160229 予約 09:00  "));
        QCOMPARE(Row_Count(QStringLiteral("reservation_table")), 4);
    }

    void cancelAndTheCloseBoxWriteNothing()
    {
        TempHome home;
        Book_Home_Open(home);
        for (const bool close_box : {false, true}) {
            const auto quick = Shown_Quick(1, QStringLiteral("2016.01.31"));
            // The day is moved first, so there is a change to throw away.
            Interval(*quick, 0);
            if (close_box)
                quick->close();
            else
                QTest::mouseClick(quick->Command3, Qt::LeftButton);
            QVERIFY(!quick->isVisible());
            QVERIFY(!forms_state[27].open);
        }
        QCOMPARE(Row_Count(QStringLiteral("reservation_table")), 0);
        QCOMPARE(work_date, QStringLiteral("2016.01.31"));
    }
};

QTEST_MAIN(QuickReservationTest)
#include "quick_reservation_test.moc"
