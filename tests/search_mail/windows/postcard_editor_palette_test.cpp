/*
 * Drives the editor's font boxes, alignment buttons, folding pages and frame switches as a user
 * would, then compares the widgets with the layout records in the global dm_layout. A test fills a
 * TempHome through Editor_Home_Prepare first and builds Form12 after it, so that the editor starts
 * from that layout. A font choice goes to the selected item, or to Text3 if none is selected, and
 * the tests check both the side that changes and the side that must not.
 */
#include "platform/widgets/twips.h"
#include "search_mail/postcard_palette.h"
#include "tests/search_mail/windows/postcard_editor_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

namespace {

// A label item at pixel (64, 64) of the frame with the font size given.
QString Item_Line(const QString& size)
{
    // The measures are twips, 15 to a pixel: 960 / 15 = 64, and 600 by 1500 gives an item 40
    // pixels high and 100 wide. A click at (74, 74) therefore lands inside it.
    return QStringLiteral("2,0,960,960,600,1500,ＭＳ 明朝,%1,0,").arg(size);
}

// The user's choice of an entry of a font box.
void Pick(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    // A missing entry ends only this helper; the calling test runs on with the failure recorded.
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted by hand.
    emit box->activated(index);
}

int Twips_Top(const QWidget* widget)
{
    return widget->y() * kTwipsPerPixel;
}

}  // namespace

// The home is declared before the editor in these tests, so the editor is destroyed first when a
// test ends.
class PostcardEditorPaletteTest : public QObject {
    Q_OBJECT
private slots:
    void pagesOpenAndCloseLikeAnAccordion()
    {
        TempHome home;
        Editor_Home_Prepare(home);
        Form12 editor;
        const auto tops = [&editor] {
            // Command3[0] is left out, as its top is fixed; the last line of the test checks it.
            return QList<int>{Twips_Top(editor.Command3[1]), Twips_Top(editor.Frame4[1]),
                              Twips_Top(editor.Command3[2]), Twips_Top(editor.Frame4[2])};
        };
        const auto places = [](const std::array<bool, 3>& open) {
            const DmPalettePlaces p = Dm_Palette_Places(open);
            // Through pixels and back to twips, so the expected values lose the same fraction of a
            // pixel as a widget's y() does.
            return QList<int>{Twips(p.button_top[1]) * kTwipsPerPixel, Twips(p.page_top[1]) * kTwipsPerPixel,
                              Twips(p.button_top[2]) * kTwipsPerPixel, Twips(p.page_top[2]) * kTwipsPerPixel};
        };
        const QList<int> all_open = tops();
        QCOMPARE(all_open, places({true, true, true}));

        QTest::mouseClick(editor.Command3[0], Qt::LeftButton);
        // isHidden works here although the editor is never shown; isVisible would be false for
        // each child.
        QVERIFY(editor.Frame4[0]->isHidden());
        QCOMPARE(tops(), places({false, true, true}));
        QTest::mouseClick(editor.Command3[1], Qt::LeftButton);
        QCOMPARE(tops(), places({false, false, true}));
        // The pages reopen in the order they were closed, and the tops must come back exactly.
        QTest::mouseClick(editor.Command3[0], Qt::LeftButton);
        QTest::mouseClick(editor.Command3[1], Qt::LeftButton);
        QVERIFY(!editor.Frame4[0]->isHidden());
        QCOMPARE(tops(), all_open);
        QCOMPARE(Twips_Top(editor.Command3[0]), Twips(kDmPaletteFirstTop) * kTwipsPerPixel);
    }

    void aFullLayoutArmsNothingAndTheFontGoesToText3()
    {
        TempHome home;
        QStringList lines;
        // Fills the layout to its last record, so no kind can be added.
        for (int i = 0; i < kDmLayoutSize; ++i)
            lines << Item_Line(QStringLiteral("12"));
        Editor_Home_Prepare(home, lines);
        Form12 editor;
        QTest::mouseClick(editor.Label1[2], Qt::LeftButton);
        QCOMPARE(editor.system_message->text(), QStringLiteral("これ以上、文字を追加できません。"));
        QCOMPARE(editor.select_item, kDmNoItem);
        for (int kind = 0; kind < kDmKindCount; ++kind)
            QVERIFY(!editor.Palette_Armed(kind));
        QTest::mouseClick(editor.Command5, Qt::LeftButton);
        QVERIFY(!editor.Palette_Armed(kDmKindFreeText));

        // No item is selected, so the three boxes act on Text3.
        Pick(editor.Combo1, QStringLiteral("ＭＳ 明朝"));
        Pick(editor.Combo2, QStringLiteral("20"));
        Pick(editor.Combo3, QStringLiteral("太字"));
        QCOMPARE(editor.Text3_Look(), (DmLook{QStringLiteral("ＭＳ 明朝"), 20, true, false, kDmAlignLeft}));
        // 20 points at 96 dots an inch are 20 * 96 / 72 = 26.67 pixels, rounded to 27.
        QCOMPARE(editor.Text3->font().pixelSize(), 27);
        for (const DmLayoutRec& rec : dm_layout)
            QCOMPARE(rec.look, (DmLook{QStringLiteral("ＭＳ 明朝"), 12, false, false, kDmAlignLeft}));
    }

    void theFreeTextButtonArmsTheTextOfText3()
    {
        TempHome home;
        Editor_Home_Prepare(home);
        Form12 editor;
        QCOMPARE(editor.Text3_Look(),
                 (DmLook{QStringLiteral("ＭＳ Ｐゴシック"), 9, false, false, kDmAlignLeft}));
        QTest::mouseClick(editor.Label1[4], Qt::LeftButton);
        QTest::mouseClick(editor.Command5, Qt::LeftButton);
        QCOMPARE(editor.draw_kind, kDmKindFreeText);
        QCOMPARE(editor.select_item, 0);
        QVERIFY(editor.Palette_Armed(kDmKindFreeText));
        QVERIFY(editor.Palette_Armed(4));  // other entries keep their state
        QCOMPARE(editor.Label1[kDmKindFreeText]->toolTip(), QString());
        QCOMPARE(editor.system_message->text(),
                 QStringLiteral("右側レイアウト枠にカーソルを移動し、左ドラッグで描きます。"));

        editor.Text3->setPlainText(QStringLiteral("一行目\n二行目"));
        QTest::mouseClick(editor.Command5, Qt::LeftButton);
        QCOMPARE(editor.Label1[kDmKindFreeText]->toolTip(), QStringLiteral("一行目\n二行目"));
    }

    void aSelectedItemTakesTheFontAndAlignmentChosen()
    {
        TempHome home;
        Editor_Home_Prepare(home, {Item_Line(QStringLiteral("12"))});
        Form12 editor;
        QVERIFY(Editor_Show(editor));
        FrameMouse mouse(editor);
        mouse.click(74, 74);
        QCOMPARE(editor.Combo1->currentText(), QStringLiteral("ＭＳ 明朝"));
        QCOMPARE(editor.Combo2->currentText(), QStringLiteral("12"));
        QVERIFY(editor.Option1[0]->isChecked());

        QTest::mouseClick(editor.Option1[2], Qt::LeftButton);
        // The file's only item is held at index 50 of both dm_layout and dm_item.
        QCOMPARE(dm_layout[50].look.alignment, kDmAlignRight);
        QVERIFY(editor.dm_item[50]->alignment() & Qt::AlignRight);
        QTest::mouseClick(editor.Option1[1], Qt::LeftButton);
        QCOMPARE(dm_layout[50].look.alignment, kDmAlignCenter);
        Pick(editor.Combo3, QStringLiteral("太字 斜体"));
        QVERIFY(editor.dm_item[50]->font().bold() && editor.dm_item[50]->font().italic());
        Pick(editor.Combo1, QStringLiteral("ＭＳ ゴシック"));
        QCOMPARE(dm_layout[50].look.font_name, QStringLiteral("ＭＳ ゴシック"));
        QCOMPARE(editor.Text3_Look().alignment, kDmAlignLeft);  // Text3 untouched

        // Text3's click deselects and shows its own font.
        QTest::mouseClick(editor.Text3->viewport(), Qt::LeftButton);
        // The missing frame is the sign that the item is no longer selected.
        QCOMPARE(editor.dm_item[50]->frameShape(), QFrame::NoFrame);
        QCOMPARE(editor.Combo1->currentText(), QStringLiteral("ＭＳ Ｐゴシック"));
        QCOMPARE(editor.Combo3->currentText(), QStringLiteral("標準"));
        QVERIFY(editor.Option1[0]->isChecked());
        QCOMPARE(dm_layout[50].look.font_name, QStringLiteral("ＭＳ ゴシック"));
    }

    void theSizeBoxShowsTheWholeSizeAndOnlyAChosenSizeApplies()
    {
        struct Case {
            QString size;     // of the item
            QString box;      // the size box before the selection
            QString shown;    // after it; the item keeps its size
        };
        // 9.75 shows as 10 and 10.5 as 11, halves going up; 30 leaves the box at its earlier 14.
        // In the last case the box already reads 11, so choosing 11 changes no index and only
        // activated can carry it to the item.
        const Case cases[] = {
            {QStringLiteral("9.75"), QStringLiteral("9"), QStringLiteral("10")},
            {QStringLiteral("30"), QStringLiteral("14"), QStringLiteral("14")},
            {QStringLiteral("10.5"), QStringLiteral("9"), QStringLiteral("11")},
            {QStringLiteral("10.5"), QStringLiteral("11"), QStringLiteral("11")},
        };
        TempHome home;
        for (const Case& c : cases) {
            Editor_Home_Prepare(home, {Item_Line(c.size)});
            Form12 editor;
            QVERIFY(Editor_Show(editor));
            Pick(editor.Combo2, c.box);
            FrameMouse(editor).click(74, 74);
            QCOMPARE(editor.Combo2->currentText(), c.shown);
            // Selecting alone must not round the record: 9.75 stays 9.75 until a size is picked.
            QCOMPARE(dm_layout[50].look.font_size, c.size.toFloat());
            Pick(editor.Combo2, c.shown);
            QCOMPARE(dm_layout[50].look.font_size, c.shown.toFloat());
        }
    }

    void frameSwitchesFollowTheSideEdited()
    {
        TempHome home;
        Editor_Home_Prepare(home);
        Form12 editor;
        editor.mnuPostal->trigger();
        QVERIFY(!editor.mnuPostal->isChecked());
        QVERIFY(editor.dm_postal->isHidden());
        editor.mnuPostal->trigger();
        QVERIFY(!editor.dm_postal->isHidden());

        QTest::mouseClick(editor.Option2[1], Qt::LeftButton);
        editor.mnuStamp->trigger();
        QVERIFY(!editor.mnuStamp->isChecked());
        QVERIFY(editor.Shape1->isHidden());
        editor.mnuStamp->trigger();
        QVERIFY(editor.Shape1->isHidden());  // until the front is edited
        QTest::mouseClick(editor.Option2[0], Qt::LeftButton);
        QVERIFY(!editor.Shape1->isHidden());
    }
};

// QTEST_MAIN supplies the QApplication that widgets need; the moc file is included because the
// Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(PostcardEditorPaletteTest)
#include "postcard_editor_palette_test.moc"
