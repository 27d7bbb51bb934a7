/*
 * Drives the main window's handling of incoming calls and reads back what a call leaves behind:
 * lines in arriving.log, question boxes, the status panels, the search inputs and arriving_owner.
 * Calls come in by three routes: bytes written to a pseudo-terminal that the window has opened as
 * its serial port, a rewritten Com.txt in the program folder, or Arriving_Call itself. Port
 * settings and the port lister are set before Started(), because the window decides at start-up
 * whether to open the port. The clock is fixed, so log lines can be compared byte for byte.
 */
#include "core/com_ports.h"
#include "core/widgets/owner_search_grid.h"
#include "owners/windows/owner_card.h"
#include "platform/text_file.h"
#include "platform/widgets/shell_open.h"
#include "tests/calendar/windows/main_window_fixture.h"
#include "tests/support/wait_for.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSerialPort>
#include <QTest>
#include <memory>

namespace {

// Digits without hyphens, as a modem message carries them. The owner is stored as 03-1234-5678, so
// a match means the lookup does not depend on the hyphens.
const QString kNumber = QStringLiteral("0312345678");
// The hour has no leading zero while minutes and seconds have two digits, and the time is the one
// init() puts on the clock. The log is compared as raw bytes, so the CP932 encoding and the CR LF
// count too.
const QByteArray kCallLine = Cp932_Encode(QStringLiteral("2024/01/05 9:03:07 03-1234-5678 山田太郎\r\n"));
// The blanks before the line break belong to the expected text. Prompts are compared whole, so
// trimming them here would fail the tests.
const QString kQuestion =
    QStringLiteral("03-1234-5678 山田太郎さん    \r\nから着信です。飼主情報を開きますか？");

// A modem on a pseudo-terminal pair: the program opens port(), the test
// writes what the modem sends.
class ModemLine {
public:
    // Starts socat, waits until both ends exist and opens the line end for writing. A failure does
    // not throw; it leaves ready() false, which a test has to check before it uses port().
    explicit ModemLine(const QString& folder)
        : port_(folder + QStringLiteral("modem_port")), line_(folder + QStringLiteral("modem_line"))
    {
        // raw and echo=0 keep the terminal layer from translating the bytes or sending them back
        // to the writer.
        socat_.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + port_,
                                               QStringLiteral("pty,raw,echo=0,link=") + line_});
        // socat makes the links some time after it starts. exists() follows a link, so one whose
        // terminal is missing does not count as present.
        ready_ = Wait_For([this] { return QFileInfo::exists(port_) && QFileInfo::exists(line_); }, 10000);
        modem_.setFileName(line_);
        // Nothing is opened when the wait has failed. Unbuffered writing passes the bytes of a
        // send() on at once, so a test can deliver one message in pieces.
        ready_ = ready_ && modem_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    ~ModemLine()
    {
        // The line end is closed before socat is killed, and the wait lets the process end before
        // the QProcess member is destroyed.
        modem_.close();
        socat_.kill();
        socat_.waitForFinished();
    }
    ModemLine(const ModemLine&) = delete;
    ModemLine& operator=(const ModemLine&) = delete;

    bool ready() const { return ready_; }
    QString port() const { return port_; }
    void send(const QByteArray& bytes) { modem_.write(bytes); }

private:
    QString port_;
    QString line_;
    QProcess socat_;
    QFile modem_;
    bool ready_ = false;
};

// Caller identification switched on for the port, listed with another.
void Modem_Use(const QString& use, const QString& port)
{
    // com_port is derived from the same name, so the two fields cannot disagree. A window that is
    // already started has made its choice, which is why the tests call this before Started().
    modem_setting.usb_use = use;
    modem_setting.com_name = port;
    modem_setting.com_port = Com_Port_From_Name(port);
}

// Writes the file and then forces its modification time, so a test decides whether a rewrite looks
// newer. A QVERIFY that fails here records the failure and leaves this helper, not the test that
// called it.
void Com_File_Write(const QString& path, const QByteArray& bytes, const QDateTime& modified)
{
    Write_File(path, bytes);
    QFile file(path);
    // ReadWrite, because opening with WriteOnly alone would truncate the bytes just written.
    // setFileTime needs the file to be open.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

}  // namespace

class MainWindowCallerIdTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        clinic_ = std::make_unique<Clinic>();
        // Clinic sets its own time when it is built, so the clock is moved to the second used in
        // kCallLine after that.
        Clock_Set(QDateTime(QDate(2024, 1, 5), QTime(9, 3, 7)));
        Add_Owner_Kana(QStringLiteral("03-1234-5678"), QStringLiteral("山田太郎"), QStringLiteral("ヤマダ"));
        Add_Pet(QStringLiteral("03-1234-5678"), QStringLiteral("ポチ"));
        Add_Pet(QStringLiteral("03-1234-5678"), QStringLiteral("モモ"));
        Add_Owner_Kana(QStringLiteral("06-1111"), QStringLiteral("佐藤"), QStringLiteral("サトウ"));
        // arriving_owner lives outside Clinic and Clinic's constructor does not clear it. A call
        // left waiting by one test would otherwise open a card in the next.
        Owner_Record_Clear(arriving_owner);
    }
    void cleanup()
    {
        // The lister lambdas hold references to locals of the test that has just returned, so the
        // lister must be replaced before anything calls it again.
        ComPort_Lister_Set({});
        Owner_Record_Clear(arriving_owner);
        clinic_.reset();
    }

    void thePortOpensOnlyForAWholeListedDeviceWithCallerIdOn()
    {
        ModemLine modem(clinic_->home.path());
        QVERIFY(modem.ready());
        // Two entries joined by "|", so the port has to be found as one entry among others and not
        // as the whole list.
        ComPort_Lister_Set([&modem] { return QStringLiteral("ttyS0|") + modem.port(); });
        // chopped(1) turns a listed ".../modem_port" into ".../modem_por". A plain substring
        // search of the list would accept that, and the window must not.
        const struct {
            const char* use;
            QString port;
            bool on;
        } cases[] = {
            {"1", modem.port(), true},
            {"1", QString(), false},
            {"1", clinic_->home.file(QStringLiteral("absent")), false},
            {"1", modem.port().chopped(1), false},  // only part of the listed entry
            {"0", modem.port(), false},
        };
        for (const auto& c : cases) {
            Modem_Use(QString::fromLatin1(c.use), c.port);
            // The port is decided at start-up, so a new window is needed per case. It is destroyed
            // at the end of the pass, before the next window tries the same port.
            const auto window = Started();
            const QString label = QStringLiteral("%1 %2").arg(QString::fromLatin1(c.use), c.port);
            QVERIFY2(window->MSComm1->isOpen() == c.on, qPrintable(label));
            QVERIFY2(window->Timer1->isActive() == c.on, qPrintable(label));
            QCOMPARE(window->StatusBar1_Panel2->text(),
                     c.on ? QStringLiteral("着信On") : QStringLiteral("着信Off"));
        }
    }

    // The three pieces join to NMBR:0312345678:X[fskend]. The window has to collect them until the
    // marker is complete, accept the marker in small letters and cope with the X between the
    // second ":" and the marker.
    void aModemMessageIsLoggedAndAskedAboutOnce()
    {
        ModemLine modem(clinic_->home.path());
        QVERIFY(modem.ready());
        ComPort_Lister_Set([&modem] { return modem.port(); });
        Modem_Use(QStringLiteral("1"), modem.port());
        const auto window = Started();
        QVERIFY(window->MSComm1->isOpen());
        const QString log = clinic_->home.file(QStringLiteral("arriving.log"));

        // The answer is set before the bytes are sent, because the question comes up while the
        // waits below run the event loop.
        clinic_->boxes.answer(MsgResult::No);
        for (const char* piece : {"NMBR:0312", "345678:X", "[fskend]"}) {
            modem.send(piece);
            // Runs the event loop between the pieces, so they can reach the window as separate
            // reads.
            QTest::qWait(30);
        }
        QTRY_COMPARE(Read_File(log), kCallLine);
        QCOMPARE(clinic_->boxes.prompts(), QStringList{kQuestion});
        const MsgBoxRequest& box = clinic_->boxes.boxes().first();
        QCOMPARE(box.title, QStringLiteral("動物病院支援ソフト「Zolvaro」 着信..."));
        QCOMPARE(box.buttons, MsgButtons::YesNo);
        QCOMPARE(box.icon, MsgIcon::Question);
        QCOMPARE(arriving_owner.found, 0);  // No: no card waits

        // Unknown numbers, one ":" before the marker, no ":" and a long text
        // without a marker give nothing; a call after them still arrives.
        modem.send("X:0399999999:[FSKEND]");
        modem.send("NMBR:0312345678[FSKEND]");
        modem.send("0312345678[FSKEND]");
        modem.send(QByteArray(10000, 'a'));
        modem.send("NMBR:0312345678:[FSKEND]");
        // The log must equal exactly two lines, so this also shows that the four inputs before the
        // last call wrote nothing.
        QTRY_COMPARE(Read_File(log), kCallLine + kCallLine);
        QCOMPARE(clinic_->boxes.prompts().size(), 2);
    }

    // The window must start all the same, with caller identification off and one box that names
    // the port and the cause.
    void aPortThatCannotBeOpenedIsToldAtStart()
    {
        ModemLine modem(clinic_->home.path());
        QVERIFY(modem.ready());
        // Holds the port open for the whole test, so the second case fails as being in use
        // although the device exists.
        QSerialPort other_program;
        other_program.setPortName(modem.port());
        QVERIFY(other_program.open(QIODevice::ReadWrite));
        const struct {
            QString port;
            QString cause;
        } cases[] = {
            {clinic_->home.file(QStringLiteral("ttyUSB9")), QStringLiteral("装置が見つかりません。")},
            {modem.port(), QStringLiteral("他のプログラムが使っているか、使う権限がありません。")},
        };
        for (const auto& c : cases) {
            // The lister offers the very port that is set, so the name passes the list and the
            // failure comes from opening it.
            ComPort_Lister_Set([&c] { return c.port; });
            Modem_Use(QStringLiteral("1"), c.port);
            // Boxes pile up over the cases. Taking the prompts from this count on leaves those of
            // the current start, and comparing them as a list also proves there was just one.
            const qsizetype shown = clinic_->boxes.prompts().size();
            const auto window = Started();
            QCOMPARE(window->StatusBar1_Panel2->text(), QStringLiteral("着信Off"));
            QCOMPARE(clinic_->boxes.prompts().mid(shown),
                     QStringList{QStringLiteral("ナンバーディスプレイ着信機能のポート「") + c.port +
                                 QStringLiteral("」を開けませんでした。\r\n") + c.cause +
                                 QStringLiteral("\r\n着信Offで起動します。")});
            QCOMPARE(clinic_->boxes.boxes().last().icon, MsgIcon::Exclamation);
        }
    }

    // Runs once with Com.txt and once with the modem. The second call is delivered from inside the
    // handler of the first question, so the window must receive and log it while that question
    // still waits for its answer.
    void callsWhileTheQuestionIsOpenAreEachNotedWithTheirOwnTime()
    {
        const QString com = clinic_->home.file(QStringLiteral("Com.txt"));
        const QString log = clinic_->home.file(QStringLiteral("arriving.log"));
        const QByteArray second_line = Cp932_Encode(QStringLiteral("2024/01/05 9:04:10 06-1111 佐藤\r\n"));
        ModemLine modem(clinic_->home.path());
        QVERIFY(modem.ready());
        ComPort_Lister_Set([&modem] { return modem.port(); });
        for (const bool by_modem : {false, true}) {
            const char* source = by_modem ? "modem" : "Com.txt";
            QFile::remove(log);
            Modem_Use(QLatin1String(by_modem ? "1" : "0"), modem.port());
            const auto window = Started();
            // With the setting "0" the window does not start Timer1 itself, so the Com.txt pass
            // starts it here, at 20 ms to keep the wait short.
            if (!by_modem)
                window->Timer1->start(20);
            // The Com.txt messages get times a minute apart, 9:01 for the first and 9:02 for the
            // second, however quickly the test writes them.
            QDateTime written(QDate(2024, 1, 5), QTime(9, 0));
            const auto call = [&](const QByteArray& message) {
                if (by_modem) {
                    modem.send(message);
                    return;
                }
                written = written.addSecs(60);
                Com_File_Write(com, message + "\r\n", written);
            };

            bool heard = false;
            QString noted;
            QByteArray logged;
            int questions = 0;
            // This handler takes the place of the Clinic's recorder, which is returned and put
            // back below. The results are kept in variables and checked later, since the bare
            // return in QVERIFY does not fit a lambda that returns MsgResult.
            const MsgBoxHandler recorder = MsgBox_Handler_Set([&](const MsgBoxRequest&) {
                // While the first question is open a second caller rings.
                if (++questions == 1) {
                    // The clock moves before the second call is sent. The first line must still
                    // read 9:03:07 and the second 9:04:10.
                    Clock_Set(QDateTime(QDate(2024, 1, 5), QTime(9, 4, 10)));
                    call("NMBR:061111:[FSKEND]");
                    // Runs a nested event loop while the first question is unanswered; the second
                    // call can be read in no other way at this point.
                    heard = QTest::qWaitFor([&] { return Read_File(log) == kCallLine + second_line; }, 15000);
                    noted = window->StatusBar1_Panel1->text();
                    logged = Read_File(log);
                }
                return MsgResult::No;
            });
            // The modem pass would otherwise start at 9:04:10, where the Com.txt pass left the
            // clock.
            Clock_Set(QDateTime(QDate(2024, 1, 5), QTime(9, 3, 7)));
            call("NMBR:0312345678:[FSKEND]");
            QTRY_VERIFY2_WITH_TIMEOUT(questions >= 1, source, 15000);
            // Gives a wrongly raised second question time to appear before the questions are
            // counted.
            QTest::qWait(200);
            // The handler refers to locals of this pass, so it is taken out before the checks,
            // which can leave the test early.
            MsgBox_Handler_Set(recorder);
            QVERIFY2(heard, source);
            QCOMPARE(logged, kCallLine + second_line);
            QCOMPARE(noted, QStringLiteral("着信...  06-1111 佐藤"));
            QCOMPARE(questions, 1);
            // The mark and the number stay for the next refresh. The number is the second
            // caller's, so the latest call wins.
            QCOMPARE(window->Command14_Tag(), kArrivingMark);
            QCOMPARE(window->tel_no->text(), QStringLiteral("06-1111"));
        }
    }

    // Yes merely stores the caller in arriving_owner; the next Timer2 tick opens the card and
    // clears it. The tick is invoked by hand, so the test does not wait for the real interval.
    void yesOpensTheCardAtTheNextTickUnderThisPcsLock()
    {
        const auto window = Started();
        const auto tick = [&window] { QMetaObject::invokeMethod(window->Timer2, "timeout"); };
        clinic_->boxes.answer(MsgResult::Yes);
        window->Arriving_Call(kNumber);
        QCOMPARE(arriving_owner.owner_name, QStringLiteral("山田太郎"));

        QString shown;
        int locks = 0;
        // Starts as true, so the check for a stopped timer also fails if the callback below never
        // runs.
        bool timer_on = true;
        // Must be queued before tick(), which returns after the callback has closed the card.
        When_Modal_Opens([&](QWidget* modal) {
            if (auto* card = qobject_cast<Form1*>(modal))
                shown = card->owner_tel1->text() + QLatin1Char('/') + card->pet_name->text();
            locks = Row_Count(QStringLiteral("owner_lock_table"), QStringLiteral("pc_name = 'PC1'"));
            timer_on = window->Timer2->isActive();
        });
        tick();
        QCOMPARE(shown, QStringLiteral("03-1234-5678/ポチ"));
        QCOMPARE(locks, 1);
        QVERIFY(!timer_on);
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 0);
        QVERIFY(window->Timer2->isActive());
        QCOMPARE(arriving_owner.found, 0);
        // The caller was used up by the first tick, so another one opens nothing.
        QCOMPARE(Modal_Opened_By(tick), QString());

        // Held by another PC: said in panel 1, and no card then or later.
        Db_Execute(main_db(),
                   QStringLiteral("INSERT INTO owner_lock_table VALUES ('03-1234-5678', '', 'PC2', '')"));
        clinic_->boxes.answer(MsgResult::Yes);
        window->Arriving_Call(kNumber);
        QCOMPARE(Modal_Opened_By(tick), QString());
        QCOMPARE(window->StatusBar1_Panel1->text(),
                 QStringLiteral("N000-998 「山田太郎」は他のＰＣで処理中です。"));
        QCOMPARE(arriving_owner.found, 0);
        QVERIFY(window->Timer2->isActive());
        QCOMPARE(Modal_Opened_By(tick), QString());
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table"), QStringLiteral("pc_name = 'PC1'")), 0);
    }

    // With a modal window open no question is asked: the call is logged and shown in panel 1, and
    // the refresh after that window closes searches for the caller.
    void aCallWithAnotherWindowOpenIsNotedForTheRefresh()
    {
        const auto window = Started();
        QString panel;
        When_Modal_Opens([&](QWidget*) {
            window->Arriving_Call(kNumber);
            panel = window->StatusBar1_Panel1->text();
        });
        window->Command1_Click();
        QCOMPARE(panel, QStringLiteral("着信...  03-1234-5678 山田太郎"));
        QCOMPARE(clinic_->boxes.prompts(), QStringList());
        QCOMPARE(Read_File(clinic_->home.file(QStringLiteral("arriving.log"))), kCallLine);
        // The whole clinic would give three rows, two for 山田太郎's pets and one for 佐藤. Two rows
        // with the caller's number show that the refresh became a search.
        QCOMPARE(Column(window->Grid_DB, kColTel), (QStringList{"03-1234-5678", "03-1234-5678"}));
        QCOMPARE(window->Label1->text(), QStringLiteral("03-1234-5678 山田太郎さんから着信がありました。"));

        // A call while the question is open is noted the same way: one question at a time.
        const MsgBoxHandler recorder = MsgBox_Handler_Set([&](const MsgBoxRequest&) {
            window->Arriving_Call(kNumber);
            panel = window->StatusBar1_Panel1->text();
            return MsgResult::No;
        });
        window->Arriving_Call(kNumber);
        MsgBox_Handler_Set(recorder);
        QCOMPARE(panel, QStringLiteral("着信...  03-1234-5678 山田太郎"));
        // One line from the call behind the card and two from this part, since the call that
        // raises no question is logged as well.
        QCOMPARE(Read_File(clinic_->home.file(QStringLiteral("arriving.log"))),
                 kCallLine + kCallLine + kCallLine);
    }

    // Drives Timer1's handler by hand and changes the file's text and time separately, to show
    // which changes count as a new call.
    void aComFileLineIsHandledOnceAndAgainWhenRewritten()
    {
        const QString com = clinic_->home.file(QStringLiteral("Com.txt"));
        const QString log = clinic_->home.file(QStringLiteral("arriving.log"));
        const QDateTime start(QDate(2024, 1, 5), QTime(9, 0));
        Com_File_Write(com, "NMBR:0312345678:[FSKEND]\r\n", start);
        const auto window = Started();
        const auto ticks = [&window](int count) {
            for (int i = 0; i < count; ++i) {
                QMetaObject::invokeMethod(window->Timer1, "timeout");
                // Lets work that the handler has queued run before the next tick.
                QCoreApplication::processEvents();
            }
        };
        ticks(3);
        QVERIFY(!QFileInfo::exists(log));  // there at start: no new call

        // The time is left at start, so the text is what differs from the file seen at start-up,
        // and that is enough for a new call. Five ticks must still log it once.
        Com_File_Write(com, "NMBR:0312345678:X[FSKEND]\r\n", start);
        ticks(5);
        QCOMPARE(Read_File(log), kCallLine);
        QCOMPARE(clinic_->boxes.prompts(), QStringList{kQuestion});

        // The same text with a time one minute later is a second call from the same number.
        Com_File_Write(com, "NMBR:0312345678:X[FSKEND]\r\n", start.addSecs(60));
        ticks(5);
        QCOMPARE(Read_File(log), kCallLine + kCallLine);
        QCOMPARE(clinic_->boxes.prompts().size(), 2);
        // Handling a call leaves the file as it was written.
        QCOMPARE(Read_File(com), QByteArray("NMBR:0312345678:X[FSKEND]\r\n"));

        // Empty, then gone: nothing.
        Com_File_Write(com, "", start.addSecs(120));
        ticks(2);
        QFile::remove(com);
        ticks(2);
        QCOMPARE(clinic_->boxes.prompts().size(), 2);
    }

    // The shell opener is replaced by one that records the address and returns whether a program
    // was found, so nothing is really opened.
    void theCallLogButtonOpensTheLogOrSaysWhyNot()
    {
        const QString log = clinic_->home.file(QStringLiteral("arriving.log"));
        const struct {
            bool logged;
            bool program;  // the desktop has a program for the log
            QString said;
        } cases[] = {
            {true, true, QString()},
            {true, false, QStringLiteral("着信履歴「%1」を開くプログラムが見つかりません。").arg(log)},
            {false, true, QStringLiteral("着信履歴はまだありません。")},
        };
        const auto window = Started();
        QCOMPARE(window->Command28->text(), QStringLiteral("着信履歴"));
        for (const auto& c : cases) {
            QFile::remove(log);
            if (c.logged)
                Write_File(log, kCallLine);
            QList<QUrl> opened;
            const ShellOpener previous = Shell_Opener_Set([&opened, &c](const QUrl& url) {
                opened.append(url);
                return c.program;
            });
            const qsizetype shown = clinic_->boxes.prompts().size();
            window->Command28->click();
            // Put back before the checks, because the replacement refers to locals of this pass
            // and a failing check leaves the test.
            Shell_Opener_Set(previous);
            // Without a log the opener must not be called at all; the message alone tells the
            // user.
            QCOMPARE(opened, c.logged ? QList<QUrl>{QUrl::fromLocalFile(log)} : QList<QUrl>{});
            QCOMPARE(clinic_->boxes.prompts().mid(shown),
                     c.said.isEmpty() ? QStringList{} : QStringList{c.said});
        }
    }

private:
    std::unique_ptr<Clinic> clinic_;
};

QTEST_MAIN(MainWindowCallerIdTest)
#include "main_window_caller_id_test.moc"
