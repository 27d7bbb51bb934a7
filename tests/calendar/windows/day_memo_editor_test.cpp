/*
 * Drives the memo editor Form15 through its own widgets and checks both what it shows and which
 * rows are left in reservation_table. The editor takes its day from the global selected_day_index,
 * so Day_Select has to run before a Form15 is constructed. Edit makes one whole pass of selecting,
 * opening, typing and clicking, and Memo_Rows reads the result back. A new TempHome and database
 * are set up for each test, so rows do not carry over.
 */
#include "calendar/windows/day_memo_editor.h"
#include "calendar/day_memo.h"
#include "calendar/month_grid.h"
#include "core/forms_state.h"
#include "core/widgets/input_boxes.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"
#include "tests/calendar/calendar_rows.h"
#include "tests/support/msgbox_recorder.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Every memo row as "mmdd text" in rowid order.
QStringList Memo_Rows()
{
    QStringList rows;
    // Only rows with reservation_no '9' count, so a memo saved under another number shows up here
    // as missing.
    Recordset rs(main_db(),
                 QStringLiteral("SELECT reservation_mmdd, reservation_notices FROM reservation_table"
                                " WHERE reservation_no = '9' ORDER BY rowid"));
    for (; !rs.eof(); rs.move_next())
        rows << rs.text(0) + QLatin1Char(' ') + rs.text(1);
    return rows;
}

// The calendar showing December 2008 with the day selected.
void Day_Select(const QString& date)
{
    // The month must be filled first, because the cell index refers to the days just laid out.
    // December 2008 ends on a Wednesday, so 2009/01/01 is still found in the last week's cells.
    Month_Days_Fill(QStringLiteral("2008/12/15"));
    selected_day_index = Day_Cell_Find(date);
}

// Opens the editor on the day, puts the text in and presses the button.
void Edit(const QString& date, const QString& text, QPushButton* Form15::*button)
{
    Day_Select(date);
    Form15 editor;
    editor.show();
    editor.Text1->setPlainText(text);
    QTest::mouseClick(editor.*button, Qt::LeftButton);
    // A failed check here returns from Edit only; the calling test is marked as failed but carries
    // on.
    QVERIFY(!editor.isVisible());
}

}  // namespace

class DayMemoEditorTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home = std::make_unique<TempHome>();
        Open_Current_Db(*home);
        Forms_State_Clear();
    }
    void cleanup() { home.reset(); }

    void opensOnTheSelectedDaysMemo()
    {
        Add_Memo(QStringLiteral("20090101"), QStringLiteral("元日\r\n休診"));
        Day_Select(QStringLiteral("2009/01/01"));
        {
            // The inner block destroys the form before the last check, which expects its open flag
            // to be cleared. The flag is already set by construction, without show().
            Form15 editor;
            QCOMPARE(editor.windowTitle(), QStringLiteral("2009/01/01(木)のメモ"));
            QVERIFY(forms_state[15].open);
            QCOMPARE(editor.size(), Twips_Size(3855, 2310));
            QCOMPARE(editor.Text1->geometry(), Twips_Rect(30, 30, 3795, 1875));
            QCOMPARE(Box_Back_Color(editor.Text1), Ole_Color(0xC0FFC0));
            QCOMPARE(editor.Command1->geometry(), Twips_Rect(1710, 1950, 1035, 345));
            QCOMPARE(editor.Command1->text(), QStringLiteral("OK"));
            QCOMPARE(editor.Command2->geometry(), Twips_Rect(2790, 1950, 1035, 345));
            QCOMPARE(editor.Command2->text(), QStringLiteral("ｷｬﾝｾﾙ"));
            QCOMPARE(editor.Text1->toPlainText(), QStringLiteral("元日\n休診"));
        }
        QVERIFY(!forms_state[15].open);
    }

    void okReplacesTheMemoAndAnEmptyBoxDeletesIt()
    {
        Edit(QStringLiteral("2008/12/31"), QStringLiteral("休診"), &Form15::Command1);
        QCOMPARE(Memo_Rows(), QStringList{"1231 休診"});
        // The second OK must rewrite the existing row, not add one. The box's "\n" is stored as
        // "\r\n".
        Edit(QStringLiteral("2008/12/31"), QStringLiteral("午前\n午後\n夜間"), &Form15::Command1);
        QCOMPARE(Memo_Rows(), QStringList{"1231 午前\r\n午後\r\n夜間"});

        Day_Select(QStringLiteral("2008/12/31"));
        {
            Form15 editor;
            QCOMPARE(editor.Text1->toPlainText(), QStringLiteral("午前\n午後\n夜間"));
            // Three blocks show that each stored "\r\n" is read as one line break, not two.
            QCOMPARE(editor.Text1->document()->blockCount(), 3);
        }
        Edit(QStringLiteral("2008/12/31"), QString(), &Form15::Command1);
        QCOMPARE(Memo_Rows(), QStringList());
    }

    void cancelAndTheTitleBarStoreNothing()
    {
        Add_Memo(QStringLiteral("20081231"), QStringLiteral("元"));
        // Had Cancel saved, the empty box would delete the 12/31 memo and the next call would add
        // one for 12/30.
        Edit(QStringLiteral("2008/12/31"), QString(), &Form15::Command2);
        Edit(QStringLiteral("2008/12/30"), QStringLiteral("新"), &Form15::Command2);
        Day_Select(QStringLiteral("2008/12/31"));
        {
            Form15 editor;
            editor.show();
            editor.Text1->setPlainText(QStringLiteral("新"));
            editor.close();
        }
        QCOMPARE(Memo_Rows(), QStringList{"1231 元"});
    }

    void ofTwoMemosTheFirstIsShownAndReplaced()
    {
        Add_Memo(QStringLiteral("20081231"), QStringLiteral("一つ目"));
        Add_Memo(QStringLiteral("20081231"), QStringLiteral("二つ目"));
        Day_Select(QStringLiteral("2008/12/31"));
        Form15 editor;
        QCOMPARE(editor.Text1->toPlainText(), QStringLiteral("一つ目"));
        editor.Text1->setPlainText(QStringLiteral("一つ目を直した"));
        // OK must touch just the row that was shown, although both rows share the same date.
        editor.Command1_Click();
        QCOMPARE(Memo_Rows(), (QStringList{"1231 一つ目を直した", "1231 二つ目"}));
    }

    void aDatabaseErrorIsShownAndTheTextKept()
    {
        MsgBoxRecorder boxes;
        Day_Select(QStringLiteral("2008/12/31"));
        Form15 editor;
        editor.show();
        editor.Text1->setPlainText(QStringLiteral("休診"));
        // Renamed only after the editor has opened, so its first read succeeds and the save is
        // what fails.
        Db_Execute(main_db(), QStringLiteral("ALTER TABLE reservation_table RENAME TO gone"));
        QTest::mouseClick(editor.Command1, Qt::LeftButton);
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes()[0].title, QStringLiteral("エラー"));
        QVERIFY2(boxes.boxes()[0].prompt.contains(QStringLiteral("reservation_table")),
                 qPrintable(boxes.boxes()[0].prompt));
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.Text1->toPlainText(), QStringLiteral("休診"));
    }

private:
    std::unique_ptr<TempHome> home;
};

QTEST_MAIN(DayMemoEditorTest)
#include "day_memo_editor_test.moc"
