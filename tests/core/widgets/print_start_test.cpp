/*
 * Checks what Print_Start does before a printout. If the entry has a readable settings file, the
 * document starts at once; otherwise a message and the set-up dialog come first, and the confirmed
 * setting is saved. The set-up mode shows the dialog and saves, but starts no document.
 * PrintCapture answers the dialogs and collects the PDF files, and MsgBoxRecorder keeps the
 * messages, so the tests can count both.
 */
#include "core/widgets/print_start.h"
#include "platform/widgets/printer_settings.h"
#include "platform/widgets/report_library.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/print_capture.h"
#include "tests/support/temp_home.h"

#include <QFile>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {

class PrintStartTest : public testing::Test {
protected:
    // Fills the table of entries that the tests index by number.
    void SetUp() override { Print_Settings_Init(); }

    // Prints one line on the started document and returns its file.
    QString Print_Line(const QString& text)
    {
        // Needs a document started by Print_Start; without one PR_Output returns a value other
        // than 0.
        PR_Output(100, 100, text);
        EXPECT_EQ(PR_EndDoc(), 0);
        // The newest file is the last one. With no file the index is -1, and value() gives an
        // empty name.
        return capture.files().value(capture.files().size() - 1);
    }

    QString Settings_File(int entry) const { return home.file(print_settings[entry].file); }

    TempHome home;
    PrintCapture capture;
    MsgBoxRecorder boxes;
};

void Set_A5_Landscape(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Landscape);
}

}  // namespace

TEST_F(PrintStartTest, TheFirstPrintAsksForTheSetUpAndKeepsIt)
{
    // The answer has to be ready beforehand, because the dialog runs inside Print_Start.
    capture.confirm(Set_A5_Landscape);
    // A result up to 10 lets the printout go on, and one above 10 means that it was cancelled.
    EXPECT_LE(Print_Start(nullptr, print_settings[4], kPrintModePrint), 10);
    ASSERT_EQ(boxes.boxes().size(), 1);
    const MsgBoxRequest& box = boxes.boxes()[0];
    EXPECT_EQ(box.title, QStringLiteral("印刷サイズの設定を行います。"));
    EXPECT_EQ(box.prompt, QStringLiteral("一覧の設定をして下さい。\r\n一覧"));
    EXPECT_EQ(box.icon, MsgIcon::Information);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(capture.dialogs(), 1);
    const auto saved = Printer_Setting_Read(Settings_File(4));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->orientation, QPageLayout::Landscape);
    const QString pdf = Print_Line(QStringLiteral("一行目"));
    EXPECT_EQ(Pdf_Title(pdf), QStringLiteral("一覧の印刷"));
    // The image has 10 pixels to the millimetre, so 210 mm are 2100 pixels.
    const QImage page = Pdf_Page_Image(pdf, 1);
    EXPECT_NEAR(page.width(), 2100, 2);  // A5 landscape: 210 × 148 mm
    EXPECT_NEAR(page.height(), 1480, 2);

    // The saved file now answers for the user, so both counts stay at 1.
    EXPECT_LE(Print_Start(nullptr, print_settings[4], kPrintModePrint), 10);
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(capture.dialogs(), 1);
    // Drops the document that the second start left open.
    PR_AbortDoc();
}

TEST_F(PrintStartTest, ACancelledSetUpPrintsNothingSaysNothingMoreAndIsAskedAgain)
{
    capture.cancel();
    EXPECT_GT(Print_Start(nullptr, print_settings[2], kPrintModePrint), 10);
    // A cancelled dialog must not leave a file, since a file would stop the question from coming
    // again.
    EXPECT_FALSE(QFile::exists(Settings_File(2)));
    EXPECT_EQ(boxes.boxes().size(), 1);                      // only the question before the set-up
    EXPECT_NE(PR_Output(100, 100, QStringLiteral("x")), 0);  // no document was started
    EXPECT_TRUE(capture.files().isEmpty());

    // Entry 6 has no settings either, so it brings its own message and dialog, and both counts
    // reach 2.
    capture.cancel();
    EXPECT_GT(Print_Start(nullptr, print_settings[6], kPrintModePrint), 10);
    EXPECT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(capture.dialogs(), 2);
}

TEST_F(PrintStartTest, AFirstSetUpOpensOnThePaperOfItsPrintout)
{
    const struct {
        int entry;
        int mode;
        // Always given upright, because the size of a QPageSize does not turn with the
        // orientation; that is compared separately.
        QSizeF paper_mm;  // portrait
        QPageLayout::Orientation orientation;
    } cases[] = {
        {0, kPrintModePrint, {182, 257}, QPageLayout::Portrait},
        {2, kPrintModePrint, {182, 257}, QPageLayout::Landscape},
        {5, kPrintModeSetup, {100, 148}, QPageLayout::Portrait},
        {6, kPrintModeSetup, {210, 297}, QPageLayout::Portrait},
    };
    for (const auto& c : cases) {
        QPageLayout shown;
        // Confirms without a change and keeps the layout that the dialog opened with, so the saved
        // file must hold that same paper.
        capture.confirm([&](QPrinter& printer) { shown = printer.pageLayout(); });
        Print_Start(nullptr, print_settings[c.entry], c.mode);
        // Print mode has started a document and set-up mode has not; either way none may be open
        // for the next entry.
        PR_AbortDoc();
        const QSizeF paper = shown.pageSize().size(QPageSize::Millimeter);
        EXPECT_NEAR(paper.width(), c.paper_mm.width(), 0.5) << c.entry;
        EXPECT_NEAR(paper.height(), c.paper_mm.height(), 0.5) << c.entry;
        EXPECT_EQ(shown.orientation(), c.orientation) << c.entry;
        const auto saved = Printer_Setting_Read(Settings_File(c.entry));
        ASSERT_TRUE(saved) << c.entry;
        EXPECT_NEAR(saved->paper_mm.width(), c.paper_mm.width(), 0.5) << c.entry;
    }
}

TEST_F(PrintStartTest, AnUnreadableSettingsFileCountsAsMissing)
{
    // The file exists, so looking for its name would not be enough: its content has to be read and
    // rejected.
    Write_File(Settings_File(0), "\x89PNG not a setting");
    EXPECT_LE(Print_Start(nullptr, print_settings[0], kPrintModePrint), 10);
    EXPECT_EQ(boxes.prompts(), QStringList{QStringLiteral("狂犬病ワクチン証明書の設定をして下さい。\r\n狂犬病ワクチン証明書")});
    // The confirmed set-up has replaced the content with a setting that can be read.
    EXPECT_TRUE(Printer_Setting_Read(Settings_File(0)));
    PR_AbortDoc();
}

TEST_F(PrintStartTest, TheSetUpCommandRewritesTheFileWithoutTheQuestion)
{
    PrinterSetting a4 = Printer_Setting_Default();
    // Margins easy to recognise, to show that the dialog opens with the stored setting.
    a4.margins_mm = QMarginsF(3, 4, 0, 0);
    Printer_Setting_Write(Settings_File(4), a4);
    QPageLayout shown;
    capture.confirm([&](QPrinter& printer) {
        // Taken before the change to A5, otherwise it would show the new layout and not the one
        // offered.
        shown = printer.pageLayout();
        Set_A5_Landscape(printer);
    });
    Print_Start(nullptr, print_settings[4], kPrintModeSetup);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_NEAR(shown.margins(QPageLayout::Millimeter).left(), 3, 0.01);  // the dialog shows the entry's setting
    const auto rewritten = Printer_Setting_Read(Settings_File(4));
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->orientation, QPageLayout::Landscape);
    EXPECT_NE(PR_Output(100, 100, QStringLiteral("x")), 0);  // no document was started

    // Comparing the bytes shows that a cancelled set-up leaves the existing file exactly as it
    // was.
    const QByteArray before = Read_File(Settings_File(4));
    capture.cancel();
    Print_Start(nullptr, print_settings[4], kPrintModeSetup);
    EXPECT_EQ(Read_File(Settings_File(4)), before);
    EXPECT_EQ(capture.dialogs(), 2);
}

TEST_F(PrintStartTest, TheReceiptModeStartsAndOtherModesDoNothing)
{
    // With the settings in place the receipt mode needs no dialog and goes straight to the
    // document.
    Printer_Setting_Write(Settings_File(3), Printer_Setting_Default());
    EXPECT_LE(Print_Start(nullptr, print_settings[3], kPrintModeReceipt), 10);
    EXPECT_EQ(Pdf_Title(Print_Line(QStringLiteral("領収"))), QStringLiteral("明細・領収書の印刷"));

    // Mode 1 is not acted on: entry 2 has no settings file, yet nothing is asked. The result 0
    // also lies in the range of a successful start, so the check of PR_Output below is what shows
    // that no document was opened.
    EXPECT_EQ(Print_Start(nullptr, print_settings[2], 1), 0);
    EXPECT_EQ(capture.dialogs(), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_NE(PR_Output(100, 100, QStringLiteral("x")), 0);
}
