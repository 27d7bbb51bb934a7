#include "calendar/month_grid.h"
#include "calendar/windows/month_calendar.h"
#include "reservations/windows/cage_window.h"
#include "tests/calendar/calendar_rows.h"
#include "tests/calendar/windows/main_window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The cage and the owner, pet and cage of the status row of the cage window
// that is open, as "cage|tel|pet"; "" when another window or none opened.
QString Opened_Cage_Window(const std::function<void()>& action,
                           const std::function<void(Form19&)>& in_window = {})
{
    QString shown;
    When_Modal_Opens([&](QWidget* modal) {
        if (auto* window = qobject_cast<Form19*>(modal)) {
            shown = window->gage_no->text() + QLatin1Char('|') + window->owner_tel1->text() +
                    QLatin1Char('|') + window->pet_name->text();
            if (in_window)
                in_window(*window);
        }
    });
    action();
    QApplication::processEvents();
    return shown;
}

}  // namespace

// The main window's openers of the cage window.
class MainWindowCageTest : public QObject {
    Q_OBJECT
private slots:
    void theCageButtonOpensTheWindowForTheSelectedPetOnly()
    {
        Clinic clinic;
        Three_Owners();
        for (const char* cage : {"1", "2", "3"})
            Add_Cage_Use(QString::fromLatin1(cage), QStringLiteral("20240110"), QStringLiteral("0"));
        const auto window = Started();

        // 山田 has no pet: nothing opens.
        window->Grid_DB->setRow(1);
        QCOMPARE(Opened_Cage_Window([&] { QTest::mouseClick(window->Command25, Qt::LeftButton); }),
                 QString());

        // 佐藤's first row: the first free cage, with owner and pet; no lock taken.
        window->Grid_DB->setRow(2);
        window->StatusBar1_Panel1->setText(QStringLiteral("N000-998"));
        int locks = -1;
        const QString opened =
            Opened_Cage_Window([&] { QTest::mouseClick(window->Command25, Qt::LeftButton); },
                               [&](Form19&) { locks = Row_Count(QStringLiteral("owner_lock_table")); });
        QCOMPARE(opened, QStringLiteral("4|03-2222|") + window->Grid_DB->textMatrix(2, 4));
        QCOMPARE(locks, 0);
        QCOMPARE(window->StatusBar1_Panel1->text(), QString());
    }

    void anEndDayMarkOpensItsCageAndTheCalendarFollowsTheWindow()
    {
        Clinic clinic;
        Add_Cage_Use(QStringLiteral("7"), QStringLiteral("20240120"), QStringLiteral("0"));
        const auto window = Started();
        QLabel* mark = window->month_calendar->gage_Image[Day_Cell_Find(QStringLiteral("2024/01/20"))];
        QVERIFY(mark->isVisible());

        // No owner selected; the use is ended in the window.
        clinic.boxes.answer(MsgResult::Yes);
        const QString opened = Opened_Cage_Window([&] { QTest::mouseDClick(mark, Qt::LeftButton); },
                                                  [](Form19& cages) {
                                                      QCOMPARE(cages.Grid_DB->row(), 7);
                                                      QTest::mouseClick(cages.Command2, Qt::LeftButton);
                                                  });
        QCOMPARE(opened, QStringLiteral("7||"));
        QCOMPARE(window->Command25->property("Tag").toString(), QStringLiteral("7"));
        QVERIFY(!mark->isVisible());  // the refresh after the window
    }
};

QTEST_MAIN(MainWindowCageTest)
#include "main_window_cage_test.moc"
