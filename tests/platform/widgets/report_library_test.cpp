#include "platform/widgets/report_library.h"
#include "platform/widgets/printer_settings.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/print_capture.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPrinterInfo>

namespace {

constexpr double kPlaceTolerance = 0.1;  // mm

// A printing document on the default settings; the capture keeps its files.
class ReportLibraryTest : public testing::Test {
protected:
    void SetUp() override
    {
        PR_LoadPrinterSetting(QString());
        ASSERT_EQ(PR_StartDC(nullptr, PR_GetPrinterDC(), QStringLiteral("試験の印刷"), 0), 0);
    }

    // Ends the document and returns its one file.
    QString End()
    {
        EXPECT_EQ(PR_EndDoc(), 0);
        const QStringList files = capture.files();
        EXPECT_EQ(files.size(), 1);
        return files.value(0);
    }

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
    EXPECT_EQ(capture.files().size(), 1);  // nothing drawn, nothing printed
}

TEST_F(ReportLibraryTest, DrawingUnitsScaleAndMarginPlaceFreeOutput)
{
    PR_Output(200, 100, QStringLiteral("単位"));  // tenths of a millimetre
    PR_SetScale(0, 0);
    PR_Output(20, 30, QStringLiteral("ミリ"));
    PR_SetMargin(PR_Milli(18.6), PR_Milli(21.2));
    PR_Output(20, 15, QStringLiteral("余白"));
    const QString layout = home.file(QStringLiteral("empty.PRP"));
    Write_File(layout, "font \"ＭＳ ゴシック\" 10\n");
    ASSERT_EQ(PR_LoadReport(0, 0, layout), 0);
    PR_Output(200, 500, QStringLiteral("読込後"));  // scale and margin start afresh
    const auto words = Pdf_Words(End());
    Expect_At(words, QStringLiteral("単位"), 20, 10);
    Expect_At(words, QStringLiteral("ミリ"), 20, 30);
    Expect_At(words, QStringLiteral("余白"), 38.6, 36.2);
    Expect_At(words, QStringLiteral("読込後"), 20, 50);
}

TEST_F(ReportLibraryTest, ThePrinterSettingGivesThePaperAndMovesTheOrigin)
{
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
    Expect_At(Pdf_Words(pdf), QStringLiteral("原点"), 15, 17);
    const QImage page = Pdf_Page_Image(pdf, 1);
    EXPECT_NEAR(page.width(), 2570, 2);
    EXPECT_NEAR(page.height(), 1820, 2);
}

TEST_F(ReportLibraryTest, BoxesSitWhereAsked)
{
    PR_SetScale(0, 0);
    PR_Box(10, 30, 50, 60);
    const QImage page = Pdf_Page_Image(End(), 1);
    for (const QPointF& edge : {QPointF(10, 45), QPointF(50, 45), QPointF(30, 30), QPointF(30, 60)})
        EXPECT_TRUE(Pdf_Ink_Near(page, edge.x(), edge.y())) << edge.x() << "," << edge.y();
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
    for (const QString& font : fonts)
        EXPECT_TRUE(text.contains(
            (font + QStringLiteral("の狂犬病予防注射済票")).normalized(QString::NormalizationForm_KC)))
            << font.toStdString();
    const QStringList embedded = Pdf_Fonts(pdf);
    for (const QString& family : {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                                  QStringLiteral("IPAMincho"), QStringLiteral("IPAPMincho")})
        EXPECT_TRUE(embedded.contains(family)) << family.toStdString();
}

TEST_F(ReportLibraryTest, FontSizeIsTheCharacterHeightInTenthsOfAMillimetre)
{
    EXPECT_EQ(PR_Point(10), 35);
    EXPECT_EQ(PR_Point(20.25), 71);
    PR_SetScale(0, 0);
    PR_SetFont(QStringLiteral("ＭＳ ゴシック"), 0);
    PR_SetFontSize(50, 0);
    for (int line = 0; line < 3; ++line)
        PR_Output(20, 10 + 5 * line, QStringLiteral("住所行%1").arg(line));  // the labels' 5 mm pitch
    PR_SetFontSize(PR_Point(12), 0);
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
    EXPECT_NE(PR_RepSetText(QStringLiteral("no_such_field"), QStringLiteral("x")), 0);
    double left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_EQ(PR_RepGetPos(QStringLiteral("name"), left, top, right, bottom), 0);
    EXPECT_EQ(QRectF(QPointF(left, top), QPointF(right, bottom)),
              QRectF(QPointF(200, 300), QPointF(1200, 360)));
    PR_SetScale(0, 0);
    ASSERT_EQ(PR_RepGetPos(QStringLiteral("name"), left, top, right, bottom), 0);
    EXPECT_EQ(QRectF(QPointF(left, top), QPointF(right, bottom)), QRectF(QPointF(20, 30), QPointF(120, 36)));
    ASSERT_EQ(PR_PlayReport(), 0);
    const QString pdf = End();
    const auto words = Pdf_Words(pdf);
    Expect_At(words, QStringLiteral("固定の見出し"), 10, 10);
    Expect_At(words, QStringLiteral("山田花子"), 20, 30);
    EXPECT_NEAR(Pdf_Word(words, QStringLiteral("山田花子")).mm.height(), 12 * 25.4 / 72, 0.05);
    Expect_At(words, QStringLiteral("一行目"), 20, 70);
    EXPECT_NEAR(Pdf_Word(words, QStringLiteral("二行目")).mm.left(), 20, kPlaceTolerance);
    EXPECT_GE(Pdf_Word(words, QStringLiteral("二行目")).mm.top(),
              Pdf_Word(words, QStringLiteral("一行目")).mm.bottom());
    EXPECT_FALSE(Pdf_Text(pdf).contains(QStringLiteral("見えない")));
    EXPECT_FALSE(Pdf_Ink_Near(Pdf_Page_Image(pdf, 1), 20, 53));  // no frame either
}

TEST_F(ReportLibraryTest, ALayoutThatCannotBeLoadedIsReported)
{
    EXPECT_EQ(PR_LoadReport(0, 0, home.file(QStringLiteral("missing.PRP"))), 2);
    Write_File(home.file(QStringLiteral("bad.PRP")), "field a 1 2\n");
    EXPECT_EQ(PR_LoadReport(0, 0, home.file(QStringLiteral("bad.PRP"))), 2);
    EXPECT_NE(PR_PlayReport(), 0);
    PR_AbortDoc();
    EXPECT_NE(PR_LoadReport(0, 0, Dist_File(QStringLiteral("animal_list.PRP"))), 0);  // no document
}

TEST_F(ReportLibraryTest, AnAbandonedDocumentLeavesNothingAndLaterCallsDoNothing)
{
    PR_Output(100, 100, QStringLiteral("取消"));
    EXPECT_EQ(PR_AbortDoc(), 0);
    EXPECT_NE(PR_Output(100, 100, QStringLiteral("後")), 0);
    EXPECT_NE(PR_EndPage(), 0);
    EXPECT_NE(PR_EndDoc(), 0);
    EXPECT_TRUE(capture.files().isEmpty());
}

TEST_F(ReportLibraryTest, APictureFileIsOnePageAndReplaysInPlace)
{
    PR_AbortDoc();
    const QString picture = home.file(QStringLiteral("Meisai/receipt.emf"));
    Write_File(picture, QByteArray());
    ASSERT_EQ(PR_StartMetaFile(nullptr, 2970, 2100), 0);
    ASSERT_EQ(PR_SetMetaFileName(picture), 0);
    PR_SetScale(0, 0);
    PR_Output(30, 40, QStringLiteral("領収書"));
    PR_EndPage();
    PR_Output(30, 60, QStringLiteral("同じ頁"));
    PR_Box(10, 10, 280, 200);
    ASSERT_EQ(PR_EndDoc(), 0);
    EXPECT_TRUE(Read_File(picture).contains("領収書"));
    EXPECT_TRUE(capture.files().isEmpty());

    ASSERT_EQ(PR_StartDC(nullptr, PR_GetPrinterDC(), QStringLiteral("明細・領収書の印刷"), 0), 0);
    PR_SetMargin(0, 0);
    PR_SetScale(0, 0);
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
    EXPECT_NE(PR_EndDoc(), 0);  // no file name: nothing written
}

TEST_F(ReportLibraryTest, PicturesAreDrawnIntoTheirRectangle)
{
    QImage black(20, 10, QImage::Format_RGB32);
    black.fill(Qt::black);
    ASSERT_TRUE(black.save(home.file(QStringLiteral("logo.png"))));
    PR_SetScale(0, 0);
    PR_Bitmap(home.file(QStringLiteral("logo.png")), 100, 100, 140, 120);
    PR_Bitmap(home.file(QStringLiteral("missing.png")), 20, 20, 60, 40);
    const QImage page = Pdf_Page_Image(End(), 1);
    EXPECT_TRUE(Pdf_Ink_Near(page, 120, 110));
    EXPECT_TRUE(Pdf_Ink_Near(page, 139, 119));
    EXPECT_FALSE(Pdf_Ink_Near(page, 141, 121));
    EXPECT_FALSE(Pdf_Ink_Near(page, 40, 30));
}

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
    PR_LoadPrinterSetting(QString());
}

TEST(ReportLibraryOutput, WithoutAPrinterNothingStartsAndTheUserIsTold)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    MsgBoxRecorder boxes;
    PR_LoadPrinterSetting(QString());
    EXPECT_EQ(PR_GetPrinterDC(), 0);
    EXPECT_GT(PR_StartDC(nullptr, PR_GetPrinterDC(), QStringLiteral("一覧の印刷"), 0), 10);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("警告"));
    EXPECT_NE(PR_Output(100, 100, QStringLiteral("x")), 0);
}
