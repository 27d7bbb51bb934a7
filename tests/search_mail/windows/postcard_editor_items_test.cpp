/*
 * Drives the postcard editor with mouse and keys and checks both what it shows and what it writes
 * to the shared dm_layout. Each test prepares a home, optionally with layout lines, then builds
 * and shows the editor, and after that uses FrameMouse, whose positions are pixels of the layout
 * frame at 15 twips each. Items from the layout lines are found from record 50 downwards, while
 * newly drawn ones take the first free record from 0 up. The tests cover drawing, selecting,
 * dragging, resizing, deleting and editing in place.
 */
#include "tests/search_mail/windows/postcard_editor_fixture.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace {

// The owner's name at (960, 960), 1500 x 600: pixels (64, 64), 100 x 40.
const QString kOwnerName = QStringLiteral("2,0,960,960,600,1500,ＭＳ Ｐゴシック,10.5,0,");
// After kind and side come top, left, height and width, then font and size, with the text last.
// This one is at pixel (64, 134), 134 wide and 35 high.
const QString kFreeText = QStringLiteral("18,0,2010,960,525,2010,ＭＳ 明朝,12,0,ご案内");
const QString kLogo = QStringLiteral("17,0,3060,1860,900,1200,,,");

// The frame is what marks a selected label, together with the handles.
bool Bordered(const QLabel* label)
{
    return label->frameShape() != QFrame::NoFrame;
}

// Asks isHidden, which tells whether the handle itself was hidden, whatever the state of its
// parents.
bool Handles_Shown(const Form12& editor)
{
    return std::all_of(editor.point_mark.begin(), editor.point_mark.end(),
                       [](const QLabel* handle) { return !handle->isHidden(); });
}

// Not the opposite of Handles_Shown: with some handles shown and some hidden, both return false.
bool Handles_Hidden(const Form12& editor)
{
    return std::all_of(editor.point_mark.begin(), editor.point_mark.end(),
                       [](const QLabel* handle) { return handle->isHidden(); });
}

}  // namespace

class PostcardEditorItemsTest : public QObject {
    Q_OBJECT
private slots:
    void anArmedEntryIsDrawnWithTheBandAndCreatedAtTheNextMove()
    {
        TempHome home;
        Editor_Home_Prepare(home);
        // Set before the entry is drawn, as the new item takes its text from this record.
        owner_record.owner_name = QStringLiteral("山田太郎");
        Form12 editor;
        QVERIFY(Editor_Show(editor));
        FrameMouse mouse(editor);

        QTest::mouseClick(editor.Label1[2], Qt::LeftButton);
        QCOMPARE(editor.system_message->text(),
                 QStringLiteral("右側レイアウト枠にカーソルを移動し、左ドラッグで描きます。"));
        QVERIFY(editor.Palette_Armed(2));
        // Arming reserves the first free record, here 0, but doesn't mark it used yet.
        QCOMPARE(editor.select_item, 0);
        QCOMPARE(editor.draw_kind, 2);

        mouse.press(66, 66);
        mouse.move(67, 67);
        QVERIFY(!editor.Shape2->isHidden());
        QCOMPARE(editor.system_message->text(), QString());
        mouse.move(167, 107);
        // The band starts at the first move, not at the press: 67 x 15 = 1005. From there 100 and
        // 40 pixels give 1500 by 600.
        QCOMPARE(Twips_Place(editor.Shape2), QRect(1005, 1005, 1500, 600));
        mouse.release(167, 107);
        QVERIFY(!dm_layout[0].used);  // the release only deselects
        // The record is created by this move after the release, so a test that stops at the
        // release finds nothing.
        mouse.move(170, 110);

        const DmLayoutRec& rec = dm_layout[0];
        QVERIFY(rec.used);
        QCOMPARE(rec.kind, 2);
        QCOMPARE(rec.side, 0);
        // The corner goes down to the guide line before it, 1005 to 960, while the drawn size
        // stays 600 by 1500.
        QCOMPARE(rec.place, (DmRect{960, 960, 600, 1500}));
        QCOMPARE(editor.dm_item[0]->text(), QStringLiteral("山田太郎"));
        QVERIFY(editor.dm_item[0]->isVisible());
        QVERIFY(!Bordered(editor.dm_item[0]));
        QVERIFY(Handles_Hidden(editor));
        QVERIFY(editor.Shape2->isHidden());
        QVERIFY(!editor.Palette_Armed(2));
        QCOMPARE(editor.select_item, 0);
        QCOMPARE(editor.draw_kind, 2);  // kept

        // Nothing is drawn without an armed entry.
        mouse.drag({{200, 200}, {220, 220}, {260, 250}});
        mouse.move(262, 252);
        QVERIFY(editor.Shape2->isHidden());
        // Record 0 is still the only one in use, so the drag without an armed entry has added
        // nothing.
        QCOMPARE(Dm_First_Free(), 1);

        // Pressed outside the drawing area: the band starts at the first place inside.
        QTest::mouseClick(editor.Label1[3], Qt::LeftButton);
        QCOMPARE(editor.select_item, 1);
        mouse.press(2, 5);
        mouse.move(3, 6);
        QVERIFY(editor.Shape2->isHidden());
        mouse.move(20, 30);
        mouse.move(40, 50);
        // Pixel (20, 30) is the first place inside, giving left 300 and top 450; 20 more pixels
        // each way make 300.
        QCOMPARE(Twips_Place(editor.Shape2), QRect(300, 450, 300, 300));
        mouse.release(40, 50);
        mouse.move(41, 51);
        // Guide lines lie at 60 plus multiples of 150, and the corner goes down to them: top 450
        // becomes 360 and left 300 becomes 210, although 510 and 360 would be nearer.
        QCOMPARE(dm_layout[1].place, (DmRect{360, 210, 300, 300}));
        QCOMPARE(dm_layout[1].kind, 3);
    }

    void aSelectionWhileArmedKeepsTheReservedRecord()
    {
        TempHome home;
        Editor_Home_Prepare(home, {kOwnerName});
        pet_record.pet_name = QStringLiteral("ポチ");
        Form12 editor;
        QVERIFY(Editor_Show(editor));
        FrameMouse mouse(editor);
        QTest::mouseClick(editor.Label1[3], Qt::LeftButton);
        QCOMPARE(editor.select_item, 0);

        mouse.click(74, 74);  // the owner's name
        // select_item now points to the clicked item, but the palette stays armed and record 0
        // stays reserved for it.
        QCOMPARE(editor.select_item, 50);
        QVERIFY(Bordered(editor.dm_item[50]));
        QVERIFY(Handles_Shown(editor));
        QVERIFY(editor.Palette_Armed(3));

        mouse.drag({{200, 300}, {200, 300}, {260, 330}});
        mouse.move(261, 331);
        // The new item goes into the reserved record 0, not into 50, which was selected last; the
        // owner's name must come through unchanged.
        QVERIFY(dm_layout[0].used);
        QCOMPARE(dm_layout[0].kind, 3);
        QCOMPARE(editor.dm_item[0]->text(), QStringLiteral("ポチ"));
        QCOMPARE(editor.select_item, 0);
        QCOMPARE(dm_layout[50].kind, 2);
        QCOMPARE(dm_layout[50].place, (DmRect{960, 960, 600, 1500}));
    }

    void aClickSelectsAndChangesNothing_data()
    {
        // The columns are fetched by these names in the test of the same name without "_data",
        // which runs once per row.
        QTest::addColumn<QString>("line");
        QTest::addColumn<DmRect>("place");
        QTest::addColumn<float>("size");
        QTest::newRow("off the guide grid, 10.5 pt")
            << QStringLiteral("2,0,960.5,210.5,600,1500,ＭＳ Ｐゴシック,10.5,0,")
            << DmRect{960.5, 210.5, 600, 1500} << 10.5f;
        QTest::newRow("a free text of 9.75 pt")
            << QStringLiteral("18,0,2010,960,525,2010,ＭＳ 明朝,9.75,0,ご案内")
            << DmRect{2010, 960, 525, 2010} << 9.75f;
        QTest::newRow("the size the box shows") << kOwnerName << DmRect{960, 960, 600, 1500} << 10.5f;
    }

    // Selecting must not write back what the controls show. A place such as 960.5 lies off the
    // guide lines and must not be snapped, and sizes such as 9.75 and 10.5 must not become the
    // whole sizes of the size entries.
    void aClickSelectsAndChangesNothing()
    {
        QFETCH(QString, line);
        QFETCH(DmRect, place);
        QFETCH(float, size);
        TempHome home;
        Editor_Home_Prepare(home, {line});
        Form12 editor;
        QVERIFY(Editor_Show(editor));
        FrameMouse mouse(editor);
        // Read after the editor is shown, and from the label itself, because the rows place their
        // items differently.
        const QPoint centre = mouse.centre(editor.dm_item[50]);
        mouse.click(centre.x(), centre.y());
        QVERIFY(Bordered(editor.dm_item[50]));
        QVERIFY(Handles_Shown(editor));
        QCOMPARE(dm_layout[50].place, place);
        QCOMPARE(dm_layout[50].look.font_size, size);
    }

    void aSelectedLabelIsDraggedWithinTheFirstLinesAndSnappedOnDrop()
    {
        TempHome home;
        Editor_Home_Prepare(home, {kOwnerName});
        Form12 editor;
        QVERIFY(Editor_Show(editor));
        FrameMouse mouse(editor);

        // Not selected yet: the press selects it before it moves.
        mouse.press(74, 74);
        QVERIFY(Bordered(editor.dm_item[50]));
        QVERIFY(Handles_Shown(editor));
        mouse.move(75, 75);  // the grab point
        QVERIFY(Handles_Hidden(editor));
        mouse.move(2, 5);
        // The pointer holds the label 11 pixels (165 twips) inside its corner. At (2, 5) that
        // would put left at -135 and top at -90, so both stop at the first guide lines, left 60
        // and top 210.
        QCOMPARE(dm_layout[50].place, (DmRect{210, 60, 600, 1500}));
        mouse.move(370, 550);  // no limit right or down
        // Left is 370 x 15 - 165 = 5385 and top 550 x 15 - 165 = 8085; during the drag nothing is
        // snapped.
        QCOMPARE(dm_layout[50].place, (DmRect{8085, 5385, 600, 1500}));
        mouse.release(370, 550);
        // The release snaps the place down to the guide lines, 8085 to 8010 and 5385 to 5310.
        QCOMPARE(dm_layout[50].place, (DmRect{8010, 5310, 600, 1500}));
        QCOMPARE(Twips_Place(editor.dm_item[50]), QRect(5310, 8010, 1500, 600));
        QVERIFY(Handles_Shown(editor));
        // A corner handle sits 37.5 twips outside the item. The half pixel that results, 351.5 and
        // 531.5, is rounded up to 352 and 532, which gives 5280 and 7980.
        QCOMPARE(Twips_Place(editor.point_mark[0]).topLeft(), QPoint(5280, 7980));  // 5272.5, 7972.5

        // A click into a postal-code box deselects.
        QTest::mouseClick(editor.owner_postal[0], Qt::LeftButton);
        QVERIFY(Handles_Hidden(editor));
        QVERIFY(!Bordered(editor.dm_item[50]));
    }

    void theLogoIsDraggedWithoutSelectionAndNotSnapped()
    {
        TempHome home;
        Editor_Home_Prepare(home, {kLogo});
        environment_setting.logo_path = home.file(QStringLiteral("logo.png"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // The picture must exist before the editor is built, so that there is a logo to show and
        // drag.
        QVERIFY(picture.save(environment_setting.logo_path));
        Form12 editor;
        QVERIFY(Editor_Show(editor));
        FrameMouse mouse(editor);
        QVERIFY(editor.Image1->isVisible());

        const QPoint start = mouse.centre(editor.Image1);
        mouse.press(start.x(), start.y());
        mouse.move(start.x() + 1, start.y() + 1);  // the grab point
        mouse.move(start.x() + 8, start.y() + 8);
        QVERIFY(Handles_Hidden(editor));
        mouse.release(start.x() + 8, start.y() + 8);
        // From the grab point the pointer moves 7 pixels, or 105 twips: 3060 becomes 3165 and 1860
        // becomes 1965. Snapped to the guide lines, both would have fallen back to where they
        // started.
        QCOMPARE(dm_layout[50].place, (DmRect{3165, 1965, 900, 1200}));
        QVERIFY(Handles_Shown(editor));  // the click selects it
        QCOMPARE(editor.select_item, 50);
        // The logo gets no border when selected; the handles alone show it.
        QCOMPARE(editor.Image1->frameShape(), QFrame::NoFrame);

        // Losing the focus hides its handles.
        editor.Text3->setFocus();
        QVERIFY(Handles_Hidden(editor));
    }

    void handlesResizeFromTheEdgesLastShown()
    {
        TempHome home;
        Editor_Home_Prepare(home, {kOwnerName});
        Form12 editor;
        QVERIFY(Editor_Show(editor));
        FrameMouse mouse(editor);
        mouse.click(74, 74);
        QVERIFY(Handles_Shown(editor));

        // Handle 4 dragged left of the left edge: the width stays.
        const QPoint right = mouse.centre(editor.point_mark[4]);
        mouse.press(right.x(), right.y());
        mouse.move(30, right.y());
        QVERIFY(Handles_Hidden(editor));
        mouse.release(30, right.y());
        // Pixel 30 is left of the item's left edge at 64, which would make the width negative, so
        // the old place is kept.
        QCOMPARE(dm_layout[50].place, (DmRect{960, 960, 600, 1500}));
        QVERIFY(Handles_Shown(editor));

        // Handle 1 dragged below the bottom edge: the top moves, the height stays.
        // The handle's top 922.5 is at pixel 62 (61.5): from there 88 pixels down.
        const QPoint top = mouse.centre(editor.point_mark[1]);
        mouse.press(top.x(), top.y());
        mouse.move(top.x(), 150);
        mouse.release(top.x(), 150);
        // 88 pixels are 1320 twips, and 922.5 + 1320 = 2242.5. That is past the old bottom at
        // 1560, so the height stays 600 and the item moves down instead.
        QCOMPARE(dm_layout[50].place, (DmRect{2242.5f, 960, 600, 1500}));

        // Handle 7 (2422.5, 2805: pixels 162, 187) to a new corner, 22 and 12
        // pixels on: width px - L3, height py - T1 (T1 = 2242.5 - 37.5).
        const QPoint corner = mouse.centre(editor.point_mark[7]);
        mouse.press(corner.x(), corner.y());
        mouse.move(184, 199);
        mouse.release(184, 199);
        // The handle ends at 2422.5 + 22 x 15 = 2752.5 across and 2805 + 12 x 15 = 2985 down. Less
        // the left handles at 922.5 the width is 1830, and less the top handles at 2205 the height
        // is 780.
        QCOMPARE(dm_layout[50].place, (DmRect{2242.5f, 960, 780, 1830}));
        QCOMPARE(Twips_Place(editor.dm_item[50]).size(), QSize(1830, 780));
        QVERIFY(Handles_Shown(editor));
    }

    void keysClearThePaletteAndDeleteOrDeselectTheSelectedItem()
    {
        TempHome home;
        Editor_Home_Prepare(home, {kOwnerName, kFreeText});
        Form12 editor;
        QVERIFY(Editor_Show(editor));
        FrameMouse mouse(editor);
        editor.Text3->setFocus();

        // Delete without a selection: the status and the palette borders only.
        QTest::mouseClick(editor.Label1[5], Qt::LeftButton);
        QTest::keyClick(editor.Text3, Qt::Key_Delete);
        QCOMPARE(editor.system_message->text(), QString());
        QVERIFY(!editor.Palette_Armed(5));
        // The border is gone, yet draw_kind keeps the last entry, so it can't be used to tell
        // whether an entry is armed.
        QCOMPARE(editor.draw_kind, 5);
        QVERIFY(dm_layout[50].used && dm_layout[49].used);

        // Esc deselects.
        mouse.click(74, 74);
        QTest::keyClick(editor.Text3, Qt::Key_Escape);
        QVERIFY(Handles_Hidden(editor));
        QVERIFY(!Bordered(editor.dm_item[50]));
        // Esc is spent on the deselection and must leave the editor open.
        QVERIFY(editor.isVisible());

        // Delete with a selection, the focus in Text3: the record goes free,
        // and the key still reaches Text3.
        editor.Text3->setPlainText(QStringLiteral("ab"));
        // With the cursor before "ab" the Delete key has a character to remove, so the "b" below
        // proves that Text3 received the key as well.
        editor.Text3->moveCursor(QTextCursor::Start);
        mouse.click(74, 74);
        QTest::keyClick(editor.Text3, Qt::Key_Delete);
        QVERIFY(!dm_layout[50].used);
        QVERIFY(editor.dm_item[50]->isHidden());
        QVERIFY(Handles_Hidden(editor));
        QCOMPARE(editor.Text3->toPlainText(), QStringLiteral("b"));
        // select_item still names the record just freed, so its value alone does not mean that an
        // item is selected.
        QCOMPARE(editor.select_item, 50);
        // The search for a free record starts at the low end, so it gives 0 and not the freed 50.
        QCOMPARE(Dm_First_Free(), 0);
    }

    void freeTextsAreEditedInPlace()
    {
        TempHome home;
        Editor_Home_Prepare(home, {kOwnerName, kFreeText});
        Form12 editor;
        QVERIFY(Editor_Show(editor));

        // Not a free text: the handles go, the next release shows them again.
        QTest::mousePress(editor.dm_item[50], Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(editor.dm_item[50], Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(Handles_Hidden(editor));
        QVERIFY(editor.input_text->isHidden());
        QTest::mouseRelease(editor.dm_item[50], Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(Handles_Shown(editor));

        QTest::mousePress(editor.dm_item[49], Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(editor.dm_item[49], Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!editor.input_text->isHidden());
        QCOMPARE(editor.input_text->toPlainText(), QStringLiteral("ご案内"));
        // The input box lies exactly over the label and takes its font family, so the text is
        // edited where it stands.
        QCOMPARE(editor.input_text->geometry(), editor.dm_item[49]->geometry());
        QCOMPARE(editor.input_text->font().family(), editor.dm_item[49]->font().family());
        // Focus may arrive through the event loop, so the check is repeated until it does; the
        // keys below depend on it.
        QTRY_COMPARE(QApplication::focusWidget(), editor.input_text);
        editor.input_text->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor.input_text, QStringLiteral("ok"));
        // Typing reaches the label and the record at once, before the box is closed.
        QCOMPARE(editor.dm_item[49]->text(), QStringLiteral("ご案内ok"));
        QCOMPARE(dm_layout[49].text, QStringLiteral("ご案内ok"));
        QTest::keyClick(editor.input_text, Qt::Key_Escape);
        QVERIFY(editor.input_text->isHidden());
        // Esc closes the box and keeps the typed text; it does not bring the old one back.
        QCOMPARE(dm_layout[49].text, QStringLiteral("ご案内ok"));
    }
};

QTEST_MAIN(PostcardEditorItemsTest)
#include "postcard_editor_items_test.moc"
