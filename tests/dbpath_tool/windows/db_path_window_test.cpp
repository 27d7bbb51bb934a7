/*
 * Drives the window that edits the database path in the ini file, from the outside: through its
 * box, its buttons and its browse dialog. Each test builds a temporary home, mostly with an ini
 * file in it, creates Form1 on that folder and compares the file's bytes after the action. The
 * window reads the ini file while it is being constructed, so the file has to be in place first.
 * Message boxes are caught by a MsgBoxRecorder, which must exist before the step that raises them.
 */
#include "dbpath_tool/windows/db_path_window.h"
#include "core/ini_files.h"
#include "platform/text_file.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/window_icon.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/no_file_growth.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Two lines with the same key show two things: the later path is the one displayed, and a store
// that leaves one line can be told from an untouched file.
const QByteArray kOldIni = "mdb_name,/srv/a.mdb\r\nmdb_name,/srv/clinic/pet.mdb\r\n";

}  // namespace

class DbPathWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensAtItsPlaceWithThePathOfTheIniFile()
    {
        TempHome home;
        // The icon has to lie in the home folder before the window is built, or the check for a
        // non-null window icon below has nothing to find.
        QVERIFY(QFile::copy(Dist_File(kProgramIcon), home.file(kProgramIcon)));
        dbpath_tool::Form1 window(home.path());
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("動物病院支援ソフト「Zolvaro」 - pet.mdbを指定して下さい。"));
        // Sizes are given in twips, 1/1440 inch each; at 96 dpi 6795 by 1635 twips come to 453 by
        // 109 pixels.
        QCOMPARE(window.size(), Twips_Size(6795, 1635));
        QCOMPARE(window.Frame1->geometry(), Twips_Rect(120, 60, 6555, 915));
        QCOMPARE(window.Text3->geometry(), Twips_Rect(2010, 360, 3375, 270));
        QCOMPARE(window.Label1->text(), QStringLiteral("使用する pet.mdb"));
        QCOMPARE(window.Label1->buddy(), window.Text3);
        // The caption must fit its label uncut and end left of the box, whatever font the test
        // runs with.
        QVERIFY(window.Label1->width() >= window.Label1->sizeHint().width());
        QVERIFY(window.Label1->geometry().right() < window.Text3->x());
        QCOMPARE(window.Command3->text(), QStringLiteral("参照"));
        QCOMPARE(window.Command1->text(), QStringLiteral("OK"));
        QCOMPARE(window.Command2->text(), QStringLiteral("Cancel"));
        QVERIFY(!window.windowIcon().isNull());
        QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));
        // There is no ini file yet, so the box shows the default path in the home folder.
        QCOMPARE(window.Text3->text(), home.path() + QStringLiteral("pet.mdb"));

        Write_File(home.file(kProgramIni), kOldIni);
        QCOMPARE(dbpath_tool::Form1(home.path()).Text3->text(), QStringLiteral("/srv/clinic/pet.mdb"));
    }

    void okStoresTheBoxAsTypedInOneLineAndCloses()
    {
        TempHome home;
        Write_File(home.file(kProgramIni), kOldIni);
        // The leading space and the mixed case must reach the file and come back unchanged, so
        // trimming or folding the text would fail here.
        const QString typed = QStringLiteral(" /srv/Clinic/ペット.MDB");
        dbpath_tool::Form1 window(home.path());
        window.show();
        window.Text3->setText(typed);
        QTest::keyClick(window.Text3, Qt::Key_Return);  // Enter stores nothing
        QCOMPARE(Read_File(home.file(kProgramIni)), kOldIni);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(Read_File(home.file(kProgramIni)),
                 Cp932_Encode(QStringLiteral("mdb_name,") + typed) + "\r\n");
        QCOMPARE(dbpath_tool::Form1(home.path()).Text3->text(), typed);
    }

    void cancelAndTheCloseBoxLeaveTheFileByteForByte()
    {
        TempHome home;
        Write_File(home.file(kProgramIni), kOldIni);
        // Both rounds use the same ini file, so a write in the first round would also show in the
        // second.
        for (const bool close_box : {false, true}) {
            dbpath_tool::Form1 window(home.path());
            window.show();
            window.Text3->setText(QStringLiteral("/srv/other.mdb"));
            if (close_box)
                window.close();
            else
                QTest::mouseClick(window.Command2, Qt::LeftButton);
            QVERIFY(!window.isVisible());
            QCOMPARE(Read_File(home.file(kProgramIni)), kOldIni);
        }
        // A temporary file left behind in the home folder would show up in this list.
        QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList{kProgramIni});
    }

    void theBrowseDialogReplacesTheBoxOnlyWhenAFileIsChosen()
    {
        TempHome home;
        const QString chosen = home.path() + QStringLiteral("Data/clinic.mdb");
        Write_File(chosen, "");
        dbpath_tool::Form1 window(home.path());
        window.show();
        window.Text3->setText(QStringLiteral("typed"));

        // The click on the browse button does not return until the dialog is closed. The closing
        // step is therefore queued before the click and runs inside the dialog's own event loop.
        QTimer::singleShot(0, &window, [&window] { window.CommonDialog1->reject(); });
        QTest::mouseClick(window.Command3, Qt::LeftButton);
        QCOMPARE(window.Text3->text(), QStringLiteral("typed"));
        // absolutePath() has no slash at the end while home.path() has one, so it is added before
        // comparing.
        QCOMPARE(QDir(window.CommonDialog1->directory()).absolutePath() + QLatin1Char('/'), home.path());
        QCOMPARE(window.CommonDialog1->nameFilters(), QStringList{QStringLiteral("Access Files (*.mdb)")});

        QTimer::singleShot(0, &window, [&window, chosen] {
            // The user types the file's path into the dialog and presses Enter.
            auto* name = window.CommonDialog1->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(chosen);
            QTest::keyClick(name, Qt::Key_Return);
            // If Enter did not close the dialog, the click below would never return. Rejecting it
            // turns a hang into a failed comparison.
            if (window.CommonDialog1->isVisible())
                window.CommonDialog1->reject();
        });
        QTest::mouseClick(window.Command3, Qt::LeftButton);
        QCOMPARE(window.Text3->text(), chosen);
    }

    void aPathThatWouldBeReadBackOtherwiseIsRefusedAndNothingIsWritten()
    {
        TempHome home;
        Write_File(home.file(kProgramIni), kOldIni);
        dbpath_tool::Form1 window(home.path());
        window.show();
        for (const QString& path : {QStringLiteral("/srv/a,b.mdb"), QStringLiteral("/srv/🐶.mdb")}) {
            // A new recorder for each path, so that exactly one message is counted per refusal.
            MsgBoxRecorder boxes;
            window.Text3->setText(path);
            QTest::mouseClick(window.Command1, Qt::LeftButton);
            QCOMPARE(boxes.prompts().size(), 1);
            QVERIFY(window.isVisible());
            QCOMPARE(window.Text3->text(), path);
            QCOMPARE(Read_File(home.file(kProgramIni)), kOldIni);
        }
    }

    void aFailedWriteIsReportedAndKeepsTheOldFileAndTheWindow()
    {
        TempHome home;
        Write_File(home.file(kProgramIni), kOldIni);
        dbpath_tool::Form1 window(home.path());
        window.show();
        window.Text3->setText(QStringLiteral("/srv/new.mdb"));
        MsgBoxRecorder boxes;
        {
            // The block confines the limit on file growth to the click, so it is lifted before the
            // results are checked.
            const NoFileGrowth full_disk;
            QTest::mouseClick(window.Command1, Qt::LeftButton);
        }
        QCOMPARE(boxes.prompts().size(), 1);
        QVERIFY(boxes.prompts().first().contains(home.file(kProgramIni)));
        QVERIFY(window.isVisible());
        // The old bytes must survive a write that fails halfway, so the ini file may not be
        // emptied before the new content is complete.
        QCOMPARE(Read_File(home.file(kProgramIni)), kOldIni);
        QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList{kProgramIni});
    }

    void anIniFileThatCannotBeReadIsReportedAndTheDefaultShown()
    {
        TempHome home;
        QVERIFY(QDir(home.path()).mkdir(kProgramIni));
        // The recorder comes before the window because the message is raised by the constructor.
        MsgBoxRecorder boxes;
        dbpath_tool::Form1 window(home.path());
        QCOMPARE(boxes.prompts().size(), 1);
        QVERIFY(boxes.prompts().first().contains(home.file(kProgramIni)));
        QCOMPARE(window.Text3->text(), home.path() + QStringLiteral("pet.mdb"));
    }
};

QTEST_MAIN(DbPathWindowTest)
#include "db_path_window_test.moc"
