/*
 * Drives the cage window with real clicks and key presses and checks its boxes, its grid and the
 * rows it stores. Before each test a new home with one owner and two pets is set up, and the
 * window is opened on it. Entry_Area and Grid_Row turn what is shown into one line, while
 * Cage_Rows reads what is stored, so a test can tell a change on the screen from one in the table.
 */
#include "tests/reservations/windows/cage_window_fixture.h"
#include "tests/support/input_method.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

namespace {

// The row the grid marks: the current row painted from column 1.
bool Row_Marked(const Form19& window, int row)
{
    // Both conditions count: a row can be current without being painted, or keep its colour after
    // another has become current.
    return window.Grid_DB->row() == row &&
           window.Grid_DB->cellBackColor(row, 1) == Ole_Color(kColorHighlight);
}

}  // namespace

// Opening, the entry area's checks and the owner search.
class CageWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each test slot and each of its data rows, so no stored
    // use or current pet carries over into the next case.
    void init()
    {
        home_ = std::make_unique<TempHome>();
        Cage_Home_Open(*home_);
    }
    void cleanup() { home_.reset(); }

    void opensOnTheFirstFreeCageOrTheHandedOverOne_data()
    {
        QTest::addColumn<int>("in_use");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("cage");
        // Without a tag the first free cage is taken, or cage 1 when all twenty are in use. A tag
        // names its cage even if that one is in use; 25 is beyond the last cage and counts as no
        // tag, so with three in use the result is 4.
        QTest::newRow("first free") << 3 << "" << 4;
        QTest::newRow("all in use") << 20 << "" << 1;
        QTest::newRow("end-day mark") << 20 << "7" << 7;
        QTest::newRow("no cage in the tag") << 3 << "25" << 4;
    }

    void opensOnTheFirstFreeCageOrTheHandedOverOne()
    {
        QFETCH(int, in_use);
        QFETCH(QString, tag);
        QFETCH(int, cage);
        Cages_In_Use(in_use);
        const auto window = Shown_Cage_Window(tag);
        QCOMPARE(window->gage_no->text(), QString::number(cage));
        QVERIFY(Row_Marked(*window, cage));
        // Also holds when the cage is in use: the boxes show the current owner and pet and no
        // seq_no, not the use that the cage already has.
        QCOMPARE(Entry_Area(*window), QString::number(cage) + QStringLiteral("|03-1111|山田|ポチ||||"));
        QCOMPARE(window->List1->currentText(), QStringLiteral("1"));
        QCOMPARE(window->Command6_Tag(), QString());
    }

    void showsTheStatusOfTheTwentyCages()
    {
        // Two uses of one cage, the ended one stored first. The grid must show the active one, so
        // row 5 is expected to hold 03-6.
        Add_Cage_Row(5, QStringLiteral("03-5"), kCageUseEnded);
        const QString seq = Add_Cage_Row(5, QStringLiteral("03-6"), kCageUseActive);
        const auto window = Shown_Cage_Window();
        QCOMPARE(window->windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - ゲージ利用状況"));
        QVERIFY(forms_state[19].open);
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("client"))->size(), QSize(764, 448));
        const FlexGrid& grid = *window->Grid_DB;
        QCOMPARE(grid.rows(), 21);
        QCOMPARE(Column_Texts(grid, 0).join(QLatin1Char(',')),
                 QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"));
        QCOMPARE(grid.textMatrix(0, 0), QStringLiteral("ゲージNo"));
        QVERIFY(grid.colWidth(4) >= 1100 && grid.colWidth(6) > 2000);
        QVERIFY(!grid.view()->horizontalScrollBar()->isVisible());  // the memo takes the rest
        // The last column is hidden by its zero width but still carries the seq_no of the row's
        // use, which can be read from it like any other text.
        QCOMPARE(grid.colWidth(7), 0);
        QCOMPARE(Grid_Row(*window, 5),
                 QStringLiteral("03-6|飼主03-6|ポチ|2024.01.05|2024.01.10|メモ|") + seq);
        QCOMPARE(Grid_Row(*window, 4), QStringLiteral("||||||"));
        QCOMPARE(window->List1->count(), 20);
        QCOMPARE(window->owner_tel1->accessibleName(), QStringLiteral("電話番号"));

        window->close();
        QVERIFY(!forms_state[19].open);
    }

    void withoutACurrentOwnerAndPetTheBoxesStartEmpty()
    {
        // Only the pet is cleared and the owner stays current, yet the owner's boxes are expected
        // to be empty too: they are filled for both or for neither. It has to happen before the
        // window opens.
        Pet_Record_Clear(pet_record);
        const auto window = Shown_Cage_Window();
        QCOMPARE(Entry_Area(*window), QStringLiteral("1|||||||"));

        // Nothing can be stored for nobody.
        Dates_Enter(*window, QStringLiteral("2024.01.05"), QStringLiteral("2024.01.06"));
        Register_Click(*window);
        QVERIFY(Is_Red(window->owner_tel1) && Is_Red(window->owner_name) && Is_Red(window->pet_name));
        QVERIFY(Cage_Rows().isEmpty());
    }

    void registerStoresTheDatesOfAFreeCage()
    {
        const auto window = Shown_Cage_Window();
        // A date may be typed with dots or as eight digits; both are stored as eight digits.
        Dates_Enter(*window, QStringLiteral("2024.01.05"), QStringLiteral("20240110"));
        window->notice->setText(QStringLiteral("朝夕"));
        Register_Click(*window);
        QCOMPARE(Cage_Rows(), QStringList{"1 1 03-1111 山田 ポチ 20240105 20240110 朝夕 0"});
        // The refresh: the cage's new use shown and loaded, dates and memo emptied.
        QCOMPARE(Grid_Row(*window, 1), QStringLiteral("03-1111|山田|ポチ|2024.01.05|2024.01.10|朝夕|1"));
        // The loaded seq_no ties the entry area to the stored use, and a further press then
        // changes that use.
        QCOMPARE(Entry_Area(*window), QStringLiteral("1|03-1111|山田|ポチ||||1"));
        QVERIFY(Row_Marked(*window, 1));

        // Pressed again with dates: the same use changes, no second one.
        Dates_Enter(*window, QStringLiteral("2024/01/06"), QStringLiteral("2024.01.12"));
        Register_Click(*window);
        // The refresh had emptied the memo, so this press stores an empty one in place of 朝夕; that
        // is the gap of two blanks before the status.
        QCOMPARE(Cage_Rows(), QStringList{"1 1 03-1111 山田 ポチ 20240106 20240112  0"});
    }

    void datesTypedInFullWidthAreReadAsDigits()
    {
        // Digits, slashes and full stops may all be full width, and the two boxes need not use the
        // same form. The texts go in through the input method, the way such characters reach a
        // box.
        const struct {
            QString from, to;
            QString stored;
        } cases[] = {
            {QStringLiteral("２０２４０１０５"), QStringLiteral("２０２４／０１／１０"),
             QStringLiteral("20240105 20240110")},
            // Pressed again: the same use changes.
            {QStringLiteral("２０２４．０２．０１"), QStringLiteral("20240203"),
             QStringLiteral("20240201 20240203")},
        };
        const auto window = Shown_Cage_Window();
        for (const auto& c : cases) {
            Dates_Enter(*window, QString(), QString());
            Input_Method_Type(window->from_day, c.from);
            Input_Method_Type(window->to_day, c.to);
            Register_Click(*window);
            // One row after both rounds: the first press adds the use and the second finds it
            // loaded.
            QCOMPARE(Cage_Rows(), QStringList{"1 1 03-1111 山田 ポチ " + c.stored + "  0"});
        }
    }

    void registerRefusesMissingOrBadEntries_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("pet");
        QTest::addColumn<QString>("red");
        // The red column names the boxes expected to be painted, in the order in which the test
        // looks at them. "2024.01.5" lacks a digit, while "2024.02.30" has the right length but is
        // no day of the calendar.
        QTest::newRow("nine characters") << "2024.01.5"
                                         << "20240110" << true << "from_day";
        QTest::newRow("no such day") << "2024.01.05"
                                     << "2024.02.30" << true << "to_day";
        QTest::newRow("both empty") << ""
                                    << "" << true << "from_day,to_day";
        QTest::newRow("no pet") << "2024.01.05"
                                << "20240110" << false << "pet_name";
    }

    void registerRefusesMissingOrBadEntries()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, pet);
        QFETCH(QString, red);
        const auto window = Shown_Cage_Window();
        Dates_Enter(*window, from, to);
        if (!pet)
            window->pet_name->clear();
        MsgBoxRecorder boxes;
        Register_Click(*window);
        QStringList painted;
        // Goes through all five boxes, so a box painted without cause fails the test as well as
        // one left unpainted. The names come from objectName, which must match the members' names.
        for (const QLineEdit* box :
             {window->owner_tel1, window->owner_name, window->pet_name, window->from_day, window->to_day}) {
            if (Is_Red(box))
                painted.append(box->objectName());
        }
        QCOMPARE(painted.join(QLatin1Char(',')), red);
        QVERIFY(Cage_Rows().isEmpty());
        // Bad entries are shown by colour alone, without a message box.
        QVERIFY(boxes.prompts().isEmpty());
        QCOMPARE(window->from_day->text(), from);  // nothing else changes

        // Mended, the next press resets the colours and stores.
        Dates_Enter(*window, QStringLiteral("20240105"), QStringLiteral("20240105"));
        window->pet_name->setText(QStringLiteral("ポチ"));
        Register_Click(*window);
        QVERIFY(!Is_Red(window->from_day) && !Is_Red(window->to_day) && !Is_Red(window->pet_name));
        QCOMPARE(Cage_Rows().size(), 1);
    }

    void typingANumberEmptiesTheNamesUntilTheSearchFindsThem()
    {
        Add_Owner(QStringLiteral("03-2222"), QStringLiteral("鈴木"));
        Add_Pet(QStringLiteral("03-2222"), QStringLiteral("モモ"));
        Add_Owner(QStringLiteral("03-3333"), QStringLiteral("佐藤"));  // no pet
        const auto window = Shown_Cage_Window();

        window->owner_tel1->setFocus();
        // Selecting all first makes the typed number replace the old one instead of being added to
        // it.
        window->owner_tel1->selectAll();
        QTest::keyClicks(window->owner_tel1, QStringLiteral("03-2222"));
        // Emptied at the first change of the number, so a new number never stands beside the names
        // of the previous owner.
        QCOMPARE(window->owner_name->text(), QString());
        QCOMPARE(window->pet_name->text(), QString());
        QTest::mouseClick(window->Command4, Qt::LeftButton);
        QCOMPARE(Entry_Area(*window), QStringLiteral("1|03-2222|鈴木|モモ||||"));
        // The search also changes the global record, not just the boxes.
        QCOMPARE(pet_record.pet_name, QStringLiteral("モモ"));

        // An owner without pets: its name, no pet, and "<" ">" do nothing.
        window->owner_tel1->selectAll();
        QTest::keyClicks(window->owner_tel1, QStringLiteral("03-3333"));
        QTest::mouseClick(window->Command4, Qt::LeftButton);
        QCOMPARE(Entry_Area(*window), QStringLiteral("1|03-3333|佐藤|||||"));
        QVERIFY(owner_record.found);
        QVERIFY(!pet_record.found);
        QTest::mouseClick(window->next_pet, Qt::LeftButton);
        QTest::mouseClick(window->prev_pet, Qt::LeftButton);
        QCOMPARE(Entry_Area(*window), QStringLiteral("1|03-3333|佐藤|||||"));

        // An unknown number: the owner is cleared, the boxes stay.
        window->owner_tel1->selectAll();
        QTest::keyClicks(window->owner_tel1, QStringLiteral("03-9999"));
        QTest::mouseClick(window->Command4, Qt::LeftButton);
        QVERIFY(!owner_record.found);
        QCOMPARE(Entry_Area(*window), QStringLiteral("1|03-9999||||||"));
    }

    void thePetButtonsStepThroughTheCurrentOwnersPets()
    {
        const auto window = Shown_Cage_Window();
        window->owner_tel1->setText(QStringLiteral("03-0000"));  // not what the buttons work on
        // タマ comes before ポチ although it was added second, so the steps do not follow the order of
        // adding. At the end they stop and do not start again from the other side.
        QTest::mouseClick(window->prev_pet, Qt::LeftButton);
        QCOMPARE(Entry_Area(*window), QStringLiteral("1|03-1111|山田|タマ||||"));
        QTest::mouseClick(window->prev_pet, Qt::LeftButton);  // no pet before
        QCOMPARE(window->pet_name->text(), QStringLiteral("タマ"));
        QTest::mouseClick(window->next_pet, Qt::LeftButton);
        QCOMPARE(window->pet_name->text(), QStringLiteral("ポチ"));
    }

    void theDateBoxesOpenAMonthCalendar()
    {
        const auto window = Shown_Cage_Window();
        QCalendarWidget* calendar = window->MonthView1;
        // The first date does not exist, so its calendar has to open on today, the fourth of
        // January set by the fixture. The refused register leaves both texts alone, and the second
        // one is used further down.
        Dates_Enter(*window, QStringLiteral("2024.02.30"), QStringLiteral("2024.03.09"));
        Register_Click(*window);
        QVERIFY(Is_Red(window->from_day));

        QTest::mouseDClick(window->from_day, Qt::LeftButton);
        QVERIFY(calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(2024, 1, 4));  // today
        QVERIFY(!Is_Red(window->from_day));
        QCOMPARE(calendar->pos(), QPoint(456, 54));
        // Escape closes the calendar only; the window behind it must stay open.
        QTest::keyClick(window->from_day, Qt::Key_Escape);
        QVERIFY(!calendar->isVisible());
        QVERIFY(window->isVisible());

        // On the box's date; a day click writes it and hides the calendar.
        QTest::mouseDClick(window->to_day, Qt::LeftButton);
        QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 9));
        calendar->setSelectedDate(QDate(2024, 3, 11));
        // Selecting a date from code does not send clicked, so the test emits the signal itself.
        emit calendar->clicked(QDate(2024, 3, 11));
        QCOMPARE(window->to_day->text(), QStringLiteral("2024.03.11"));
        QVERIFY(!calendar->isVisible());

        // A second double-click hides it, and so does the focus entering a date box.
        QTest::mouseDClick(window->to_day, Qt::LeftButton);
        QTest::mouseDClick(window->to_day, Qt::LeftButton);
        QVERIFY(!calendar->isVisible());
        // Opened once more, so that the change of focus has something to hide.
        QTest::mouseDClick(window->to_day, Qt::LeftButton);
        window->from_day->setFocus();
        QVERIFY(!calendar->isVisible());
    }

private:
    std::unique_ptr<TempHome> home_;
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output included below is needed
// for the test to link.
QTEST_MAIN(CageWindowTest)
#include "cage_window_test.moc"
