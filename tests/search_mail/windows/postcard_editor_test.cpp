/*
 * Drives the postcard layout editor through its widgets and menu actions, then compares what the
 * widgets show, what the shared dm_layout table holds and what bytes reach the disk. The editor
 * reads default.dm and the global records during construction, so a test prepares a temporary home
 * and the globals first and creates Form12 afterwards. File dialogs, message boxes and print
 * dialogs are answered by recorders created before the action that raises them. A loaded file
 * fills dm_layout from slot 50 downwards and a save writes the used slots upwards, which explains
 * the item numbers and line orders expected here.
 */
#include "core/db_access.h"
#include "core/owner_lock.h"
#include "platform/database.h"
#include "platform/widgets/fonts.h"
#include "search_mail/postcard_layout_file.h"
#include "search_mail/windows/postcard_editor_open.h"
#include "tests/search_mail/windows/postcard_editor_fixture.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/print_capture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// A layout line holds kind, side, top, left, height, width, font, size, alignment and text. The
// vertical value comes before the horizontal one and the height before the width, so
// 960,960,600,1500 is expected below as QRect(960, 960, 1500, 600).
const QString kOwnerName = QStringLiteral("2,0,960,960,600,1500,ＭＳ Ｐゴシック,10.5,0,");
// Side 1 puts this line on the back, alignment 2 centres it, and "~~" is the stored form of a line
// break, shown as CR LF.
const QString kBackText = QStringLiteral("18,1,360,60,525,1515,ＭＳ 明朝,12,2,裏の~~文");
// The path at the end exists nowhere, so a picture that shows up cannot have come from this line.
const QString kFrontLogo = QStringLiteral("17,0,2010,3960,900,1200,,,/elsewhere/old.bmp");

QStringList Postal_Boxes(const Form12& editor)
{
    QStringList boxes;
    for (const QLineEdit* box : editor.owner_postal)
        boxes << box->text();
    return boxes;
}

// Counts the rows of all owners, so the expected 0 or 1 holds only while a test locks a single
// owner.
int Lock_Row_Count()
{
    Recordset rs(main_db(), QStringLiteral("SELECT COUNT(*) FROM owner_lock_table"));
    return rs.value(0).toInt();
}

}  // namespace

class PostcardEditorTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsControlsAndTheDefaultLayout()
    {
        TempHome home;
        // Has to come before Form12 is created: the lines given here become the default.dm that
        // the constructor loads.
        Editor_Home_Prepare(home, {QStringLiteral("stampline,False"), kOwnerName, kBackText});
        owner_record.owner_name = QStringLiteral("山田太郎");
        Form12 editor;
        QCOMPARE(editor.windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - ＤＭ印刷"));
        QVERIFY(forms_state[12].open);
        QCOMPARE(editor.system_message->text(), QString());
        // 15 twips make a pixel, so the window is 11580 / 15 = 772 pixels wide.
        QCOMPARE(editor.Frame1->parentWidget()->width() * 15, 11580);
        QCOMPARE(Twips_Place(editor.Frame1), QRect(5760, 60, 5670, 8340));  // 8334 to the pixel
        QCOMPARE(editor.edit_side, 0);
        QCOMPARE(editor.select_item, 0);
        QCOMPARE(editor.draw_kind, 0);

        // The font lists: the mapped names first, "ＭＳ Ｐゴシック" chosen.
        QCOMPARE(editor.Combo1->itemText(0), QStringLiteral("ＭＳ ゴシック"));
        QCOMPARE(editor.Combo1->itemText(3), QStringLiteral("ＭＳ Ｐ明朝"));
        QCOMPARE(editor.Combo1->currentText(), QStringLiteral("ＭＳ Ｐゴシック"));
        QCOMPARE(editor.Combo2->count(), 19);
        QCOMPARE(editor.Combo2->currentText(), QStringLiteral("9"));
        QCOMPARE(editor.Combo3->currentText(), QStringLiteral("標準"));
        for (const QRadioButton* option : editor.Option1)
            QVERIFY(!option->isChecked());

        // The guide grid: 54 and 41 white lines, 150 twips apart.
        const QList<QFrame*> lines = editor.Frame1->findChildren<QFrame*>(QRegularExpression("^Line[12]_"));
        QCOMPARE(lines.size(), 95);
        // Index 53 is the last of 54 lines: 8160 - 53 × 150 = 210, the height at which the
        // vertical lines begin.
        QCOMPARE(Twips_Place(editor.Line1[53]), QRect(60, 8160, 5550, 15));
        // Index 40 is the last of 41 lines: 6060 - 40 × 150 = 60, the left end of the horizontal
        // lines.
        QCOMPARE(Twips_Place(editor.Line2[40]), QRect(6060, 210, 15, 8040));
        // One label for each slot of the layout table, numbered 0 to 50.
        QCOMPARE(editor.Frame1->findChildren<QLabel*>(QRegularExpression("^dm_item_")).size(), 51);

        // default.dm: the front's owner name, the back's free text hidden,
        // the stamp frame off and the postal-code frame on.
        QCOMPARE(editor.Frame1->title(), QStringLiteral("レイアウト(表) default.dm"));
        QCOMPARE(editor.layout_file(), home.file(QStringLiteral("default.dm")));
        QVERIFY(!editor.mnuStamp->isChecked());
        QVERIFY(editor.mnuPostal->isChecked());
        QVERIFY(!editor.Shape1->isVisibleTo(&editor));
        QVERIFY(editor.dm_postal->isVisibleTo(&editor));
        // The first item line of the file goes to the last slot, 50, and the next one to 49. The
        // back text therefore sits in 49 and stays hidden while the front is edited.
        QCOMPARE(Shown_Items(editor), QList<int>{50});
        QCOMPARE(editor.dm_item[50]->text(), QStringLiteral("山田太郎"));
        QCOMPARE(Twips_Place(editor.dm_item[50]), QRect(960, 960, 1500, 600));
        QCOMPARE(editor.dm_item[50]->font().family(), Font_Family(QStringLiteral("ＭＳ Ｐゴシック")));
        // 10.5 × 20 = 210 twips, and 210 / 15 = 14 pixels.
        QCOMPARE(editor.dm_item[50]->font().pixelSize(), 14);  // 10.5 pt at 20 twips a point

        // The back: no frames, only the side-1 items.
        QTest::mouseClick(editor.Option2[1], Qt::LeftButton);
        QCOMPARE(editor.edit_side, 1);
        QCOMPARE(editor.Frame1->title(), QStringLiteral("レイアウト(裏) default.dm"));
        QVERIFY(!editor.dm_postal->isVisibleTo(&editor));
        QVERIFY(!editor.Shape1->isVisibleTo(&editor));
        QCOMPARE(Shown_Items(editor), QList<int>{49});
        QCOMPARE(editor.dm_item[49]->text(), QStringLiteral("裏の\r\n文"));
        QVERIFY(editor.dm_item[49]->alignment() & Qt::AlignHCenter);
        // Ticked while the back is showing, so this also proves that the choice is kept and takes
        // effect once the front returns.
        editor.mnuStamp->setChecked(true);
        QTest::mouseClick(editor.Option2[0], Qt::LeftButton);
        QVERIFY(editor.Shape1->isVisibleTo(&editor));
        QCOMPARE(Shown_Items(editor), QList<int>{50});

        // Esc does not close it; closing clears the open flag.
        editor.show();
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(editor.isVisible());
        editor.close();
        QVERIFY(!forms_state[12].open);
    }

    void continuousModeFollowsTheSearchWindowsFlag()
    {
        TempHome home;
        for (const bool search_open : {true, false}) {
            Editor_Home_Prepare(home);
            // Set after the home is prepared and before the editor is created, because the title
            // and message are decided during construction.
            forms_state[10].open = search_open;
            Form12 editor;
            // Compares two booleans, so the round with the search window closed also proves that
            // the suffix is absent.
            QCOMPARE(editor.windowTitle().endsWith(QStringLiteral("ＤＭ印刷【連続印刷】")), search_open);
            QVERIFY(editor.windowTitle().contains(QStringLiteral("ＤＭ印刷")));
            QCOMPARE(editor.system_message->text(),
                     search_open ? QStringLiteral("連続印刷モードです。") : QString());
        }
    }

    void palettePostalBoxesAndLogoShowTheCurrentRecords()
    {
        TempHome home;
        const QString logo = home.file(QStringLiteral("logo.png"));
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The picture has to be a readable image on disk: the second case expects a pixmap from
        // it, while the third names a file that does not exist.
        QVERIFY(picture.save(logo));
        struct Case {
            QString post;
            QString next_flea;
            QString logo_path;
            QStringList boxes;
        };
        const QStringList digits = {"1", "2", "3", "4", "5", "6", "7"};
        // The boxes take the digits and skip the hyphen, and a place without a digit shows "3".
        // "12-34" gives 1, 2, 3, 4 and then three times "3", so the third box is a real digit and
        // the last three are fill. An empty code gives seven fills.
        const Case cases[] = {
            {QStringLiteral("123-4567"), QString(), QString(), digits},
            {QStringLiteral("1234567"), QStringLiteral("2025.04.01"), logo, digits},
            {QStringLiteral("12-34"),
             QString(),
             home.file(QStringLiteral("none.png")),
             {"1", "2", "3", "4", "3", "3", "3"}},
            {QString(), QString(), QString(), {"3", "3", "3", "3", "3", "3", "3"}},
        };
        for (const Case& c : cases) {
            // The logo line is the only item line, so it lands in slot 50, which is checked below.
            Editor_Home_Prepare(home, {kFrontLogo});
            owner_record.owner_post = c.post;
            pet_record.next_day[4] = c.next_flea;
            environment_setting.logo_path = c.logo_path;
            Form12 editor;
            QCOMPARE(Postal_Boxes(editor), c.boxes);
            // The tooltip keeps the code as it is stored, hyphen included, unlike the boxes.
            QCOMPARE(editor.Label1[kDmKindOwnerPost]->toolTip(), c.post);
            QCOMPARE(editor.Label1[8]->toolTip(),
                     c.next_flea.isEmpty() ? QStringLiteral("----.--.--") : c.next_flea);
            // A path to a file that does not exist counts as no logo, just like an empty path.
            const QString shown_logo = c.logo_path == logo ? logo : QString();
            QCOMPARE(editor.Label1[kDmKindLogo]->toolTip(), shown_logo);
            // The logo line's own picture is not read: the current logo shows.
            QCOMPARE(dm_layout[50].picture_path, shown_logo);
            // The image label stays visible without a picture, so the logo keeps its place and
            // size in the layout.
            QVERIFY(editor.Image1->isVisibleTo(&editor));
            QCOMPARE(editor.Image1->pixmap().isNull(), shown_logo.isEmpty());
            QCOMPARE(Twips_Place(editor.Image1), QRect(3960, 2010, 1200, 900));
        }
    }

    void aMissingDefaultLayoutLeavesAnEmptyOne()
    {
        TempHome home;
        Editor_Home_Prepare(home);
        // dm_layout is global and outlives an editor. A new editor has to empty it even when there
        // is no file to load, or slot 3 would turn up in this layout.
        dm_layout[3].used = true;  // left over from an earlier opening
        Form12 editor;
        QCOMPARE(editor.Frame1->title(), QStringLiteral("レイアウト（表）"));
        // First free slot 0 and last free slot 50 are the two ends of the table, so the stale slot
        // 3 is the only one that could still be taken in between.
        QCOMPARE(Dm_First_Free(), 0);
        QCOMPARE(Dm_Last_Free(), 50);
        // Both frames are on when no file says otherwise.
        QVERIFY(editor.mnuStamp->isChecked());
        QVERIFY(editor.mnuPostal->isChecked());
        // A default layout that does not exist is a normal start and raises no message, whereas a
        // file chosen in the open dialog and not found does.
        QCOMPARE(editor.system_message->text(), QString());
        QCOMPARE(editor.layout_file(), QString());
    }

    void openAndSaveGoThroughTheFileDialogs()
    {
        TempHome home;
        Editor_Home_Prepare(home, {kOwnerName});
        const QString other = home.file(QStringLiteral("Other.DM"));
        // The back text comes first here, so it takes slot 50 and the owner name slot 49, the
        // reverse of the first test.
        Text_File_Write_Lines(other, {QStringLiteral("postalline,False"), kBackText, kOwnerName});
        FileDialogAnswers dialogs;
        Form12 editor;

        // An empty answer stands for Cancel. The request is still recorded, so it counts in the
        // indexes used below.
        dialogs.answers = {QString()};  // cancelled: nothing changes
        editor.mnuOpen_Click();
        QCOMPARE(editor.layout_file(), home.file(QStringLiteral("default.dm")));
        QCOMPARE(dialogs.requests[0].title, QStringLiteral("ＤＭハガキレイアウトを開く"));
        QCOMPARE(dialogs.requests[0].filter, QStringLiteral("DMﾊｶﾞｷﾚｲｱｳﾄ(*.dm)"));
        // Loading default.dm at the start does not count as choosing a file, so the first dialog
        // proposes nothing.
        QCOMPARE(dialogs.requests[0].file, QString());
        QVERIFY(!dialogs.requests[0].save);

        dialogs.answers = {other};
        editor.mnuOpen_Click();
        QCOMPARE(editor.Frame1->title(), QStringLiteral("レイアウト(表) Other.DM"));  // the case kept
        QVERIFY(!editor.mnuPostal->isChecked());
        // The owner name was read second, hence 49 on the front.
        QCOMPARE(Shown_Items(editor), QList<int>{49});

        // Saved under another name: the caption and the remembered file stay,
        // the save dialog proposes the name chosen last.
        const QString saved = home.file(QStringLiteral("b.dm"));
        dialogs.answers = {saved};
        editor.mnuSave_Click();
        QCOMPARE(dialogs.requests[2].title, QStringLiteral("ＤＭハガキレイアウトの保存"));
        // Request 1 was the opening of Other.DM, so request 2 is this save.
        QCOMPARE(dialogs.requests[2].file, other);
        QVERIFY(dialogs.requests[2].save);
        // The two frame settings come first, then the items by rising slot: 49, the owner name,
        // before 50, the back text. A load fills the slots downwards, so the item lines change
        // places with each load and save.
        QCOMPARE(Read_File(saved),
                 Cp932_Encode(QStringLiteral("stampline,True\r\npostalline,False\r\n") + kOwnerName +
                              QStringLiteral("\r\n") + kBackText + QStringLiteral("\r\n")));
        QCOMPARE(editor.Frame1->title(), QStringLiteral("レイアウト(表) Other.DM"));
        QCOMPARE(editor.layout_file(), other);

        // A save over an existing file replaces it without a question.
        dialogs.answers = {other};
        editor.mnuSave_Click();
        // The proposed name follows the last choice in either dialog and is kept apart from
        // layout_file(), which still names Other.DM.
        QCOMPARE(dialogs.requests[3].file, saved);
        // The layout has not changed between the two saves, so the bytes have to match.
        QCOMPARE(Read_File(other), Read_File(saved));
        QCOMPARE(editor.system_message->text(), QString());

        // Ctrl+O and Ctrl+S open the dialogs.
        QVERIFY(Editor_Show(editor));
        QTest::keyClick(&editor, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(&editor, Qt::Key_S, Qt::ControlModifier);
        // Four requests came from the calls above; the two keys add requests 4 and 5.
        QCOMPARE(dialogs.requests.size(), 6);
        QVERIFY(!dialogs.requests[4].save);
        QVERIFY(dialogs.requests[5].save);
    }

    void aNameWithoutAnExtensionIsSavedAsALayoutFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "案内"
                                      << "案内.dm";
        // The dot already typed is used, so the name does not become "案内..dm".
        QTest::newRow("a closing dot") << "案内."
                                       << "案内.dm";
        QTest::newRow("its extension in capitals") << "案内.DM"
                                                   << "案内.DM";
        // An extension of another kind is left alone and nothing is appended.
        QTest::newRow("another extension") << "案内.txt"
                                           << "案内.txt";
    }

    void aNameWithoutAnExtensionIsSavedAsALayoutFile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        TempHome home;
        Editor_Home_Prepare(home, {kOwnerName});
        FileDialogAnswers dialogs;
        Form12 editor;
        // The dialog answers with the name as typed, so the extension has to be added by the
        // editor afterwards.
        dialogs.answers = {home.file(typed)};
        editor.mnuSave_Click();
        // The pattern also matches a file under the typed name, so a second file left beside the
        // right one would fail the comparison.
        QCOMPARE(QDir(home.file(QString())).entryList({QStringLiteral("案内*")}, QDir::Files),
                 QStringList{written});

        // The next dialog proposes the file written, which opens again.
        dialogs.answers = {home.file(written)};
        editor.mnuOpen_Click();
        // The completed name is remembered, not the typed one; otherwise this dialog would propose
        // a file that does not exist.
        QCOMPARE(dialogs.requests[1].file, home.file(written));
        QCOMPARE(editor.layout_file(), home.file(written));
        QCOMPARE(Shown_Items(editor), QList<int>{50});
    }

    void unreadableAndUnwritableFilesChangeNothingAndSaySo()
    {
        TempHome home;
        Editor_Home_Prepare(home, {kOwnerName});
        FileDialogAnswers dialogs;
        Form12 editor;
        const QString missing = home.file(QStringLiteral("missing.dm"));
        dialogs.answers = {missing};
        editor.mnuOpen_Click();
        QCOMPARE(editor.system_message->text(),
                 QStringLiteral("「") + missing + QStringLiteral("」を読み込めませんでした。"));
        // A failed load leaves the earlier file name and its items in place.
        QCOMPARE(editor.layout_file(), home.file(QStringLiteral("default.dm")));
        QCOMPARE(Shown_Items(editor), QList<int>{50});

        // A free text that code page 932 cannot hold: the old file stays.
        const QString old_file = home.file(QStringLiteral("default.dm"));
        const QByteArray old_bytes = Read_File(old_file);
        // Written straight into slot 0, which is free because the single loaded line took slot 50.
        // "犬" can be encoded and the emoji cannot, so just one character stands in the way of the
        // save.
        dm_layout[0] = {true, 0, kDmKindFreeText, {210, 60, 255, 900}, {}, QStringLiteral("犬😀"), {}};
        dialogs.answers = {old_file};
        editor.mnuSave_Click();
        QVERIFY(editor.system_message->text().startsWith(QStringLiteral("「") + old_file +
                                                         QStringLiteral("」に保存できませんでした。")));
        // The message names the character that could not be saved, so the user can find it.
        QVERIFY(editor.system_message->text().contains(QStringLiteral("😀")));
        // The refused save must not have emptied or shortened the file on disk.
        QCOMPARE(Read_File(old_file), old_bytes);

        dialogs.answers = {home.file(QStringLiteral("no/folder/c.dm"))};
        // Frees the slot with the emoji again, so the folder that does not exist is the only
        // reason left for the next save to fail.
        dm_layout[0].used = false;
        editor.mnuSave_Click();
        QVERIFY(editor.system_message->text().contains(QStringLiteral("に保存できませんでした。")));
    }

    void aLayoutWithBytesTheCodePageCannotReadSaysSoOnceAndSavesAgain()
    {
        TempHome home;
        Editor_Home_Prepare(home);
        const QString path = home.file(QStringLiteral("default.dm"));
        Write_File(path, Cp932_Encode(QStringLiteral("stampline,True\r\n") + kBackText) + "\x83\xBC\r\n" +
                             Cp932_Encode(kOwnerName) + "\xFF\r\n");
        // Created before the editor because the box is raised while the constructor loads the
        // file.
        MsgBoxRecorder boxes;
        FileDialogAnswers dialogs;
        Form12 editor;
        QCOMPARE(
            boxes.prompts(),
            QStringList{QStringLiteral("「") + path +
                        QStringLiteral("」の2行目に読めない文字があったため、「〓」に置き換えました。")});
        // The two unreadable bytes become a single replacement mark.
        QCOMPARE(dm_layout[50].text, QStringLiteral("裏の\r\n文〓"));

        dialogs.answers = {path};
        editor.mnuSave_Click();
        QCOMPARE(editor.system_message->text(), QString());
        // 81 AC is "〓" in code page 932: the mark is saved as an ordinary character, so the file
        // can be read in full from now on.
        QVERIFY(Read_File(path).contains("\x81\xAC\r\n"));
        QCOMPARE(boxes.boxes().size(), 1);
    }

    void paperSettingSavesThePostcardPrinterSettings()
    {
        TempHome home;
        Editor_Home_Prepare(home);
        PrintCapture capture;
        Form12 editor;
        // Cancels the next dialog only; the second trigger below is accepted and writes the file.
        capture.cancel();
        editor.mnuEnvSetting->trigger();
        QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("DM.PRI"))));
        editor.mnuEnvSetting->trigger();
        // The cancelled dialog is counted too.
        QCOMPARE(capture.dialogs(), 2);
        QVERIFY(QFileInfo::exists(home.file(QStringLiteral("DM.PRI"))));
        QVERIFY(capture.files().isEmpty());  // nothing printed
    }

    void closingLetsGoOfTheLockItWasHanded()
    {
        TempHome home(QStringLiteral("PC-A"));
        // The lock is a row in the database, so the database has to be open before take() is
        // called.
        Open_Current_Db(home);
        Editor_Home_Prepare(home);
        owner_record.owner_tel1 = QStringLiteral("0312345678");
        OwnerLockHolder lock;
        // take() returns an error text, which is empty on success.
        QCOMPARE(lock.take(owner_record), QString());
        QCOMPARE(Lock_Row_Count(), 1);
        // -1 can never be a row count, so the check below also fails if the callback is not run.
        int rows_while_open = -1;
        // The lock is moved into the call and belongs to the editor from here on. The callback
        // takes the place of the modal loop: it looks at the table while the editor is open and
        // then closes it.
        Postcard_Editor_Open(nullptr, std::move(lock), [&](QDialog& editor) {
            rows_while_open = Lock_Row_Count();
            editor.close();
            return 0;
        });
        QCOMPARE(rows_while_open, 1);
        // The local holder is still in scope but was moved from, so the row went with the editor
        // and not with this variable.
        QCOMPARE(Lock_Row_Count(), 0);

        // Opened without a lock (the search window), the owner's lock of
        // another window stays.
        OwnerLockHolder card_lock;
        QCOMPARE(card_lock.take(owner_record), QString());
        // card_lock keeps its ownership here and lives to the end of the test, so its row has to
        // outlast the editor.
        Postcard_Editor_Open(nullptr, {}, [](QDialog& editor) {
            editor.close();
            return 0;
        });
        QCOMPARE(Lock_Row_Count(), 1);
    }
};

// The test class is declared in a .cpp file, so its moc file has to be included at the end for the
// slots to be found.
QTEST_MAIN(PostcardEditorTest)
#include "postcard_editor_test.moc"
