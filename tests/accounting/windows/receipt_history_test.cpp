/*
 * Drives the receipt history window against a temporary home folder with its printing captured,
 * and checks what it lists, how keys and clicks move and print, and when it gives up its owner
 * lock. Each test starts from init and opens the window through Shown_History, which hands over
 * the filter in a global. The listed receipts come either from a bill printed within the test or
 * from one-byte files whose names alone carry the date, time, phone and owner. Printouts are
 * compared as PDF words with their positions, so a reprint has to match the first print in layout
 * as well as in text.
 */
#include "accounting/windows/receipt_history.h"
#include "accounting/receipt_files.h"
#include "core/handover.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"
#include "tests/accounting/windows/accounting_window_fixture.h"
#include "tests/support/grid_clicks.h"
#include "tests/support/print_capture.h"

#include <QFile>
#include <QPushButton>

namespace {

// The last column is the zero-width file name column, and its back colour is taken for that of the
// whole row.
bool Highlighted(const FlexGrid& grid, int row)
{
    return grid.cellBackColor(row, grid.cols() - 1) == Ole_Color(kColorHighlight);
}

// Leaves out the last column, which holds the file name, so that expected lists have only the six
// visible values, columns 0 to 5.
QStringList Row_Cells(const FlexGrid& grid, int row)
{
    QStringList cells;
    for (int col = 0; col < grid.cols() - 1; ++col)
        cells.append(grid.textMatrix(row, col));
    return cells;
}

// The filter is a global and has to be set before the window is made and shown, or the list would
// follow the filter of an earlier test. A failure ends the whole run through qFatal, because
// QVERIFY returns without a value and cannot be used in a function that returns a pointer.
std::unique_ptr<Form9> Shown_History(const QString& filter)
{
    remeisai_filter = filter;
    auto history = std::make_unique<Form9>();
    history->show();
    if (!QTest::qWaitForWindowExposed(history.get()))
        qFatal("the receipt history is not shown");
    return history;
}

void Key(Form9& history, Qt::Key key)
{
    // The key goes to the grid's inner view, not to the form.
    QTest::keyClick(history.Grid_ReMeisai->view(), key);
}

// The words of two printouts that differ in text or lie more than 0.5 mm apart.
QStringList Words_Apart(const QString& pdf, const QString& other)
{
    const QList<PdfWord> words = Pdf_Words(pdf);
    const QList<PdfWord> others = Pdf_Words(other);
    QStringList apart;
    // A different word count is an entry of its own, so two printouts never pass as equal just
    // because the shorter one matches the start of the longer.
    if (words.size() != others.size())
        apart.append(QStringLiteral("%1 words against %2").arg(words.size()).arg(others.size()));
    // Words are paired by their position in the list, so one extra word also makes the pairs after
    // it differ.
    for (qsizetype i = 0; i < std::min(words.size(), others.size()); ++i) {
        const QRectF a = words[i].mm;
        const QRectF b = others[i].mm;
        // All four edges are compared, so a change of size shows as well as a shift. A left edge
        // of 20.0 against 20.4 mm passes, 20.0 against 20.6 mm is reported.
        if (words[i].text != others[i].text || qAbs(a.left() - b.left()) > 0.5 ||
            qAbs(a.top() - b.top()) > 0.5 || qAbs(a.right() - b.right()) > 0.5 ||
            qAbs(a.bottom() - b.bottom()) > 0.5)
            apart.append(words[i].text + QLatin1Char('/') + others[i].text);
    }
    return apart;
}

class ReceiptHistoryTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function. The home folder comes first because the two
    // calls at the end fill it.
    void init()
    {
        home_ = std::make_unique<TempHome>();
        capture_ = std::make_unique<PrintCapture>();
        Bill_Home_Open(*home_);
        Receipt_Printing_Prepare(*home_);
    }
    void cleanup()
    {
        // Taken down in the reverse order of init, so the capture is gone before the folder.
        capture_.reset();
        home_.reset();
    }

    void aReceiptReprintsAsItWasPrinted()
    {
        {
            // The inner scope destroys the bill window before the history opens.
            auto bill = Shown_Bill();
            bill->claim_ymd->setText(QStringLiteral("2024.04.30"));
            Bill_Row_Set(*bill, 1,
                         Shown_Line(QStringLiteral("ポチ"), QStringLiteral("2024.04.30"),
                                    QStringLiteral("混合ワクチン"), QStringLiteral("1,500"),
                                    QStringLiteral("2"), QStringLiteral("回"), QStringLiteral("3,000")));
            bill->total_charge();
            // This click prints the receipt, which becomes the first captured file.
            QTest::mouseClick(bill->put[2], Qt::LeftButton);
        }
        QCOMPARE(capture_->files().size(), 1);

        auto history = Shown_History(QStringLiteral("*山田太郎*"));
        QCOMPARE(history->windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - 決済履歴の確認"));
        // The second and third columns give the moment of printing and the fourth the claim date
        // typed above. The two dates differ on purpose, so that mixing them up would show.
        QCOMPARE(Row_Cells(*history->Grid_ReMeisai, 1),
                 (QStringList{"1", "2024.05.01", "14:03:09", "2024.04.30", "03-1234-5678", "山田太郎"}));
        Cell_Double_Click(*history->Grid_ReMeisai, 1, 2);
        QCOMPARE(capture_->files().size(), 2);
        // Files are listed in the order they were printed: 0 is the bill's own print, 1 the
        // reprint.
        const QString original = capture_->files().at(0);
        const QString reprint = capture_->files().at(1);
        QCOMPARE(Pdf_Page_Count(reprint), 1);
        const QImage page = Pdf_Page_Image(reprint, 1);
        // The image has 10 pixels to the millimetre, so A4 landscape of 297 by 210 mm gives 2970
        // by 2100, with 1 mm of tolerance.
        QVERIFY2(qAbs(page.width() - 2970) <= 10 && qAbs(page.height() - 2100) <= 10, "A4 landscape");
        QVERIFY(Pdf_Text(reprint).contains(QStringLiteral("混合ワクチン")));
        QCOMPARE(Words_Apart(reprint, original), QStringList());

        // Return prints the selected row just as the double click did.
        Key(*history, Qt::Key_Return);
        QCOMPARE(capture_->files().size(), 3);
        QCOMPARE(Words_Apart(capture_->files().at(2), reprint), QStringList());

        // A double click on the headings prints nothing.
        Heading_Double_Click(*history->Grid_ReMeisai, 2);
        QCOMPARE(capture_->files().size(), 3);
    }

    void everyFileListsNewestFirstAndScrollsByPages()
    {
        // The time field is padded to six digits: i = 0 gives 090000 and i = 149 gives 090149. The
        // content does not matter, since nothing is printed here.
        for (int i = 0; i < 150; ++i)
            Write_File(
                Receipt_Folder() +
                    QStringLiteral("20240501_%1_20240501_03-1_猫田").arg(90000 + i, 6, 10, QLatin1Char('0')) +
                    kReceiptSuffix,
                "x");
        auto history = Shown_History(QStringLiteral("*"));
        FlexGrid& grid = *history->Grid_ReMeisai;
        // 150 files and the heading row.
        QCOMPARE(grid.rows(), 151);
        QCOMPARE(grid.toolTip(), QStringLiteral("選択しダブルクリックで印刷できます。"));
        QCOMPARE(grid.textMatrix(0, 6), QStringLiteral("filename"));
        QCOMPARE(grid.colWidth(6), 0);
        // Newest first: row 1 is the file with i = 149 and row 150 the one with i = 0, while the
        // first column numbers the rows from the top.
        QCOMPARE(Row_Cells(grid, 1).mid(0, 3), (QStringList{"1", "2024.05.01", "09:01:49"}));
        QCOMPARE(Row_Cells(grid, 150).mid(0, 3), (QStringList{"150", "2024.05.01", "09:00:00"}));
        QCOMPARE(grid.row(), 1);
        QVERIFY(Highlighted(grid, 1));
        QVERIFY(history->rect().contains(grid.geometry()));
        // The heading and twenty rows show.
        QVERIFY(grid.cellPlace(20, 1).bottom() <= Pixels_To_Twips(grid.height()));

        // Up on the first receipt stays there and does not reach the heading in row 0.
        Key(*history, Qt::Key_Up);
        QCOMPARE(grid.row(), 1);
        // 19 steps from row 1 end on row 20, the last row of the first page, so nothing scrolls
        // yet.
        for (int i = 0; i < 19; ++i)
            Key(*history, Qt::Key_Down);
        QCOMPARE(grid.row(), 20);
        QCOMPARE(grid.topRow(), 1);
        // One step further turns a whole page: row 21 becomes the top row, where scrolling by
        // single rows would give 2.
        Key(*history, Qt::Key_Down);
        QCOMPARE(grid.row(), 21);
        QCOMPARE(grid.topRow(), 21);
        QVERIFY(Highlighted(grid, 21));
        QVERIFY(!Highlighted(grid, 20));
        // Stepping back over the page border shows the previous page from its first row.
        Key(*history, Qt::Key_Up);
        QCOMPARE(grid.row(), 20);
        QCOMPARE(grid.topRow(), 1);

        Cell_Click(grid, 3, 2);
        QVERIFY(Highlighted(grid, 3));
        // Goes straight to the last row, where Down must stay.
        grid.setRow(150);
        Key(*history, Qt::Key_Down);
        QCOMPARE(grid.row(), 150);
    }

    void nothingPrintsWithoutARowOrAStartedDocument()
    {
        Write_File(Receipt_Folder() + QStringLiteral("20240501_140309_20240430_03-1_猫田") + kReceiptSuffix,
                   "x");
        {
            auto history = Shown_History(QStringLiteral("*山田*"));
            // The only file belongs to another owner, so just the heading is left and Return has
            // no row to print.
            QCOMPARE(history->Grid_ReMeisai->rows(), 1);
            Key(*history, Qt::Key_Return);
        }
        // With this file gone and the capture set to cancel, the next Return asks through a print
        // dialog and prints nothing.
        QFile::remove(home_->file(QStringLiteral("PR_MEISAI.PRI")));
        capture_->cancel();
        MsgBoxRecorder boxes;
        auto history = Shown_History(QStringLiteral("*"));
        Key(*history, Qt::Key_Return);
        // Counts over the whole test, so it also shows that Return on the empty list opened no
        // dialog.
        QCOMPARE(capture_->dialogs(), 1);
        QCOMPARE(capture_->files(), QStringList());
    }

    void theHistoryLetsItsOwnLockGoAlone()
    {
        const QString locks = QStringLiteral("owner_lock_table");
        {
            auto history = Shown_History(QStringLiteral("*"));
            // An empty result means the lock was taken, and the table then holds its row.
            QCOMPARE(history->owner_lock.take(owner_record), QString());
            QCOMPARE(Row_Count(locks), 1);
        }
        // Destroying the window is enough to remove its row.
        QCOMPARE(Row_Count(locks), 0);

        Write_File(
            Receipt_Folder() + QStringLiteral("20240501_140309_20240430_03-1_山田太郎") + kReceiptSuffix,
            "x");
        auto bill = Shown_Bill();
        QCOMPARE(bill->owner_lock.take(owner_record), QString());
        QString opened;
        // Has to be arranged before the click, because the click opens a modal window and does not
        // return until that is closed.
        Close_Next_Modal(&opened);
        QTest::mouseClick(bill->Command3, Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("Form9"));
        // The history has closed by now, and the row taken by the bill must still be there.
        QCOMPARE(Row_Count(locks), 1);
        bill->close();
        bill.reset();
        QCOMPARE(Row_Count(locks), 0);
    }

private:
    std::unique_ptr<TempHome> home_;
    std::unique_ptr<PrintCapture> capture_;
};

}  // namespace

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file
// and not in a header.
QTEST_MAIN(ReceiptHistoryTest)
#include "receipt_history_test.moc"
