/*
 * Runs the search window against stored owners, pets and reservations and checks what it lists,
 * how it sorts, lays out and titles itself, and what it does when the database fails. Records go
 * in before the window opens, since opening already runs an owner search; after that Command3
 * lists owners, Command6 owners with their pets and Command1 reservations. Each search that
 * succeeds refills Grid_DB, the Frame7 tag, the heading, the spin limits and the range boxes, so
 * the tests read those after the click. The tests share the fixture in clinic and the globals
 * owner_record and forms_state.
 */
#include "core/owner_search.h"
#include "core/records.h"
#include "core/widgets/up_down.h"
#include "platform/widgets/twips.h"
#include "search_mail/windows/search_window_open.h"
#include "tests/search_mail/windows/search_window_fixture.h"
#include "tests/support/other_pc.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

QStringList Headings(const FlexGrid& grid, int last_col)
{
    QStringList headings;
    for (int col = 0; col <= last_col; ++col)
        headings.append(grid.textMatrix(0, col));
    return headings;
}

// The frames in sight, from the top down, with their tops in twips.
QStringList Stack(const Form10& window)
{
    QList<const QGroupBox*> frames;
    for (const QGroupBox* frame :
         {window.Frame4, window.Frame3, window.Frame2, window.Frame5, window.Frame7}) {
        // isHidden() tells whether the frame itself was hidden, so it also works while the window
        // is not on screen, when isVisible() would be false for each frame.
        if (!frame->isHidden())
            frames.append(frame);
    }
    std::sort(frames.begin(), frames.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    QStringList stack;
    for (const QGroupBox* frame : frames)
        stack.append(QStringLiteral("%1@%2,%3").arg(frame->objectName()).arg(frame->x()).arg(frame->y()));
    return stack;
}

// Builds the text that Stack gives for one frame. The arguments are twips and go through Twips(),
// because x() and y() count pixels.
QString At(const char* frame, int left_twips, int top_twips)
{
    return QStringLiteral("%1@%2,%3")
        .arg(QString::fromLatin1(frame))
        .arg(Twips(left_twips))
        .arg(Twips(top_twips));
}

}  // namespace

class SearchWindowTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before and cleanup after each test function, and around each row of a
    // data-driven one, so the count of message boxes starts from nothing each time.
    void init() { clinic = std::make_unique<SearchHome>(); }
    void cleanup() { clinic.reset(); }

    void opensWithEveryOwnerByTelephoneAndRowOneMarked()
    {
        // The owners go in out of telephone order, so the sorted column proves that the window
        // orders them. The last argument, 0, turns direct mail off for 03-3333, which leaves the
        // third cell of column 6 empty.
        Add_Search_Owner(QStringLiteral("03-3333"), QStringLiteral("佐藤"), QStringLiteral("1050011"),
                         QStringLiteral("0"));
        Add_Search_Owner(QStringLiteral("03-1111"), QStringLiteral("山田"));
        Add_Search_Owner(QStringLiteral("03-2222"), QStringLiteral("鈴木"));
        // A value other than 0 goes in first, so the later check for 0 proves that opening the
        // window resets it.
        owner_record.found = -1;
        auto window = Shown_Search_Window();
        const FlexGrid& grid = *window->Grid_DB;

        QCOMPARE(grid.cols(), 30);
        QCOMPARE(Headings(grid, 6),
                 (QStringList{"No", "電話番号▽", "飼主名", "郵便番号", "住所１", "住所２", "ＤＭ"}));
        QCOMPARE(Column_Texts(grid, 1), (QStringList{"03-1111", "03-2222", "03-3333"}));
        QCOMPARE(Column_Texts(grid, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(Column_Texts(grid, 6), (QStringList{"印刷", "印刷", ""}));
        QCOMPARE(grid.colWidth(5), Pixels_To_Twips(Twips(2150)));  // the window's widths, not the search's
        QCOMPARE(grid.colWidth(7), 0);
        QCOMPARE(grid.fixedAlignment(0), FlexGrid::Align::Center);
        QCOMPARE(grid.colAlignment(3), FlexGrid::Align::Left);  // a postal code of digits too
        QCOMPARE(grid.colAlignment(5), FlexGrid::Align::Left);
        QCOMPARE(Flagged_Rows(grid), QList<int>{1});
        QCOMPARE(Highlighted_Rows(grid), QList<int>{1});
        for (const QLineEdit* box : window->page)
            QCOMPARE(box->text(), QStringLiteral("1"));
        QCOMPARE(window->Frame7_Tag(), QStringLiteral("owner"));
        QCOMPARE(window->title->text(), QString());
        QVERIFY(window->title->isHidden());
        QCOMPARE(owner_record.found, 0);
        QVERIFY(forms_state[10].open);
        QCOMPARE(window->focusWidget(), window->owner_key);

        QCOMPARE(Items(window->owner_key_kind),
                 (QStringList{"電話番号", "飼主名", "郵便番号", "住所１", "動物種", "ＤＭ発送"}));
        QCOMPARE(Items(window->Combo9), Items(window->owner_key_kind));
        QCOMPARE(Items(window->Combo6), (QStringList{"", "対象", "対象外"}));
        // The years are literals, five before 2024 and four after it, so this holds only while the
        // window takes 2024 as its year.
        QCOMPARE(Items(window->Combo1), (QStringList{"*", "2019", "2020", "2021", "2022", "2023", "2024",
                                                     "2025", "2026", "2027", "2028"}));
        QCOMPARE(window->Combo1->currentText(), QStringLiteral("2024"));
        QCOMPARE(window->Combo2->currentText(), QStringLiteral("*"));
        QCOMPARE(Items(window->Combo4).size(), 8);
        QCOMPARE(window->Combo4->itemText(7), QStringLiteral("トリミング"));
        QVERIFY(window->Option1[0]->isChecked());
        QCOMPARE(window->dm_label[0]->palette().color(QPalette::Window), Ole_Color(kColorHighlight));
        QCOMPARE(window->dm_label[1]->palette().color(QPalette::Window), Ole_Color(kColorWindow));
        QCOMPARE(window->owner_key->toolTip(),
                 QStringLiteral("電話番号を入力して下さい。部分検索も可能です。"));

        window->close();
        QVERIFY(!forms_state[10].open);
    }

    void escapeKeepsTheResultsAndTheirFlags_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("the result list") << "Grid_DB";
        QTest::newRow("the key box") << "owner_key";
        QTest::newRow("a range box") << "page";
    }

    // A QDialog closes on Escape by default. The key is sent to three different widgets, since
    // each may handle it before the dialog does, and the window must stay open with its 5 owners,
    // 6 rows with the heading, and both flags.
    void escapeKeepsTheResultsAndTheirFlags()
    {
        QFETCH(QString, focus);
        Add_Owners_With_Dogs(5);
        auto window = Shown_Search_Window();
        Cell_Click(*window->Grid_DB, 2, 2);
        Cell_Click(*window->Grid_DB, 4, 2, Qt::ControlModifier);
        QWidget* target = focus == QLatin1String("Grid_DB")     ? window->Grid_DB->view()
                          : focus == QLatin1String("owner_key") ? static_cast<QWidget*>(window->owner_key)
                                                                : window->page[kBoxStart];
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QVERIFY(forms_state[10].open);
        QCOMPARE(window->Grid_DB->rows(), 6);
        QCOMPARE(Flagged_Rows(*window->Grid_DB), (QList<int>{2, 4}));
    }

    void theModesShowTheirFramesStackedAndNameThemselves()
    {
        // Frames below a hidden one move up to close the gap. Labels mode hides Frame3, so Frame2
        // rises from 2810 to 1405. Whatever follows Frame2 starts 3235 twips below its top: Frame5
        // at 1405 + 3235 = 4640, or Frame7 at 2810 + 3235 = 6045.
        const struct {
            SearchMode mode;
            QString suffix;
            QStringList stack;
            bool list;
            bool dm;
        } modes[] = {
            {SearchMode::Labels,
             QStringLiteral(" - 宛名ラベル印刷"),
             {At("Frame4", 30, 30), At("Frame2", 30, 1405), At("Frame5", 30, 4640), At("Frame7", 30, 7005)},
             false,
             false},
            {SearchMode::List,
             QStringLiteral(" - 一覧印刷"),
             {At("Frame4", 30, 30), At("Frame3", 30, 1405), At("Frame2", 30, 2810), At("Frame7", 30, 6045)},
             true,
             false},
            {SearchMode::DirectMail,
             QStringLiteral(" - ＤＭ連続印刷"),
             {At("Frame4", 30, 30), At("Frame3", 30, 1405), At("Frame2", 30, 2810), At("Frame7", 30, 6045)},
             true,
             true},
        };
        for (const auto& m : modes) {
            QString caption;
            QStringList stack;
            bool list = false;
            bool dm = false;
            // The callback looks at the dialog and returns the result that Search_Window_Open must
            // pass on, here 7. It copies the values out for checking afterwards, because a failing
            // QCOMPARE returns without a value and so does not fit in a lambda that returns int.
            const int result = Search_Window_Open(nullptr, m.mode, [&](QDialog& dialog) {
                auto& window = static_cast<Form10&>(dialog);
                caption = window.windowTitle();
                stack = Stack(window);
                list = !window.Command4->isHidden();
                dm = !window.Command5->isHidden();
                return 7;
            });
            QCOMPARE(result, 7);
            QCOMPARE(caption, QStringLiteral("動物病院支援ソフト「Zolvaro」 - 検索") + m.suffix);
            QCOMPARE(stack, m.stack);
            QCOMPARE(list, m.list);
            QCOMPARE(dm, m.dm);
        }
    }

    void aReservationSearchListsTheYearByDateAndSetsTitleAndSpins()
    {
        Add_Search_Owner(QStringLiteral("03-1111"), QStringLiteral("山田"));
        Add_Search_Pet(QStringLiteral("03-1111"), QStringLiteral("ポチ"));
        Add_Search_Reservation(QStringLiteral("03-1111"), QStringLiteral("ポチ"), QStringLiteral("0"),
                               QStringLiteral("20240315"), QStringLiteral("予約"), QStringLiteral("10:30"));
        Add_Search_Reservation(QStringLiteral("03-1111"), QStringLiteral("ポチ"), QStringLiteral("1"),
                               QStringLiteral("20240315"), QStringLiteral("来院済"));
        Add_Search_Reservation(QStringLiteral("03-1111"), QStringLiteral("ポチ"), QStringLiteral("0"),
                               QStringLiteral("20230315"), QStringLiteral("予約"), QStringLiteral("10:30"));
        Add_Search_Reservation(QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("9"),
                               QStringLiteral("20240315"), QString());
        // The 35 days run from 1 April to 5 May. With the two bookings of 15 March 2024 they make
        // 37 results, 38 rows with the heading.
        for (int day = 1; day <= 35; ++day) {
            Add_Search_Reservation(QStringLiteral("03-1111"), QStringLiteral("ポチ"), QStringLiteral("0"),
                                   QDate(2024, 4, 1).addDays(day - 1).toString(QStringLiteral("yyyyMMdd")),
                                   QStringLiteral("予約"), QStringLiteral("09:00"));
        }
        auto window = Shown_Search_Window();
        const FlexGrid& grid = *window->Grid_DB;

        window->Command1->click();
        QCOMPARE(window->Frame7_Tag(), QStringLiteral("reserve"));
        QCOMPARE(grid.rows(), 38);  // 37 results of 2024, no memo, not 2023
        QCOMPARE(Headings(grid, 11),
                 (QStringList{"No", "日時", "内容", "予約状況", "電話番号", "飼主名", "郵便番号", "住所１",
                              "住所２", "動物種", "ペット名", "ＤＭ"}));
        // Both bookings fall on the same day. The one without a time has nothing after the dash
        // and so sorts before 10:30, although it was added later.
        QCOMPARE(grid.textMatrix(1, 1), QStringLiteral("2024.03.15-"));
        QCOMPARE(grid.textMatrix(2, 1), QStringLiteral("2024.03.15-10:30"));
        QCOMPARE(grid.textMatrix(2, 2), QStringLiteral("狂犬病ワクチン"));
        QCOMPARE(grid.textMatrix(2, 10), QStringLiteral("ポチ"));
        QCOMPARE(grid.textMatrix(2, 11), QStringLiteral("印刷"));
        QCOMPARE(grid.colWidth(7), Pixels_To_Twips(Twips(2150)));
        // The first star stands for the month and the second for the kind, neither of them chosen
        // yet; the next search puts 03 and the kind's name in their places.
        QCOMPARE(window->title->text(), QStringLiteral("2024年*月*の日程"));
        QCOMPARE(window->UpDown1[1]->Min(), 1);
        QCOMPARE(window->UpDown1[1]->Max(), 37);
        QCOMPARE(window->UpDown1[1]->Value(), 37);
        QCOMPARE(window->UpDown1[0]->Value(), 1);
        // The end spin stands at 37 while the end box says 1: after a search the boxes name the
        // one flagged row, not the whole list.
        for (const QLineEdit* box : window->page)
            QCOMPARE(box->text(), QStringLiteral("1"));
        QCOMPARE(Flagged_Rows(grid), QList<int>{1});

        // Month 03 leaves the two bookings of 15 March, and the kind then drops the one stored
        // with 1, so one row remains.
        window->Combo2->setCurrentText(QStringLiteral("03"));
        window->Combo4->setCurrentText(QStringLiteral("狂犬病ワクチン"));
        window->Command1->click();
        QCOMPARE(window->title->text(), QStringLiteral("2024年03月狂犬病ワクチンの日程"));
        QCOMPARE(Column_Texts(grid, 1), QStringList{"2024.03.15-10:30"});

        // Either owner search empties the heading, as does finding nothing.
        window->Command3->click();
        QCOMPARE(window->title->text(), QString());
        // This search fills the heading again, so that Command6 has something to empty.
        window->Command1->click();
        window->Command6->click();
        QCOMPARE(window->title->text(), QString());
        window->Combo1->setCurrentText(QStringLiteral("2019"));
        window->Command1->click();
        QCOMPARE(grid.rows(), 1);
        QCOMPARE(window->UpDown1[0]->Max(), 0);
        for (const QLineEdit* box : window->page)
            QCOMPARE(box->text(), QString());
    }

    void ownerSearchesByKeyAndDirectMail()
    {
        Add_Search_Owner(QStringLiteral("03-3333"), QStringLiteral("山田花子"), QStringLiteral("0012345"));
        Add_Search_Owner(QStringLiteral("03-2222"), QStringLiteral("山田太郎"), QStringLiteral("12345"));
        Add_Search_Owner(QStringLiteral("03-1111"), QStringLiteral("鈴木"), QStringLiteral("1050011"),
                         QStringLiteral("0"));
        for (const char* pet : {"ポチ", "タマ", "ハナ"})
            Add_Search_Pet(QStringLiteral("03-2222"), QString::fromUtf8(pet));
        auto window = Shown_Search_Window();
        const FlexGrid& grid = *window->Grid_DB;

        // The two searches read the same postal key differently. Command3 finds the owner stored
        // with 0012345, the key with zeros in front to make seven digits, while Command6 finds the
        // one stored with 12345, once for each of the three pets.
        window->owner_key_kind->setCurrentText(kKeyPost);
        window->owner_key->setText(QStringLiteral("12345"));
        window->Command3->click();
        QCOMPARE(Column_Texts(grid, 1), QStringList{"03-3333"});
        window->Combo9->setCurrentText(kKeyPost);
        window->Text1->setText(QStringLiteral("12345"));
        window->Command6->click();
        QCOMPARE(Column_Texts(grid, 1), (QStringList{"03-2222", "03-2222", "03-2222"}));
        QCOMPARE(window->Frame7_Tag(), QStringLiteral("owner_pet"));

        window->owner_key_kind->setCurrentText(kKeyOwnerName);
        window->owner_key->setText(QStringLiteral("山田*"));
        window->Command3->click();
        QCOMPARE(Column_Texts(grid, 1), (QStringList{"03-2222", "03-3333"}));  // by telephone
        QCOMPARE(grid.textMatrix(0, 1), QStringLiteral("電話番号▽"));

        // With an empty key the pet search lists all owners. One without pets still gets a row,
        // with kind and name left empty, so 1 + 3 + 1 gives 5 rows.
        window->Combo9->setCurrentText(kKeyTel);
        window->Text1->clear();
        window->Command6->click();
        QCOMPARE(Headings(grid, 10), (QStringList{"No", "電話番号", "飼主名", "郵便番号", "住所１", "住所２",
                                                  "動物種", "ペット名", "", "", "ＤＭ"}));
        QCOMPARE(Column_Texts(grid, 1), (QStringList{"03-1111", "03-2222", "03-2222", "03-2222", "03-3333"}));
        QCOMPARE(Column_Texts(grid, 7), (QStringList{"", "ポチ", "タマ", "ハナ", ""}));
        QCOMPARE(Column_Texts(grid, 6), (QStringList{"", "犬", "犬", "犬", ""}));
        QCOMPARE(Column_Texts(grid, 10), (QStringList{"", "印刷", "印刷", "印刷", "印刷"}));
        QCOMPARE(window->UpDown1[1]->Max(), 5);

        window->Combo8->setCurrentText(kDmChoiceOff);
        window->Command6->click();
        QCOMPARE(Column_Texts(grid, 1), QStringList{"03-1111"});

        // Under this key kind the choice in Combo6 decides and the text in the key box is ignored;
        // otherwise "no key" would find nobody.
        window->owner_key_kind->setCurrentText(kKeyDm);
        window->owner_key->setText(QStringLiteral("no key"));
        window->Combo6->setCurrentText(kDmChoiceOn);
        window->Command3->click();
        QCOMPARE(Column_Texts(grid, 1), (QStringList{"03-2222", "03-3333"}));
        QCOMPARE(Flagged_Rows(grid), QList<int>{1});

        // Here the key and the direct mail choice both have to match. 03-2222 has the dogs but
        // takes direct mail, and 03-1111 takes none but has no pet, so nothing is found, and
        // flags, boxes and spin maximum are all emptied.
        window->owner_key_kind->setCurrentText(kKeyAnimalKind);
        window->owner_key->setText(QStringLiteral("犬"));
        window->Combo6->setCurrentText(kDmChoiceOff);  // every dog owner has direct mail
        window->Command3->click();
        QCOMPARE(grid.rows(), 1);
        QCOMPARE(Flagged_Rows(grid), QList<int>{});
        for (const QLineEdit* box : window->page)
            QCOMPARE(box->text(), QString());
        QCOMPARE(window->UpDown1[0]->Max(), 0);
    }

    void everyOneOf3500OwnersIsListedAndTheSpinsFollow()
    {
        Add_Owners_With_Dogs(3500);
        auto window = Shown_Search_Window();
        QCOMPARE(window->Grid_DB->rows(), 3501);
        // The last row holds the last owner, so the list is not cut short at some round number
        // below 3500.
        QCOMPARE(window->Grid_DB->textMatrix(3500, 1), QStringLiteral("03-3500"));
        QCOMPARE(window->UpDown1[0]->Min(), 1);
        QCOMPARE(window->UpDown1[1]->Max(), 3500);
    }

    void aHeadingDoubleClickSortsRowsWithTheirFlags()
    {
        Add_Search_Owner(QStringLiteral("03-1111"), QStringLiteral("ウ"));
        Add_Search_Owner(QStringLiteral("03-2222"), QStringLiteral("ア"));
        Add_Search_Owner(QStringLiteral("03-3333"), QStringLiteral("イ"));
        auto window = Shown_Search_Window();
        FlexGrid& grid = *window->Grid_DB;
        // Row 1, 03-1111, is flagged from opening, and this adds row 3. Sorted upwards by name the
        // owners run 03-2222, 03-3333, 03-1111, so the flags move to rows 2 and 3; downwards they
        // land on rows 1 and 2. A flag that stayed with its row number would mark the wrong owner
        // for printing.
        grid.setTextMatrix(3, kColPrintFlag, kPrintFlag);  // 03-3333 and 03-1111 flagged

        Heading_Double_Click(grid, 2);
        QCOMPARE(grid.textMatrix(0, 2), QStringLiteral("飼主名▽"));
        QCOMPARE(grid.textMatrix(0, 1), QStringLiteral("電話番号"));
        QCOMPARE(Column_Texts(grid, 1), (QStringList{"03-2222", "03-3333", "03-1111"}));
        QCOMPARE(Flagged_Rows(grid), (QList<int>{2, 3}));
        Heading_Double_Click(grid, 2);
        QCOMPARE(grid.textMatrix(0, 2), QStringLiteral("飼主名△"));
        QCOMPARE(Column_Texts(grid, 1), (QStringList{"03-1111", "03-3333", "03-2222"}));
        QCOMPARE(Flagged_Rows(grid), (QList<int>{1, 2}));

        // Sorting belongs to the heading row; a double click on a result keeps both order and
        // mark.
        Cell_Double_Click(grid, 2, 2);
        QCOMPARE(Column_Texts(grid, 1), (QStringList{"03-1111", "03-3333", "03-2222"}));
        QCOMPARE(grid.textMatrix(0, 2), QStringLiteral("飼主名△"));
    }

    void theGridFollowsTheWindowAndNeverGoesNegative()
    {
        auto window = Shown_Search_Window();
        window->resize(Twips_Size(12000, 8000));
        // The grid is sized from the outer window, title bar and borders included, so the expected
        // size must come from frameGeometry() and not from the size asked for above.
        const QSize outer = window->frameGeometry().size();  // the window with its frame
        QCOMPARE(window->Grid_DB->geometry(), Twips_Rect(2880, 0, Pixels_To_Twips(outer.width()) - 2880 - 150,
                                                         Pixels_To_Twips(outer.height()) - 450));
        // Here the sums turn negative, about 1500 - 2880 - 150 for the width and 300 - 450 for the
        // height. The grid then takes its least size, 150 by 450 twips, and keeps its left edge at
        // 2880.
        window->resize(Twips_Size(1500, 300));
        QCOMPARE(window->Grid_DB->size(), Twips_Size(150, 450));
        QCOMPARE(window->Grid_DB->pos(), QPoint(Twips(2880), 0));
    }

    void aDatabaseErrorIsShownAndTheWindowStaysWithItsList()
    {
        Add_Search_Owner(QStringLiteral("03-1111"), QStringLiteral("山田"));
        auto window = Shown_Search_Window();
        {
            // The inner block ends the other PC's hold before the statements below, which need the
            // database themselves. The click must come while the hold lasts.
            OtherPcHolding other_pc(OtherPcHolding::Hold::Exclusive);
            window->Command6->click();
        }
        QCOMPARE(clinic->boxes.prompts(), QStringList{kDbBusyMessage});
        QCOMPARE(window->Frame7_Tag(), QStringLiteral("owner"));
        // Renaming the table makes any search that reads pets fail. Command6 and Command1 each add
        // one message to the earlier busy one, which makes three.
        Db_Execute(main_db(), QStringLiteral("ALTER TABLE pet_table RENAME TO pet_table_gone"));
        window->Command6->click();
        window->Command1->click();
        QCOMPARE(clinic->boxes.boxes().size(), 3);
        // The first box is the busy message checked above, so the loop starts at the second.
        for (const MsgBoxRequest& box : clinic->boxes.boxes().mid(1)) {
            QVERIFY(box.prompt.contains(QStringLiteral("no such table: pet_table")));
            QCOMPARE(box.icon, MsgIcon::Exclamation);
            QCOMPARE(box.title, QString());
        }
        QVERIFY(window->isVisible());
        QCOMPARE(Column_Texts(*window->Grid_DB, 1), QStringList{"03-1111"});
        QCOMPARE(window->Frame7_Tag(), QStringLiteral("owner"));
        window->Command3->click();  // the owner list needs no pets
        QCOMPARE(clinic->boxes.boxes().size(), 3);
    }

    void theOpenWindowsResultsCanBeRead()
    {
        Add_Search_Owner(QStringLiteral("03-1111"), QStringLiteral("山田"));
        Add_Search_Pet(QStringLiteral("03-1111"), QStringLiteral("ポチ"));
        QVERIFY(!Open_Search_Results());
        auto window = Shown_Search_Window();
        window->Command6->click();
        const std::optional<SearchResults> results = Open_Search_Results();
        QVERIFY(results);
        QCOMPARE(results->kind(), QStringLiteral("owner_pet"));
        // rows() leaves out the heading, unlike the grid's own count, and results are numbered
        // from 1. The first one is flagged because a search that finds something flags row 1.
        QCOMPARE(results->rows(), 1);
        QVERIFY(results->flagged(1));
        QCOMPARE(results->owner_tel(1), QStringLiteral("03-1111"));
        QCOMPARE(results->pet_name(1), QStringLiteral("ポチ"));
        // The window object still exists here, so it is closing, not destruction, that ends access
        // to the results.
        window->close();
        QVERIFY(!Open_Search_Results());
    }

private:
    std::unique_ptr<SearchHome> clinic;
};

QTEST_MAIN(SearchWindowTest)
#include "search_window_test.moc"
