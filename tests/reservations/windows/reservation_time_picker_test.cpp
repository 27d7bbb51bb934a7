/*
 * Drives the reservation time picker Form8 with simulated mouse, key and close events and checks
 * what it leaves in the shared reserve_time and forms_state[8]. The forms state is cleared before
 * each test, and Shown_Picker empties reserve_time before it opens the window, so a time found
 * afterwards comes from that picker. The first test only builds the picker and reads its place,
 * size and texts.
 */
#include "reservations/windows/reservation_time_picker.h"
#include "core/forms_state.h"
#include "core/handover.h"
#include "tests/support/temp_home.h"

#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <memory>

namespace {

// A picker opened the way the book opens it, shown on screen.
std::unique_ptr<Form8> Shown_Picker()
{
    reserve_time.clear();
    auto picker = std::make_unique<Form8>();
    picker->show();
    if (!QTest::qWaitForWindowExposed(picker.get()))
        qFatal("the time picker is not shown");
    return picker;
}

void Click_Entry(Form8& picker, int row)
{
    QListWidget* list = picker.List1;
    // Fifty-two rows do not fit in a window 168 pixels high, so a late row such as 51 is scrolled
    // into view first; otherwise its rectangle lies outside the viewport and the click misses it.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

}  // namespace

class ReservationTimePickerTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Forms_State_Clear(); }

    void opensAtThePointerWithTheDaysTimes()
    {
        TempHome home;
        // Near the screen's bottom right corner: the window is not moved back.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint pointer = screen.bottomRight() - QPoint(10, 10);
        QCursor::setPos(pointer);
        Form8 picker;
        QCOMPARE(picker.windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - Form8"));
        QVERIFY(forms_state[8].open);
        QCOMPARE(picker.pos(), pointer);
        QCOMPARE(picker.size(), QSize(66, 168));
        QCOMPARE(picker.Label1->text(), QStringLiteral("予約時間"));
        QCOMPARE(picker.List1->accessibleName(), QStringLiteral("予約時間"));
        // Quarter hours from 9:00 to 21:45 span 765 minutes, which is 51 steps of 15 and so 52
        // entries.
        QCOMPARE(picker.List1->count(), 52);
    }

    void aClickChoosesTheTimeAndCloses_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("time");
        QTest::newRow("first") << 0 << " 9:00";
        QTest::newRow("last") << 51 << " 21:45";
    }

    void aClickChoosesTheTimeAndCloses()
    {
        QFETCH(int, row);
        QFETCH(QString, time);
        TempHome home;
        // The pointer still owns the dialog after it closes, so its visibility and result can be
        // read below.
        const auto picker = Shown_Picker();
        Click_Entry(*picker, row);
        QCOMPARE(reserve_time, time);
        QVERIFY(!picker->isVisible());
        QCOMPARE(picker->result(), int(QDialog::Accepted));
        QVERIFY(!forms_state[8].open);
    }

    void anArrowKeyChoosesToo()
    {
        TempHome home;
        const auto picker = Shown_Picker();
        picker->List1->setFocus();
        QVERIFY(reserve_time.isEmpty());  // the focus alone chooses nothing
        QTest::keyClick(picker->List1, Qt::Key_Down);
        QVERIFY(!reserve_time.isEmpty());
        QVERIFY(!picker->isVisible());
    }

    void closingWithoutAChoiceLeavesTheTimeEmpty()
    {
        TempHome home;
        const auto picker = Shown_Picker();
        picker->close();
        QVERIFY(reserve_time.isEmpty());
        QVERIFY(!forms_state[8].open);
    }
};

QTEST_MAIN(ReservationTimePickerTest)
#include "reservation_time_picker_test.moc"
