/*
 * Checks the helpers that windows use on their text boxes: colour translation, input rules,
 * full-width digits in number boxes, selecting text and moving the focus. The rule tests build a
 * line edit or a combo box through Box_With, run Input_Check on it, and then look at the result,
 * the text and the background colour together. The rules are passed as one number whose bits can
 * be combined. Data-driven tests take their cases from the function of the same name ending in
 * _data.
 */
#include "core/widgets/input_boxes.h"
#include "core/text_helpers.h"
#include "platform/widgets/colors.h"
#include "tests/support/input_method.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

namespace {

// The kinds of text-bearing boxes the windows check.
std::unique_ptr<QWidget> Box_With(const QString& kind, const QString& text)
{
    // Any kind other than "line" gives a combo box, and it is editable only for "editable". The
    // drop-down test's "list" therefore gives one that can only be chosen from.
    if (kind == QLatin1String("line")) {
        auto edit = std::make_unique<QLineEdit>();
        edit->setText(text);
        return edit;
    }
    auto combo = std::make_unique<QComboBox>();
    combo->setEditable(kind == QLatin1String("editable"));
    // The text goes second, behind another item, so that a test can switch the choice to index 0.
    combo->addItems({QStringLiteral("犬"), text});
    combo->setCurrentIndex(1);
    // Has no effect on a combo box that is not editable, where the chosen item alone supplies the
    // text.
    combo->setEditText(text);
    return combo;
}

}  // namespace

class InputBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void colorsTranslateBbggrrAndTheSystemColours()
    {
        QCOMPARE(Ole_Color(255), QColor(255, 0, 0));
        // The lowest byte is red: 0x80C0FF splits into blue 0x80, green 0xC0 and red 0xFF.
        QCOMPARE(Ole_Color(0x80C0FF), QColor(0xFF, 0xC0, 0x80));
        QCOMPARE(Ole_Color(0xC0FFC0), QColor(0xC0, 0xFF, 0xC0));
        const QPalette palette = QGuiApplication::palette();
        QCOMPARE(Ole_Color(kColorWindow), palette.color(QPalette::Base));
        QCOMPARE(Ole_Color(kColorWindowText), palette.color(QPalette::Text));
        QCOMPARE(Ole_Color(kColorHighlight), palette.color(QPalette::Highlight));
        QCOMPARE(Ole_Color(kColor3DLight), palette.color(QPalette::Midlight));
        QCOMPARE(Ole_Color(kColor3DFace), palette.color(QPalette::Button));
        // A system colour number without a translation gives an invalid QColor, not black or some
        // other usable colour.
        QVERIFY(!Ole_Color(0x80000001).isValid());
    }

    void inputCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rules");
        QTest::addColumn<bool>("passes");
        QTest::newRow("30 February") << QStringLiteral("2024/02/30") << 0x10 << false;
        // Month and day need two digits each, though the next case shows that dots serve as well
        // as slashes.
        QTest::newRow("short date") << QStringLiteral("2024/2/5") << 0x10 << false;
        QTest::newRow("date") << QStringLiteral("2024.02.05") << 0x10 << true;
        // The low hex digit carries the length limit: 0x48 allows 8 characters and refuses these
        // 9, while 0x4F allows 15.
        QTest::newRow("9 over 8") << QStringLiteral("123456789") << 0x48 << false;
        QTest::newRow("9 within 15") << QStringLiteral("123456789") << 0x4F << true;
        QTest::newRow("long-vowel mark") << QStringLiteral("ルーシー") << 0x100 << false;
        // The full-width space between the two words is accepted along with the katakana.
        QTest::newRow("katakana") << QStringLiteral("ポチ　タロウ") << 0x100 << true;
        QTest::newRow("not a number") << QStringLiteral("abc") << 0x20 << false;
        QTest::newRow("thousands") << QStringLiteral("1,500") << 0xA0 << true;
        // Empty text fails only where a value is required; the date rule by itself lets it pass.
        QTest::newRow("required") << QString() << 0x80 << false;
        QTest::newRow("empty date") << QString() << 0x10 << true;
    }

    void inputCheck()
    {
        QFETCH(QString, text);
        QFETCH(int, rules);
        QFETCH(bool, passes);
        for (const QString& kind : {QStringLiteral("line"), QStringLiteral("editable")}) {
            const auto box = Box_With(kind, text);
            QCOMPARE(Box_Text(box.get()), text);
            // The box gets a colour of its own first. Otherwise a pass that reset the background
            // could not be told from one that left it alone.
            Box_Back_Color_Set(box.get(), kColorInputChanged);
            QCOMPARE(Input_Check(box.get(), rules), passes);
            // A failure paints red; a pass leaves the colour the box had.
            QCOMPARE(Box_Back_Color(box.get()), Ole_Color(passes ? kColorInputChanged : kColorInputError));
        }
    }

    void aDropDownListIsCheckedByItsChosenItem()
    {
        const auto box = Box_With(QStringLiteral("list"), QStringLiteral("ネコ"));
        QCOMPARE(Box_Text(box.get()), QStringLiteral("ネコ"));
        QVERIFY(Input_Check(box.get(), 0x100));
        // Item 0 is a kanji, so the same rule that passed the katakana item now fails.
        static_cast<QComboBox*>(box.get())->setCurrentIndex(0);
        QVERIFY(!Input_Check(box.get(), 0x100));
        // For a drop-down list the error colour is looked for in the Button role of the palette.
        QCOMPARE(box->palette().color(QPalette::Button), Ole_Color(kColorInputError));
    }

    void theCodePageRuleWritesTheCodePagesFormsQuietly()
    {
        for (const QString& kind : {QStringLiteral("line"), QStringLiteral("editable")}) {
            // The minus sign U+2212 and the wave dash U+301C are to become U+FF0D and U+FF5E, the
            // forms that Windows code page 932 converts to and from.
            const auto box = Box_With(kind, QStringLiteral("1−2〜3"));
            int changes = 0;
            if (auto* edit = qobject_cast<QLineEdit*>(box.get()))
                connect(edit, &QLineEdit::textChanged, [&changes] { ++changes; });
            else
                connect(static_cast<QComboBox*>(box.get()), &QComboBox::editTextChanged,
                        [&changes] { ++changes; });
            // The check rewrites the text in the box, yet no change signal may go out, or a window
            // listening for edits would take the check for typing by the user.
            QVERIFY(Input_Check(box.get(), kRuleRequired | kRuleCp932));
            QCOMPARE(Box_Text(box.get()), QStringLiteral("1－2～3"));
            QCOMPARE(changes, 0);
        }
        // The emoji has no form in the code page, so the check fails. The wave dash before it is
        // still replaced, and the line break and the emoji stay in the text.
        QPlainTextEdit memo(QStringLiteral("〜\n元気😀"));
        QVERIFY(!Input_Check(&memo, kRuleCp932));
        QCOMPARE(memo.toPlainText(), QStringLiteral("～\n元気😀"));
        QCOMPARE(Box_Back_Color(&memo), Ole_Color(kColorInputError));
    }

    void aNumberBoxTakesFullWidthDigitsAsDigits_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("number");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("shown");
        QTest::newRow("typed") << QStringLiteral("type") << true << QStringLiteral("１０００")
                               << QStringLiteral("1000");
        QTest::newRow("pasted") << QStringLiteral("insert") << true << QStringLiteral("－１，５００")
                                << QStringLiteral("-1,500");
        // The ideographic full stop becomes a decimal point.
        QTest::newRow("set") << QStringLiteral("set") << true << QStringLiteral("１２。５")
                             << QStringLiteral("12.5");
        // Once the number setting is taken back, full-width digits stay as typed.
        QTest::newRow("ordinary box again")
            << QStringLiteral("type") << false << QStringLiteral("１０") << QStringLiteral("１０");
    }

    void aNumberBoxTakesFullWidthDigitsAsDigits()
    {
        QFETCH(QString, how);
        QFETCH(bool, number);
        QFETCH(QString, entered);
        QFETCH(QString, shown);
        QLineEdit box;
        // The box is made a number box first, then set again. A second call with true must do no
        // harm, and one with false must undo the first.
        Number_Box_Set(&box);
        Number_Box_Set(&box, number);
        QStringList changes;
        connect(&box, &QLineEdit::textChanged, [&changes](const QString& text) { changes.append(text); });
        if (how == QLatin1String("type"))
            Input_Method_Type(&box, entered);
        else if (how == QLatin1String("insert"))
            box.insert(entered);
        else
            box.setText(entered);
        QCOMPARE(box.text(), shown);
        // The signal must carry the converted text too, since listeners may use its argument
        // instead of reading the box. Only the last signal counts; earlier ones may differ.
        QCOMPARE(changes.last(), shown);
        QVERIFY(box.hasAcceptableInput());
    }

    void textSelectAllSelectsTheWholeText()
    {
        QLineEdit edit(QStringLiteral("山田太郎"));
        // With the cursor in the middle, a selection that ran only from the cursor to the end
        // would show up.
        edit.setCursorPosition(2);
        Text_Select_All(&edit);
        QCOMPARE(edit.selectedText(), QStringLiteral("山田太郎"));
        QCOMPARE(edit.selectionStart(), 0);

        QComboBox combo;
        combo.setEditable(true);
        combo.setEditText(QStringLiteral("柴犬"));
        Text_Select_All(&combo);
        QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("柴犬"));
    }

    void focusNextMovesOnlyFromAnEnabledBox()
    {
        QWidget window;
        auto* year = new QLineEdit(&window);
        auto* month = new QLineEdit(&window);
        auto* day = new QLineEdit(&window);
        window.show();
        window.activateWindow();
        // A widget only becomes QApplication's focus widget in an active window, so the checks
        // below need this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        year->setFocus();

        Focus_Next(year, month);
        QCOMPARE(QApplication::focusWidget(), month);
        // The focus is already on month. Disabling year makes it an invalid starting point, so the
        // call must leave the focus there and not move it to day.
        year->setEnabled(false);
        Focus_Next(year, day);
        QCOMPARE(QApplication::focusWidget(), month);
    }
};

QTEST_MAIN(InputBoxesTest)
#include "input_boxes_test.moc"
