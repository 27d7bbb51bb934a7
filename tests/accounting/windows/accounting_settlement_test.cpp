/*
 * Checks how a bill is totalled, saved, settled and turned into a receipt, by filling the bill
 * window and pressing its put buttons. put[0] saves, put[1] also stamps the receipt date and
 * writes a receipt picture, and put[2] prints the receipt list on top of that. Results are read
 * where they end up: in the grid and status bar, in detail_table, in the receipt folder and in the
 * captured prints. Failure tests check how far the chain got, since a failed save undoes the
 * stamps while a failed receipt leaves the lines settled.
 */
#include "accounting/receipt_files.h"
#include "core/handover.h"
#include "core/print_settings.h"
#include "core/settings_store.h"
#include "core/widgets/input_boxes.h"
#include "owners/windows/date_picker.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/printer_settings.h"
#include "platform/widgets/report_layout.h"
#include "platform/widgets/report_library.h"
#include "tests/accounting/windows/accounting_window_fixture.h"
#include "tests/support/grid_clicks.h"
#include "tests/support/input_method.h"
#include "tests/support/print_capture.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The name is made of the time of issue, the receipt date, the telephone number and the owner's
// name. The two dates differ here because the test enters 2024.04.30 as receipt date.
const QString kReceiptName = QStringLiteral("20240501_140309_20240430_03-1234-5678_山田太郎_Meisai.emf");

// The texts a receipt picture file holds.
QStringList Picture_Texts(const QString& name)
{
    const auto picture = Report_Layout_Read(Receipt_Folder() + name);
    // qFatal ends the whole test program, since this helper has no picture to return texts from;
    // the message names the file asked for.
    if (!picture)
        qFatal("no receipt picture %s", qPrintable(name));
    QStringList texts;
    for (const ReportItem& item : picture->items) {
        // Empty texts and items of other kinds are left out, so count() and contains() see only
        // what is written on the receipt.
        if (item.kind == ReportItem::Kind::Text && !item.text.isEmpty())
            texts.append(item.text);
    }
    return texts;
}

// Sorted by name, and names begin with the time of issue, so the earliest receipt comes first.
QStringList Receipt_Names()
{
    return QDir(Receipt_Folder()).entryList(QDir::Files, QDir::Name);
}

// Reads the receipt dates of the saved lines in the order of their rowid. They are eight digits
// such as "20240430", without the dots of the grid, and empty for a line that is not settled.
QStringList Claim_Days()
{
    QStringList days;
    for (Recordset rs(main_db(), QStringLiteral("SELECT detail_claim_day FROM detail_table ORDER BY rowid"));
         !rs.eof(); rs.move_next())
        days.append(rs.text(0));
    return days;
}

// Each test gets a new home and a new print capture, so the number of receipts, prints and saved
// lines starts afresh.
class AccountingSettlementTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>();
        capture_ = std::make_unique<PrintCapture>();
        Bill_Home_Open(*home_);
        Receipt_Printing_Prepare(*home_);
    }
    void cleanup()
    {
        // Undone in the reverse order of init: the capture goes while the home still exists.
        capture_.reset();
        home_.reset();
    }

    // Two lines of 1,500 are followed through the labels for total, adjusted total, tax and amount
    // to pay, while the adjustment, a line and the tax rate change in turn.
    void theTotalsFollowTheLinesTheAdjustmentAndTheRate()
    {
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1, Shown_Line_Default());
        Bill_Row_Set(*bill, 2, Shown_Line_Default());
        bill->total_charge();
        bill->adjust->setText(QStringLiteral("-500"));
        const auto labels = [&bill] {
            return QStringList{bill->total->text(), bill->adjust_after_total->text(), bill->tax->text(),
                               bill->payment_inc_tax->text()};
        };
        // 3,000 − 500 = 2,500, and 5 percent of that is 125, which gives 2,625.
        QCOMPARE(labels(), (QStringList{"3,000", "2,500", "125", "2,625"}));

        bill->adjust->setText(QStringLiteral("12abc"));
        QCOMPARE(Box_Back_Color(bill->adjust), Ole_Color(kColorInputError));
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("E300-000 入力値不正、または未入力です。"));
        // A refused text turns the box red but leaves the labels at the last good values.
        QCOMPARE(labels(), (QStringList{"3,000", "2,500", "125", "2,625"}));
        bill->Grid_Meisai->setTextMatrix(2, kMeisaiColMoney, QStringLiteral("1,000"));
        bill->total_charge();
        // total_charge called directly reads the refused "12abc" as 12: 1,500 + 1,000 + 12 =
        // 2,512. The tax of 125.6 is rounded to 126, so 2,638 is to be paid.
        QCOMPARE(labels(), (QStringList{"2,500", "2,512", "126", "2,638"}));

        current_display_style.tax_rate = QStringLiteral("10");
        // An empty box is no error and counts as 0. Changing the text also works the labels out
        // again, which brings in the new rate: 10 percent of 2,500 is 250.
        bill->adjust->setText(QString());
        QCOMPARE(Box_Back_Color(bill->adjust), Ole_Color(kColorWindow));
        QCOMPARE(labels(), (QStringList{"2,500", "2,500", "250", "2,750"}));
    }

    // Runs one table over the adjustment box and the cell editor, giving the text through the
    // input method as a user of full-width digits would.
    void numberBoxesReadFullWidthDigitsAndRefuseAmountsNoBillSums()
    {
        // The labels of two lines of 1,500 with no adjustment; cases that must not alter the sums
        // expect exactly these.
        const QStringList before{"3,000", "3,000", "150", "3,150"};
        constexpr int kAdjust = -1;  // the adjustment, not an editor's column
        // The expected text differs by box: a refused adjustment stays as typed, while a refused
        // cell entry leaves the old "1,500" in the grid. Changing price or amount keeps the
        // labels, as the totals add up the money column only. A money entry of 1,000 makes 1,000 +
        // 1,500 = 2,500.
        const struct {
            int col;
            const char* typed;
            bool red;
            const char* shown;  // the adjustment's text, or the cell's after Enter
            QStringList labels;
        } cases[] = {
            {kAdjust, "１０００", false, "1000", {"3,000", "4,000", "200", "4,200"}},
            {kAdjust, "－５００", false, "-500", {"3,000", "2,500", "125", "2,625"}},
            {kAdjust, "1e19", true, "1e19", before},
            {kAdjust, "1000000000", true, "1000000000", before},
            {kMeisaiColMoney, "9e99", true, "1,500", before},
            {kMeisaiColMoney, "１０００", false, "1,000", {"2,500", "2,500", "125", "2,625"}},
            {kMeisaiColPrice, "１０００", false, "1,000", before},
            {kMeisaiColAmount, "１０", false, "10", before},
            {kMeisaiColYmd, "２０２４０４３０", false, "2024.04.30", before},
        };
        for (const auto& c : cases) {
            // A new window for each case, so that no red box or changed sum reaches the next one.
            auto bill = Shown_Bill();
            Bill_Row_Set(*bill, 1, Shown_Line_Default());
            Bill_Row_Set(*bill, 2, Shown_Line_Default());
            bill->total_charge();
            QLineEdit* box = bill->adjust;
            if (c.col >= 0) {
                // The double click opens the editor text_Input over the cell; until Enter the
                // typed text is in the editor and not in the grid.
                Cell_Double_Click(*bill->Grid_Meisai, 1, c.col);
                box = bill->text_Input;
            }
            // Selected first, so that the typed text replaces what the box holds instead of
            // joining it.
            box->selectAll();
            Input_Method_Type(box, QString::fromUtf8(c.typed));
            // The colour is read before Enter, because Enter ends the editing that the colour
            // belongs to.
            const bool red = Box_Back_Color(box) == Ole_Color(kColorInputError);
            QString shown = box->text();
            if (c.col >= 0) {
                QTest::keyClick(box, Qt::Key_Return);
                shown = bill->Grid_Meisai->textMatrix(1, c.col);
            }
            const QStringList labels{bill->total->text(), bill->adjust_after_total->text(), bill->tax->text(),
                                     bill->payment_inc_tax->text()};
            // The typed text serves as the failure message and so tells which case of the table
            // went wrong.
            QVERIFY2(red == c.red, c.typed);
            QCOMPARE(shown, QString::fromUtf8(c.shown));
            QCOMPARE(labels, c.labels);
        }
    }

    // Tries each put button with a bad adjustment and with a bad cell entry. The check has to come
    // before anything is stamped, saved or written.
    void nothingIsSavedNorSettledWhileABoxIsRed()
    {
        for (const int col : {-1, kMeisaiColMoney}) {  // -1: the adjustment
            for (int index = 0; index < 3; ++index) {
                auto bill = Shown_Bill();
                Bill_Row_Set(*bill, 1, Shown_Line_Default());
                bill->total_charge();
                // A good value goes in first, so the "abc" that follows is a change from an
                // accepted adjustment.
                bill->adjust->setText(QStringLiteral("-500"));
                if (col < 0) {
                    bill->adjust->setText(QStringLiteral("abc"));
                } else {
                    Cell_Double_Click(*bill->Grid_Meisai, 1, col);
                    QTest::keyClicks(bill->text_Input, QStringLiteral("abc"));
                }
                MsgBoxRecorder boxes;
                QTest::mouseClick(bill->put[index], Qt::LeftButton);
                // The message names the box at fault, the adjustment or the column being edited.
                QCOMPARE(bill->StatusBar1_Panel1->text(),
                         QStringLiteral("E300-000 「%1」が入力値不正、または未入力です。")
                             .arg(col < 0 ? QStringLiteral("調整割引金額") : QStringLiteral("金額")));
                // The refusal is told in the status bar alone, with no message box.
                QCOMPARE(boxes.prompts(), QStringList());
                QCOMPARE(Row_Count(QStringLiteral("detail_table")), 0);
                QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColClaim), QString());
            }
        }
        // Checked after the rounds are over: none of them left a receipt or a print behind.
        QVERIFY(Receipt_Names().isEmpty());
        QCOMPARE(capture_->files().size(), 0);
    }

    void theReceiptDateIsPickedInTheCalendar()
    {
        auto bill = Shown_Bill();
        // The date picker is modal, so the double click below returns only after it closes. The
        // timer is therefore set beforehand and fires inside the picker's own event loop.
        QTimer::singleShot(0, [] {
            auto* picker = qobject_cast<Form4*>(QApplication::activeModalWidget());
            // Ending the program here beats waiting on a window that never opened or that is of
            // another type.
            if (!picker)
                qFatal("the date picker is not open");
            picker->MonthView1->setSelectedDate(QDate(2024, 4, 30));
            picker->close();
        });
        QTest::mouseDClick(bill->claim_ymd, Qt::LeftButton);
        QCOMPARE(bill->claim_ymd->text(), QStringLiteral("2024.04.30"));
    }

    // Alters the receipt dates of two settled lines, one to another day and one to nothing, and
    // expects a single question for both before the save.
    void changedReceiptDatesAskOnce()
    {
        for (const char* no : {"00000001", "00000002"})
            Add_Line({.no = QString::fromLatin1(no), .claim = QStringLiteral("20240401")});
        auto bill = Shown_Bill();
        // Switched off before the search, which then lists the two settled lines in rows 1 and 2.
        bill->Check4->setChecked(false);
        QTest::mouseClick(bill->detail_search, Qt::LeftButton);
        bill->Grid_Meisai->setTextMatrix(1, kMeisaiColClaim, QStringLiteral("2024.04.02"));
        bill->Grid_Meisai->setTextMatrix(2, kMeisaiColClaim, QString());

        MsgBoxRecorder boxes;
        // The answer is set before the click, since the question comes up while the click is being
        // handled.
        boxes.answer(MsgResult::No);
        QTest::mouseClick(bill->put[0], Qt::LeftButton);
        QCOMPARE(boxes.prompts(), QStringList{"領収日が変更されています。処理を続行しますか？"});
        QCOMPARE(boxes.boxes().first().buttons, MsgButtons::YesNo);
        QCOMPARE(boxes.boxes().first().title, QStringLiteral("警告"));
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("N000-999 処理を中断しました。"));
        // After No the database keeps both old dates, although the grid already shows the new
        // ones.
        QCOMPARE(Claim_Days(), (QStringList{"20240401", "20240401"}));

        boxes.answer(MsgResult::Yes);
        QTest::mouseClick(bill->put[0], Qt::LeftButton);
        QCOMPARE(boxes.prompts().size(), 2);
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("N000-002 データは更新されました。"));
        // After Yes the changed date is saved in its eight-digit form and the cleared one as an
        // empty text, so that line is unsettled again.
        QCOMPARE(Claim_Days(), (QStringList{"20240402", ""}));
    }

    // Puts the settled line last, after four open ones. If lines were stamped while the check was
    // still running, rows 1 to 4 would already carry a date.
    void aSettledLineStopsTheSettlementBeforeAnyStamp()
    {
        auto bill = Shown_Bill();
        for (int row = 1; row <= 5; ++row)
            Bill_Row_Set(*bill, row, Shown_Line_Default());
        bill->Grid_Meisai->setTextMatrix(5, kMeisaiColClaim, QStringLiteral("2024.04.01"));
        MsgBoxRecorder boxes;
        QTest::mouseClick(bill->put[1], Qt::LeftButton);
        QCOMPARE(boxes.prompts(), QStringList{"領収済の明細が存在します。領収日を確認して下さい。"});
        QCOMPARE(boxes.boxes().first().icon, MsgIcon::Stop);
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("N000-999 処理を中断しました。"));
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(bill->Grid_Meisai->textMatrix(row, kMeisaiColClaim), QString());
        QCOMPARE(Row_Count(QStringLiteral("detail_table")), 0);
        QVERIFY(Receipt_Names().isEmpty());
    }

    // The full way of put[2]: stamp, save, write the picture, print. Each result is checked for
    // the same amounts: 1,500 × 2 = 3,000, less 500, plus 125 tax, is 2,625.
    void settlingWithTheReceiptPrintsAndKeepsItsPicture()
    {
        auto bill = Shown_Bill();
        // Differs from the day of issue on purpose, so the file name, the stamp and the printed
        // date show which of the two days each one uses.
        bill->claim_ymd->setText(QStringLiteral("2024.04.30"));
        Bill_Row_Set(*bill, 1,
                     Shown_Line(QStringLiteral("ポチ"), QStringLiteral("2024.04.30"),
                                QStringLiteral("混合ワクチン"), QStringLiteral("1,500"), QStringLiteral("2"),
                                QStringLiteral("回"), QStringLiteral("3,000")));
        bill->total_charge();
        bill->adjust->setText(QStringLiteral("-500"));
        MsgBoxRecorder boxes;
        QTest::mouseClick(bill->put[2], Qt::LeftButton);
        QCOMPARE(boxes.prompts(), QStringList());
        QCOMPARE(bill->StatusBar1_Panel1->text(),
                 QStringLiteral("N000-005 領収書を履歴に出力、領収書リストを印刷しました。"));
        QCOMPARE(Claim_Days(), QStringList{"20240430"});
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColClaim), QStringLiteral("2024.04.30"));
        QCOMPARE(Receipt_Names(), QStringList{kReceiptName});

        const QStringList texts = Picture_Texts(kReceiptName);
        for (const char* text :
             {"20240501-140309", "発行日：2024.04.30", "\\3,000", "調整割引金額 \\-500", "\\125-",
              "\\2,625－", "山田太郎", "混合ワクチン", "2回", "〒123-4567", "院長　獣医一郎"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        // The amount to pay stands on the receipt in two places.
        QCOMPARE(texts.count(QStringLiteral("\\2,625－")), 2);

        QCOMPARE(capture_->files().size(), 1);
        const QString pdf = capture_->files().first();
        QCOMPARE(Pdf_Page_Count(pdf), 1);
        const QImage page = Pdf_Page_Image(pdf, 1);
        QVERIFY2(page.width() > page.height(), "A4 landscape");
        // The long side of A4 is 297 mm, so the page image has about 10 pixels per millimetre; ten
        // pixels either way are allowed for rounding.
        QVERIFY(qAbs(page.width() - 2970) <= 10);
        const QString printed = Pdf_Text(pdf);
        for (const char* text : {"20240501-140309", "\\3,000", "\\-500", "\\125-", "\\2,625-", "山田太郎"})
            QVERIFY2(printed.contains(QString::fromUtf8(text)), text);

        // A second receipt in the same second takes the next one.
        QTest::mouseClick(bill->Command2, Qt::LeftButton);
        // Command2 has cleared the window for a new bill; the check at the end shows that the old
        // adjustment of −500 went with it.
        Bill_Row_Set(*bill, 1, Shown_Line_Default(QStringLiteral("爪切り")));
        bill->Grid_Meisai->setTextMatrix(1, kMeisaiColYmd, QStringLiteral("2024.04.30"));
        QTest::mouseClick(bill->put[2], Qt::LeftButton);
        // The name for 14:03:09 is taken, so the second receipt moves on to 14:03:10. The number
        // on the receipt itself follows the file name.
        const QString second = QStringLiteral("20240501_140310_20240430_03-1234-5678_山田太郎_Meisai.emf");
        QCOMPARE(Receipt_Names(), (QStringList{kReceiptName, second}));
        QVERIFY(Picture_Texts(second).contains(QStringLiteral("20240501-140310")));
        QVERIFY(!Picture_Texts(second).contains(QStringLiteral("調整割引金額 \\-500")));
    }

    // A refused print is not a failed receipt: the picture is kept, one box names the setting
    // concerned, and the status line tells both outcomes.
    void aReceiptThePrinterRefusesIsToldAndItsPictureStillWritten()
    {
        // Without this variable printing no longer goes to PDF files, so the job reaches the fake
        // print system, which can refuse it.
        qunsetenv(kPrintToPdfVariable);
        FakePrintSystem system;
        PrinterSetting refusing = Printer_Setting_Default();
        refusing.printer = kRefusingPrinter;
        // The setting must be on file before the click, because the receipt list is printed with
        // what PR_MEISAI.PRI holds.
        Printer_Setting_Write(home_->file(QStringLiteral("PR_MEISAI.PRI")), refusing);
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1, Shown_Line_Default());
        MsgBoxRecorder boxes;
        QTest::mouseClick(bill->put[2], Qt::LeftButton);
        QCOMPARE(boxes.prompts().size(), 1);
        QVERIFY(boxes.prompts().first().contains(QStringLiteral("「PDF_B5」")));
        QCOMPARE(bill->StatusBar1_Panel1->text(),
                 QStringLiteral("N000-006 領収書を履歴に出力しました。領収書リストは印刷できませんでした。"));
        QCOMPARE(Receipt_Names().size(), 1);
        QVERIFY(system.jobs.isEmpty());
    }

    // Combines two edge cases: the next free second lies in the next day, and the owner's name has
    // a character that a file name can't hold.
    void aReceiptAtMidnightMovesIntoTheNextDay()
    {
        Clock_Set(QDateTime(QDate(2024, 5, 1), QTime(23, 59, 59)));
        Db_Execute(main_db(), QStringLiteral("UPDATE owner_table SET owner_name = '山田/太郎'"));
        // The owner is read again after the update, so that owner_record holds the new name before
        // the window opens.
        Owner_Read(kBillTel, QStringLiteral("="), owner_record);
        // Occupies the name for 23:59:59, which forces the receipt on to the next second. The
        // slash separates folders in a path, so the name has the full-width one instead.
        Write_File(
            Receipt_Folder() + QStringLiteral("20240501_235959_20240501_03-1234-5678_山田／太郎_Meisai.emf"),
            "x");
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1, Shown_Line_Default());
        QTest::mouseClick(bill->put[1], Qt::LeftButton);
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("N000-006 領収書を履歴に出力しました。"));
        // The time of issue carries over to 00:00:00 on May 2, while the receipt date stays at May
        // 1.
        const QString name = QStringLiteral("20240502_000000_20240501_03-1234-5678_山田／太郎_Meisai.emf");
        QVERIFY(Receipt_Names().contains(name));
        const QStringList texts = Picture_Texts(name);
        QVERIFY(texts.contains(QStringLiteral("20240502-000000")));
        // Only the file name has its slash replaced; the text on the receipt keeps the owner's
        // name as stored.
        QVERIFY(texts.contains(QStringLiteral("山田/太郎")));
    }

    // Takes more lines than the receipt has room for. Those beyond the limit are summed up as a
    // count, but they are still saved, stamped and included in the total.
    void settlingOnlyWritesThePictureOfEveryLine()
    {
        auto bill = Shown_Bill();
        for (int row = 1; row <= 25; ++row)
            Bill_Row_Set(*bill, row, Shown_Line_Default(QStringLiteral("項目%1").arg(row)));
        bill->total_charge();
        QTest::mouseClick(bill->put[1], Qt::LeftButton);
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("N000-006 領収書を履歴に出力しました。"));
        QCOMPARE(capture_->files().size(), 0);
        QCOMPARE(Claim_Days(), QStringList(25, QStringLiteral("20240501")));
        // Nineteen lines are written out and the other 25 − 19 = 6 are reported as 他6件. The total
        // still covers the 25 lines: 25 × 1,500 = 37,500.
        const QStringList texts = Picture_Texts(Receipt_Names().first());
        QVERIFY(texts.contains(QStringLiteral("項目19")));
        QVERIFY(!texts.contains(QStringLiteral("項目20")));
        QCOMPARE(texts.count(QStringLiteral("他6件")), 2);
        QVERIFY(texts.contains(QStringLiteral("\\37,500")));
    }

    // Makes the receipt fail in two ways, first without its layout and then without a folder to
    // write to. The lines are saved before the receipt is made, so they stay settled both times.
    void aReceiptThatCannotBeMadeIsToldAndTheLinesStaySettled()
    {
        QFile::remove(home_->file(QStringLiteral("MEISAI.PRP")));
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1, Shown_Line_Default());
        MsgBoxRecorder boxes;
        QTest::mouseClick(bill->put[2], Qt::LeftButton);
        // The status line stays empty, as neither success text would be true; the message box
        // tells the failure.
        QCOMPARE(bill->StatusBar1_Panel1->text(), QString());
        QCOMPARE(boxes.prompts().size(), 1);
        QVERIFY(boxes.prompts().first().contains(QStringLiteral("MEISAI.PRP")));
        QCOMPARE(boxes.boxes().first().title, QStringLiteral("警告"));
        QCOMPARE(Claim_Days(), QStringList{"20240501"});
        QCOMPARE(capture_->files().size(), 0);
        QVERIFY(Receipt_Names().isEmpty());

        QFile::copy(Dist_File(QStringLiteral("MEISAI.PRP")), home_->file(QStringLiteral("MEISAI.PRP")));
        QDir(Receipt_Folder()).removeRecursively();
        // A plain file now has the name of the receipt folder, so the folder can't be created
        // again.
        Write_File(home_->file(QStringLiteral("Meisai")), "not a folder");
        QTest::mouseClick(bill->Command2, Qt::LeftButton);
        Bill_Row_Set(*bill, 1, Shown_Line_Default());
        QTest::mouseClick(bill->put[1], Qt::LeftButton);
        QCOMPARE(bill->StatusBar1_Panel1->text(), QString());
        // The recorder lives through both rounds, so this counts the layout message and the one
        // about the history file.
        QCOMPARE(boxes.prompts().size(), 2);
        QVERIFY(boxes.prompts().last().contains(QStringLiteral("履歴ファイル")));
        // One settled line from each round; the failure of the second receipt did not take its
        // line back either.
        QCOMPARE(Claim_Days(), (QStringList{"20240501", "20240501"}));
    }

    // An adjustment larger than the bill: 100 − 300 = −200, tax −10, to pay −210. The minus comes
    // after the yen sign, which is written as a backslash.
    void aNegativeBillPrintsItsLabelsBehindTheYenSign()
    {
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1,
                     Shown_Line(QStringLiteral("ポチ"), QStringLiteral("2024.05.01"),
                                QStringLiteral("爪切り"), QStringLiteral("100"), QStringLiteral("1"),
                                QStringLiteral("回"), QStringLiteral("100")));
        bill->total_charge();
        bill->adjust->setText(QStringLiteral("-300"));
        QTest::mouseClick(bill->put[1], Qt::LeftButton);
        const QStringList texts = Picture_Texts(Receipt_Names().first());
        for (const char* text : {"\\100", "調整割引金額 \\-300", "\\-10-", "\\-210－"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    }

    // The stamp is put on the grid before the save, so a failed save has to remove it again;
    // otherwise the window would show a line as settled that the database doesn't have.
    void aSettlementWhoseSaveFailsTakesItsStampsBack()
    {
        // Without its numbering row the save can't give the new line a detail number and fails,
        // before any receipt is made.
        Db_Execute(main_db(), QStringLiteral("DELETE FROM numbering_table WHERE key_name = '明細No'"));
        auto bill = Shown_Bill();
        Bill_Row_Set(*bill, 1, Shown_Line_Default());
        MsgBoxRecorder boxes;
        QTest::mouseClick(bill->put[2], Qt::LeftButton);
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("N000-999 処理を中断しました。"));
        QCOMPARE(bill->Grid_Meisai->textMatrix(1, kMeisaiColClaim), QString());
        QCOMPARE(Row_Count(QStringLiteral("detail_table")), 0);
        QVERIFY(Receipt_Names().isEmpty());
        QCOMPARE(capture_->files().size(), 0);
    }

    // An empty bill is not refused: a receipt is written, while no line is saved.
    void aBillWithoutLinesStillIssuesAReceipt()
    {
        auto bill = Shown_Bill();
        QTest::mouseClick(bill->put[1], Qt::LeftButton);
        QCOMPARE(bill->StatusBar1_Panel1->text(), QStringLiteral("N000-006 領収書を履歴に出力しました。"));
        QCOMPARE(Receipt_Names().size(), 1);
        QCOMPARE(Row_Count(QStringLiteral("detail_table")), 0);
    }

private:
    std::unique_ptr<TempHome> home_;
    // Holds the prints of the current test as PDF files; an empty list means that nothing was
    // printed.
    std::unique_ptr<PrintCapture> capture_;
};

}  // namespace

// Supplies main with a QApplication, which the windows need. The .moc include comes last because
// the test class is declared in this .cpp.
QTEST_MAIN(AccountingSettlementTest)
#include "accounting_settlement_test.moc"
