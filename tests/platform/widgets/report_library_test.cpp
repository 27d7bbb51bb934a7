/*
 * Prints through the PR_ functions and reads the resulting PDF back to check words, positions,
 * fonts, ink and paper. The usual path is to load a printer setting, open a document with
 * PR_StartDC, draw freely or fill and play a layout, then close with PR_EndDoc or drop it with
 * PR_AbortDoc. PR_StartMetaFile opens a picture file instead, which PR_MetaFile later replays on a
 * page. The library keeps the setting, the open document, scale, margin and font between calls, so
 * the order of calls matters and tests that load their own setting put the default back or rely on
 * SetUp doing so.
 */
#include "platform/widgets/report_library.h"
#include "platform/widgets/printer_settings.h"
#include "platform/widgets/report_layout.h"
#include "platform/widgets/report_page.h"
#include "platform/widgets/report_text_fit.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/print_capture.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QPrinterInfo>

namespace {

constexpr double kPlaceTolerance = 0.1;  // mm

// A printing document on the default settings; the capture keeps its files.
class ReportLibraryTest : public testing::Test {
protected:
    // Loads the default setting, then opens a document, so each test body starts ready to draw. If
    // the start fails, the assertion keeps the body from running. Tests that need another setting
    // or a picture file abort this document first.
    void SetUp() override
    {
        PR_LoadPrinterSetting(QString());
        ASSERT_EQ(PR_StartDC(nullptr, PR_GetPrinterDC(), QStringLiteral("試験の印刷"), 0), 0);
    }

    // Ends the document and returns its one file.
    QString End()
    {
        EXPECT_EQ(PR_EndDoc(), 0);
        // The capture lists the files of the whole test, so this helper suits just the first
        // document that prints. A second one is ended by hand and looked up by its index. value(0)
        // gives an empty name instead of crashing when there is no file.
        const QStringList files = capture.files();
        EXPECT_EQ(files.size(), 1);
        return files.value(0);
    }

    // Compares the left and top edges of a word, in millimetres from the corner of the paper. The
    // assertion leaves just this helper, so the calling test goes on with its other checks.
    void Expect_At(const QList<PdfWord>& words, const QString& text, double x, double y)
    {
        const PdfWord word = Pdf_Word(words, text);
        ASSERT_FALSE(word.text.isEmpty()) << text.toStdString();
        EXPECT_NEAR(word.mm.left(), x, kPlaceTolerance) << text.toStdString();
        EXPECT_NEAR(word.mm.top(), y, kPlaceTolerance) << text.toStdString();
    }

    TempHome home;
    PrintCapture capture;
};

}  // namespace

TEST_F(ReportLibraryTest, PagesComeOnlyFromDrawingsWhateverThePageEnds)
{
    // Four page ends surround two drawings. The one before the first drawing and the doubled one
    // in the middle add no blank page, so two pages come out.
    PR_EndPage();
    PR_Output(100, 100, QStringLiteral("一頁目"));
    PR_EndPage();
    PR_EndPage();
    PR_Output(100, 100, QStringLiteral("二頁目"));
    PR_EndPage();
    const QString pdf = End();
    EXPECT_EQ(Pdf_Page_Count(pdf), 2);
    EXPECT_TRUE(Pdf_Text(pdf, 1).contains(QStringLiteral("一頁目")));
    EXPECT_TRUE(Pdf_Text(pdf, 2).contains(QStringLiteral("二頁目")));

    ASSERT_EQ(PR_StartDC(nullptr, PR_GetPrinterDC(), QStringLiteral("空"), 0), 0);
    PR_EndPage();
    EXPECT_EQ(PR_EndDoc(), 0);
    // The count is still that of the first document.
    EXPECT_EQ(capture.files().size(), 1);  // nothing drawn, nothing printed
}

TEST_F(ReportLibraryTest, DrawingUnitsScaleAndMarginPlaceFreeOutput)
{
    PR_Output(200, 100, QStringLiteral("単位"));  // tenths of a millimetre
    // Switches from tenths of a millimetre to whole millimetres: 200 before this call and 20 after
    // it are the same distance.
    PR_SetScale(0, 0);
    PR_Output(20, 30, QStringLiteral("ミリ"));
    // The margin is added to later positions: 20 + 18.6 = 38.6 and 15 + 21.2 = 36.2.
    PR_SetMargin(PR_Milli(18.6), PR_Milli(21.2));
    PR_Output(20, 15, QStringLiteral("余白"));
    const QString layout = home.file(QStringLiteral("empty.PRP"));
    Write_File(layout, "font \"ＭＳ ゴシック\" 10\n");
    ASSERT_EQ(PR_LoadReport(0, 0, layout), 0);
    // Back in tenths and without the margin, 200 and 500 land at 20 and 50 mm.
    PR_Output(200, 500, QStringLiteral("読込後"));  // scale and margin start afresh
    const auto words = Pdf_Words(End());
    Expect_At(words, QStringLiteral("単位"), 20, 10);
    Expect_At(words, QStringLiteral("ミリ"), 20, 30);
    Expect_At(words, QStringLiteral("余白"), 38.6, 36.2);
    Expect_At(words, QStringLiteral("読込後"), 20, 50);
}

TEST_F(ReportLibraryTest, ThePrinterSettingGivesThePaperAndMovesTheOrigin)
{
    // The document from SetUp was opened on the default setting; it has to go before one can start
    // on the new paper.
    PR_AbortDoc();
    PrinterSetting setting = Printer_Setting_Default();
    setting.paper_name = QStringLiteral("B5 (JIS)");
    setting.paper_mm = QSizeF(182, 257);
    setting.orientation = QPageLayout::Landscape;
    setting.margins_mm = QMarginsF(5, 7, 0, 0);
    Printer_Setting_Write(home.file(QStringLiteral("PR_DOUI.PRI")), setting);
    ASSERT_EQ(PR_LoadPrinterSetting(home.file(QStringLiteral("PR_DOUI.PRI"))), 0);
    ASSERT_EQ(PR_StartDC(nullptr, PR_GetPrinterDC(), QStringLiteral("同意書の印刷"), 0), 0);
    PR_SetScale(0, 0);
    PR_Output(10, 10, QStringLiteral("原点"));
    const QString pdf = End();
    // The left and top margins of the setting shift the origin: 10 + 5 and 10 + 7.
    Expect_At(Pdf_Words(pdf), QStringLiteral("原点"), 15, 17);
    const QImage page = Pdf_Page_Image(pdf, 1);
    // The page image has 10 pixels a millimetre. Landscape turns the 182 by 257 mm sheet, hence
    // 2570 by 1820.
    EXPECT_NEAR(page.width(), 2570, 2);
    EXPECT_NEAR(page.height(), 1820, 2);
}

TEST_F(ReportLibraryTest, BoxesSitWhereAsked)
{
    PR_SetScale(0, 0);
    PR_Box(10, 30, 50, 60);
    const QImage page = Pdf_Page_Image(End(), 1);
    // The middle of each of the four sides.
    for (const QPointF& edge : {QPointF(10, 45), QPointF(50, 45), QPointF(30, 30), QPointF(30, 60)})
        EXPECT_TRUE(Pdf_Ink_Near(page, edge.x(), edge.y())) << edge.x() << "," << edge.y();
    // The centre, 1 mm inside the left side, 1 mm above the top and 1 mm beyond the right side:
    // the box is an unfilled outline with thin lines.
    for (const QPointF& off : {QPointF(30, 45), QPointF(11, 45), QPointF(30, 29), QPointF(51, 45)})
        EXPECT_FALSE(Pdf_Ink_Near(page, off.x(), off.y())) << off.x() << "," << off.y();
}

TEST_F(ReportLibraryTest, JapaneseTextIsRealTextInTheMappedFonts)
{
    PR_SetScale(0, 0);
    const QStringList fonts = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ Ｐゴシック"),
                               QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ Ｐ明朝")};
    for (int i = 0; i < fonts.size(); ++i) {
        PR_SetFont(fonts[i], 0);
        PR_Output(20, 20 + 10 * i, fonts[i] + QStringLiteral("の狂犬病予防注射済票"));
    }
    const QString pdf = End();
    const QString text = Pdf_Text(pdf);
    // Compatibility normalisation turns full-width letters such as "ＭＳ" into "MS". The expected
    // text is folded this way to compare with what is read from the PDF.
    for (const QString& font : fonts)
        EXPECT_TRUE(text.contains(
            (font + QStringLiteral("の狂犬病予防注射済票")).normalized(QString::NormalizationForm_KC)))
            << font.toStdString();
    // The four typeface names must lead to four different embedded families, so gothic and mincho,
    // fixed and proportional, stay distinct.
    const QStringList embedded = Pdf_Fonts(pdf);
    for (const QString& family : {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                                  QStringLiteral("IPAMincho"), QStringLiteral("IPAPMincho")})
        EXPECT_TRUE(embedded.contains(family)) << family.toStdString();
}

TEST_F(ReportLibraryTest, FontSizeIsTheCharacterHeightInTenthsOfAMillimetre)
{
    // 10 points are 10 * 25.4 / 72 = 3.53 mm, given as 35 whole tenths; 20.25 points are 7.14 mm,
    // given as 71.
    EXPECT_EQ(PR_Point(10), 35);
    EXPECT_EQ(PR_Point(20.25), 71);
    PR_SetScale(0, 0);
    PR_SetFont(QStringLiteral("ＭＳ ゴシック"), 0);
    // The font size stays in tenths although the scale is now millimetres: 50 means 5 mm.
    PR_SetFontSize(50, 0);
    for (int line = 0; line < 3; ++line)
        PR_Output(20, 10 + 5 * line, QStringLiteral("住所行%1").arg(line));  // the labels' 5 mm pitch
    PR_SetFontSize(PR_Point(12), 0);
    // The last argument picks the alignment within the rectangle: 2 puts the text against the
    // right edge at 120, 1 centres it on 70, halfway between 20 and 120.
    PR_OutputFormat(20, 40, 120, 50, QStringLiteral("右寄せ"), 2);
    PR_OutputFormat(20, 50, 120, 60, QStringLiteral("中央"), 1);
    const auto words = Pdf_Words(End());
    for (int line = 0; line < 3; ++line) {
        const PdfWord word = Pdf_Word(words, QStringLiteral("住所行%1").arg(line));
        EXPECT_NEAR(word.mm.height(), 5.0, 0.05);
        EXPECT_GE(word.mm.top(), 10 + 5 * line - 0.01);
        EXPECT_LE(word.mm.bottom(), 15 + 5 * line + 0.01);
    }
    EXPECT_NEAR(Pdf_Word(words, QStringLiteral("右寄せ")).mm.right(), 120, kPlaceTolerance);
    EXPECT_NEAR(Pdf_Word(words, QStringLiteral("中央")).mm.center().x(), 70, kPlaceTolerance);
}

TEST_F(ReportLibraryTest, LayoutFieldsAreFilledPlacedAndHidden)
{
    const QString layout = home.file(QStringLiteral("card.PRP"));
    Write_File(layout,
               "font \"ＭＳ 明朝\" 10\n"
               "text 10 10 100 15 \"固定の見出し\"\n"
               "field name 20 30 120 36 font \"ＭＳ ゴシック\" 12\n"
               "field hidden_one 20 50 120 56 frame\n"
               "field memo 20 70 60 90 wrap\n");
    ASSERT_EQ(PR_LoadReport(0, 0, layout), 0);
    EXPECT_EQ(PR_RepSetText(QStringLiteral("name"), QStringLiteral("山田花子")), 0);
    EXPECT_EQ(PR_RepSetText(QStringLiteral("hidden_one"), QStringLiteral("見えない")), 0);
    EXPECT_EQ(PR_RepSetVisible(QStringLiteral("hidden_one"), false), 0);
    EXPECT_EQ(PR_RepSetText(QStringLiteral("memo"), QStringLiteral("一行目\r\n二行目")), 0);
    // An unknown field gives an error code and does not disturb the fields already filled.
    EXPECT_NE(PR_RepSetText(QStringLiteral("no_such_field"), QStringLiteral("x")), 0);
    double left = 0, top = 0, right = 0, bottom = 0;
    // The layout file is in millimetres, but positions come back in the current drawing unit. The
    // field at 20 30 120 36 is therefore reported as 200 300 1200 360, and after PR_SetScale(0, 0)
    // as written.
    ASSERT_EQ(PR_RepGetPos(QStringLiteral("name"), left, top, right, bottom), 0);
    EXPECT_EQ(QRectF(QPointF(left, top), QPointF(right, bottom)),
              QRectF(QPointF(200, 300), QPointF(1200, 360)));
    PR_SetScale(0, 0);
    ASSERT_EQ(PR_RepGetPos(QStringLiteral("name"), left, top, right, bottom), 0);
    EXPECT_EQ(QRectF(QPointF(left, top), QPointF(right, bottom)), QRectF(QPointF(20, 30), QPointF(120, 36)));
    // Filling the fields draws nothing yet; this call puts the layout on the page with the texts
    // and visibility set so far.
    ASSERT_EQ(PR_PlayReport(), 0);
    const QString pdf = End();
    const auto words = Pdf_Words(pdf);
    Expect_At(words, QStringLiteral("固定の見出し"), 10, 10);
    Expect_At(words, QStringLiteral("山田花子"), 20, 30);
    EXPECT_NEAR(Pdf_Word(words, QStringLiteral("山田花子")).mm.height(), 12 * 25.4 / 72, 0.05);
    Expect_At(words, QStringLiteral("一行目"), 20, 70);
    // The CR LF in the memo starts a new line at the field's left edge, below the first.
    EXPECT_NEAR(Pdf_Word(words, QStringLiteral("二行目")).mm.left(), 20, kPlaceTolerance);
    EXPECT_GE(Pdf_Word(words, QStringLiteral("二行目")).mm.top(),
              Pdf_Word(words, QStringLiteral("一行目")).mm.bottom());
    EXPECT_FALSE(Pdf_Text(pdf).contains(QStringLiteral("見えない")));
    // The point lies on the left side of the hidden field, halfway down, where its frame would
    // have been.
    EXPECT_FALSE(Pdf_Ink_Near(Pdf_Page_Image(pdf, 1), 20, 53));  // no frame either
}

TEST_F(ReportLibraryTest, ALayoutThatCannotBeLoadedIsReported)
{
    // A missing file and a malformed one give the same code, 2.
    EXPECT_EQ(PR_LoadReport(0, 0, home.file(QStringLiteral("missing.PRP"))), 2);
    Write_File(home.file(QStringLiteral("bad.PRP")), "field a 1 2\n");
    EXPECT_EQ(PR_LoadReport(0, 0, home.file(QStringLiteral("bad.PRP"))), 2);
    // After a failed load there is no layout to play.
    EXPECT_NE(PR_PlayReport(), 0);
    PR_AbortDoc();
    // The layout is a good one this time; the call fails because the document was dropped just
    // before.
    EXPECT_NE(PR_LoadReport(0, 0, Dist_File(QStringLiteral("animal_list.PRP"))), 0);  // no document
}

TEST_F(ReportLibraryTest, AnAbandonedDocumentLeavesNothingAndLaterCallsDoNothing)
{
    PR_Output(100, 100, QStringLiteral("取消"));
    EXPECT_EQ(PR_AbortDoc(), 0);
    // Once the document is gone, drawing and ending calls return an error instead of opening a new
    // one.
    EXPECT_NE(PR_Output(100, 100, QStringLiteral("後")), 0);
    EXPECT_NE(PR_EndPage(), 0);
    EXPECT_NE(PR_EndDoc(), 0);
    EXPECT_TRUE(capture.files().isEmpty());
}

TEST_F(ReportLibraryTest, APictureFileIsOnePageAndReplaysInPlace)
{
    PR_AbortDoc();
    const QString picture = home.file(QStringLiteral("Meisai/receipt.emf"));
    // The picture starts as an empty file, so ending the document has to replace existing content.
    Write_File(picture, QByteArray());
    // The size is in tenths of a millimetre: 297 by 210 mm, an A4 sheet on its side.
    ASSERT_EQ(PR_StartMetaFile(nullptr, 2970, 2100), 0);
    ASSERT_EQ(PR_SetMetaFileName(picture), 0);
    PR_SetScale(0, 0);
    PR_Output(30, 40, QStringLiteral("領収書"));
    // A picture has a single page, so this page end separates nothing and the next text joins the
    // first.
    PR_EndPage();
    PR_Output(30, 60, QStringLiteral("同じ頁"));
    PR_Box(10, 10, 280, 200);
    ASSERT_EQ(PR_EndDoc(), 0);
    EXPECT_TRUE(Read_File(picture).contains("領収書"));
    // Ending a picture writes its own file and sends nothing to the printer.
    EXPECT_TRUE(capture.files().isEmpty());

    ASSERT_EQ(PR_StartDC(nullptr, PR_GetPrinterDC(), QStringLiteral("明細・領収書の印刷"), 0), 0);
    PR_SetMargin(0, 0);
    PR_SetScale(0, 0);
    // The 297 by 210 mm picture goes into 148.5 by 105 mm, which halves everything: the text at
    // 30, 40 lands at 15, 20, and the box side at 10 lands at 5. The 10.5 point characters, the
    // size in use when none is set, come out half as high.
    PR_MetaFile(picture, 0, 0, 148.5, 105);  // half size
    const QString pdf = End();
    EXPECT_EQ(Pdf_Page_Count(pdf), 1);
    const auto words = Pdf_Words(pdf);
    Expect_At(words, QStringLiteral("領収書"), 15, 20);
    Expect_At(words, QStringLiteral("同じ頁"), 15, 30);
    EXPECT_NEAR(Pdf_Word(words, QStringLiteral("領収書")).mm.height(), 10.5 * 25.4 / 72 / 2, 0.05);
    EXPECT_TRUE(Pdf_Ink_Near(Pdf_Page_Image(pdf, 1), 5, 50));

    ASSERT_EQ(PR_StartMetaFile(nullptr, 2970, 2100), 0);
    PR_Output(30, 40, QStringLiteral("名前なし"));
    // The name may be given after the start, but it has to be there by the end.
    EXPECT_NE(PR_EndDoc(), 0);  // no file name: nothing written
}

TEST_F(ReportLibraryTest, PicturesAreDrawnIntoTheirRectangle)
{
    QImage black(20, 10, QImage::Format_RGB32);
    black.fill(Qt::black);
    ASSERT_TRUE(black.save(home.file(QStringLiteral("logo.png"))));
    PR_SetScale(0, 0);
    // The picture is 20 by 10 pixels and the rectangle 40 by 20 mm. Ink near the lower right
    // corner but not beyond it shows that the picture is stretched to fill the rectangle.
    PR_Bitmap(home.file(QStringLiteral("logo.png")), 100, 100, 140, 120);
    // A missing picture file leaves its place empty, and the rest of the page is still printed.
    PR_Bitmap(home.file(QStringLiteral("missing.png")), 20, 20, 60, 40);
    const QImage page = Pdf_Page_Image(End(), 1);
    EXPECT_TRUE(Pdf_Ink_Near(page, 120, 110));
    EXPECT_TRUE(Pdf_Ink_Near(page, 139, 119));
    EXPECT_FALSE(Pdf_Ink_Near(page, 141, 121));
    EXPECT_FALSE(Pdf_Ink_Near(page, 40, 30));
}

// Runs without the fixture and its capture: the file named in the setting receives the PDF
// directly.
TEST(ReportLibraryOutput, AnOutputFileOfTheSettingTakesThePages)
{
    TempHome home;
    PrinterSetting setting = Printer_Setting_Default();
    setting.output_file = home.file(QStringLiteral("一覧.pdf"));
    Printer_Setting_Write(home.file(QStringLiteral("PR_ICHIRAN.PRI")), setting);
    ASSERT_EQ(PR_LoadPrinterSetting(home.file(QStringLiteral("PR_ICHIRAN.PRI"))), 0);
    ASSERT_NE(PR_GetPrinterDC(), 0);
    ASSERT_EQ(PR_StartDC(nullptr, PR_GetPrinterDC(), QStringLiteral("一覧の印刷"), 0), 0);
    PR_Output(100, 100, QStringLiteral("ファイルへ"));
    ASSERT_EQ(PR_EndDoc(), 0);
    EXPECT_TRUE(Pdf_Text(setting.output_file).contains(QStringLiteral("ファイルへ")));
    // The loaded setting outlives this test, and its output file lies in a temporary folder. The
    // default is put back for the tests that follow.
    PR_LoadPrinterSetting(QString());
}

TEST(ReportLibraryOutput, WithoutAPrinterNothingStartsAndTheUserIsTold)
{
    // The case needs a machine without printers, so it is skipped where one is installed.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    MsgBoxRecorder boxes;
    PR_LoadPrinterSetting(QString());
    EXPECT_EQ(PR_GetPrinterDC(), 0);
    // The zero from PR_GetPrinterDC is passed straight on, as callers do. The start then fails
    // with a code above 10.
    EXPECT_GT(PR_StartDC(nullptr, PR_GetPrinterDC(), QStringLiteral("一覧の印刷"), 0), 10);
    // One message in total, although PR_GetPrinterDC was called twice and the start failed as
    // well.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("警告"));
    EXPECT_NE(PR_Output(100, 100, QStringLiteral("x")), 0);
}

TEST_F(ReportLibraryTest, AFieldsTextNeverLeavesItsRectangle)
{
    const QString layout = home.file(QStringLiteral("fit.PRP"));
    // Four fields that are each given too much text: two of a single line and two that wrap.
    Write_File(layout,
               "font \"ＭＳ 明朝\" 10.5\n"
               "field shrunk 20 20 60 26 valign middle\n"
               "field cut 20 30 60 36 align right\n"
               "field memo 20 40 100 60 wrap\n"
               "field long 20 70 100 90 wrap frame\n");
    ASSERT_EQ(PR_LoadReport(0, 0, layout), 0);
    // Twelve characters of 3.7 mm need 44 mm and the field has 40, so about 9.4 points would just
    // fit.
    const QString shrunk = QStringLiteral("あ").repeated(12);  // 44 mm at 10.5 pt
    PR_RepSetText(QStringLiteral("shrunk"), shrunk);
    // Forty characters would have to shrink to 1 mm, under 3 points, to fit the 40 mm width.
    PR_RepSetText(QStringLiteral("cut"), QStringLiteral("い").repeated(40));
    QStringList memo;
    // Six lines of 3.7 mm need about 22 mm of height in a field of 20 mm.
    for (int line = 1; line <= 6; ++line)
        memo << QStringLiteral("う%1").arg(line);
    PR_RepSetText(QStringLiteral("memo"), memo.join(QStringLiteral("\r\n")));
    PR_RepSetText(QStringLiteral("long"), QStringLiteral("え").repeated(3000));
    PR_PlayReport();
    const QString pdf = End();
    const auto words = Pdf_Words(pdf);
    const struct {
        QString mark;
        QRectF field;
    } fields[] = {{QStringLiteral("あ"), QRectF(QPointF(20, 20), QPointF(60, 26))},
                  {QStringLiteral("い"), QRectF(QPointF(20, 30), QPointF(60, 36))},
                  {QStringLiteral("う"), QRectF(QPointF(20, 40), QPointF(100, 60))},
                  {QStringLiteral("え"), QRectF(QPointF(20, 70), QPointF(100, 90))}};
    // Each field has its own kana, so a word found in the PDF tells which rectangle it must stay
    // in. The 0.05 mm on each side allows for rounding.
    for (const auto& f : fields) {
        int found = 0;
        for (const PdfWord& word : words) {
            if (!word.text.contains(f.mark))
                continue;
            ++found;
            EXPECT_TRUE(f.field.adjusted(-0.05, -0.05, 0.05, 0.05).contains(word.mm))
                << word.text.toStdString();
            // Shrinking has a floor: characters do not get smaller than kFitSmallestPoints.
            EXPECT_GE(word.mm.height(), kFitSmallestPoints * 25.4 / 72 - 0.05) << word.text.toStdString();
        }
        // Without this, a field that printed nothing would pass the loop unnoticed.
        EXPECT_GT(found, 0) << f.mark.toStdString();
    }
    // The slightly long text is made smaller and keeps its twelve characters.
    EXPECT_EQ(Pdf_Word(words, QStringLiteral("あ")).text, shrunk);
    EXPECT_NEAR(Pdf_Word(words, QStringLiteral("い")).mm.right(), 60, kPlaceTolerance);
    // The six memo lines must also survive, made smaller but not dropped.
    for (const QString& line : memo)
        EXPECT_FALSE(Pdf_Word(words, line).text.isEmpty()) << line.toStdString();
    // 3000 characters do not fit 80 by 20 mm even at the smallest size, so the end of the text is
    // left out.
    EXPECT_LT(Pdf_Text(pdf).count(QStringLiteral("え")), 3000);
}

TEST_F(ReportLibraryTest, ALayoutOrPictureWithASizeGivesItsPagesThePaper)
{
    PR_AbortDoc();
    PrinterSetting setting = Printer_Setting_Default();  // A4 portrait
    setting.margins_mm = QMarginsF(5, 7, 0, 0);
    Printer_Setting_Write(home.file(QStringLiteral("PR_MEISAI.PRI")), setting);
    ASSERT_EQ(PR_LoadPrinterSetting(home.file(QStringLiteral("PR_MEISAI.PRI"))), 0);
    const QString landscape = home.file(QStringLiteral("landscape.PRP"));
    Write_File(landscape, "size 297 210\nfont \"ＭＳ 明朝\" 10\ntext 250 190 280 200 \"横の右下\"\n");
    const QString plain = home.file(QStringLiteral("plain.PRP"));
    Write_File(plain, "font \"ＭＳ 明朝\" 10\ntext 20 280 60 290 \"縦の下\"\n");

    ASSERT_EQ(PR_StartDC(nullptr, PR_GetPrinterDC(), QStringLiteral("明細・領収書の印刷"), 0), 0);
    // The layout without a size stands between two landscape ones. It must get the A4 portrait
    // paper of the setting, not keep the paper of the page before it.
    for (const QString& layout : {landscape, plain, landscape}) {
        // Ends the previous page before the next layout is loaded; on the first round there is
        // nothing to end.
        PR_EndPage();
        ASSERT_EQ(PR_LoadReport(0, 0, layout), 0);
        PR_PlayReport();
    }
    const QString pdf = End();
    ASSERT_EQ(Pdf_Page_Count(pdf), 3);
    for (const int page : {1, 3}) {
        const QImage image = Pdf_Page_Image(pdf, page);
        EXPECT_NEAR(image.width(), 2970, 2) << page;
        EXPECT_NEAR(image.height(), 2100, 2) << page;
    }
    EXPECT_NEAR(Pdf_Page_Image(pdf, 2).height(), 2970, 2);
    const auto words = Pdf_Words(pdf);
    int corners = 0;
    for (const PdfWord& word : words) {  // the setting's margins still move the origin
        // The same text stands on pages 1 and 3, so the words are walked through by hand instead
        // of looked up once. The margins move it from 250, 190 to 255, 197.
        if (word.text != QStringLiteral("横の右下"))
            continue;
        ++corners;
        EXPECT_NEAR(word.mm.left(), 255, kPlaceTolerance) << word.page;
        EXPECT_NEAR(word.mm.top(), 197, kPlaceTolerance) << word.page;
    }
    EXPECT_EQ(corners, 2);
    // On the portrait page the same margins give 20 + 5 and 280 + 7.
    Expect_At(words, QStringLiteral("縦の下"), 25, 287);

    // A picture of a size replayed on a page puts the page on that paper.
    const QString picture = home.file(QStringLiteral("receipt.emf"));
    ASSERT_EQ(PR_StartMetaFile(nullptr, 2970, 2100), 0);
    PR_SetMetaFileName(picture);
    PR_SetScale(0, 0);
    PR_Output(250, 190, QStringLiteral("控え"));
    ASSERT_EQ(PR_EndDoc(), 0);
    ASSERT_EQ(PR_StartDC(nullptr, PR_GetPrinterDC(), QStringLiteral("明細・領収書の印刷"), 0), 0);
    PR_SetScale(0, 0);
    PR_MetaFile(picture, 0, 0, 297, 210);
    ASSERT_EQ(PR_EndDoc(), 0);
    // The second file of the test; the picture written in between does not count as a printed one.
    const QImage reprint = Pdf_Page_Image(capture.files().value(1), 1);
    EXPECT_NEAR(reprint.width(), 2970, 2);
    EXPECT_NEAR(reprint.height(), 2100, 2);
    PR_LoadPrinterSetting(QString());
}

TEST_F(ReportLibraryTest, APictureThatCannotBeWrittenFailsAndLeavesNoFile)
{
    PR_AbortDoc();
    // A plain file takes the name of the folder, so the folder for the picture cannot be created.
    Write_File(home.file(QStringLiteral("Meisai")), "a file where the folder should be");
    const auto before = home.Snapshot();
    ASSERT_EQ(PR_StartMetaFile(nullptr, 2970, 2100), 0);
    // Setting the name succeeds even here; the failure appears when the document is ended.
    ASSERT_EQ(PR_SetMetaFileName(home.file(QStringLiteral("Meisai/receipt.emf"))), 0);
    PR_Output(300, 400, QStringLiteral("領収書"));
    EXPECT_NE(PR_EndDoc(), 0);
    // The snapshot was taken after the blocking file was made, so equality means that nothing was
    // added or changed.
    EXPECT_EQ(home.Snapshot(), before);

    // Abandoned, a picture leaves nothing either.
    const QString picture = home.file(QStringLiteral("receipt.emf"));
    ASSERT_EQ(PR_StartMetaFile(nullptr, 2970, 2100), 0);
    ASSERT_EQ(PR_SetMetaFileName(picture), 0);
    PR_Output(300, 400, QStringLiteral("領収書"));
    EXPECT_EQ(PR_AbortDoc(), 0);
    EXPECT_EQ(home.Snapshot(), before);
}

TEST_F(ReportLibraryTest, LinesBoxesAndFramesTakeTheirColourAndTiedLinesFollowTheirField)
{
    const QString layout = home.file(QStringLiteral("card.PRP"));
    // Field y3 is shown and y4 is hidden, each with a line tied to it. The line of y4 has no
    // colour of its own.
    Write_File(layout,
               "font \"ＭＳ 明朝\" 10\n"
               "field y3 20 20 30 30 frame color #e60012 width 0.5\n"
               "line 30 25 40 25 width 0.5 color #e60012 with y3\n"
               "field y4 40 20 50 30 frame color #e60012\n"
               "line 50 25 60 25 with y4\n"
               "box 20 40 60 50 color #0000ff\n");
    ASSERT_EQ(PR_LoadReport(0, 0, layout), 0);
    PR_RepSetText(QStringLiteral("y3"), QStringLiteral("3"));
    PR_RepSetVisible(QStringLiteral("y4"), false);
    PR_PlayReport();
    const QString pdf = End();
    const QImage grey = Pdf_Page_Image(pdf, 1);
    EXPECT_TRUE(Pdf_Ink_Near(grey, 35, 25));   // the line tied to y3
    EXPECT_FALSE(Pdf_Ink_Near(grey, 55, 25));  // hidden with y4
    EXPECT_FALSE(Pdf_Ink_Near(grey, 45, 20));  // as y4's frame

    // The colours on a drawn page.
    ReportLayout drawn = *Report_Layout_Read(layout);
    drawn.field(QStringLiteral("y3"))->text = QStringLiteral("3");
    ReportPage page;
    Report_Page_Add_Layout(page, drawn);
    QImage image(700, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Set before the painter opens the image. At 10000 dots a metre, a point at 20, 25 mm is pixel
    // 200, 250.
    image.setDotsPerMeterX(10000);  // 10 pixels a millimetre
    image.setDotsPerMeterY(10000);
    QPainter painter(&image);
    Report_Page_Paint(painter, page);
    painter.end();
    const QColor vermilion(0xe6, 0x00, 0x12);
    EXPECT_EQ(image.pixelColor(200, 250), vermilion);  // y3's frame
    EXPECT_EQ(image.pixelColor(350, 250), vermilion);  // the line tied to y3
    EXPECT_EQ(image.pixelColor(400, 250), vermilion);  // y4's frame, shown on this page
    // A tied line follows its field's visibility but not its colour: y4 has a vermilion frame and
    // its line is black.
    EXPECT_EQ(image.pixelColor(550, 250), QColor(Qt::black));
    // The top side of the box, at 40, 40 mm.
    EXPECT_EQ(image.pixelColor(400, 400), QColor(Qt::blue));
    bool black_digit = false;  // texts stay black
    // Searches between the left and right sides of y3's frame. The frame is vermilion, so a pure
    // black pixel can come only from the digit.
    for (int y = 200; y < 300 && !black_digit; ++y)
        for (int x = 201; x < 299 && !black_digit; ++x)
            black_digit = image.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_TRUE(black_digit);
}
