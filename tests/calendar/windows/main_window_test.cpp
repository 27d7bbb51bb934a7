/*
 * Tests the main window itself: start-up, the owner and reservation searches, what a refresh
 * keeps, locks around the owner card and the reservation book, the closing order, the layout, the
 * developer keys and a busy database. A typical test fills the Clinic's database, calls Started()
 * and then compares the grid and the labels with the shared owner_record and pet_record that other
 * windows read. Form_Activate stands for the refresh, so calling it after a change in the database
 * shows what survives. Grid rows count the heading as row 0, whereas the view's model starts at
 * the first data row.
 */
#include "calendar/windows/month_calendar.h"
#include "core/forms_state.h"
#include "core/handover.h"
#include "core/settings_store.h"
#include "core/startup.h"
#include "owners/windows/owner_card.h"
#include "platform/widgets/accessible_names.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"
#include "reservations/windows/reservation_book.h"
#include "tests/calendar/windows/main_window_fixture.h"
#include "tests/support/grid_clicks.h"
#include "tests/support/other_pc.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

const QString kWarning = QStringLiteral("病院名等の情報が未入力です。設定メニューから入力して下さい。");

// A window that notes, when it is closed, whether the clinic's state was still untouched.
class ProbeWindow : public QDialog {
public:
    // Keeps a reference to the list, so the list must outlive the window. The object name is what
    // gets logged.
    ProbeWindow(const QString& name, QStringList& log) : log_(log) { setObjectName(name); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // "before" needs an open database and both lock rows, this PC's and the other's.
        // DB_Is_Open() comes first, so no query runs once the database is closed.
        log_.append(objectName() + (DB_Is_Open() && Row_Count(QStringLiteral("owner_lock_table")) == 2
                                        ? QStringLiteral(" before")
                                        : QStringLiteral(" after")));
        QDialog::closeEvent(event);
    }

private:
    QStringList& log_;
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clinic_ = std::make_unique<Clinic>(); }
    void cleanup() { clinic_.reset(); }

    void loadSetsCaptionMenusAndSearchInputs()
    {
        const auto window = Started();
        QCOMPARE(window->windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - メイン"));
        QVERIFY(forms_state[2].open);
        QCOMPARE(forms_state[2].width, 14800);
        QCOMPARE(forms_state[2].height, 10410);
        QCOMPARE(window->StatusBar1_Panel2->text(), QStringLiteral("着信Off"));
        QVERIFY(!window->Timer1->isActive());
        QVERIFY(window->Timer2->isActive());
        QCOMPARE(window->mnuVersionInfo->text(), QStringLiteral("動物病院支援ソフト「Zolvaro」について"));
        QVERIFY(window->mnuDebugMonitor->isVisible());
        QVERIFY(!window->mnuLayoutAdjust->menuAction()->isVisible());

        QCOMPARE(window->key_kind->count(), 5);
        QCOMPARE(window->key_kind->itemText(4), QStringLiteral("来院日"));
        QCOMPARE(window->Combo2->currentText(), QStringLiteral("と一致する。"));
        QStringList years;
        for (int i = 0; i < window->Combo3->count(); ++i)
            years.append(window->Combo3->itemText(i));
        // Today is in 2024: after "*" the list runs from next year down to three years back.
        QCOMPARE(years, (QStringList{"*", "2025", "2024", "2023", "2022", "2021"}));
        QCOMPARE(window->Combo4->count(), 13);
        // Index 0 holds the entry before the days, so an index equals its day, 31 for "31". Combo4
        // has 13 entries for the same reason, one more than the months.
        QCOMPARE(window->Combo5->itemText(31), QStringLiteral("31"));
        QCOMPARE(window->Combo7->itemText(7), QStringLiteral("トリミング"));
        QCOMPARE(window->Combo8->currentIndex(), -1);
        // These inputs belong to the visit date search. Until that is chosen they are disabled and
        // take the grey background.
        for (QComboBox* list :
             {window->Combo3, window->Combo4, window->Combo5, window->Combo6, window->Combo7}) {
            QVERIFY(!list->isEnabled());
            QCOMPARE(list->palette().color(QPalette::Base), Ole_Color(kColor3DLight));
        }
        QVERIFY(window->tel_no->isEnabled());
        QCOMPARE(window->Command20[3]->toolTip(), QStringLiteral("｢タ｣行の飼主を表示します。"));
        QCOMPARE(window->Command20[11]->toolTip(), QStringLiteral("｢リセット｣行の飼主を表示します。"));
    }

    // The file's presence counts, not its content, so an empty one will do. It must exist before
    // the window is constructed, which is when the menu's visibility is set.
    void theDeveloperMenuNeedsTheMarkerInTheProgramFolder()
    {
        Write_File(clinic_->home.file(kDeveloperMarkerFile), "");
        const Form2 window;
        QVERIFY(window.mnuLayoutAdjust->menuAction()->isVisible());
    }

    void theHolidayMenuOpensTheHolidayList()
    {
        const auto window = Started();
        QString opened;
        When_Modal_Opens([&opened](QWidget* modal) { opened = modal ? modal->objectName() : QString(); });
        window->mnuHoliday->trigger();
        QCOMPARE(opened, QStringLiteral("Form22"));
        // The window's slot in forms_state must be free again once it has been closed.
        QVERIFY(!forms_state[22].open);
    }

    // The box itself takes and returns the focus, so the test makes sure that this does not count
    // as a new activation and bring up another box.
    void theMissingClinicNameIsWarnedOncePerActivation()
    {
        hospital_info.name.clear();
        const auto window = Started();
        QCOMPARE(clinic_->boxes.prompts(), QStringList{kWarning});
        QCOMPARE(clinic_->boxes.boxes().first().title, QStringLiteral("警告"));
        QCOMPARE(clinic_->boxes.boxes().first().icon, MsgIcon::Exclamation);

        // After a modal window closes, once more; the warning itself brings none.
        QDialog dialog(window.get());
        // Modal_Show blocks until the dialog ends, so its closing is queued beforehand. The
        // refresh that follows brings the second warning.
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        window->Modal_Show(dialog);
        QCOMPARE(clinic_->boxes.prompts(), (QStringList{kWarning, kWarning}));
        // Lets activation events that are still pending run; none of them may add a third box.
        QApplication::processEvents();
        QCOMPARE(clinic_->boxes.prompts().size(), 2);

        hospital_info.name = QStringLiteral("さくら動物病院");
        window->Form_Activate();
        QCOMPARE(clinic_->boxes.prompts().size(), 2);
    }

    void minimisedTheCaptionShowsTodayAndItsWeekday()
    {
        const auto window = Started();
        window->setWindowState(Qt::WindowMinimized);
        QCOMPARE(window->windowTitle(), QStringLiteral("Zolvaro 2024/01/06(土)"));
        window->setWindowState(Qt::WindowNoState);
        QCOMPARE(window->windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - メイン"));
        // Going straight from minimised to maximised keeps the short caption, whereas the return
        // to the normal state above brought the long one back.
        window->setWindowState(Qt::WindowMinimized);
        window->setWindowState(Qt::WindowMaximized);
        QCOMPARE(window->windowTitle(), QStringLiteral("Zolvaro 2024/01/06(土)"));
    }

    void anEmptySearchListsEveryOwnerAndTheCountsAreOfTheWholeClinic()
    {
        Three_Owners();
        const auto window = Started();
        FlexGrid* grid = window->Grid_DB;
        // Six rows: one for 山田, who has no pets and still gets a row, three for 佐藤 and two for 田中.
        // The numbers are sorted as text, so 0612 comes after 03-2222.
        QCOMPARE(Column(grid, 1), (QStringList{"03-1111", "03-2222", "03-2222", "03-2222", "0612", "0612"}));
        QCOMPARE(Column(grid, 4), (QStringList{"", "ポチ", "タマ", "モモ", "ハナ", "ソラ"}));
        QCOMPARE(grid->textMatrix(0, 1), QStringLiteral("電話番号▽"));
        // Numbers right, text left; the "No" heading centred, pet names always left.
        QCOMPARE(grid->cellAlignment(0, 0), Qt::AlignCenter);
        QCOMPARE(grid->cellAlignment(0, 1), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(grid->cellAlignment(1, 1), Qt::AlignLeft | Qt::AlignVCenter);
        // 0612 is all digits and counts as a number, while 03-1111 with its hyphen counts as text
        // and stays on the left.
        QCOMPARE(grid->cellAlignment(5, 1), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(grid->colAlignment(4), FlexGrid::Align::Left);
        const QString counts = QStringLiteral("現在の登録飼主数は「3」件、登録ペット数は「5」件");
        QCOMPARE(window->Label1->text(), counts);
        QCOMPARE(owner_record.owner_tel1, QStringLiteral("03-1111"));

        window->tel_no->setText(QStringLiteral("03"));
        window->Combo2->setCurrentIndex(1);
        window->Command6_Click();
        QCOMPARE(Column(grid, 1), (QStringList{"03-1111", "03-2222", "03-2222", "03-2222"}));
        // The search now lists four rows, but the label still gives three owners and five pets.
        QCOMPARE(window->Label1->text(), counts);

        window->key_kind->setCurrentIndex(1);
        window->tel_no->setText(QStringLiteral("佐"));
        // Return in the search box must do the same as clicking Command6.
        QTest::keyClick(window->tel_no, Qt::Key_Return);
        QCOMPARE(Column(grid, 2), (QStringList{"佐藤", "佐藤", "佐藤"}));
        QCOMPARE(window->Command14_Tag(), QString());
    }

    // Voiced kana belong to their plain row, so ダテ and ドイ are listed with タナカ and トダ, while ナカ and
    // ソノ are not.
    void aKanaRowButtonListsItsRowAndTheRefreshRepeatsIt()
    {
        const struct {
            const char* tel;
            const char* kana;
        } owners[] = {{"1", "トダ"}, {"2", "タナカ"}, {"3", "ダテ"},
                      {"4", "ナカ"}, {"5", "ドイ"},   {"6", "ソノ"}};
        for (const auto& o : owners)
            Add_Owner_Kana(QString::fromUtf8(o.tel), QStringLiteral("名"), QString::fromUtf8(o.kana));
        const auto window = Started();
        // A text and a search item left over from earlier; the row button has to clear the one and
        // reset the other.
        window->tel_no->setText(QStringLiteral("x"));
        window->key_kind->setCurrentIndex(2);

        QTest::mouseClick(window->Command20[3], Qt::LeftButton);
        QCOMPARE(Column(window->Grid_DB, 3), (QStringList{"タナカ", "ダテ", "トダ", "ドイ"}));
        QCOMPARE(window->Grid_DB->textMatrix(0, 3), QStringLiteral("飼主名(ｶﾅ)▽"));
        // The tag keeps the row's index. A refresh reads it to repeat the row search instead of
        // searching by the inputs.
        QCOMPARE(window->Command14_Tag(), QStringLiteral("3"));
        QCOMPARE(window->tel_no->text(), QString());
        QCOMPARE(window->key_kind->currentIndex(), 0);

        Add_Owner_Kana(QStringLiteral("7"), QStringLiteral("名"), QStringLiteral("ヂア"));
        window->Form_Activate();
        // The new owner ヂア appears between ダテ and トダ, so the refresh read the database again and
        // kept the kana order.
        QCOMPARE(Column(window->Grid_DB, 3), (QStringList{"タナカ", "ダテ", "ヂア", "トダ", "ドイ"}));

        QTest::mouseClick(window->Command20[11], Qt::LeftButton);
        // Seven owners plus the heading row: the reset button drops the row search and clears the
        // tag.
        QCOMPARE(window->Grid_DB->rows(), 8);
        QCOMPARE(window->Command14_Tag(), QString());
    }

    // Uses more than a thousand rows to show that the search has no upper limit on what it lists.
    void aReservationSearchListsEveryMatchingRow()
    {
        Three_Owners();
        {
            // One transaction for all 1200 rows, because committing them one by one would slow the
            // test.
            Transaction transaction(main_db());
            for (int i = 0; i < 1200; ++i)
                Add_Reservation(QStringLiteral("03-2222"), QStringLiteral("ポチ"), QStringLiteral("1"),
                                QStringLiteral("20240115"), QStringLiteral("予約"));
            transaction.commit();
        }
        // Differs in owner, category and state but not in date, so the first search must leave it
        // out by its state.
        Add_Reservation(QStringLiteral("0612"), QStringLiteral("ハナ"), QStringLiteral("6"),
                        QStringLiteral("20240115"), QStringLiteral("来院済"));
        const auto window = Started();
        window->key_kind->setCurrentIndex(4);
        QVERIFY(!window->tel_no->isEnabled());
        QVERIFY(window->Combo3->isEnabled());
        QCOMPARE(window->Combo7->palette().color(QPalette::Base), Ole_Color(kColorWindow));
        window->Combo3->setCurrentText(QStringLiteral("2024"));
        window->Combo5->setCurrentText(QStringLiteral("15"));
        window->Combo6->setCurrentText(QStringLiteral("予約"));
        window->Command6_Click();
        // The 1200 reservations and the heading row; the row of 田中 is not among them.
        QCOMPARE(window->Grid_DB->rows(), 1201);
        QCOMPARE(window->Grid_DB->cols(), 18);
        QCOMPARE(window->Command6_Tag(), QStringLiteral("Reservation"));
        // The stored 20240115 is shown with dots, and the stored category "1" by its name in the
        // next column.
        QCOMPARE(window->Grid_DB->textMatrix(1200, 15), QStringLiteral("2024.01.15"));
        QCOMPARE(window->Grid_DB->textMatrix(1200, 16), QStringLiteral("混合ワクチン"));
        // The telephone column is still in the grid, with no width, so the row's owner can be read
        // from it without being shown.
        QCOMPARE(window->Grid_DB->colWidth(1), 0);

        // Back to the first entry, which lifts the limit on the state. Year and day stay as they
        // were, so the category alone now narrows the list.
        window->Combo6->setCurrentIndex(0);
        window->Combo7->setCurrentText(QStringLiteral("トリミング"));
        window->Command6_Click();
        QCOMPARE(Column(window->Grid_DB, 13), QStringList{"田中"});
        // Combo8 follows Combo7 with the category's number. トリミング is entry 7 there but category 6,
        // because one entry stands before the categories.
        QCOMPARE(window->Combo8->currentText(), QStringLiteral("6"));
    }

    void theRefreshKeepsTheRowOrTakesTheLastOne()
    {
        // The number is padded to two digits, so text order equals numeric order: 03-02 comes
        // before 03-10.
        for (int i = 1; i <= 12; ++i)
            Add_Owner_Kana(QStringLiteral("03-%1").arg(i, 2, 10, QLatin1Char('0')),
                           QStringLiteral("名%1").arg(i), QStringLiteral("ナ"));
        const auto window = Started();
        window->Grid_DB->setRow(12);
        // Removes 03-06 to 03-12. Row 12 no longer exists, and the refresh has to settle on the
        // last one left, row 5.
        Db_Execute(main_db(), QStringLiteral("DELETE FROM owner_table WHERE owner_tel1 > '03-05'"));
        window->Form_Activate();
        QCOMPARE(window->Grid_DB->row(), 5);
        QCOMPARE(owner_record.owner_tel1, QStringLiteral("03-05"));
        QCOMPARE(window->Label2->text(), QStringLiteral("名5 - "));

        // A search without results leaves the current owner as it was.
        window->tel_no->setText(QStringLiteral("nobody"));
        window->Form_Activate();
        // Just the heading row is left, and owner_record must not be emptied by that.
        QCOMPARE(window->Grid_DB->rows(), 1);
        QCOMPARE(owner_record.owner_tel1, QStringLiteral("03-05"));
    }

    // Three_Owners listed by telephone number: 山田, 佐藤 ×3, 田中 ×2. The list is
    // sorted by double-clicks on "飼主名(漢)", a row chosen, then the window refreshed.
    void theRefreshKeepsTheChosenOwnerAndPetAndTheOrder_data()
    {
        // The number of double-clicks on the heading: one sorts upwards and marks it ▽, two sort
        // downwards with △, and none leaves the telephone order and a plain heading.
        QTest::addColumn<int>("sorts");
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("pet");
        QTest::addColumn<bool>("owner_added");  // an owner listed first meanwhile
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("names");
        const QStringList by_tel = {"山田", "佐藤", "佐藤", "佐藤", "田中", "田中"};
        QTest::newRow("by name, 山田")
            << 1 << "03-1111"
            << "" << false << "飼主名(漢)▽" << QStringList{"佐藤", "佐藤", "佐藤", "山田", "田中", "田中"};
        QTest::newRow("by name descending, 佐藤 タマ")
            << 2 << "03-2222"
            << "タマ" << false << "飼主名(漢)△"
            << QStringList{"田中", "田中", "山田", "佐藤", "佐藤", "佐藤"};
        QTest::newRow("by telephone, an owner added before 田中 ソラ")
            << 0 << "0612"
            << "ソラ" << true << "飼主名(漢)" << (QStringList{"鈴木"} + by_tel);
    }

    void theRefreshKeepsTheChosenOwnerAndPetAndTheOrder()
    {
        QFETCH(int, sorts);
        QFETCH(QString, tel);
        QFETCH(QString, pet);
        QFETCH(bool, owner_added);
        QFETCH(QString, heading);
        QFETCH(QStringList, names);
        Three_Owners();
        const auto window = Started();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        FlexGrid* grid = window->Grid_DB;
        for (int i = 0; i < sorts; ++i)
            Heading_Double_Click(*grid, 2);
        // Sorting has moved the rows, so the chosen one is found by telephone number and pet name
        // together; 佐藤 and 田中 have several rows with the same number.
        for (int row = 1; row < grid->rows(); ++row) {
            if (grid->textMatrix(row, 1) == tel && grid->textMatrix(row, 4) == pet)
                grid->setRow(row);
        }
        window->Grid_DB_Click();
        // 03-0000 sorts before the others and pushes them down: 田中 ソラ goes from row 6 to row 7. A
        // refresh that kept the row number would land on ハナ.
        if (owner_added)
            Add_Owner_Kana(QStringLiteral("03-0000"), QStringLiteral("鈴木"), QStringLiteral("スズキ"));

        window->Form_Activate();
        QCOMPARE(grid->textMatrix(0, 2), heading);
        QCOMPARE(Column(grid, 2), names);
        // Compares what the current row holds, not its number, which may rightly have changed.
        QCOMPARE(grid->textMatrix(grid->row(), 1) + QLatin1Char(' ') + grid->textMatrix(grid->row(), 4),
                 tel + QLatin1Char(' ') + pet);
        QCOMPARE(grid->cellBackColor(grid->row(), 1), Ole_Color(kColorHighlight));
        QCOMPARE(owner_record.owner_tel1, tel);
        QCOMPARE(pet_record.pet_name, pet);
    }

    // The item and match condition chosen here would find nothing for a telephone number. The
    // refresh must put both back to their first entry and search by the number in tel_no.
    void anIncomingCallTurnsTheRefreshIntoASearchForTheCaller()
    {
        Three_Owners();
        const auto window = Started();
        window->key_kind->setCurrentIndex(1);
        window->Combo2->setCurrentIndex(2);
        window->tel_no->setText(QStringLiteral("0612"));
        window->Command14_Tag_Set(QStringLiteral("arriving"));
        window->Form_Activate();
        QCOMPARE(window->key_kind->currentIndex(), 0);
        QCOMPARE(window->Combo2->currentIndex(), 0);
        // The mark serves for one refresh; left in place it would turn the next one into a caller
        // search as well.
        QCOMPARE(window->Command14_Tag(), QString());
        QCOMPARE(Column(window->Grid_DB, 4), (QStringList{"ハナ", "ソラ"}));
        QCOMPARE(window->Label1->text(), QStringLiteral("0612 田中さんから着信がありました。"));
        QCOMPARE(owner_record.owner_name, QStringLiteral("田中"));
    }

    void clickAndKeysMakeTheRowCurrent()
    {
        for (int i = 1; i <= 25; ++i)
            Add_Owner_Kana(QStringLiteral("03-%1").arg(i, 2, 10, QLatin1Char('0')),
                           QStringLiteral("名%1").arg(i), QStringLiteral("ナ"));
        Add_Pet(QStringLiteral("03-02"), QStringLiteral("ポチ"));
        const auto window = Started();
        FlexGrid* grid = window->Grid_DB;
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        grid->setRow(2);  // 03-02 with ポチ
        window->Grid_DB_Click();
        QCOMPARE(owner_record.owner_tel1, QStringLiteral("03-02"));
        QCOMPARE(pet_record.pet_name, QStringLiteral("ポチ"));
        QCOMPARE(window->Label2->text(), QStringLiteral("名2 - ポチ"));

        QWidget* view = grid->view();
        grid->setRow(1);
        // At the first data row Up must stay there and not go onto the heading.
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(grid->row(), 1);
        grid->setRow(10);
        // The keys page the list by ten: moving from row 10 to 11 makes 11 the top row, and moving
        // back brings row 1 to the top.
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(grid->row(), 11);
        QCOMPARE(grid->topRow(), 11);
        QCOMPARE(grid->cellBackColor(11, 1), Ole_Color(kColorHighlight));
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(grid->row(), 10);
        QCOMPARE(grid->topRow(), 1);
        grid->setRow(25);
        // Row 25 is the last one, so Down stays on it.
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(grid->row(), 25);
    }

    void aDoubleClickSortsByTheHeadingOrOpensTheCardUnderTheLock()
    {
        Three_Owners();
        const auto window = Started();
        FlexGrid* grid = window->Grid_DB;
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* view = static_cast<QTableView*>(grid->view());
        // Takes a grid row, heading included, and clicks the matching model row, which is one
        // less. Grid row 5 is model row 4.
        const auto double_click = [view](int row, int col) {
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                               view->visualRect(view->model()->index(row - 1, col)).center());
        };

        // Another PC holds 佐藤: the status bar says so and no card opens.
        Db_Execute(main_db(),
                   QStringLiteral("INSERT INTO owner_lock_table VALUES ('03-2222', '', 'PC2', '')"));
        // Row 1 is 山田, so row 2 is the first of 佐藤's three.
        double_click(2, 2);
        QCOMPARE(window->StatusBar1_Panel1->text(),
                 QStringLiteral("N000-998 「佐藤」は他のＰＣで処理中です。"));
        // The refused row has still become the current one, so the owner was read before the lock
        // was tried.
        QCOMPARE(owner_record.owner_name, QStringLiteral("佐藤"));

        // 田中 and ハナ: the card opens on them under this PC's lock, which goes with the card.
        QString shown;
        int locks_while_open = 0;
        When_Modal_Opens([&](QWidget* modal) {
            if (auto* card = qobject_cast<Form1*>(modal))
                shown = card->owner_name->text() + QLatin1Char('/') + card->pet_name->text();
            locks_while_open =
                Row_Count(QStringLiteral("owner_lock_table"), QStringLiteral("pc_name = 'PC1'"));
        });
        // After 山田 in row 1 and 佐藤 in rows 2 to 4, row 5 is 田中 with ハナ.
        double_click(5, 2);
        QCOMPARE(shown, QStringLiteral("田中/ハナ"));
        QCOMPARE(locks_while_open, 1);
        // Only this PC's rows are counted, because PC2's lock on 佐藤 is still in the table.
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table"), QStringLiteral("pc_name = 'PC1'")), 0);
        QCOMPARE(window->StatusBar1_Panel1->text(), QString());  // refreshed

        // On a heading: sorted, nothing opened.
        QHeaderView* header = view->horizontalHeader();
        // The headings are a widget of their own inside the view, so the double-click goes to the
        // header's viewport, a few pixels inside section 2.
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {},
                           QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        QCOMPARE(grid->textMatrix(0, 2), QStringLiteral("飼主名(漢)▽"));
        QCOMPARE(Column(grid, 2).first(), QStringLiteral("佐藤"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aDoubleClickOnAReservationHandsItsCategoryAndDateOver()
    {
        Three_Owners();
        Add_Reservation(QStringLiteral("0612"), QStringLiteral("ハナ"), QStringLiteral("5"),
                        QStringLiteral("20240305"), QStringLiteral("予約"));
        const auto window = Started();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->key_kind->setCurrentIndex(4);
        window->Command6_Click();
        auto* view = static_cast<QTableView*>(window->Grid_DB->view());
        // The book opens on the row's category and day, this PC holding the owner.
        QString shown;
        int locks_while_open = 0;
        // Reads the book while it is open. In its grid the row is the month and the column the
        // day, so 20240305 must appear as row 3, column 5.
        When_Modal_Opens([&](QWidget* modal) {
            if (auto* book = qobject_cast<Form5*>(modal)) {
                shown = QStringLiteral("%1 %2/%3/%4")
                            .arg(book->TabStrip1->currentIndex())
                            .arg(book->yyyy())
                            .arg(book->Grid_Meisai->row())
                            .arg(book->Grid_Meisai->col());
            }
            locks_while_open =
                Row_Count(QStringLiteral("owner_lock_table"), QStringLiteral("pc_name = 'PC1'"));
        });
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                           view->visualRect(view->model()->index(0, 13)).center());
        QCOMPARE(shown, QStringLiteral("5 2024/3/5"));
        QCOMPARE(locks_while_open, 1);
        QCOMPARE(reserve_kind, 5);
        // The hand-over keeps month and day at two digits, 03 and 05, although the grid position
        // above gives 3 and 5.
        QCOMPARE(reserve_yyyy + reserve_mm + reserve_dd, QStringLiteral("20240305"));
        QCOMPARE(owner_record.owner_name, QStringLiteral("田中"));
        QCOMPARE(pet_record.pet_name, QStringLiteral("ハナ"));
        // The lock was there while the book was open and must be gone once the double-click
        // returns.
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 0);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Command1 must open an empty card, whatever row is current, and Command2 one with the row's
    // owner and no pet name.
    void theNewOwnerAndNewPetButtonsOpenTheCard()
    {
        Three_Owners();
        const auto window = Started();
        QString shown;
        When_Modal_Opens([&](QWidget* modal) {
            if (auto* card = qobject_cast<Form1*>(modal))
                shown = card->owner_tel1->text() + QLatin1Char('/') + card->pet_name->text();
        });
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        // shown starts out empty, so "/" means both that a card did open and that its two fields
        // were blank.
        QCOMPARE(shown, QStringLiteral("/"));

        window->Grid_DB->setRow(2);
        When_Modal_Opens([&](QWidget* modal) {
            if (auto* card = qobject_cast<Form1*>(modal))
                shown = card->owner_tel1->text() + QLatin1Char('/') + card->pet_name->text();
        });
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        // Row 2 is 佐藤 with ポチ. The number is taken over and the pet's name is not, since a new pet
        // is to be entered.
        QCOMPARE(shown, QStringLiteral("03-2222/"));
    }

    // The other windows must close first, then this PC's lock goes, the files are written and the
    // database is closed. The probes note on closing whether the last steps had already begun.
    void closingUnloadsReleasesWritesAndClosesInOrder()
    {
        Three_Owners();
        Db_Execute(main_db(),
                   QStringLiteral("INSERT INTO owner_lock_table VALUES ('03-2222', '', 'PC1', '')"));
        Db_Execute(main_db(), QStringLiteral("INSERT INTO owner_lock_table VALUES ('0612', '', 'PC2', '')"));
        auto window = Started();
        // Declared before the probes, which write to it by reference until they are destroyed.
        QStringList log;
        ProbeWindow search(QStringLiteral("Form10"), log);
        ProbeWindow totals(QStringLiteral("Form11"), log);
        ProbeWindow monitor(QStringLiteral("Form21"), log);
        ProbeWindow other(QStringLiteral("Form24"), log);
        // Shown in a different order from the one expected in the log, so that order must come
        // from the closing code. Form24 is open as well but must not be closed with the others.
        for (QDialog* w : {&monitor, &other, &totals, &search})
            w->show();

        window->close();
        QCOMPARE(log, (QStringList{"Form10 before", "Form11 before", "Form21 before"}));
        QVERIFY(!DB_Is_Open());
        QVERIFY(!forms_state[2].open);
        for (const char* file : {"schedule.dat", "holiday.dat", "DB.ini"})
            QVERIFY2(QFileInfo::exists(clinic_->home.file(QString::fromLatin1(file))), file);
        // Closing the main window has closed the database, so it is opened again to look at what
        // remained.
        DB_Open();
        // The single row left is PC2's: closing releases this PC's locks and must not touch
        // another's.
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 1);
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table"), QStringLiteral("pc_name = 'PC2'")), 1);
    }

    void theWindowOpensWithTheSearchPanelWholeAndInLessHeightItScrolls()
    {
        Three_Owners();
        const auto window = Started();
        // Showing the window leaves layout events pending; they have to run before sizes and
        // positions are read.
        QApplication::processEvents();
        // 987 x 694 pixels: with a title bar and a panel it fits a 1366 x 768 screen.
        QCOMPARE(window->size(), Twips_Size(14800, 10410));
        QVERIFY(window->minimumSizeHint().height() <= window->height());
        QVERIFY(window->minimumSizeHint().width() <= window->width());

        // The calendar whole, and below it the search panel whole with a list of six rows or more.
        const QScrollArea* area = window->search_area;
        QVERIFY(window->month_calendar->geometry().bottom() < area->y());
        // QRect's bottom() is y + height - 1, so this equality means the area reaches the window's
        // lower edge exactly.
        QCOMPARE(area->geometry().bottom(), window->centralWidget()->height() - 1);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QScrollBar* scroll = area->verticalScrollBar();
        QVERIFY(!scroll->isVisible());
        // Maps the widget into the area's viewport and asks whether all of it fits. The answer
        // changes with the scroll position.
        const auto shown = [area](const QWidget* w) {
            return area->viewport()->rect().contains(
                QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size()));
        };
        // Direct children are enough, since parts nested inside a control lie within its own
        // rectangle.
        for (QWidget* control : window->search_panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisible())
                QVERIFY2(shown(control), qPrintable(control->objectName()));
        }
        const FlexGrid* list = window->Grid_DB;
        // rowHeight is in twips and the viewport in pixels, so the row is converted before it is
        // multiplied.
        QVERIFY(list->view()->viewport()->height() >= 6 * Twips(list->rowHeight(1)));

        // In a lower window the panel scrolls, never sideways.
        window->resize(Twips_Size(14800, 9600));
        QApplication::processEvents();
        QVERIFY(scroll->isVisible());
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!shown(window->Label2));
        // Label2 was out of sight at the top position. Scrolled to the end, both it and the last
        // kana button must be in full view.
        scroll->setValue(scroll->maximum());
        for (const QWidget* w :
             {static_cast<QWidget*>(window->Label2), static_cast<QWidget*>(window->Command20[11])})
            QVERIFY(shown(w));
        QVERIFY(window->Grid_DB->height() < Twips(2885));

        // Given the room, nothing scrolls and the list grows; a search keeps its height.
        window->resize(Twips_Size(14800, 12000));
        QApplication::processEvents();
        QVERIFY(!scroll->isVisible());
        const int list_height = window->Grid_DB->height();
        QVERIFY(list_height > Twips(2885));
        QVERIFY(shown(window->Grid_DB));
        // The visit date search gives the grid other columns, and filling them must not reset the
        // height won from the larger window.
        window->key_kind->setCurrentIndex(4);
        window->Command6_Click();
        QCOMPARE(window->Grid_DB->height(), list_height);
    }

    // Form_Relocation has to give the same result however often it runs, so the positions are
    // compared before and after a call with unchanged settings.
    void theLayoutArrangesTheWeekViewAndHidesIt()
    {
        const auto window = Started();
        QVERIFY(window->Frame5->isHidden());
        const auto place = [&] {
            return QList<QRect>{window->Frame8->geometry(),    window->Command7->geometry(),
                                window->Command8->geometry(),  window->Command9->geometry(),
                                window->Command10->geometry(), window->Label6->geometry(),
                                window->Label7->geometry(),    window->Month_Bar->geometry(),
                                window->Year_Bar->geometry(),  window->Grid_Month->geometry()};
        };
        const QList<QRect> first = place();
        window->Form_Relocation();
        QCOMPARE(place(), first);

        current_display_style.schedule_weekly = 1;
        window->Form_Relocation();
        // With both views switched on the frame follows the month grid, and below, with the week
        // view alone, the week grid.
        QCOMPARE(window->Frame8->width(), window->Grid_Month->width());  // the month grid's width wins
        current_display_style.schedule_monthly = 0;
        window->Form_Relocation();
        QCOMPARE(window->Frame8->width(), window->Grid_Week->width());
        const int w = Pixels_To_Twips(window->Frame8->width());
        QCOMPARE(window->Command7->x(), window->Label4->x());
        // Command9 mirrors Command7: its distance from the right edge equals that of Command7 from
        // the left. The sum is done in twips, as the conversion to pixels rounds.
        QCOMPARE(window->Command9->x(), Twips(w - Pixels_To_Twips(window->Command7->x()) -
                                              Pixels_To_Twips(window->Command9->width())));
        QCOMPARE(window->Label7->x(), window->Command9->x());
        // The week grid begins 10 twips below the frame.
        QCOMPARE(window->Grid_Week->y(),
                 Twips(Pixels_To_Twips(window->Frame8->y() + window->Frame8->height()) + 10));
        QVERIFY(window->Frame5->isHidden());
    }

    // The second argument is the key, 37 to 40 being the arrows, and the third adds up Shift as 1,
    // Ctrl as 2 and Alt as 4. Shift with Ctrl moves the widget, and Alt on top of them sizes it.
    void theDeveloperKeysMoveAndSizeOnlyWithTheMarker()
    {
        const auto window = Started();
        QWidget target(window.get());
        target.setGeometry(Twips_Rect(1500, 1500, 1500, 300));
        window->Move_Object(&target, 39, 3);
        QCOMPARE(target.geometry(), Twips_Rect(1500, 1500, 1500, 300));

        // Written after the window was started, so the marker must be looked up when a key arrives
        // and not just at construction.
        Write_File(clinic_->home.file(kDeveloperMarkerFile), "");
        for (int press = 0; press < 3; ++press)
            window->Move_Object(&target, 39, 3);  // Shift+Ctrl+Right
        // One press is 24 twips, so three take x from 1500 to 1572. That is 1.6 pixels a press at
        // 15 twips to the pixel, and the fractions must not be lost by rounding at each press.
        QCOMPARE(target.geometry(), Twips_Rect(1572, 1500, 1500, 300));
        window->Move_Object(&target, 40, 7);  // Shift+Ctrl+Alt+Down
        QCOMPARE(target.geometry(), Twips_Rect(1572, 1500, 1500, 324));
        // Ctrl alone, Shift alone and a key that is no arrow leave the widget where it is.
        window->Move_Object(&target, 39, 2);  // Ctrl+Right
        window->Move_Object(&target, 39, 1);  // Shift+Right
        window->Move_Object(&target, 65, 3);
        QCOMPARE(target.geometry(), Twips_Rect(1572, 1500, 1500, 324));
        // Twenty presses would take 480 twips off a height of 324, so the height has to stop at 0
        // and not go negative.
        for (int press = 0; press < 20; ++press)
            window->Move_Object(&target, 38, 7);
        QCOMPARE(target.height(), 0);

        // Keys in the tab strip move it; the tab strip still gets them.
        QTabBar* tabs = window->month_calendar->TabStrip1;
        const QPoint before = tabs->pos();
        for (int press = 0; press < 3; ++press)
            QTest::keyClick(tabs, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
        // Computed from the starting place plus 72 twips and then rounded once, which is what
        // three real key presses must also arrive at.
        QCOMPARE(tabs->pos(), QPoint(Twips(Pixels_To_Twips(before.x()) + 72), before.y()));
        // Without Shift the key is an ordinary one for the tab strip and must not move it.
        QTest::keyClick(tabs, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(tabs->pos(), QPoint(Twips(Pixels_To_Twips(before.x()) + 72), before.y()));

        // Keys in the reservations pane's box size the pane; the box still gets them.
        QLineEdit* box = window->month_calendar->Text1;
        QFrame* pane = window->month_calendar->Frame9[0];
        QCOMPARE(box->parentWidget(), pane);
        const QRect pane_before = pane->geometry();
        // The typed letter has to arrive in the box although the same key events are watched for
        // sizing the pane.
        QTest::keyClicks(box, QStringLiteral("a"));
        QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // The corner and the width stay, and the height grows by one step of 24 twips.
        QCOMPARE(pane->geometry(),
                 QRect(pane_before.topLeft(),
                       QSize(pane_before.width(), Twips(Pixels_To_Twips(pane_before.height()) + 24))));
        QCOMPARE(box->text(), QStringLiteral("a"));
    }

    void onlyADeveloperTabsIntoTheHiddenLayoutBox()
    {
        // The policy is chosen during construction, so a window is built for each of the two
        // checks. The temporary lives until its comparison is done.
        QCOMPARE(Form2().month_calendar->Text1->focusPolicy(), Qt::NoFocus);
        Write_File(clinic_->home.file(kDeveloperMarkerFile), "");
        QCOMPARE(Form2().month_calendar->Text1->focusPolicy(), Qt::StrongFocus);
    }

    void theSearchInputsAndListsAreNamedByTheirLabels()
    {
        // Installed before the name lookups below, which go through Qt's accessibility interface
        // as a screen reader would.
        Accessible_Names_Install();
        Form2 form;
        const auto name = [](QWidget* input) {
            return QAccessible::queryAccessibleInterface(input)->text(QAccessible::Name);
        };
        // Named by their labels, not by the values they hold.
        const std::pair<QWidget*, QString> inputs[] = {
            {form.key_kind, QStringLiteral("検索項目")},
            {form.tel_no, QStringLiteral("検索文字")},
            {form.Combo2, QStringLiteral("一致条件")},
            {form.Combo3, QStringLiteral("年")},
            {form.Combo4, QStringLiteral("月")},
            {form.Combo5, QStringLiteral("日")},
            {form.Combo6, QStringLiteral("状態")},
            {form.Combo7, QStringLiteral("内容")},
            {form.Grid_DB->view(), QStringLiteral("検索結果")},
            {form.month_calendar->Grid_Today_Event->view(), QStringLiteral("ｽｹｼﾞｭｰﾙ")},
        };
        for (const auto& [input, label] : inputs)
            QCOMPARE(name(input), label);
        // The box holds 電話番号 while its name is 検索項目, so the name did not come from the current
        // value.
        QCOMPARE(form.key_kind->currentText(), QStringLiteral("電話番号"));
    }

    // The two widgets are put by hand into the state a hovered month button leaves, and the move
    // must undo it.
    void aMouseMoveOverTheBareWindowResetsTheMonthButtons()
    {
        const auto window = Started();
        window->month_calendar->prevMonth_cmd->show();
        window->month_calendar->Label14->hide();
        // Sent straight to the central widget, so the result does not depend on where the real
        // pointer is. The point lies near the lower left corner, at the widget's edge.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, window->centralWidget()->height() - 2), QPointF(),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window->centralWidget(), &move);
        QVERIFY(window->month_calendar->prevMonth_cmd->isHidden());
        QVERIFY(!window->month_calendar->Label14->isHidden());
    }

    // Two strengths of hold are tried, each released at the end of its block. The first stops
    // writing the lock for the card, the second stops reading as well.
    void anActionThatCannotGetTheDatabaseSaysSoAndTheWindowGoesOn()
    {
        Three_Owners();
        const auto window = Started();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* view = static_cast<QTableView*>(window->Grid_DB->view());
        {
            // The card's owner lock cannot be written: no card opens.
            OtherPcHolding other_pc;
            // Model row 4 is 田中 with ハナ.
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                               view->visualRect(view->model()->index(4, 2)).center());
            QVERIFY(!QApplication::activeModalWidget());
        }
        {
            // Not even a read: the search and the refresh stop and say so.
            OtherPcHolding other_pc(OtherPcHolding::Hold::Exclusive);
            window->tel_no->setText(QStringLiteral("0612"));
            QTest::mouseClick(window->Command6, Qt::LeftButton);
            // The heading and the six rows from before: a search that fails must leave the old
            // list in place.
            QCOMPARE(window->Grid_DB->rows(), 7);
            QDialog dialog(window.get());
            QTimer::singleShot(0, &dialog, &QDialog::accept);
            // Closing the dialog starts the refresh while the database is still held, which gives
            // the third message.
            window->Modal_Show(dialog);
        }
        // One message for the double-click, one for the search and one for the refresh.
        QCOMPARE(clinic_->boxes.prompts(), (QStringList{kDbBusyMessage, kDbBusyMessage, kDbBusyMessage}));
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 0);
        // With the database free again the same click finds 田中's two pets, three rows with the
        // heading, so the window recovered without a restart.
        QTest::mouseClick(window->Command6, Qt::LeftButton);
        QCOMPARE(window->Grid_DB->rows(), 3);
    }

private:
    std::unique_ptr<Clinic> clinic_;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
