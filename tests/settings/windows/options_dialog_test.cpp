/*
 * Drives the settings dialog as a user does, through tabs, keys, buttons and typed text, and
 * checks what reaches code_table, DB.ini and the globals. Before each test a database is opened in
 * a temporary home, rows for the clinic and a ttyUSB0 modem are stored and the globals are loaded
 * from them; the dialog built afterwards shows that state. OK saves and reloads, Escape and the
 * close box do neither. Serial devices, printing, message boxes and the other PC are replaced by
 * test helpers, so no hardware or user is needed.
 */
#include "settings/windows/options_dialog.h"
#include "core/com_ports.h"
#include "core/db_access.h"
#include "core/forms_state.h"
#include "core/ini_files.h"
#include "core/settings_store.h"
#include "core/widgets/input_boxes.h"
#include "core/widgets/list_label_print.h"
#include "platform/database.h"
#include "platform/text_file.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/tab_strip.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/input_method.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/other_pc.h"
#include "tests/support/print_capture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Shown after a save when the device the modem would open has changed.
const QString kNotice =
    QStringLiteral("ナンバーディスプレ着信機能の設定が変更されました。\r\nZolvaroの再起動が必要です。");

// Rows get the PC name OLD unless told otherwise, so those a save has rewritten stand out by their
// RECEPTION.
void Insert_Row(const QString& code, const QString& no, const QString& text,
                const QString& pc = QStringLiteral("OLD"))
{
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO code_table (code, no, code_text, pc_name) VALUES (?, ?, ?, ?)"),
               {code, no, text, pc});
}

// "code/no/code_text@pc_name" of every settings row, by code and no.
QStringList Settings_Rows()
{
    // Sorted by code and number, so the result doesn't depend on whether a save updates a row or
    // inserts it again. Rows that share both come in the order stored.
    QStringList rows;
    Recordset rs(main_db(), QStringLiteral("SELECT code, no, code_text, pc_name FROM code_table "
                                           "WHERE code NOT LIKE 'kaikei%' ORDER BY code, no, rowid"));
    for (; !rs.eof(); rs.move_next())
        rows << rs.text(0) + QLatin1Char('/') + rs.text(1) + QLatin1Char('/') + rs.text(2) +
                    QLatin1Char('@') + rs.text(3);
    return rows;
}

QStringList Rows_Of(const QString& code)
{
    // The slash closes the code in the pattern, so a code that merely begins with the same letters
    // doesn't match.
    return Settings_Rows().filter(QRegularExpression(QLatin1Char('^') + code + QLatin1Char('/')));
}

void Tab_Click(frmOptions& options, int tab)
{
    // The strip is made of child widgets, one for each row of tabs, and the click has to reach the
    // row itself. The point is therefore turned from the strip's coordinates into the row's.
    const QPoint point = options.tbsOptions->tabRect(tab).center();
    QWidget* row = options.tbsOptions->childAt(point);
    QVERIFY(row);
    QTest::mouseClick(row, Qt::LeftButton, {}, row->mapFrom(options.tbsOptions, point));
}

}  // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Forms, print settings, postal tables and modem setting are globals that outlive a test, so
    // they are reset here. The order counts: database first, then the rows, then the loads that
    // read them.
    void init()
    {
        home = std::make_unique<TempHome>(QStringLiteral("RECEPTION"));
        Open_Current_Db(*home);
        Forms_State_Clear();
        Print_Settings_Init();
        postal_db_table = {};
        // Two fixed devices in place of the machine's own: ttyUSB0 is at index 0 of the list and
        // ttyS0 at index 1.
        ComPort_Lister_Set([] { return QStringLiteral("ttyUSB0|ttyS0"); });
        Insert_Row(QStringLiteral("hospital"), QStringLiteral("0"), QStringLiteral("さくら動物病院"));
        // Stored under this PC's name, because caller-ID rows of another PC would not be taken as
        // its own.
        Insert_Row(QStringLiteral("usb_use"), QStringLiteral("0"), QStringLiteral("1"),
                   QStringLiteral("RECEPTION"));
        Insert_Row(QStringLiteral("com_name"), QStringLiteral("0"), QStringLiteral("ttyUSB0"),
                   QStringLiteral("RECEPTION"));
        Hospital_Info_Load();
        Schedule_Setting_Load();
        Modem_Setting_Load();
    }

    void cleanup()
    {
        // Takes the test's device list away again, so it doesn't stay set after the test.
        ComPort_Lister_Set({});
        home.reset();
    }

    void opensOnTheClinicPageWithTheNameSelected()
    {
        frmOptions options;
        QCOMPARE(options.windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - 環境設定"));
        QVERIFY(options_state.open);
        QCOMPARE(options.size(), QSize(409, 345));
        options.show();
        QVERIFY(QTest::qWaitForWindowActive(&options));
        // The name has the focus with its whole text selected, so typing replaces it at once.
        QCOMPARE(QApplication::focusWidget(), options.hospital[0]);
        auto* name = qobject_cast<QLineEdit*>(options.hospital[0]);
        QCOMPARE(name->selectedText(), QStringLiteral("さくら動物病院"));
        // The buddy is what lets the label's access key move the focus to the box.
        QCOMPARE(options.findChild<QLabel*>(QStringLiteral("hospital_0_label"))->buddy(),
                 options.hospital[0]);

        const QStringList captions{QStringLiteral("病院の情報"),
                                   QStringLiteral("各種フォルダ、バックアップスケジュール、着信機能"),
                                   QStringLiteral("表示、消費税率の設定"),
                                   QStringLiteral("証明書等の印字設定"), QStringLiteral("郵便番号の辞書")};
        QCOMPARE(options.tbsOptions->count(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(options.tbsOptions->tabText(i), captions[i]);
            QCOMPARE(options.Frame1[i]->isVisible(), i == 0);
            // Every tab shows whole, in the rows above the pages.
            QVERIFY(options.tbsOptions->rect().contains(options.tbsOptions->tabRect(i)));
            // The tabs stand in more than one row, so each must end above the pages wherever it
            // lies.
            QVERIFY(options.tbsOptions->tabRect(i).bottom() < options.tbsOptions->pageTop());
        }
        QCOMPARE(options.tbsOptions->tabToolTip(2), QStringLiteral("表示形式などの設定を行います。"));
        QCOMPARE(options.hospital[3]->toolTip(), QStringLiteral("「000-0000」の形式で入力します。"));
        // The fourth weekday, which is the default place.
        QCOMPARE(options.Combo1->currentText(), QStringLiteral("水曜日"));
        // The version of the database is shown for information and can't be edited.
        QVERIFY(!options.environment_path[kDbVersion]->isEnabled());
        QCOMPARE(options.environment_path[kDbVersion]->text(), QStringLiteral("1.084"));
        QCOMPARE(options.Command2[4]->text(), QStringLiteral("一覧"));
        QCOMPARE(options.Command2[6]->text(), QStringLiteral("ＤＭ用ラベル"));
        QCOMPARE(options.Label13[5]->text(), QStringLiteral("ハガキサイズのみ"));
        // With no default button Enter in a text box can't press OK by accident. The window test
        // leaves out buttons of child dialogs, which findChildren also returns.
        for (QPushButton* button : options.findChildren<QPushButton*>()) {
            if (button->window() == &options)
                QVERIFY(!button->isDefault() && !button->autoDefault());
        }

        options.close();
        QVERIFY(!options.isVisible());
    }

    // Goes to the last page by mouse, from there by Ctrl+Tab to the first, then on to the second.
    // Pages share one place, so exactly the page of the selected tab may be visible.
    void tabsSwitchPagesAndCtrlTabWrapsToTheClinicName()
    {
        frmOptions options;
        options.show();
        QVERIFY(QTest::qWaitForWindowActive(&options));
        Tab_Click(options, 4);
        QCOMPARE(options.tbsOptions->currentIndex(), 4);
        // Both pages are checked, since a page that stayed visible would cover the other.
        QVERIFY(options.Frame1[4]->isVisible() && !options.Frame1[0]->isVisible());
        // The row of the selected tab lies next to the pages.
        QCOMPARE(options.tbsOptions->tabRow(4), 1);
        QCOMPARE(options.Frame1[4]->geometry(), options.Frame1[0]->geometry());
        // Each prefecture on a line of its own, and every line within its box.
        for (int i = 0; i < kPostalRegionCount; ++i) {
            const QPlainTextEdit* box = options.Text1[i];
            QCOMPARE(box->document()->lineCount(), Postal_Region_Prefectures(i).size());
            // The line count times the font height, with two pixels to spare, must fit the
            // viewport, so no prefecture is cut off or needs scrolling.
            QVERIFY(box->document()->lineCount() * box->fontMetrics().height() + 2 <=
                    box->viewport()->height());
        }

        // From the last tab the next one is the first, and the focus goes to the clinic name as it
        // does on opening.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(options.tbsOptions->currentIndex(), 0);
        QVERIFY(options.Frame1[0]->isVisible() && !options.Frame1[4]->isVisible());
        QCOMPARE(QApplication::focusWidget(), options.hospital[0]);

        QTest::keyClick(options.hospital[2], Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(options.tbsOptions->currentIndex(), 1);
        QVERIFY(options.Frame1[1]->isVisible() && options.Frame1[1]->isEnabled());
        // A hidden page is disabled too, which keeps its controls and access keys out of reach.
        QVERIFY(!options.Frame1[0]->isEnabled());
        // Ctrl+Shift+Tab does not go back; the selected tab stays.
        QTest::keyClick(options.usb_use, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(options.tbsOptions->currentIndex(), 1);
    }

    // An untouched dialog still writes everything on OK. What it writes must mean the same as what
    // was stored, and as the modem setting is equal before and after, no notice may appear.
    void okWithoutChangesRewritesEveryRowAndDbIniWithoutNotice()
    {
        // Month and week are both stored as on. The week row is applied after the month row and
        // wins, so the save writes "1/0" and "2/1".
        Insert_Row(QStringLiteral("schedule"), QStringLiteral("1"), QStringLiteral("1"));
        Insert_Row(QStringLiteral("schedule"), QStringLiteral("2"), QStringLiteral("1"));
        // Given as raw bytes, so the comparison after the save is byte for byte and would also
        // catch a change of encoding.
        Write_File(home->file(QStringLiteral("DB.ini")), "backup,4,\x90\x85\x97\x6a\x93\xfa\r\n");
        db_setting.backup_weekday = QStringLiteral("4");
        MsgBoxRecorder boxes;
        frmOptions options;
        options.show();
        QCOMPARE(options.tax_rate->text(), QStringLiteral("5"));  // no tax_rate row
        QVERIFY(options.usb_use->isChecked());
        QCOMPARE(options.Combo2->currentText(), QStringLiteral("ttyUSB0"));
        QTest::mouseClick(options.cmdOK, Qt::LeftButton);

        QVERIFY(boxes.boxes().isEmpty());
        QCOMPARE(options.result(), int(QDialog::Accepted));
        QVERIFY(!options.isVisible());
        QCOMPARE(Read_File(home->file(QStringLiteral("DB.ini"))),
                 QByteArray("backup,4,\x90\x85\x97\x6a\x93\xfa\r\n"));
        // Only one clinic row was stored, yet ten are written: empty boxes get rows as well.
        QCOMPARE(Rows_Of(QStringLiteral("hospital")).size(), 10);
        QCOMPARE(Rows_Of(QStringLiteral("hospital")).first(),
                 QStringLiteral("hospital/0/さくら動物病院@RECEPTION"));
        QCOMPARE(Rows_Of(QStringLiteral("schedule")),
                 (QStringList{"schedule/0/0@RECEPTION", "schedule/1/0@RECEPTION", "schedule/2/1@RECEPTION",
                              "schedule/3/1@RECEPTION", "schedule/4/1@RECEPTION"}));
        QCOMPARE(Rows_Of(QStringLiteral("environment_path")).size(), 4);
        QCOMPARE(Rows_Of(QStringLiteral("tax_rate")), QStringList{"tax_rate/0/5@RECEPTION"});
        QCOMPARE(Rows_Of(QStringLiteral("usb_use")), QStringList{"usb_use/0/1@RECEPTION"});
        QCOMPARE(Rows_Of(QStringLiteral("com_name")), QStringList{"com_name/0/ttyUSB0@RECEPTION"});
        // No hours were selected, so these rows exist with an empty text.
        QCOMPARE(Rows_Of(QStringLiteral("time_from")), QStringList{"time_from/0/@RECEPTION"});
        QCOMPARE(Rows_Of(QStringLiteral("time_to")), QStringList{"time_to/0/@RECEPTION"});
    }

    // Texts are stored without trimming or checking. The setting in effect is another matter: the
    // rate "abc" stays "abc" in the table but counts as "0" in current_display_style.
    void typedTextsAreStoredAsTypedAndTheWeekdayGoesToDbIni()
    {
        Write_File(home->file(QStringLiteral("DB.ini")), Cp932_Encode(QStringLiteral("backup,1,日曜日\r\n")));
        // Fills db_setting from the file just written; the dialog takes its weekday from there.
        DB_Ini_Read();
        frmOptions options;
        options.show();
        QCOMPARE(options.Combo1->currentText(), QStringLiteral("日曜日"));
        qobject_cast<QLineEdit*>(options.hospital[0])->setText(QStringLiteral("  新さくら"));
        options.tax_rate->setText(QStringLiteral("abc"));
        // Place 3 is the fourth weekday, so DB.ini gets the number 4 with its name.
        options.Combo1->setCurrentIndex(3);
        options.cmdOK_Click();

        QCOMPARE(Rows_Of(QStringLiteral("tax_rate")), QStringList{"tax_rate/0/abc@RECEPTION"});
        QCOMPARE(hospital_info.name, QStringLiteral("  新さくら"));
        QCOMPARE(current_display_style.tax_rate, QStringLiteral("0"));
        QCOMPARE(Read_File(home->file(QStringLiteral("DB.ini"))),
                 Cp932_Encode(QStringLiteral("backup,4,水曜日\r\n")));
        // The line is replaced and not added to, so the file still has a single one.
        QCOMPARE(Text_File_Read_Lines(home->file(QStringLiteral("DB.ini")))->size(), 1);
    }

    // Full-width digits and the full-width point come from a Japanese input method. They must
    // arrive as ASCII, because the stored text is used as a number.
    void theTaxRateReadsFullWidthDigitsAsDigits()
    {
        const struct {
            QString typed;
            QString stored;
        } cases[] = {
            {QStringLiteral("１０"), QStringLiteral("10")},
            {QStringLiteral("８．５"), QStringLiteral("8.5")},
        };
        for (const auto& c : cases) {
            frmOptions options;
            options.show();
            // The box opens with the stored rate, which would otherwise stand in front of the
            // typed text.
            options.tax_rate->clear();
            // Entered through an input method event instead of setText, so the text takes the way
            // a user's typing takes.
            Input_Method_Type(options.tax_rate, c.typed);
            options.cmdOK_Click();
            QCOMPARE(Rows_Of(QStringLiteral("tax_rate")),
                     QStringList{"tax_rate/0/" + c.stored + "@RECEPTION"});
            QCOMPARE(current_display_style.tax_rate, c.stored);
        }
    }

    // Both ways out must leave table, files and globals alone, so each gets a dialog with real
    // changes in it.
    void escAndTheCloseBoxWriteAndLoadNothing()
    {
        // Taken before the loop: both passes compare with the same state, so a write in the first
        // would show in the second too.
        const auto files = home->Snapshot();
        const QStringList rows = Settings_Rows();
        for (const bool esc : {true, false}) {
            MsgBoxRecorder boxes;
            frmOptions options;
            options.show();
            QVERIFY(QTest::qWaitForWindowActive(&options));
            qobject_cast<QLineEdit*>(options.hospital[0])->setText(QStringLiteral("変更"));
            options.usb_use->setChecked(false);
            // Makes the global differ from the table. If closing loaded the settings again, the
            // stored name would replace this text.
            hospital_info.name = QStringLiteral("in memory");
            if (esc)
                QTest::keyClick(options.hospital[0], Qt::Key_Escape);
            else
                options.close();
            QCOMPARE(options.result(), int(QDialog::Rejected));
            QVERIFY(!options.isVisible());
            QVERIFY(boxes.boxes().isEmpty());
            QCOMPARE(Settings_Rows(), rows);
            QCOMPARE(home->Snapshot(), files);
            QCOMPARE(hospital_info.name, QStringLiteral("in memory"));
        }
    }

    // Two saves in a row, and each must measure the change against the setting then in effect, not
    // against the one from the start of the test.
    void changingTheDeviceShowsTheRestartNoticeOnce()
    {
        MsgBoxRecorder boxes;
        frmOptions options;
        options.show();
        // Index 1 is ttyS0, while ttyUSB0 is in effect with caller ID on.
        options.Combo2->setCurrentIndex(1);
        QTest::mouseClick(options.cmdOK, Qt::LeftButton);
        QCOMPARE(boxes.prompts(), QStringList{kNotice});
        QCOMPARE(boxes.boxes()[0].icon, MsgIcon::Exclamation);
        QCOMPARE(boxes.boxes()[0].title, QString());  // the program's title
        QCOMPARE(Rows_Of(QStringLiteral("com_name")), QStringList{"com_name/0/ttyS0@RECEPTION"});
        QCOMPARE(modem_setting.com_name, QStringLiteral("ttyS0"));

        // The same device switched off alone: the modem also opens only at start-up.
        frmOptions again;
        again.show();
        QVERIFY(again.usb_use->isChecked());
        again.usb_use->setChecked(false);
        QTest::mouseClick(again.cmdOK, Qt::LeftButton);
        QCOMPARE(boxes.prompts(), (QStringList{kNotice, kNotice}));
        QCOMPARE(modem_setting.usb_use, QStringLiteral("0"));
    }

    // Rows of another PC must be neither shown nor overwritten; rows marked "*" are shown. In both
    // cases the save leaves the found row as it is and adds one for RECEPTION.
    void theCallerIdPageIsThisPcsOwn()
    {
        const struct {
            const char* stored_by;  // the PC whose rows there are
            bool ticked;
            const char* device;
        } cases[] = {
            {"MODEM", false, "ttyUSB0"},  // another PC's modem is not this PC's
            {"*", true, "ttyS0"},         // the rows for every PC are this PC's too
        };
        // The rows from init go first, since a row of this PC would decide the result in both
        // cases.
        for (const auto& c : cases) {
            Db_Execute(main_db(),
                       QStringLiteral("DELETE FROM code_table WHERE code IN ('usb_use', 'com_name')"));
            const QString pc = QString::fromLatin1(c.stored_by);
            Insert_Row(QStringLiteral("usb_use"), QStringLiteral("0"), QStringLiteral("1"), pc);
            Insert_Row(QStringLiteral("com_name"), QStringLiteral("0"), QStringLiteral("ttyS0"), pc);
            // Needed after the rows were changed by SQL; the global would otherwise still hold
            // ttyUSB0 from init.
            Modem_Setting_Load();
            MsgBoxRecorder boxes;
            frmOptions options;
            QCOMPARE(options.usb_use->isChecked(), c.ticked);
            QCOMPARE(options.Combo2->currentText(), QString::fromLatin1(c.device));
            options.cmdOK_Click();
            // No notice, because nothing changes for this PC: caller ID is off before and after in
            // the first case and on with ttyS0 in the second.
            QCOMPARE(boxes.prompts(), QStringList());
            const QString mine = QStringLiteral("@RECEPTION");
            // The rows share code and number, so they come in the order stored: the one that was
            // there, then the new one of this PC.
            QCOMPARE(Rows_Of(QStringLiteral("usb_use")),
                     (QStringList{QStringLiteral("usb_use/0/1@") + pc,
                                  QStringLiteral("usb_use/0/%1").arg(c.ticked ? 1 : 0) + mine}));
            QCOMPARE(Rows_Of(QStringLiteral("com_name")),
                     (QStringList{QStringLiteral("com_name/0/ttyS0@") + pc,
                                  QStringLiteral("com_name/0/") + QString::fromLatin1(c.device) + mine}));
        }
    }

    // The stored name isn't in the device list, so the first device is shown without a tick. OK
    // then stores that state, which switches caller ID off and therefore asks for a restart.
    void aDeviceNameOfTheOldProgramMatchesNone()
    {
        Db_Execute(
            main_db(),
            QStringLiteral("UPDATE code_table SET code_text = 'USB Modem (COM3)' WHERE code = 'com_name'"));
        Modem_Setting_Load();
        MsgBoxRecorder boxes;
        frmOptions options;
        QCOMPARE(options.Combo2->currentText(), QStringLiteral("ttyUSB0"));
        QVERIFY(!options.usb_use->isChecked());
        options.cmdOK_Click();
        QCOMPARE(boxes.prompts(), QStringList{kNotice});  // caller ID was on
        QCOMPARE(Rows_Of(QStringLiteral("usb_use")), QStringList{"usb_use/0/0@RECEPTION"});
        QCOMPARE(Rows_Of(QStringLiteral("com_name")), QStringList{"com_name/0/ttyUSB0@RECEPTION"});
    }

    void withoutDevicesBothControlsAreDisabledAndOkStoresNone()
    {
        // Has to be set before the dialog is built, since the list is filled at construction.
        ComPort_Lister_Set([] { return QString(); });
        MsgBoxRecorder boxes;
        frmOptions options;
        QVERIFY(!options.usb_use->isEnabled() && !options.Combo2->isEnabled());
        QCOMPARE(options.Combo2->count(), 0);
        options.cmdOK_Click();
        QCOMPARE(boxes.prompts(), QStringList{kNotice});  // a device was stored with caller ID on
        // Neither control could be used, yet OK writes both rows: caller ID off and an empty
        // device name.
        QCOMPARE(Rows_Of(QStringLiteral("usb_use")), QStringList{"usb_use/0/0@RECEPTION"});
        QCOMPARE(Rows_Of(QStringLiteral("com_name")), QStringList{"com_name/0/@RECEPTION"});
    }

    // The save fails as a whole, the dialog stays open with what was typed, and a second OK after
    // the other PC has let go stores it. The device change is there to show that the notice comes
    // only with the save that succeeds.
    void aBusyDatabaseKeepsTheDialogOpenAndWritesNothing()
    {
        const auto files = home->Snapshot();
        MsgBoxRecorder boxes;
        frmOptions options;
        options.show();
        qobject_cast<QLineEdit*>(options.hospital[0])->setText(QStringLiteral("変更"));
        options.Combo2->setCurrentIndex(1);
        {
            // Holds the database for the first click only; the block's end releases it before the
            // second.
            OtherPcHolding other_pc;
            QTest::mouseClick(options.cmdOK, Qt::LeftButton);
        }
        QCOMPARE(boxes.prompts(), QStringList{kDbBusyMessage});
        QVERIFY(options.isVisible());
        QCOMPARE(Box_Text(options.hospital[0]), QStringLiteral("変更"));
        // The global still has the old name, so the settings in effect agree with the table.
        QCOMPARE(hospital_info.name, QStringLiteral("さくら動物病院"));
        // Compares the file names and not their contents, which is enough to show that the failed
        // save left no new file behind.
        QCOMPARE(home->Snapshot().keys(), files.keys());
        QVERIFY(!QFile::exists(home->file(QStringLiteral("DB.ini"))));

        QTest::mouseClick(options.cmdOK, Qt::LeftButton);
        QCOMPARE(boxes.prompts(), (QStringList{kDbBusyMessage, kNotice}));
        QCOMPARE(hospital_info.name, QStringLiteral("変更"));
    }

    // Each click on a browse button opens a modal dialog and returns only when that is closed.
    // What should happen in it is therefore queued with a timer beforehand and runs in the
    // dialog's own event loop.
    void browsingFillsThePathOnlyWhenAFileIsChosen()
    {
        const QString logo = home->file(QStringLiteral("Logo/clinic.bmp"));
        Write_File(logo, "BM");
        frmOptions options;
        options.show();
        Tab_Click(options, 1);
        QLineEdit* box = options.environment_path[kLogoPath];
        box->setText(home->file(QStringLiteral("Logo/old.bmp")));

        // Cancels the dialog, which must leave the path in the box as it was.
        QTimer::singleShot(0, &options, [&options] { options.CommonDialog1->reject(); });
        QTest::mouseClick(options.Command1[kLogoPath], Qt::LeftButton);
        QCOMPARE(box->text(), home->file(QStringLiteral("Logo/old.bmp")));
        // The dialog starts in the folder of the path in the box, even though old.bmp itself
        // doesn't exist.
        QCOMPARE(QDir(options.CommonDialog1->directory()).absolutePath(), home->file(QStringLiteral("Logo")));
        QCOMPARE(options.CommonDialog1->nameFilters(), QStringList{QStringLiteral("Bmp Files (*.bmp)")});

        QTimer::singleShot(0, &options, [&options, logo] {
            // This is the object name of the name box in Qt's own file dialog, so the test relies
            // on that dialog and not on the system's.
            auto* name = options.CommonDialog1->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(logo);
            QTest::keyClick(name, Qt::Key_Return);
            // If the name was not accepted the dialog would stay open and the test would hang;
            // closing it lets the check below fail instead.
            if (options.CommonDialog1->isVisible())
                options.CommonDialog1->reject();
        });
        QTest::mouseClick(options.Command1[kLogoPath], Qt::LeftButton);
        QCOMPARE(box->text(), logo);

        // An empty box starts in the program folder.
        options.environment_path[kDouiPath]->clear();
        QTimer::singleShot(0, &options, [&options] { options.CommonDialog1->reject(); });
        QTest::mouseClick(options.Command1[kDouiPath], Qt::LeftButton);
        // QDir gives the path without a slash at the end and the home's path has one, so it is
        // added for the comparison.
        QCOMPARE(QDir(options.CommonDialog1->directory()).absolutePath() + QLatin1Char('/'), home->path());
        QCOMPARE(options.CommonDialog1->nameFilters(), QStringList{QStringLiteral("Text Files (*.txt)")});

        // A click in a path box selects its text.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(box->selectedText(), logo);
    }

    // The set-up is kept in DM_LABEL.PRI. A cancelled printer dialog must not create it, an
    // accepted one does, and a later printout then uses the file and shows no dialog.
    void thePrinterSetUpIsKeptForTheNextPrintout()
    {
        PrintCapture capture;
        MsgBoxRecorder boxes;
        frmOptions options;
        options.show();
        Tab_Click(options, 3);
        const QString label_file = home->file(QStringLiteral("DM_LABEL.PRI"));
        // Applies to the next printer dialog only; the second click is accepted and writes the
        // file.
        capture.cancel();
        QTest::mouseClick(options.Command2[6], Qt::LeftButton);
        QVERIFY(!QFile::exists(label_file));
        QTest::mouseClick(options.Command2[6], Qt::LeftButton);
        QVERIFY(QFile::exists(label_file));
        QCOMPARE(capture.dialogs(), 2);
        QVERIFY(options.isVisible());

        // Opening a label printout gives an empty text, meaning no error, and the dialog count
        // stays at two. The printout is closed again so it isn't left open for the next test.
        QCOMPARE(Label_Print(QStringLiteral("open"), 0, &options, {}, {}), QString());
        Label_Print(QStringLiteral("close"), 0, &options, {}, {});
        QCOMPARE(capture.dialogs(), 2);
        QVERIFY(boxes.boxes().isEmpty());
    }

    // A region is usable when its file is there and has at least one postal code. Three states are
    // covered: a file with a code, a file without any, and no file at all.
    void onlyTheAvailableRegionsShowGreen()
    {
        // Kanto with a code, Hokkaido with none: only Kanto can be used.
        for (int region : {0, 2}) {
            const QString path = home->file(Postal_Region_File(region));
            QVERIFY(QFile::copy(Dist_File(Postal_Region_File(region)), path));
            // QFile::copy takes over the permissions of the source. If that is read-only, the
            // insert below would fail, so the copy is made writable.
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        {
            // Closes the connection at the end of the block, before Postal_DB_Init looks at the
            // files. It is declared first and so is destroyed after the statement that used the
            // connection.
            const SqliteConnectionCloser closer(QStringLiteral("fill"));
            Db_Execute(
                Sqlite_Open(QStringLiteral("fill"), home->file(Postal_Region_File(2))),
                QStringLiteral("INSERT INTO KEN_ALL (zip7, todofuken_kanji) VALUES ('1000001', '東京都')"));
        }
        // Looks for the usable regions and has to run before the dialog is built, which colours
        // the boxes by the result.
        Postal_DB_Init();
        frmOptions options;
        // Region 2 alone is green; region 0, whose file is empty, gets the same grey as the
        // regions with no file.
        for (int i = 0; i < kPostalRegionCount; ++i)
            QCOMPARE(Box_Back_Color(options.Text1[i]), Ole_Color(i == 2 ? 0xC0FFC0 : kColorGrayText));
        QCOMPARE(options.Text1[2]->toPlainText().split(QLatin1Char('\n')).size(), 8);
        QVERIFY(options.Text1[2]->isReadOnly());
        // Text2 and Text3 are the key to the colours. The available one has the same green as a
        // usable region.
        QCOMPARE(options.Text2->text(), QStringLiteral("利用可能"));
        QCOMPARE(Box_Back_Color(options.Text2), Ole_Color(0xC0FFC0));
        QCOMPARE(options.Text3->text(), QStringLiteral("利用不可"));
        QCOMPARE(Box_Back_Color(options.Text3), Ole_Color(kColorAppWorkspace));
    }

private:
    // Rebuilt by init for each test, so files and rows of one never reach the next.
    std::unique_ptr<TempHome> home;
};

QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
