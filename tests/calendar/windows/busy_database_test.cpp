/*
 * Drives the windows' write actions and the reservation book's views while the database is held by
 * another PC or "DB.ini" cannot be written. A table of cases gives each action a way to open its
 * window, the action itself, what must stay on screen and how to recognise success. The test runs
 * an action once while blocked, expects a single message and unchanged data, releases the block
 * and runs the case again in a new window. Windows are opened before the block begins, so that the
 * action and not the opening meets it.
 */
#include "calendar/windows/day_memo_editor.h"
#include "calendar/month_grid.h"
#include "core/ini_files.h"
#include "core/message_table.h"
#include "core/owner_lock_holder.h"
#include "core/print_settings.h"
#include "platform/text_file.h"
#include "reservations/windows/quick_reservation.h"
#include "search_mail/windows/postcard_editor.h"
#include "settings/options_save.h"
#include "settings/windows/options_dialog.h"
#include "tests/calendar/windows/main_window_fixture.h"
#include "tests/reservations/windows/reservation_book_fixture.h"
#include "tests/support/other_pc.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Every row of the tables these windows write, to see that nothing changed.
QStringList Rows()
{
    // The column count must match the SELECT list beside it, since that many fields are read from
    // each row. Ordering by rowid makes two readings comparable.
    const struct {
        const char* sql;
        int columns;
    } tables[] = {
        {"SELECT reservation_owner_tel1, reservation_pet_name, reservation_no, reservation_yyyy,"
         " reservation_mmdd, reservation_status, reservation_time, reservation_lot_no, reservation_notices"
         " FROM reservation_table ORDER BY rowid",
         9},
        {"SELECT owner_tel, pc_name FROM owner_lock_table ORDER BY rowid", 2},
        {"SELECT code, no, code_text, pc_name FROM code_table ORDER BY rowid", 4},
    };
    QStringList rows;
    for (const auto& table : tables) {
        for (Recordset rs(main_db(), QString::fromUtf8(table.sql)); !rs.eof(); rs.move_next()) {
            QStringList fields;
            for (int i = 0; i < table.columns; ++i)
                fields.append(rs.text(i));
            rows.append(fields.join(QLatin1Char('|')));
        }
    }
    return rows;
}

// "DB.ini" that cannot be written while it lives. A folder of that name
// stands in for a read-only file: the tests run as root, who writes those.
class DbIniUnwritable {
public:
    DbIniUnwritable() { QDir().mkpath(Path()); }
    ~DbIniUnwritable() { QDir().rmdir(Path()); }
    // A copy would remove the folder when it is destroyed, while the first object still relies on
    // it.
    DbIniUnwritable(const DbIniUnwritable&) = delete;
    DbIniUnwritable& operator=(const DbIniUnwritable&) = delete;
    static QString Path() { return db_setting.db_folder + QStringLiteral("DB.ini"); }
};

// A window as the user left it and the action the case drives in it.
struct Scene {
    // The functions below usually capture the same pointer, so the window lives until the whole
    // scene is gone, even if the action closes it.
    std::shared_ptr<QWidget> window;
    std::function<void()> act;
    // What was typed, as the window shows it after the action.
    std::function<QString()> typed = [] { return QString(); };
};

struct BusyCase {
    const char* name;
    // Called twice per case, for the blocked try and for the repeat, so it has to build a new
    // window and set its starting values each time.
    std::function<Scene()> open;
    QString typed;                 // what the window still shows after the failed action
    bool closes = false;           // the failed action closes the window all the same
    bool db_ini = false;           // "DB.ini" cannot be written, the database is free
    // Tested after the block has ended. With "DB.ini" it must also be false after the first try.
    std::function<bool()> stored;  // the action's rows (or file) once it went through
};

std::shared_ptr<Form5> Book()
{
    Book_Hand_Over(0, QStringLiteral("20250210"));
    return Shown_Book();
}

std::shared_ptr<Form5> Locked_Book()
{
    // The lock is taken before the book opens and then moved into it, so the book owns the lock
    // and has to release it on closing.
    OwnerLockHolder lock;
    lock.take(owner_record);
    std::shared_ptr<Form5> book = Book();
    book->owner_lock = std::move(lock);
    return book;
}

void Popup_Close()
{
    // Does nothing when no pop-up is open, so it can be called after an action whether or not the
    // menu closed by itself.
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
}

// The book's action on a day of the calendar's pop-up.
Scene Day_Action(int day, QAction* Form5::*item, int time_entry = -1)
{
    // The 3 selects March: with day 5 the stored row reads 20250305.
    auto book = Book();
    return {book, [book, day, item, time_entry] {
                Day_Popup(*book, 3, day);
                // The answer is prepared before the trigger, because trigger() returns only after
                // the action has run. A negative entry means that the action asks for no time.
                if (time_entry >= 0)
                    Time_Picker_Answer(time_entry);
                ((*book).*item)->trigger();
                Popup_Close();
            }};
}

int List_Row(const Form5& book, const QString& date)
{
    // Row 0 is skipped, and -1 is returned when no row begins with the date, written as in
    // "2025.03.09".
    for (int row = 1; row < book.Grid_Meisai2->rows(); ++row) {
        if (book.Grid_Meisai2->textMatrix(row, 0).startsWith(date))
            return row;
    }
    return -1;
}

bool Stored(const QString& row)
{
    // The whole row text is compared, so empty fields count: two blanks after "09:15" stand for an
    // empty batch number and empty notes.
    return Book_Rows().contains(row);
}

const std::vector<BusyCase>& Cases()
{
    // Built once and kept for the whole run. It holds functions, not windows, so nothing is opened
    // until a case is run.
    static const std::vector<BusyCase> cases = {
        {"予約", [] { return Day_Action(5, &Form5::reservation, 1); }, {}, false, false,
         [] { return Stored(QStringLiteral("0 20250305 予約 09:15  ")); }},
        {"来院済", [] { return Day_Action(6, &Form5::come); }, {}, false, false,
         [] { return Stored(QStringLiteral("0 20250306 来院済   ")); }},
        {"取消", [] { return Day_Action(7, &Form5::cancel); }, {}, false, false,
         [] { return !Stored(QStringLiteral("0 20250307 来院済   ")); }},
        {"Delete key",
         [] {
             auto book = Book();
             return Scene{book, [book] {
                              Cell_Click(*book->Grid_Meisai, 3, 8);
                              QTest::keyClick(book->Grid_Meisai->view(), Qt::Key_Delete);
                          }};
         },
         {}, false, false, [] { return !Stored(QStringLiteral("0 20250308 来院済   ")); }},
        {"batch number in the list",
         [] {
             auto book = Book();
             return Scene{book,
                          [book] {
                              // The row is looked up by its date, so the case does not depend on
                              // where the list puts it.
                              Cell_Double_Click(*book->Grid_Meisai2, List_Row(*book, QStringLiteral("2025.03.09")),
                                                3);
                              book->input_text->setText(QStringLiteral("L-2"));
                              QTest::keyClick(book->input_text, Qt::Key_Return);
                          },
                          [book] { return book->input_text->isVisible() ? book->input_text->text() : QString(); }};
         },
         QStringLiteral("L-2"), false, false, [] { return Stored(QStringLiteral("0 20250309 来院済  L-2 ")); }},
        {"quick reservation",
         [] {
             // Both values are set before the window is built, so the blocked try and the repeat
             // start alike.
             reserve_kind = 0;
             work_date = QStringLiteral("----.--.--");
             auto quick = std::make_shared<Form27>();
             quick->show();
             QTest::mouseClick(quick->Command1[0], Qt::LeftButton);  // a week on
             return Scene{quick, [quick] { QTest::mouseClick(quick->Command2, Qt::LeftButton); },
                          [quick] {
                              return quick->Text1[0]->text() + quick->Text1[1]->text() + quick->Text1[2]->text();
                          }};
         },
         QStringLiteral("20250217"), false, false, [] { return Stored(QStringLiteral("0 20250217 予約 09:00  ")); }},
        {"closing the book",
         [] {
             auto book = Locked_Book();
             return Scene{book, [book] { book->close(); }};
         },
         {}, true, false, [] { return Row_Count(QStringLiteral("owner_lock_table")) == 0; }},
        {"closing the postcard editor",
         [] {
             OwnerLockHolder lock;
             lock.take(owner_record);
             auto editor = std::make_shared<Form12>();
             editor->owner_lock = std::move(lock);
             editor->show();
             return Scene{editor, [editor] { editor->close(); }};
         },
         {}, true, false, [] { return Row_Count(QStringLiteral("owner_lock_table")) == 0; }},
        {"settings OK",
         [] {
             // Index 5 is written as 6 with its weekday name. The dialog closes even though the
             // file could not be written, and the database stays free in this case.
             auto options = std::make_shared<frmOptions>();
             options->show();
             options->Combo1->setCurrentIndex(5);
             return Scene{options, [options] { QTest::mouseClick(options->cmdOK, Qt::LeftButton); }};
         },
         {}, true, true,
         [] {
             return Read_File(DbIniUnwritable::Path()) == Cp932_Encode(QStringLiteral("backup,6,金曜日\r\n"));
         }},
        {"day memo",
         [] {
             // The month must be filled before the day is looked up, since the search runs over
             // the filled cells. The cell found is handed to the editor through
             // selected_day_index.
             Month_Days_Fill(QStringLiteral("2025/02/10"));
             selected_day_index = Day_Cell_Find(QStringLiteral("2025/02/14"));
             auto editor = std::make_shared<Form15>();
             editor->show();
             editor->Text1->setPlainText(QStringLiteral("休診"));
             return Scene{editor, [editor] { QTest::mouseClick(editor->Command1, Qt::LeftButton); },
                          [editor] { return editor->Text1->toPlainText(); }};
         },
         QStringLiteral("休診"), false, false, [] { return Stored(QStringLiteral("9 20250214    休診")); }},
    };
    return cases;
}

// What the book shows again when it is asked to: each reads the database.
struct BookView {
    const char* name;
    std::function<void(Form5&)> change;
};

const std::vector<BookView>& Book_Views()
{
    static const std::vector<BookView> views = {
        {"another tab", [](Form5& book) { book.TabStrip1->setCurrentIndex(1); }},
        {"another year", [](Form5& book) { book.Combo1->setCurrentText(QStringLiteral("2021")); }},
        {"今日へ移動", [](Form5& book) { QTest::mouseClick(book.Command1, Qt::LeftButton); }},
        {"用紙設定", [](Form5& book) { book.mnuPrintEnv->trigger(); }},
    };
    return views;
}

}  // namespace

// The windows' actions while another PC keeps the database busy (or while
// "DB.ini" cannot be written): the program goes on, says so, keeps what was
// typed and changes no row; once the other PC lets go the same action works.
class BusyDatabaseTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Qt Test calls this before each data row, so a case never sees rows written by another.
        // The visited rows of 7, 8 and 9 March are those that the cancel, Delete key and batch
        // number cases change.
        home_ = std::make_unique<TempHome>();
        Book_Home_Open(*home_);
        Print_Settings_Init();
        for (const char* day : {"20250307", "20250308"})
            Add_Book_Row(QStringLiteral("0"), QString::fromUtf8(day), kStatusVisited);
        Add_Book_Row(QStringLiteral("0"), QStringLiteral("20250309"), kStatusVisited, QString(),
                     QStringLiteral("L-1"), QStringLiteral(""));
    }
    void cleanup()
    {
        // A menu left open is closed while the home folder and its database still exist.
        Popup_Close();
        home_.reset();
    }

    void anActionThatCannotWriteSaysSoAndCanBeDoneAgain_data()
    {
        QTest::addColumn<int>("index");
        // The data table carries just the index, which the test uses to fetch the case; the case
        // name labels the row in the output.
        for (int i = 0; i < static_cast<int>(Cases().size()); ++i)
            QTest::newRow(Cases()[i].name) << i;
    }
    void anActionThatCannotWriteSaysSoAndCanBeDoneAgain()
    {
        QFETCH(int, index);
        const BusyCase& c = Cases()[index];
        MsgBoxRecorder boxes;
        {
            const Scene scene = c.open();
            // Read after the window has opened, because opening can itself add a row, such as the
            // lock taken for the book.
            const QStringList rows = Rows();
            {
                // One of the two is filled, depending on the case. Both end with this block, so
                // the checks after it run with the database and "DB.ini" free again.
                std::unique_ptr<OtherPcHolding> other_pc;
                std::unique_ptr<DbIniUnwritable> db_ini;
                if (c.db_ini)
                    db_ini = std::make_unique<DbIniUnwritable>();
                else
                    other_pc = std::make_unique<OtherPcHolding>();
                scene.act();
                QCOMPARE(scene.window->isVisible(), !c.closes);
                // For the batch number this also shows that the input box is still open, since a
                // hidden box gives an empty text.
                QCOMPARE(scene.typed(), c.typed);
            }
            QCOMPARE(boxes.prompts().size(), 1);
            if (c.db_ini) {
                // The message for the file has more text after the fixed part, including the path,
                // so it is compared in pieces instead of as a whole.
                QVERIFY(boxes.prompts().first().startsWith(kDbIniNotWritten + QStringLiteral("\r\n")));
                QVERIFY(boxes.prompts().first().contains(DbIniUnwritable::Path()));
                QVERIFY(!c.stored());
            } else {
                QCOMPARE(boxes.prompts().first(), kDbBusyMessage);
                // Rows are compared only where the database was held; in the "DB.ini" case it was
                // free.
                QCOMPARE(Rows(), rows);
            }
        }

        // The first window is gone by now, so the repeat starts from a new one.
        const Scene again = c.open();
        again.act();
        // Still the one message from the blocked try: the repeat must show none. For the closing
        // cases the check that follows needs an empty lock table, so a lock left by the first try
        // would fail it too.
        QCOMPARE(boxes.prompts().size(), 1);
        QVERIFY(c.stored());
    }

    void aViewOfTheBookThatCannotReadSaysSo_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(Book_Views().size()); ++i)
            QTest::newRow(Book_Views()[i].name) << i;
    }
    void aViewOfTheBookThatCannotReadSaysSo()
    {
        QFETCH(int, index);
        auto book = Book();
        // The year is moved away from its starting value first, so that going to 2021 or to today
        // is a real change.
        book->Combo1->setCurrentText(QStringLiteral("2020"));
        MsgBoxRecorder boxes;
        {
            // The exclusive hold keeps others from reading as well; these views read and do not
            // write.
            OtherPcHolding other_pc(OtherPcHolding::Hold::Exclusive);
            Book_Views()[index].change(*book);
        }
        // One message is expected however many reads a view makes.
        QCOMPARE(boxes.prompts(), QStringList{kDbBusyMessage});
        QVERIFY(book->isVisible());
    }

    void aYearThatCannotBeReadIsNotTaken()
    {
        auto book = Book();
        book->Combo1->setCurrentText(QStringLiteral("2020"));
        MsgBoxRecorder boxes;
        {
            OtherPcHolding other_pc(OtherPcHolding::Hold::Exclusive);
            book->Combo1->setCurrentText(QStringLiteral("2021"));
        }
        QCOMPARE(boxes.prompts(), QStringList{kDbBusyMessage});
        // The box and the year the book works with must both be back at 2020. If the box kept
        // 2021, choosing 2021 again below would be no change for it and would load nothing.
        QCOMPARE(book->Combo1->currentText(), QStringLiteral("2020"));
        QCOMPARE(book->yyyy(), QStringLiteral("2020"));
        book->Combo1->setCurrentText(QStringLiteral("2021"));
        QCOMPARE(book->yyyy(), QStringLiteral("2021"));
    }

    // The program's end while the database is busy: the locks of this PC stay
    // until its next start, everything else is written and the database closed.
    void closingTheProgramWhileTheDatabaseIsBusyEndsItAllTheSame()
    {
        Message_Table_Init();
        hospital_info.name = QStringLiteral("さくら動物病院");
        modem_setting.usb_use = QStringLiteral("0");
        current_display_style.schedule_monthly = 1;
        // Puts in a lock that the program would have to delete at its end, so closing runs into
        // the busy database.
        Db_Execute(main_db(), QStringLiteral("INSERT INTO owner_lock_table VALUES ('03-1111', '', 'PC1', '')"));
        auto window = Started();
        MsgBoxRecorder boxes;
        {
            OtherPcHolding other_pc;
            window->close();
        }
        QCOMPARE(boxes.prompts(), QStringList{kDbBusyMessage});
        QVERIFY(!window->isVisible());
        QVERIFY(!DB_Is_Open());
        // The data files must be written although deleting the lock failed before the program had
        // finished closing.
        for (const char* file : {"schedule.dat", "holiday.dat", "DB.ini"})
            QVERIFY2(QFileInfo::exists(home_->file(QString::fromLatin1(file))), file);
        // Closing the window has closed the database, so it is opened again to count the lock that
        // had to stay.
        DB_Open();
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 1);
    }

private:
    // Qt Test uses one object for the whole run, so the home is held by pointer and replaced for
    // each row.
    std::unique_ptr<TempHome> home_;
};

// Supplies main() with the application object that widgets need. The .moc file is included because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(BusyDatabaseTest)
#include "busy_database_test.moc"
