/*
 * Runs the calendar dialog against the global calendar_date, which carries a date in and the
 * chosen date out. A test puts a text there, opens the picker, works it by keys, clicks or a plain
 * close, and then expects the day shown back as yyyy/mm/dd. The clock is pinned before each test
 * and reset after it, so that a text that gives no date has a known day to fall back on. The
 * temporary home is made before the picker and so outlives it.
 */
#include "core/forms_state.h"
#include "core/handover.h"
#include "owners/windows/date_picker.h"
#include "platform/clock.h"
#include "tests/support/temp_home.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

const QDate kToday(2024, 6, 12);

// The calendar's day table and the place of a day of the shown month in it.
QTableView* Day_Table(const Form4& picker)
{
    return picker.MonthView1->findChild<QTableView*>();
}

// The 15th is the one day that the six shown weeks hold only once.
QPoint Fifteenth_Point(const Form4& picker)
{
    // Row 0 is skipped because the calendar keeps its weekday captions there; the 15th can never
    // stand in a month's first week, so no match is lost.
    QTableView* table = Day_Table(picker);
    const QAbstractItemModel* model = table->model();
    for (int row = 1; row < model->rowCount(); ++row) {
        for (int col = 0; col < model->columnCount(); ++col) {
            if (model->index(row, col).data().toInt() == 15)
                return table->visualRect(model->index(row, col)).center();
        }
    }
    // A null point tells the caller that no cell held the day; the caller checks it before
    // clicking.
    return {};
}

// A picker opened on the handed date and shown on screen.
std::unique_ptr<Form4> Shown_Picker(const QString& handed)
{
    // Must come before the constructor, which already selects the day from this text.
    calendar_date = handed;
    auto picker = std::make_unique<Form4>();
    picker->show();
    // Clicks need the table laid out on screen. QVERIFY cannot be used in a function that returns
    // a value, so a failure aborts the run here.
    if (!QTest::qWaitForWindowExposed(picker.get()))
        qFatal("the date picker is not shown");
    return picker;
}

}  // namespace

class DatePickerTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The open flags are global and would otherwise carry over from one test to the next.
        Forms_State_Clear();
        Clock_Set(QDateTime(kToday, QTime(10, 0)));
    }
    void cleanup() { Clock_Reset(); }

    void opensOnTheHandedDateOrToday_data()
    {
        QTest::addColumn<QString>("handed");
        QTest::addColumn<QDate>("shown");
        // Three spellings of one day must open on it; the rest fall back to today. "2010/02/30"
        // has the right shape but names no real day.
        QTest::newRow("screen form") << "2010.04.05" << QDate(2010, 4, 5);
        QTest::newRow("memory form") << "2010/04/05" << QDate(2010, 4, 5);
        QTest::newRow("database form") << "20100405" << QDate(2010, 4, 5);
        QTest::newRow("no date") << "----.--.--" << kToday;
        QTest::newRow("empty") << "" << kToday;
        QTest::newRow("30 February") << "2010/02/30" << kToday;
        QTest::newRow("text") << "あした" << kToday;
    }

    void opensOnTheHandedDateOrToday()
    {
        QFETCH(QString, handed);
        QFETCH(QDate, shown);
        TempHome home;
        calendar_date = handed;
        {
            Form4 picker;
            QCOMPARE(picker.windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - カレンダー"));
            QVERIFY(forms_state[4].open);
            QCOMPARE(picker.MonthView1->selectedDate(), shown);
            QCOMPARE(picker.MonthView1->yearShown(), shown.year());
            QCOMPARE(picker.MonthView1->monthShown(), shown.month());
            // QDialog turns a close into a reject only while it is visible, so the picker is shown
            // first.
            picker.show();
            picker.close();
            QVERIFY(!forms_state[4].open);
        }
        // Closed at once: the date shown, as yyyy/mm/dd.
        QCOMPARE(calendar_date, shown.toString(QStringLiteral("yyyy/MM/dd")));
    }

    void enterChoosesTheDayShown()
    {
        TempHome home;
        const auto picker = Shown_Picker(QStringLiteral("2010.04.05"));
        // Right moves the selection from the 5th to the 6th, and Return takes it.
        QTest::keyClick(Day_Table(*picker), Qt::Key_Right);
        QTest::keyClick(Day_Table(*picker), Qt::Key_Return);
        QVERIFY(!picker->isVisible());
        QCOMPARE(picker->result(), int(QDialog::Accepted));
        QCOMPARE(calendar_date, QStringLiteral("2010/04/06"));
    }

    void aDoubleClickOnADayChoosesIt()
    {
        TempHome home;
        const auto picker = Shown_Picker(QStringLiteral("2010.04.05"));
        const QPoint day = Fifteenth_Point(*picker);
        QVERIFY(!day.isNull());
        // The click selects the 15th and the double-click takes it; the picker opened on the 5th,
        // so a missed click would show in the result.
        QTest::mouseClick(Day_Table(*picker)->viewport(), Qt::LeftButton, {}, day);
        QTest::mouseDClick(Day_Table(*picker)->viewport(), Qt::LeftButton, {}, day);
        QVERIFY(!picker->isVisible());
        QCOMPARE(calendar_date, QStringLiteral("2010/04/15"));
    }

    void closingByTheTitleBarOrEscapeStoresTheDayShown()
    {
        TempHome home;
        auto picker = Shown_Picker(QStringLiteral("2010.04.05"));
        picker->MonthView1->setSelectedDate(QDate(2011, 1, 31));
        picker->close();
        QCOMPARE(calendar_date, QStringLiteral("2011/01/31"));

        // Opened again without a date from its opener: the date chosen last.
        picker = Shown_Picker(calendar_date);
        // Down moves one week, here across the month's end: 31 January plus 7 days is 7 February.
        QTest::keyClick(Day_Table(*picker), Qt::Key_Down);
        QTest::keyClick(picker.get(), Qt::Key_Escape);
        QVERIFY(!picker->isVisible());
        QCOMPARE(calendar_date, QStringLiteral("2011/02/07"));
    }

    void calendarDateGetGivesTheChosenDate()
    {
        TempHome home;
        calendar_date = QStringLiteral("2010.04.05");
        // Calendar_Date_Get blocks until the picker closes, so the close is queued beforehand and
        // runs inside the picker's own event loop.
        QTimer::singleShot(0, [] {
            if (QWidget* picker = QApplication::activeModalWidget())
                picker->close();
        });
        QCOMPARE(Calendar_Date_Get(), QStringLiteral("2010/04/05"));
        QVERIFY(!forms_state[4].open);
    }
};

QTEST_MAIN(DatePickerTest)
#include "date_picker_test.moc"
