/*
 * Drives the rule list Form22 and the editor Form23 that it opens, and checks a rule in three
 * places: the global holidays table, the grid and "holiday.dat". The editor is modal, so the menu
 * action that opens it does not return until it closes; what to do inside is therefore queued with
 * On_Editor beforehand. Table entries keep their own order while the grid sorts by date, so a row
 * number and an entry number often differ. Most tests seed holidays before constructing Form22,
 * which lists what it finds there.
 */
#include "calendar/windows/holiday_list.h"
#include "calendar/holiday_marks.h"
#include "calendar/holiday_rules.h"
#include "calendar/month_grid.h"
#include "calendar/windows/holiday_editor.h"
#include "core/data_files.h"
#include "core/forms_state.h"
#include "core/widgets/flex_grid.h"
#include "platform/text_file.h"
#include "platform/widgets/colors.h"
#include "tests/support/grid_clicks.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/temp_home.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// The years are fixed at 0000 to 9999 and sit between day and nth_week in the record. Month "00"
// means every month. Day "00" marks a weekday rule, which matters because weekday "0" is Sunday
// there but is also what date rules carry: "00", "01", "0", "0" is the 1st of each month, "00",
// "00", "0", "0" is every Sunday.
HolidayRec Rule(const char* month, const char* day, const char* nth_week, const char* weekday,
                const char* kind, const char* name)
{
    return {QString::fromUtf8(month), QString::fromUtf8(day),      QStringLiteral("0000"),
            QStringLiteral("9999"),   QString::fromUtf8(nth_week), QString::fromUtf8(weekday),
            QString::fromUtf8(kind),  QString::fromUtf8(name)};
}

// The eight fields of a rule as the file writes them.
QString Fields(const HolidayRec& r)
{
    // An empty field still gets its separators, so it appears as two spaces in a row.
    return QStringList{r.month, r.day, r.valid_from, r.valid_to, r.nth_week, r.weekday, r.kind, r.name}.join(
        QLatin1Char(' '));
}

QStringList Row_Texts(const FlexGrid* grid, int row)
{
    QStringList texts;
    for (int col = 0; col < grid->cols(); ++col)
        texts << grid->textMatrix(row, col);
    return texts;
}

QStringList Column(const FlexGrid* grid, int col)
{
    QStringList texts;
    // Starts at 1 to leave out the heading, so position i in the result is grid row i + 1.
    for (int row = 1; row < grid->rows(); ++row)
        texts << grid->textMatrix(row, col);
    return texts;
}

// The rule lines of "holiday.dat", after its three comment lines.
QStringList File_Rules(const TempHome& home)
{
    const auto lines = Text_File_Read_Lines(home.file(QStringLiteral("holiday.dat")));
    // The marker text keeps a missing file distinct from a file without rules, which gives an
    // empty list.
    return lines ? lines->mid(3) : QStringList{QStringLiteral("(no file)")};
}

// Runs act on the rule editor once it is open; the editor is closed after it
// if act left it open.
void On_Editor(const std::function<void(Form23&)>& act)
{
    // The zero timer fires once the editor's own event loop runs, so this must be called before
    // the action that opens the editor. act is copied because On_Editor has returned by then;
    // anything act captures by reference must outlive that action.
    QTimer::singleShot(0, [act] {
        auto* editor = qobject_cast<Form23*>(QApplication::activeModalWidget());
        if (!editor) {
            QTest::qFail("the rule editor is not open", __FILE__, __LINE__);
            return;
        }
        act(*editor);
        // A failed check inside act only leaves act. Without this reject the editor would stay
        // open and the action that opened it would not return.
        if (editor->isVisible())
            editor->reject();
    });
}

// Replaces the box's text as typing (or an input method) does.
void Type(QLineEdit* box, const QString& text)
{
    // With everything selected, insert replaces the old text; an empty text just clears the box.
    box->selectAll();
    box->insert(text);
}

// Adds a rule through "追加" with the lists set by the choice.
void Add_Rule(Form22& list, const QString& name, const HolidayChoice& choice)
{
    // The choice holds list positions, not stored codes. Capturing by reference works because the
    // editor is closed again before trigger() below returns.
    On_Editor([&](Form23& editor) {
        Type(editor.Text1, name);
        editor.Combo1->setCurrentIndex(choice.pattern);
        editor.Combo2->setCurrentIndex(choice.month);
        editor.Combo3->setCurrentIndex(choice.day);
        editor.Combo4->setCurrentIndex(choice.period);
        editor.Combo5->setCurrentIndex(choice.week);
        editor.Combo6->setCurrentIndex(choice.weekday);
        editor.Combo7->setCurrentIndex(choice.kind);
        QTest::mouseClick(editor.Command1, Qt::LeftButton);
    });
    list.mnuAdd->trigger();
}

bool Enabled(const Form23& editor, int combo)
{
    // combo is the number in the widget's name, 1 to 7, hence the - 1.
    const QComboBox* lists[] = {editor.Combo1, editor.Combo2, editor.Combo3, editor.Combo4,
                                editor.Combo5, editor.Combo6, editor.Combo7};
    return lists[combo - 1]->isEnabled();
}

}  // namespace

class HolidayListTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>();
        boxes_ = std::make_unique<MsgBoxRecorder>();
        Forms_State_Clear();
        // The table is global and would otherwise carry rules from one test into the next.
        holidays.fill(HolidayRec{});
    }
    void cleanup()
    {
        // The recorder goes first, in reverse order of creation.
        boxes_.reset();
        home_.reset();
        holidays.fill(HolidayRec{});
    }

    void aNewRuleWithTheDefaultsIsStoredListedAndWrittenAtOnce()
    {
        Form22 list;
        QCOMPARE(list.windowTitle(),
                 QStringLiteral("動物病院支援ソフト「Zolvaro」 - 祝日・休日・記念日一覧"));
        QVERIFY(forms_state[22].open);
        QCOMPARE(list.Grid->rows(), 1);
        QCOMPARE(Row_Texts(list.Grid, 0),
                 (QStringList{"No", "指定日", "件名", "分類", "適用開始年", "適用終了年", ""}));
        int width = 0;
        for (int col = 0; col < list.Grid->cols(); ++col) {
            width += list.Grid->colWidth(col);
            QCOMPARE(list.Grid->cellAlignment(0, col), Qt::AlignHCenter | Qt::AlignVCenter);
        }
        // At 15 twips to a pixel, 9190 is 612.67 pixels; 612 whole ones make 9180.
        QCOMPARE(width, 9180);  // 9190 in whole pixels
        const Qt::Alignment data[] = {Qt::AlignHCenter, Qt::AlignRight,   Qt::AlignLeft,   Qt::AlignRight,
                                      Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter};
        // A temporary rule supplies a data row whose alignment can be read. It is taken out again
        // below so that the added rule lands in entry 0.
        holidays[0] = Rule("00", "01", "0", "0", "0", "定休");
        list.Grid_Init();
        for (int col = 0; col < list.Grid->cols(); ++col)
            QCOMPARE(list.Grid->cellAlignment(1, col), data[col] | Qt::AlignVCenter);
        holidays[0] = HolidayRec{};
        list.Grid_Init();

        On_Editor([](Form23& editor) {
            QCOMPARE(editor.windowTitle(),
                     QStringLiteral("動物病院支援ソフト「Zolvaro」 - 祝日・休日・記念日（追加）"));
            QVERIFY(forms_state[23].open);
            QCOMPARE(editor.Text1->text(), QString());
            QCOMPARE(editor.Text2->text(), QStringLiteral("0000"));
            QCOMPARE(editor.Text3->text(), QStringLiteral("9999"));
            const QStringList shown = {editor.Combo1->currentText(), editor.Combo2->currentText(),
                                       editor.Combo3->currentText(), editor.Combo4->currentText(),
                                       editor.Combo5->currentText(), editor.Combo6->currentText(),
                                       editor.Combo7->currentText()};
            QCOMPARE(shown, (QStringList{"日付指定", "毎月", "1日", "毎週", "第1", "日曜日", "祝日"}));
            QCOMPARE(editor.Combo2->count(), 13);
            QCOMPARE(editor.Combo3->count(), 31);
            // 毎週 and 毎月 come before the months, so month m is at index m + 1 and December at 13.
            QCOMPARE(editor.Combo4->itemText(13), QStringLiteral("12月"));
            // 最終 is the fifth choice, at index 4, and is stored as week 5.
            QCOMPARE(editor.Combo5->itemText(4), QStringLiteral("最終"));
            QCOMPARE(editor.Combo7->itemText(2), QStringLiteral("記念日"));
            QVERIFY(Enabled(editor, 2) && Enabled(editor, 3));
            QVERIFY(!Enabled(editor, 4) && !Enabled(editor, 5) && !Enabled(editor, 6));
            QCOMPARE(editor.Text2->maxLength(), 4);
            // The name is the one value without a usable default, as an empty name is refused.
            Type(editor.Text1, QStringLiteral("定休"));
            QTest::mouseClick(editor.Command1, Qt::LeftButton);
            QVERIFY(!editor.isVisible());
        });
        list.mnuAdd->trigger();
        QVERIFY(!forms_state[23].open);

        // List positions become codes: month index 0 gives "00" for every month, while day index 0
        // gives "01".
        QCOMPARE(Fields(holidays[0]), QStringLiteral("00 01 0000 9999 0 0 0 定休"));
        QCOMPARE(File_Rules(*home_), QStringList{QStringLiteral("00 01 0000 9999 0 0 0 定休")});
        // The last column, whose heading is blank, starts with the rule's month and day, here
        // 0001.
        QCOMPARE(Row_Texts(list.Grid, 1),
                 (QStringList{"1", "毎月 1日", "定休", "祝日", "0000", "9999", "00019999"}));
        QCOMPARE(list.Grid->cellBackColor(1, 2), Ole_Color(kColorHighlight));
    }

    void weekdayRulesAreEncodedAndListedByTheirShape()
    {
        Form22 list;
        const struct {
            const char* name;
            // The order is pattern, month, day, period, week, weekday, kind. For 感謝, period 12
            // gives month 11, week 3 gives the 4th and weekday 4 is Thursday. For 金曜, period 0
            // means every week, so its week 3 is dropped and stored as 0.
            HolidayChoice choice;
            const char* fields;
            // Week 5 is worded 最終週 in an every-month rule but 第5 in a rule for a named month.
            const char* date;
        } cases[] = {
            {"金曜", {1, 0, 0, 0, 3, 5, 1}, "00 00 0000 9999 0 5 1 金曜", "毎週金曜日"},
            {"感謝", {1, 0, 0, 12, 3, 4, 0}, "11 00 0000 9999 4 4 0 感謝", "11月第4木曜日"},
            {"月末", {1, 0, 0, 1, 4, 5, 2}, "00 00 0000 9999 5 5 2 月末", "毎月最終週金曜日"},
            {"霜月", {1, 0, 0, 12, 4, 5, 2}, "11 00 0000 9999 5 5 2 霜月", "11月第5金曜日"},
            {"皐月", {0, 5, 0, 0, 0, 0, 0}, "05 01 0000 9999 0 0 0 皐月", " 5月 1日"},
        };
        for (const auto& c : cases) {
            const QString name = QString::fromUtf8(c.name);
            Add_Rule(list, name, c.choice);
            // Entries are filled without gaps, so the rule just added is the one before the first
            // free entry.
            const int entry = Holiday_Free_Entry() - 1;
            QCOMPARE(Fields(holidays[entry]), QString::fromUtf8(c.fields));
            // Column leaves out the heading, hence the + 1. A name that is not listed gives row 0.
            const int row = static_cast<int>(Column(list.Grid, 2).indexOf(name)) + 1;
            QCOMPARE(list.Grid->textMatrix(row, 1), QString::fromUtf8(c.date));
            // The new rule's row is the current one.
            QCOMPARE(list.Grid->row(), row);
        }
        // Rows are ordered by month and day, not by when they were added: the two "00 00" rules,
        // then 05 01, then the November rules with week 4 before week 5.
        QCOMPARE(Column(list.Grid, 2), (QStringList{"金曜", "月末", "皐月", "感謝", "霜月"}));
        QCOMPARE(Column(list.Grid, 3), (QStringList{"休日", "記念日", "祝日", "祝日", "記念日"}));
        QCOMPARE(Column(list.Grid, 0), (QStringList{"1", "2", "3", "4", "5"}));
    }

    void theEditorEnablesTheListsOfThePattern()
    {
        Form22 list;
        On_Editor([](Form23& editor) {
            // Index 1 is the weekday pattern. The week list stays disabled as long as the period
            // is 毎週, since no week is chosen then.
            editor.Combo1->setCurrentIndex(1);
            QVERIFY(!Enabled(editor, 2) && !Enabled(editor, 3));
            QVERIFY(Enabled(editor, 4) && !Enabled(editor, 5) && Enabled(editor, 6));
            editor.Combo4->setCurrentIndex(1);
            QVERIFY(Enabled(editor, 5));
            editor.Combo4->setCurrentIndex(0);
            QVERIFY(!Enabled(editor, 5));
            // Going back to the date pattern must disable the weekday lists again, not just enable
            // the date ones.
            editor.Combo1->setCurrentIndex(0);
            QVERIFY(Enabled(editor, 2) && !Enabled(editor, 4) && !Enabled(editor, 6));
        });
        list.mnuAdd->trigger();
    }

    void changingOpensOnTheRulesShapeAndCancelKeepsIt()
    {
        holidays[0] = Rule("01", "01", "0", "0", "0", "元日");
        holidays[1] = Rule("00", "00", "0", "3", "1", "水曜休診");
        holidays[2] = Rule("00", "00", "2", "1", "1", "第二月曜");
        Form22 list;
        // Rows 1, 2 and 3 show entries 1, 2 and 0, so mixing up row and entry would open the wrong
        // rule below.
        QCOMPARE(Column(list.Grid, 2), (QStringList{"水曜休診", "第二月曜", "元日"}));
        // Loaded with two rules or more, row 1 is current and marked.
        QCOMPARE(list.Grid->row(), 1);
        QCOMPARE(list.Grid->cellBackColor(1, 1), Ole_Color(kColorHighlight));

        On_Editor([](Form23& editor) {
            QCOMPARE(editor.windowTitle(),
                     QStringLiteral("動物病院支援ソフト「Zolvaro」 - 祝日・休日・記念日（訂正）"));
            QCOMPARE(editor.Text1->text(), QStringLiteral("水曜休診"));
            QCOMPARE(editor.Combo1->currentText(), QStringLiteral("曜日指定"));
            QCOMPARE(editor.Combo4->currentText(), QStringLiteral("毎週"));
            QCOMPARE(editor.Combo6->currentText(), QStringLiteral("水曜日"));
            QCOMPARE(editor.Combo7->currentText(), QStringLiteral("休日"));
            QVERIFY(!Enabled(editor, 2) && !Enabled(editor, 5) && Enabled(editor, 6));
            // Both edits are made so that Cancel has something to discard.
            Type(editor.Text1, QStringLiteral("変更"));
            editor.Combo6->setCurrentIndex(4);
            QTest::mouseClick(editor.Command2, Qt::LeftButton);
        });
        // Model row 0 is grid row 1, because the heading is not a row of the model.
        QTest::mouseDClick(list.Grid->view()->viewport(), Qt::LeftButton, {},
                           list.Grid->view()->visualRect(list.Grid->view()->model()->index(0, 2)).center());
        QCOMPARE(Fields(holidays[1]), QStringLiteral("00 00 0000 9999 0 3 1 水曜休診"));
        // Cancel must not even write the file, which does not exist yet in this home.
        QVERIFY(!QFile::exists(home_->file(QStringLiteral("holiday.dat"))));

        // "訂正" on row 2 opens that row's rule, not the table's second entry.
        list.Grid->setRow(2);
        // Nothing closes the editor in here; On_Editor rejects it afterwards.
        On_Editor([](Form23& editor) {
            QCOMPARE(editor.Text1->text(), QStringLiteral("第二月曜"));
            QCOMPARE(editor.Combo4->currentText(), QStringLiteral("毎月"));
            QCOMPARE(editor.Combo5->currentText(), QStringLiteral("第2"));
            QVERIFY(Enabled(editor, 5));
        });
        list.mnuUpdate->trigger();
    }

    // Qt Test runs the function of the same name without "_data" once for each row added here,
    // with init and cleanup around each run. An empty "opened" means that no editor may appear.
    void aDoubleClickOpensTheRuleOfTheRowClickedOnly_data()
    {
        QTest::addColumn<int>("row");  // 0: the heading
        QTest::addColumn<QString>("opened");
        QTest::newRow("the heading") << 0 << QString();
        QTest::newRow("row 1") << 1 << QStringLiteral("水曜休診");
        QTest::newRow("row 2") << 2 << QStringLiteral("元日");
    }

    void aDoubleClickOpensTheRuleOfTheRowClickedOnly()
    {
        QFETCH(int, row);
        QFETCH(QString, opened);
        holidays[0] = Rule("01", "01", "0", "0", "0", "元日");
        holidays[1] = Rule("00", "00", "0", "3", "1", "水曜休診");
        Form22 list;
        list.show();
        // The clicks go to positions on the screen, so the window has to be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QString shown;
        // On_Editor is not used because it fails when no editor opens, which is the expected
        // result for the heading.
        QTimer::singleShot(0, [&shown] {
            if (auto* editor = qobject_cast<Form23*>(QApplication::activeModalWidget())) {
                shown = editor->Text1->text();
                editor->reject();
            }
        });
        if (row == 0)
            Heading_Double_Click(*list.Grid, 2);
        else
            Cell_Double_Click(*list.Grid, row, 2);
        // When no editor opened, the timer is still pending. It has to run now, while shown, which
        // it holds by reference, still exists.
        QApplication::processEvents();
        QCOMPARE(shown, opened);
    }

    void yearBoxesTurnRedAtOnceAndOkWarns()
    {
        Form22 list;
        On_Editor([this](Form23& editor) {
            Type(editor.Text2, QStringLiteral("20a4"));
            QCOMPARE(editor.Text2->palette().color(QPalette::Base), Ole_Color(kColorInputError));
            // With a valid name in place, the bad year is the only cause left for the warning.
            Type(editor.Text1, QStringLiteral("定休"));
            QTest::mouseClick(editor.Command1, Qt::LeftButton);
            QVERIFY(editor.isVisible());
            QCOMPARE(boxes_->prompts(), QStringList{kHolidayCheckWarning});
            QCOMPARE(boxes_->boxes().first().icon, MsgIcon::Exclamation);
            QCOMPARE(boxes_->boxes().first().title, QString());
            Type(editor.Text2, QStringLiteral("2024"));
            QCOMPARE(editor.Text2->palette().color(QPalette::Base), Ole_Color(kColorWindow));
            // Full-width digits are turned into ASCII ones in the box. The full-width letter
            // further down still makes the year invalid.
            Type(editor.Text3, QStringLiteral("２０３０"));  // typed with the input method on
            QCOMPARE(editor.Text3->text(), QStringLiteral("2030"));
            QCOMPARE(editor.Text3->palette().color(QPalette::Base), Ole_Color(kColorWindow));
            Type(editor.Text3, QStringLiteral("２０３ａ"));
            QCOMPARE(editor.Text3->palette().color(QPalette::Base), Ole_Color(kColorInputError));
            // An empty year is accepted, so it is not coloured as an error.
            Type(editor.Text3, QString());
            QCOMPARE(editor.Text3->palette().color(QPalette::Base), Ole_Color(kColorWindow));
            // An empty name warns as well.
            Type(editor.Text1, QString());
            QTest::mouseClick(editor.Command1, Qt::LeftButton);
            // Both years are acceptable by now, so the second warning comes from the empty name
            // alone.
            QCOMPARE(boxes_->prompts().size(), 2);
            QVERIFY(editor.isVisible());
        });
        list.mnuAdd->trigger();
        QVERIFY(holidays[0].name.isEmpty());
    }

    void shortYearsBlanksAndLookAlikesAreStoredSoTheyReadBack()
    {
        Form22 list;
        On_Editor([](Form23& editor) {
            // Spaces separate the fields in the file, so the one in the name is stored full-width,
            // and the wave dash becomes the full-width tilde. The year "900" is padded to "0900",
            // while the empty end year stays empty.
            Type(editor.Text1, QStringLiteral("開院 記念日〜"));
            Type(editor.Text2, QStringLiteral("900"));
            Type(editor.Text3, QString());
            editor.Combo2->setCurrentIndex(5);
            QTest::mouseClick(editor.Command1, Qt::LeftButton);
        });
        list.mnuAdd->trigger();
        QCOMPARE(Fields(holidays[0]), QStringLiteral("05 01 0900  0 0 0 開院　記念日～"));
        QCOMPARE(list.Grid->textMatrix(1, 2), QStringLiteral("開院　記念日～"));
        // Given an end year, the rule must apply in 2024, which shows that "0900" counts as an
        // earlier start. The month is filled first because the cells returned belong to the grid
        // on show.
        holidays[0].valid_to = QStringLiteral("9999");
        Month_Days_Fill(QStringLiteral("2024/05/01"));
        QVERIFY(!Holiday_Rule_Cells(holidays[0], QStringLiteral("2024/05/01")).isEmpty());

        // Emptied first so that the values compared below can only have come from the file.
        holidays.fill(HolidayRec{});
        Holiday_Data_Read();
        QCOMPARE(holidays[0].name, QStringLiteral("開院　記念日～"));
        QCOMPARE(holidays[0].valid_from, QStringLiteral("0900"));
    }

    void aNameTheFileCannotHoldIsRefused()
    {
        Form22 list;
        On_Editor([this](Form23& editor) {
            Type(editor.Text1, QStringLiteral("散歩🐾"));
            QTest::mouseClick(editor.Command1, Qt::LeftButton);
            QVERIFY(editor.isVisible());
            // The paw print takes two UTF-16 units, and the message has to quote it whole.
            QCOMPARE(boxes_->prompts(), QStringList{QStringLiteral("件名の「🐾」は保存できない文字です。")});
            QCOMPARE(boxes_->boxes().first().icon, MsgIcon::Exclamation);
        });
        list.mnuAdd->trigger();
        QVERIFY(holidays[0].name.isEmpty());
        QVERIFY(!QFile::exists(home_->file(QStringLiteral("holiday.dat"))));
    }

    void anAddedRuleIsListedAtItsKeyAndTheCommandsActOnIt()
    {
        holidays[0] = Rule("01", "01", "0", "0", "0", "元日");
        holidays[1] = Rule("12", "31", "0", "0", "1", "大晦日");
        holidays[2] = Rule("05", "05", "0", "0", "0", "こどもの日");
        Form22 list;
        Add_Rule(list, QStringLiteral("日曜休診"), {1, 0, 0, 0, 0, 0, 1});
        // The new rule takes the next free entry, 3, yet is listed in row 1 because its month and
        // day are 00 00.
        QCOMPARE(holidays[3].name, QStringLiteral("日曜休診"));
        QCOMPARE(Column(list.Grid, 2), (QStringList{"日曜休診", "元日", "こどもの日", "大晦日"}));
        QCOMPARE(list.Grid->row(), 1);

        On_Editor([](Form23& editor) { QCOMPARE(editor.Text1->text(), QStringLiteral("日曜休診")); });
        list.mnuUpdate->trigger();

        // Acts on the current row, which is still the added rule's. The empty prompt list below
        // shows that deleting asks no question.
        list.mnuDelete->trigger();
        QCOMPARE(Column(list.Grid, 2), (QStringList{"元日", "こどもの日", "大晦日"}));
        QCOMPARE(holidays[3].name, QString());
        QCOMPARE(boxes_->prompts(), QStringList());

        // The last row's rule: the others keep their order without gaps.
        list.Grid->setRow(3);
        // Row 3 is 大晦日, entry 1, so こどもの日 has to move up from entry 2 to close the gap.
        list.mnuDelete->trigger();
        QCOMPARE(holidays[0].name, QStringLiteral("元日"));
        QCOMPARE(holidays[1].name, QStringLiteral("こどもの日"));
        QVERIFY(holidays[2].name.isEmpty());
        QCOMPARE(File_Rules(*home_),
                 (QStringList{"01 01 0000 9999 0 0 0 元日", "05 05 0000 9999 0 0 0 こどもの日"}));
        QCOMPARE(Column(list.Grid, 0), (QStringList{"1", "2"}));
    }

    void anEmptyListOffersOnlyAdding()
    {
        Form22 list;
        // With only the heading in the grid there is no rule to act on, so neither command may
        // open the editor or write the file.
        list.mnuUpdate->trigger();
        list.mnuDelete->trigger();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(list.Grid->rows(), 1);
        QVERIFY(!QFile::exists(home_->file(QStringLiteral("holiday.dat"))));
    }

    void aRuleBeyondTheTableIsRefusedAndNoneOverwritten()
    {
        // Each rule is named after its index, so an overwritten or moved entry shows up in the
        // final loop. Rule copies the text, so the temporary byte array need not outlive the call.
        for (int i = 0; i < kHolidayCount; ++i)
            holidays[i] = Rule("00", "01", "0", "0", "0", QByteArray::number(i).constData());
        Form22 list;
        QCOMPARE(list.Grid->rows(), kHolidayCount + 1);
        On_Editor([this](Form23& editor) {
            Type(editor.Text1, QStringLiteral("百二"));
            QTest::mouseClick(editor.Command1, Qt::LeftButton);
            QVERIFY(editor.isVisible());
            QCOMPARE(boxes_->prompts(), QStringList{kHolidayTableFull});
        });
        list.mnuAdd->trigger();
        for (int i = 0; i < kHolidayCount; ++i)
            QCOMPARE(holidays[i].name, QString::number(i));
    }

    void aFileThatCannotBeWrittenIsToldAndTheRuleKept()
    {
        // A directory with the file's name makes every attempt to write the file fail.
        QVERIFY(QDir(home_->path()).mkdir(QStringLiteral("holiday.dat")));
        Form22 list;
        Add_Rule(list, QStringLiteral("定休"), {});
        // The failed write does not undo the change in memory: the rule stays in the table and in
        // the list.
        QCOMPARE(holidays[0].name, QStringLiteral("定休"));
        QCOMPARE(boxes_->prompts().size(), 1);
        QVERIFY(boxes_->prompts().first().contains(QStringLiteral("holiday.dat")));
        QCOMPARE(boxes_->boxes().first().icon, MsgIcon::Stop);
        QCOMPARE(Column(list.Grid, 2), QStringList{QStringLiteral("定休")});
        // Deleting writes the file as well, hence the second message, and the rule is gone from
        // memory all the same.
        list.mnuDelete->trigger();
        QCOMPARE(boxes_->prompts().size(), 2);
        QVERIFY(holidays[0].name.isEmpty());
    }

    void aKindReadAsTextIsListedOpenedAndWrittenBackUnchanged()
    {
        // The kind is a word here instead of a digit. The list and the editor must understand both
        // forms.
        holidays[0] = Rule("03", "10", "0", "0", "記念日", "開院記念日");
        holidays[1] = Rule("00", "00", "0", "0", "休日", "日曜休診");
        holidays[2] = Rule("01", "01", "0", "0", "0", "元日");
        Form22 list;
        QCOMPARE(Column(list.Grid, 3), (QStringList{"休日", "祝日", "記念日"}));
        list.Grid->setRow(3);
        On_Editor([](Form23& editor) { QCOMPARE(editor.Combo7->currentText(), QStringLiteral("記念日")); });
        list.mnuUpdate->trigger();
        list.Grid->setRow(2);
        // Deleting 元日 forces a write, which must keep the other two kinds as words instead of
        // turning them into digits. The file follows the table's order, not the grid's.
        list.mnuDelete->trigger();
        QCOMPARE(File_Rules(*home_),
                 (QStringList{"03 10 0000 9999 0 0 記念日 開院記念日", "00 00 0000 9999 0 0 休日 日曜休診"}));
    }

private:
    std::unique_ptr<TempHome> home_;
    std::unique_ptr<MsgBoxRecorder> boxes_;
};

// Supplies main with a QApplication, which the widgets need before they can be constructed.
QTEST_MAIN(HolidayListTest)
#include "holiday_list_test.moc"
