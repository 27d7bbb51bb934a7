/*
 * Drives the reservation book as a user would, with clicks, keys and menu actions on its calendar,
 * list and tabs, and compares the cells and the table rows that result. A test stores its rows
 * first, sets the handed-over category and day, and then builds the book, which shows both. The
 * current category lives in the global reserve_kind and the row for a certificate in
 * vacc_certificate; clicks change them, so many checks are about which day or row an action takes.
 * Modal dialogs are answered by a timer that is queued before the action opening them.
 */
#include "platform/widgets/colors.h"
#include "settings/windows/options_dialog.h"
#include "tests/reservations/windows/reservation_book_fixture.h"
#include "tests/support/screen_reader_check.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

namespace {

// The selector's entries.
QStringList Years(const Form5& book)
{
    // In the selector's own order, newest first, so a comparison checks the order too.
    QStringList years;
    for (int i = 0; i < book.Combo1->count(); ++i)
        years.append(book.Combo1->itemText(i));
    return years;
}

// The calendar's cells that hold text, as "m/d text".
QStringList Marked_Days(const Form5& book)
{
    // The grid's row is the month and its column the day; row 0 and column 0 are headings. All 31
    // columns are read, so the dashes on days that do not exist are included.
    QStringList days;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            const QString text = book.Grid_Meisai->textMatrix(month, day);
            if (!text.isEmpty())
                days.append(QStringLiteral("%1/%2 %3").arg(month).arg(day).arg(text));
        }
    }
    return days;
}

// The list's rows, columns joined by "|".
QStringList List_Rows(const Form5& book)
{
    // Starts at 1 to skip the heading. The five columns are date, category, status with time,
    // batch and vaccine.
    QStringList rows;
    for (int row = 1; row < book.Grid_Meisai2->rows(); ++row) {
        QStringList cols;
        for (int col = 0; col < 5; ++col)
            cols.append(book.Grid_Meisai2->textMatrix(row, col));
        rows.append(cols.join(QLatin1Char('|')));
    }
    return rows;
}

// The list row of the first entry whose date and category start so.
int List_Row(const Form5& book, const QString& date, const QString& kind)
{
    // The date cell ends in the weekday, as in 2025.03.05(水), hence startsWith. Of several entries
    // alike in day and category the first is returned.
    for (int row = 1; row < book.Grid_Meisai2->rows(); ++row) {
        if (book.Grid_Meisai2->textMatrix(row, 0).startsWith(date) &&
            book.Grid_Meisai2->textMatrix(row, 1) == kind)
            return row;
    }
    // Ends the run, so no value is needed here; a caller can rely on a real row.
    qFatal("no such list row");
}

// The highlight is known only by its background colour, so it can be asked for one cell at a time.
bool Highlighted(const FlexGrid& grid, int row, int col)
{
    return grid.cellBackColor(row, col) == Ole_Color(kColorHighlight);
}

// The visible items of the pop-up with "*" after an enabled one.
QStringList Popup_Items(const Form5& book)
{
    // Hidden items are left out: the calendar shows four, the list only the certificate.
    QStringList items;
    for (QAction* item : book.mnuPopup->actions()) {
        if (item->isVisible())
            items.append(item->text() + (item->isEnabled() ? QStringLiteral("*") : QString()));
    }
    return items;
}

const QString kKindRabies = QStringLiteral("狂犬病ワクチン");
const QString kKindMixed = QStringLiteral("混合ワクチン");

}  // namespace

class ReservationBookTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // The menu may still be open when a check has failed; it is closed before the next test
        // starts.
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        Clock_Reset();
    }

    void opensOnTheHandedCategoryYearAndDay()
    {
        TempHome home;
        Book_Home_Open(home);
        Add_Book_Row("0", "20250305", kStatusReserved, "10:00");
        Add_Book_Row("0", "20250306", kStatusVisited);
        Add_Book_Row("1", "20250307", kStatusVisited);  // shown under its own tab only
        // The handed day has no row of its own: the book opens on it all the same.
        Book_Hand_Over(0, "20250210");
        const auto book = Shown_Book();

        QCOMPARE(book->windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - 予約表"));
        QVERIFY(forms_state[5].open);
        QCOMPARE(book->owner_name->text(), QStringLiteral("山田"));
        QCOMPARE(book->pet_name->text(), kPet);
        QCOMPARE(Values_Unread(*book), QStringList());
        QCOMPARE(book->owner_name->accessibleName(), QStringLiteral("飼主名"));
        // From next year down to ten years back: with today in 2025 that is 2026 to 2015, twelve
        // entries.
        QCOMPARE(Years(*book), QStringList({"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019",
                                            "2018", "2017", "2016", "2015"}));
        QCOMPARE(book->Combo1->currentText(), QStringLiteral("2025"));
        QCOMPARE(book->TabStrip1->currentIndex(), 0);
        QCOMPARE(book->TabStrip1->count(), 7);
        QCOMPARE(book->TabStrip1->tabText(6), QStringLiteral("トリミング"));
        // 2025 is no leap year, so 2/29 is dashed as well. The visit on 3/7 is of category 1 and
        // not marked under this tab.
        QCOMPARE(Marked_Days(*book), QStringList({"2/29 －", "2/30 －", "2/31 －", "3/5 予", "3/6 済",
                                                  "4/31 －", "6/31 －", "9/31 －", "11/31 －"}));
        QCOMPARE(book->Grid_Meisai->textMatrix(0, 31), QStringLiteral("31"));
        QCOMPARE(book->Grid_Meisai->textMatrix(12, 0), QStringLiteral("12月"));
        // As a point, x is the day and y the month: 10 February.
        QCOMPARE(QPoint(book->Grid_Meisai->col(), book->Grid_Meisai->row()), QPoint(10, 2));
        QVERIFY(Highlighted(*book->Grid_Meisai, 2, 10));
        // Unlike the calendar, the list holds the entries of all the stored categories, in order
        // of date.
        QCOMPARE(List_Rows(*book), QStringList({"2025.03.05(水)|狂犬病ワクチン|予約 10:00||",
                                                "2025.03.06(木)|狂犬病ワクチン|来院済 ||",
                                                "2025.03.07(金)|混合ワクチン|来院済 ||"}));
        QCOMPARE(book->Grid_Meisai2->textMatrix(0, 4),
                 QStringLiteral("ワクチン名等(ワクチン証明書に印字されます。)"));
        // The whole calendar and ten list rows are in sight.
        QVERIFY(!book->Grid_Meisai->view()->horizontalScrollBar()->isVisible());
        QVERIFY(!book->Grid_Meisai->view()->verticalScrollBar()->isVisible());
        const FlexGrid& list = *book->Grid_Meisai2;
        // The height left under the heading, divided by one row; whole-number division drops what
        // remains after the tenth.
        QCOMPARE((Pixels_To_Twips(list.height()) - list.rowHeight(0)) / list.rowHeight(1), 10);

        // The tab's index is the category: changing it sets reserve_kind and fills the calendar
        // anew.
        book->TabStrip1->setCurrentIndex(1);
        QCOMPARE(reserve_kind, 1);
        QVERIFY(Marked_Days(*book).contains(QStringLiteral("3/7 済")));
        QVERIFY(!Marked_Days(*book).contains(QStringLiteral("3/5 予")));

        book->close();
        QVERIFY(!forms_state[5].open);
    }

    void aLeapYearAndAYearTheSelectorLacks()
    {
        TempHome home;
        Book_Home_Open(home);
        Book_Hand_Over(0, "20240210");
        auto book = Shown_Book();
        // 2024 is a leap year: 29 February is an ordinary empty day and the dashes begin at 2/30.
        QCOMPARE(Marked_Days(*book).mid(0, 2), QStringList({"2/30 －", "2/31 －"}));

        // 2012 goes in after 2015, is shown and is the year written.
        Book_Hand_Over(0, "20120305");
        book = Shown_Book();
        // Skips the eleven years from 2026 to 2016; the added year stands last, since the entries
        // run downwards.
        QCOMPARE(Years(*book).mid(11), QStringList({"2015", "2012"}));
        QCOMPARE(book->Combo1->currentText(), QStringLiteral("2012"));
        Day_Popup(*book, 3, 5);
        // Entry 1 is 09:15, a quarter of an hour after the first.
        Time_Picker_Answer(1);
        book->reservation->trigger();
        QCOMPARE(Book_Rows(), QStringList({"0 20120305 予約 09:15  "}));
        QCOMPARE(book->Grid_Meisai->textMatrix(3, 5), QStringLiteral("予"));
    }

    void theDaysReservationVisitAndCancel()
    {
        TempHome home;
        Book_Home_Open(home);
        // The batch and vaccine are there to show that a later reservation on this visit leaves
        // them alone.
        Add_Book_Row("0", "20250310", kStatusVisited, "", "R-1", "狂犬病");
        // Two visits on one day, so that a single delete leaves the day marked.
        Add_Book_Row("0", "20250311", kStatusVisited, "10:00", "A");
        Add_Book_Row("0", "20250311", kStatusVisited, "11:00", "B");
        Book_Hand_Over(0, "20250210");
        const auto book = Shown_Book();

        // A reservation on an empty day, then its visit: the time stays.
        Day_Popup(*book, 3, 5);
        // With no visit on the day there is nothing to certify, so that item is shown but
        // disabled.
        QCOMPARE(Popup_Items(*book), QStringList({"予約*", "来院済*", "証明書発行", "取消*"}));
        Time_Picker_Answer(1);
        book->reservation->trigger();
        QCOMPARE(book->Grid_Meisai->textMatrix(3, 5), QStringLiteral("予"));
        QVERIFY(List_Rows(*book).contains(QStringLiteral("2025.03.05(水)|狂犬病ワクチン|予約 09:15||")));
        // Choosing an entry is enough to close the picker.
        QVERIFY(!forms_state[8].open);
        Day_Popup(*book, 3, 5);
        // Changes the row on the day instead of adding one: the table below has a single row for
        // 3/5, still at 09:15.
        book->come->trigger();
        QCOMPARE(book->Grid_Meisai->textMatrix(3, 5), QStringLiteral("済"));

        // A visit on an empty day has no time.
        Day_Popup(*book, 3, 6);
        book->come->trigger();
        QVERIFY(List_Rows(*book).contains(QStringLiteral("2025.03.06(木)|狂犬病ワクチン|来院済 ||")));

        // A reservation on a visit keeps batch and vaccine; the picker's last entry.
        Day_Popup(*book, 3, 10);
        // Entry 51 is 21:45.
        Time_Picker_Answer(51);
        book->reservation->trigger();
        // Closing the picker writes nothing.
        Day_Popup(*book, 3, 12);
        Time_Picker_Answer(-1);
        book->reservation->trigger();
        QVERIFY(!forms_state[8].open);

        // The cancel and the Delete key each delete the day's first row; the mark stays.
        Day_Popup(*book, 3, 11);
        // The row with batch A goes and B remains, so the cell still says 済; the Delete key then
        // takes B and empties it.
        book->cancel->trigger();
        QCOMPARE(book->Grid_Meisai->textMatrix(3, 11), QStringLiteral("済"));
        QTest::keyClick(book->Grid_Meisai->view(), Qt::Key_Delete);
        QCOMPARE(book->Grid_Meisai->textMatrix(3, 11), QString());
        // Table order and not date order: the row of 3/10 was changed in place and stays first.
        // Nothing stands for 3/12, where the picker was closed.
        QCOMPARE(Book_Rows(), QStringList({"0 20250310 予約 21:45 R-1 狂犬病", "0 20250305 来院済 09:15  ",
                                           "0 20250306 来院済   "}));
    }

    void theKeyboardAndTheFocusMoveTheDayDeleteActsOn()
    {
        TempHome home;
        Book_Home_Open(home);
        Add_Book_Row("0", "20250305", kStatusReserved);
        Add_Book_Row("0", "20250306", kStatusReserved);
        Add_Book_Row("0", "20250401", kStatusReserved);
        // Another category, so it appears in the list but not in the calendar of tab 0.
        Add_Book_Row("1", "20250402", kStatusReserved);
        Book_Hand_Over(0, "20250210");
        const auto book = Shown_Book();

        Cell_Click(*book->Grid_Meisai, 3, 5);
        // The arrow key moves the chosen day along with the highlight: Delete takes 3/6 and leaves
        // the clicked 3/5.
        QTest::keyClick(book->Grid_Meisai->view(), Qt::Key_Right);
        QVERIFY(Highlighted(*book->Grid_Meisai, 3, 6));
        QTest::keyClick(book->Grid_Meisai->view(), Qt::Key_Delete);
        QCOMPARE(Marked_Days(*book).filter(QStringLiteral("予")), QStringList({"3/5 予", "4/1 予"}));

        // A list click selects its day; the focus back in the calendar selects the
        // highlighted cell again, in the tab's category.
        Cell_Click(*book->Grid_Meisai, 3, 5);
        // From here the two differ: the calendar still highlights 3/5 of category 0, while the
        // chosen entry is 4/2 of category 1.
        Cell_Click(*book->Grid_Meisai2, List_Row(*book, QStringLiteral("2025.04.02"), kKindMixed), 0);
        Cell_Click(*book->Grid_Meisai2, List_Row(*book, QStringLiteral("2025.04.02"), kKindMixed), 4, {},
                   Qt::RightButton);
        QCOMPARE(reserve_kind, 1);
        book->mnuPopup->hide();
        // Without the new selection on focus, Delete would act on 4/2, the entry last clicked in
        // the list.
        book->Grid_Meisai->view()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(book->Grid_Meisai->view(), Qt::Key_Delete);
        // 3/5 is gone and 4/2 is still there, so the key acted on the highlighted cell; the
        // category is the tab's again.
        QCOMPARE(Book_Rows(), QStringList({"0 20250401 予約  NULL NULL", "1 20250402 予約  NULL NULL"}));
        QCOMPARE(reserve_kind, 0);
    }

    void thePopups()
    {
        TempHome home;
        Book_Home_Open(home);
        // Earlier in the day than the rabies visit, so taking simply the day's first entry would
        // give M-1.
        Add_Book_Row("1", "20250510", kStatusVisited, "09:00", "M-1", "混合");
        Add_Book_Row("0", "20250510", kStatusVisited, "10:00", "R-1", "狂犬病");
        Add_Book_Row("0", "20250511", kStatusReserved, "10:00", "R-2", "予定");
        Add_Book_Row("5", "20250512", kStatusVisited);
        Add_Book_Row("2", "20250513", kStatusVisited);
        Book_Hand_Over(0, "20250210");
        const auto book = Shown_Book();

        // On a day that does not exist: no menu.
        Day_Popup(*book, 2, 30);
        QVERIFY(!book->mnuPopup->isVisible());

        // A rabies visit: the certificate of the rabies entry, not the day's first entry.
        vacc_certificate = {};
        Day_Popup(*book, 5, 10);
        QVERIFY(book->mnuPopup->isVisible());
        QCOMPARE(Popup_Items(*book), QStringList({"予約*", "来院済*", "証明書発行*", "取消*"}));
        QCOMPARE(vacc_certificate.cert_date, QStringLiteral("20250510"));
        QCOMPARE(vacc_certificate.cert_lot_no, QStringLiteral("R-1"));
        QCOMPARE(vacc_certificate.cert_contents, QStringLiteral("狂犬病"));
        book->mnuPopup->hide();
        Day_Popup(*book, 5, 11);
        // The day has a reservation but no visit: the certificate is disabled.
        QCOMPARE(Popup_Items(*book), QStringList({"予約*", "来院済*", "証明書発行", "取消*"}));
        book->mnuPopup->hide();
        // Here there is a visit, but category 2 has no certificate, so the item is disabled too.
        book->TabStrip1->setCurrentIndex(2);
        Day_Popup(*book, 5, 13);
        QCOMPARE(Popup_Items(*book), QStringList({"予約*", "来院済*", "証明書発行", "取消*"}));
        book->mnuPopup->hide();

        // The list: a 診断 entry opens nothing but is the category now.
        const int diagnosis = List_Row(*book, QStringLiteral("2025.05.12"), QStringLiteral("診断"));
        Cell_Click(*book->Grid_Meisai2, diagnosis, 1);
        Cell_Click(*book->Grid_Meisai2, diagnosis, 1, {}, Qt::RightButton);
        QVERIFY(!book->mnuPopup->isVisible());
        // The category follows the pressed entry even when no menu opens; the tab is still at 2.
        QCOMPARE(reserve_kind, 5);
        const int visit = List_Row(*book, QStringLiteral("2025.05.10"), kKindRabies);
        Cell_Click(*book->Grid_Meisai2, visit, 1);
        Cell_Click(*book->Grid_Meisai2, visit, 1, {}, Qt::RightButton);
        QCOMPARE(Popup_Items(*book), QStringList({"証明書発行*"}));
        QCOMPARE(reserve_kind, 0);
        QCOMPARE(vacc_certificate.cert_lot_no, QStringLiteral("R-1"));
        book->mnuPopup->hide();
        const int reserved = List_Row(*book, QStringLiteral("2025.05.11"), kKindRabies);
        // A left click alone does not load the certificate: it keeps R-1 although this row's batch
        // is R-2. The right press does that.
        Cell_Click(*book->Grid_Meisai2, reserved, 1);
        QCOMPARE(vacc_certificate.cert_lot_no, QStringLiteral("R-1"));
    }

    // 12/18 holds the reservation and is the highlighted day; the right button
    // is pressed on 12/5 alone, with no click before it.
    void aRightPressActsOnTheDayPressed_data()
    {
        // The item is given by its object name, which is how the action is found in the menu; rows
        // is the whole table afterwards.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("rows");
        // 12/5 has no entry, so cancelling there deletes nothing. Acting on the highlighted day
        // would lose the row of 12/18.
        QTest::newRow("取消") << QStringLiteral("cancel") << QStringList{"0 20251218 予約 10:00 NULL NULL"};
        // A new row for 12/5, without a time; the reservation of 12/18 is not turned into a visit.
        QTest::newRow("来院済") << QStringLiteral("come")
                                << QStringList{"0 20251218 予約 10:00 NULL NULL", "0 20251205 来院済   "};
        // The new row takes the picker's 09:15, and 12/18 keeps its 10:00.
        QTest::newRow("予約") << QStringLiteral("reservation")
                              << QStringList{"0 20251218 予約 10:00 NULL NULL", "0 20251205 予約 09:15  "};
    }

    void aRightPressActsOnTheDayPressed()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, rows);
        TempHome home;
        Book_Home_Open(home);
        Add_Book_Row("0", "20251218", kStatusReserved, "10:00");
        Book_Hand_Over(0, "20251218");
        const auto book = Shown_Book();
        // The starting point the test depends on: the highlight is on the reserved day before the
        // press.
        QVERIFY(Highlighted(*book->Grid_Meisai, 12, 18));

        // Not Day_Popup, whose left click would select the day first and hide what is tested here.
        Cell_Click(*book->Grid_Meisai, 12, 5, {}, Qt::RightButton);
        QVERIFY(book->mnuPopup->isVisible());
        QVERIFY(Highlighted(*book->Grid_Meisai, 12, 5));
        QVERIFY(!Highlighted(*book->Grid_Meisai, 12, 18));
        book->mnuPopup->hide();
        // Only this item opens the picker. An answer queued for the others would find no dialog
        // and end the run.
        if (item == QLatin1String("reservation"))
            Time_Picker_Answer(1);
        book->mnuPopup->findChild<QAction*>(item)->trigger();
        QCOMPARE(Book_Rows(), rows);
    }

    void aRightPressActsOnTheListRowPressed_data()
    {
        QTest::addColumn<QString>("clicked");  // the row clicked before, "" for none
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("lot");
        QTest::newRow("no click before") << QString() << QStringLiteral("2025.05.10")
                                         << QStringList{"証明書発行*"} << QStringLiteral("R-1");
        // The press must replace the earlier selection: with the clicked row still in force the
        // batch would be R-2.
        QTest::newRow("another row clicked before")
            << QStringLiteral("2025.05.11") << QStringLiteral("2025.05.10") << QStringList{"証明書発行*"}
            << QStringLiteral("R-1");
        // A reserved row loads its batch too, though its certificate item is disabled.
        QTest::newRow("the reserved row") << QStringLiteral("2025.05.10") << QStringLiteral("2025.05.11")
                                          << QStringList{"証明書発行"} << QStringLiteral("R-2");
    }

    void aRightPressActsOnTheListRowPressed()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, pressed);
        QFETCH(QStringList, items);
        QFETCH(QString, lot);
        TempHome home;
        Book_Home_Open(home);
        Add_Book_Row("0", "20250510", kStatusVisited, "10:00", "R-1", "狂犬病");
        Add_Book_Row("0", "20250511", kStatusReserved, "10:00", "R-2", "予定");
        Book_Hand_Over(0, "20250210");
        const auto book = Shown_Book();
        if (!clicked.isEmpty())
            Cell_Click(*book->Grid_Meisai2, List_Row(*book, clicked, kKindRabies), 1);
        // Emptied after the first click, so the batch compared below comes from the press.
        vacc_certificate = {};
        // Looked up anew by date and category, as the tests do not fix the list's row numbers.
        const int row = List_Row(*book, pressed, kKindRabies);
        Cell_Click(*book->Grid_Meisai2, row, 1, {}, Qt::RightButton);
        QCOMPARE(Popup_Items(*book), items);
        QCOMPARE(vacc_certificate.cert_lot_no, lot);
        QCOMPARE(book->Grid_Meisai2->row(), row);
        // The press moves both the grid's current row and the highlight, as a left click does.
        QVERIFY(Highlighted(*book->Grid_Meisai2, row, 1));
    }

    void theListEditsInPlaceAndJumps()
    {
        TempHome home;
        Book_Home_Open(home);
        // Older than the selector's last year, 2015; in order of date it is the list's first
        // entry, row 1.
        Add_Book_Row("0", "20130101", kStatusVisited);
        Add_Book_Row("1", "20250510", kStatusVisited, "09:00", "M-1", "混合");
        // The same day and category as the row before, so an edit that picked its row by these
        // alone could change both.
        Add_Book_Row("1", "20250510", kStatusVisited, "10:00", "M-2", "二本目");
        Book_Hand_Over(0, "20250210");
        const auto book = Shown_Book();
        const int mixed = List_Row(*book, QStringLiteral("2025.05.10"), kKindMixed);

        // Enter writes the rabies tab's list entry of another category; Esc and a
        // focus loss write nothing.
        Cell_Double_Click(*book->Grid_Meisai2, mixed, 3);
        QVERIFY(book->input_text->isVisible());
        QCOMPARE(book->input_text->text(), QStringLiteral("M-1"));
        QCOMPARE(book->input_text->accessibleName(), QStringLiteral("Lot-No"));
        book->input_text->setText(QStringLiteral("X-1"));
        // Enter writes the text to the table and the cell, although the entry's category is not
        // that of the open tab.
        QTest::keyClick(book->input_text, Qt::Key_Return);
        QVERIFY(!book->input_text->isVisible());
        QCOMPARE(book->Grid_Meisai2->textMatrix(mixed, 3), QStringLiteral("X-1"));
        Cell_Double_Click(*book->Grid_Meisai2, mixed, 4);
        book->input_text->setText(QStringLiteral("捨てる"));
        QTest::keyClick(book->input_text, Qt::Key_Escape);
        QVERIFY(!book->input_text->isVisible());
        // Escape is used up by the input box and does not close the book as well.
        QVERIFY(book->isVisible());
        Cell_Double_Click(*book->Grid_Meisai2, mixed, 4);
        book->input_text->setText(QStringLiteral("捨てる"));
        // Moving the focus is enough to drop the edit; no key is pressed.
        book->Combo1->setFocus();
        QVERIFY(!book->input_text->isVisible());
        // Without the row of 2013. Only the batch of the first row has changed, and 捨てる was not
        // written.
        QCOMPARE(Book_Rows().mid(1),
                 QStringList({"1 20250510 来院済 09:00 X-1 混合", "1 20250510 来院済 10:00 M-2 二本目"}));

        // Its date: that tab and that day.
        Cell_Double_Click(*book->Grid_Meisai2, mixed, 0);
        QCOMPARE(book->TabStrip1->currentIndex(), 1);
        QCOMPARE(reserve_kind, 1);
        QCOMPARE(QPoint(book->Grid_Meisai->col(), book->Grid_Meisai->row()), QPoint(10, 5));
        QCOMPARE(book->Grid_Meisai->textMatrix(5, 10), QStringLiteral("済"));
        QVERIFY(Highlighted(*book->Grid_Meisai, 5, 10));

        // A year the selector lacks: the tab and the day, the year stays.
        Cell_Double_Click(*book->Grid_Meisai2, 1, 1);
        QCOMPARE(book->TabStrip1->currentIndex(), 0);
        QCOMPARE(QPoint(book->Grid_Meisai->col(), book->Grid_Meisai->row()), QPoint(1, 1));
        QCOMPARE(book->Combo1->currentText(), QStringLiteral("2025"));

        // "今日へ移動" from another year.
        book->Combo1->setCurrentText(QStringLiteral("2020"));
        // yyyy() follows the selector, both on a change by hand and after the button.
        QCOMPARE(book->yyyy(), QStringLiteral("2020"));
        // Restores the year and the day together: 10 February 2025.
        QTest::mouseClick(book->Command1, Qt::LeftButton);
        QCOMPARE(book->Combo1->currentText(), QStringLiteral("2025"));
        QCOMPARE(book->yyyy(), QStringLiteral("2025"));
        QCOMPARE(QPoint(book->Grid_Meisai->col(), book->Grid_Meisai->row()), QPoint(10, 2));
    }

    void theListKeepsItsRowAcrossAWrite()
    {
        TempHome home;
        Book_Home_Open(home);
        // They fill the list's rows 1 to 3.
        for (const char* day : {"20250301", "20250302", "20250303"})
            Add_Book_Row("0", QString::fromUtf8(day), kStatusReserved);
        Book_Hand_Over(0, "20250210");
        const auto book = Shown_Book();
        // The last row is chosen, so a list rebuilt from the top would show by losing it.
        Cell_Click(*book->Grid_Meisai2, 3, 0);
        Day_Popup(*book, 4, 1);
        // Adds 4/1 as row 4; the chosen row 3 is still the same entry.
        book->come->trigger();
        QCOMPARE(book->Grid_Meisai2->row(), 3);
        QVERIFY(Highlighted(*book->Grid_Meisai2, 3, 0));
        // Its row gone: the last row.
        Cell_Click(*book->Grid_Meisai2, 4, 0);
        Day_Popup(*book, 4, 1);
        book->cancel->trigger();
        // The heading and three entries; row 4 no longer exists, so the selection drops to 3.
        QCOMPARE(book->Grid_Meisai2->rows(), 4);
        QCOMPARE(book->Grid_Meisai2->row(), 3);
        // The click was in column 0, but the highlight reaches column 4: the whole row is
        // coloured.
        QVERIFY(Highlighted(*book->Grid_Meisai2, 3, 4));
    }

    void theBookLetsGoOfTheLockItIsHanded()
    {
        TempHome home;
        Book_Home_Open(home);
        Book_Hand_Over(0, "20250210");
        OwnerLockHolder opener;
        // An empty string means the lock was taken.
        QCOMPARE(opener.take(owner_record), QString());
        {
            // Handed no lock (the owner card): the opener's lock stays.
            const auto book = Shown_Book();
            book->close();
        }
        // The opener still holds its lock after this book has closed, so the table keeps the row.
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 1);
        {
            const auto book = Shown_Book();
            // A move, not a copy: the lock now belongs to the book, which gives it up when it
            // closes.
            book->owner_lock = std::move(opener);
            book->close();
        }
        // The opener object is still alive here, so the release is the book's doing.
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 0);
    }

    void paperSetUpOpensTheSettingsDialogAndTheBookRebuildsAfter()
    {
        TempHome home;
        Book_Home_Open(home);
        Book_Hand_Over(0, "20250210");
        const auto book = Shown_Book();
        bool opened = false;
        // Runs inside the dialog's own event loop. The open flag has to be read here, as it is
        // down again once the dialog has closed.
        QTimer::singleShot(0, [&opened] {
            auto* options = qobject_cast<frmOptions*>(QApplication::activeModalWidget());
            opened = options && options_state.open;
            if (options)
                options->reject();
        });
        // Blanked by hand, so the name can only return if the book is filled again after the
        // dialog.
        book->owner_name->clear();
        book->mnuPrintEnv->trigger();
        // Stays false if another window, or none, was open when the timer ran.
        QVERIFY(opened);
        QVERIFY(!options_state.open);
        QCOMPARE(book->owner_name->text(), QStringLiteral("山田"));
    }
};

QTEST_MAIN(ReservationBookTest)
#include "reservation_book_test.moc"
