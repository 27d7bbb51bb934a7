/*
 * Prints lists and address labels into PDF files and measures the result. List_Print and
 * Label_Print are driven by a command: "open", then "output" for each line or label, then "close",
 * with their state kept between the calls. An empty text means that all went well, and a failure
 * is returned again by the later calls up to "close". The PDF is then read back as text, as words
 * with positions in millimetres, and as an image for the frames.
 */
#include "core/message_table.h"
#include "core/print_settings.h"
#include "core/widgets/list_label_print.h"
#include "platform/widgets/printer_settings.h"
#include "platform/widgets/report_library.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/print_capture.h"
#include "tests/support/temp_home.h"

#include <QFile>
#include <QPrinterInfo>
#include <gtest/gtest.h>

namespace {

// What the print functions return once a printout has been abandoned.
const QString kStopped = QStringLiteral("N000-999 処理を中断しました。");

// A program folder with the shipped layouts and the entries' settings, so no
// set-up is asked.
class ListLabelPrintTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because the loop below takes its file names from print_settings.
        Print_Settings_Init();
        Message_Table_Init();
        for (const QString& name : {QStringLiteral("animal_list.PRP"), QStringLiteral("dm_label.PRP")})
            QFile::copy(Dist_File(name), home.file(name));
        for (int entry : {4, 6})
            Printer_Setting_Write(home.file(print_settings[entry].file), Printer_Setting_Default());
    }

    QString Only_File()
    {
        // Only an EXPECT is possible in a function that returns a value. If there is no file,
        // value(0) gives an empty name instead of reading past the end.
        EXPECT_EQ(capture.files().size(), 1);
        return capture.files().value(0);
    }

    // Declared first, so the folder is made before the two recorders and outlives them.
    TempHome home;
    PrintCapture capture;
    MsgBoxRecorder boxes;
};

// found = -1 marks the record as an existing owner; a default OwnerRec prints a blank label.
OwnerRec Owner(const QString& post, const QString& name)
{
    OwnerRec owner;
    owner.found = -1;
    owner.owner_post = post;
    owner.owner_addr1 = QStringLiteral("東京都港区芝公園４丁目");
    owner.owner_addr2 = QStringLiteral("２－８");
    owner.owner_name = name;
    return owner;
}

// Marked as found in the same way, so that the label gets its pet line.
PetRec Pet(const QString& name)
{
    PetRec pet;
    pet.found = -1;
    pet.pet_name = name;
    return pet;
}

}  // namespace

TEST_F(ListLabelPrintTest, A66thLineStartsPage2WithTheTitleAndHeadingAgain)
{
    const QString title = QStringLiteral("飼主一覧");
    // Columns 0, 4 and 18 in both: a fixed-pitch font keeps them under each other.
    const QString header = QStringLiteral("No  電話番号      飼主名");
    EXPECT_EQ(List_Print(QStringLiteral("open"), nullptr, {}, {}, {}), QString());
    // A page takes 65 lines, so 66 is the smallest number that needs a second one. Each line has a
    // three-digit number and a blank (4 columns), then a telephone number of 12 and two blanks,
    // which puts the name at column 18. In the heading 電話番号 takes 8 columns and six blanks follow,
    // which gives 18 as well.
    for (int n = 1; n <= 66; ++n)
        EXPECT_EQ(List_Print(QStringLiteral("output"), nullptr, title, header,
                             QStringLiteral("%1 03-1234-5678  行%2").arg(n, 3, 10, QLatin1Char('0')).arg(n)),
                  QString());
    EXPECT_EQ(List_Print(QStringLiteral("close"), nullptr, {}, {}, {}), QString());

    const QString pdf = Only_File();
    ASSERT_EQ(Pdf_Page_Count(pdf), 2);
    const QString page1 = Pdf_Text(pdf, 1);
    const QString page2 = Pdf_Text(pdf, 2);
    // Both pages must carry the title and the heading, not just the first.
    for (const QString& page : {page1, page2}) {
        EXPECT_TRUE(page.contains(title));
        EXPECT_TRUE(page.contains(QStringLiteral("飼主名")));
    }
    EXPECT_TRUE(page1.contains(QStringLiteral("Page:001")));
    EXPECT_TRUE(page1.contains(QStringLiteral("行65")));
    EXPECT_FALSE(page1.contains(QStringLiteral("行66")));
    EXPECT_TRUE(page2.contains(QStringLiteral("Page:002")));
    EXPECT_TRUE(page2.contains(QStringLiteral("行66")));

    const auto words = Pdf_Words(pdf);
    const PdfWord first = Pdf_Word(words, QStringLiteral("行1"));
    const PdfWord last = Pdf_Word(words, QStringLiteral("行65"));
    EXPECT_NEAR(first.mm.top(), 27, 0.1);  // the "text" field of the layout, 3.9 mm a line
    EXPECT_NEAR(last.mm.top(), 27 + 64 * 3.9, 0.1);
    EXPECT_EQ(Pdf_Word(words, QStringLiteral("行66")).page, 2);
    EXPECT_NEAR(Pdf_Word(words, QStringLiteral("行66")).mm.top(), 27, 0.1);
    // The heading and the lines are separate texts, so equal left edges show that the columns
    // really meet on paper.
    EXPECT_NEAR(Pdf_Word(words, QStringLiteral("飼主名")).mm.left(), first.mm.left(), 0.05);
    EXPECT_NEAR(Pdf_Word(words, QStringLiteral("電話番号")).mm.left(),
                Pdf_Word(words, QStringLiteral("03-1234-5678")).mm.left(), 0.05);
    EXPECT_TRUE(Pdf_Fonts(pdf).contains(QStringLiteral("IPAGothic")));  // fixed pitch keeps the columns
}

TEST_F(ListLabelPrintTest, AListWithoutItsLayoutIsAbandonedAndSaysSo)
{
    // The missing layout does not stop "open", which still returns an empty text; the failure
    // appears with the first "output".
    QFile::remove(home.file(QStringLiteral("animal_list.PRP")));
    EXPECT_EQ(List_Print(QStringLiteral("open"), nullptr, {}, {}, {}), QString());
    EXPECT_EQ(List_Print(QStringLiteral("output"), nullptr, QStringLiteral("t"), {}, QStringLiteral("1")), kStopped);
    EXPECT_EQ(List_Print(QStringLiteral("output"), nullptr, QStringLiteral("t"), {}, QStringLiteral("2")), kStopped);
    // "close" still reports the failure and ends it: the next call returns an empty text again.
    EXPECT_EQ(List_Print(QStringLiteral("close"), nullptr, {}, {}, {}), kStopped);
    EXPECT_TRUE(capture.files().isEmpty());
    EXPECT_EQ(List_Print(QStringLiteral("print"), nullptr, {}, {}, {}), QString());
}

TEST_F(ListLabelPrintTest, OutputAndCloseAfterAFailedOpenDoNothing)
{
    // With a printer installed the "open" below could succeed, and there would be no failure to
    // test.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    qunsetenv(kPrintToPdfVariable);  // no printer and no file: nothing can start
    EXPECT_EQ(Label_Print(QStringLiteral("open"), 1, nullptr, {}, {}), kStopped);
    // The failed "open" is remembered, so "output" and "close" give the same text and do not try
    // to start a document.
    EXPECT_EQ(Label_Print(QStringLiteral("output"), 1, nullptr, Owner({}, QStringLiteral("山田")), {}), kStopped);
    EXPECT_EQ(Label_Print(QStringLiteral("close"), 1, nullptr, {}, {}), kStopped);
    EXPECT_EQ(List_Print(QStringLiteral("open"), nullptr, {}, {}, {}), kStopped);
    EXPECT_EQ(List_Print(QStringLiteral("output"), nullptr, {}, {}, QStringLiteral("1")), kStopped);
    EXPECT_NE(PR_EndDoc(), 0);  // no document was left open
}

TEST_F(ListLabelPrintTest, LabelsFillTwelveCellsASheetFromTheMargins)
{
    // The 1 asks for a frame round each label; the tests that pass 0 get none.
    Label_Print(QStringLiteral("open"), 1, nullptr, {}, {});
    // Twelve labels fill a sheet of two columns and six rows, so the 13th has to start a second
    // sheet.
    for (int n = 1; n <= 13; ++n)
        Label_Print(QStringLiteral("output"), 1, nullptr, Owner(QStringLiteral("1050011"), QStringLiteral("飼主%1").arg(n)),
                    {});
    Label_Print(QStringLiteral("close"), 1, nullptr, {}, {});

    const QString pdf = Only_File();
    ASSERT_EQ(Pdf_Page_Count(pdf), 2);
    const auto words = Pdf_Words(pdf);
    // Label 7: column 0, row 3, its cell at x1 = 0, y1 = 126.9 mm from the margins.
    const double x1 = kLabelMarginLeft, y1 = kLabelMarginTop + 126.9;
    // Labels run across before they run down: number 7 has index 6, so its row is 6 / 2 = 3 and
    // its column 6 % 2 = 0. Three rows make 126.9 mm, or 42.3 mm each.
    const PdfWord name7 = Pdf_Word(words, QStringLiteral("飼主7"));
    EXPECT_NEAR(name7.mm.left(), x1 + 20, 0.1);
    EXPECT_NEAR(name7.mm.top(), y1 + 25, 0.1);
    // Index 7 is in the same row but in column 1, one label width further right.
    const PdfWord name8 = Pdf_Word(words, QStringLiteral("飼主8"));
    EXPECT_NEAR(name8.mm.left(), x1 + kLabelWidth + 20, 0.1);
    const QImage sheet = Pdf_Page_Image(pdf, 1);
    // One point on each side of the frame: left, top, bottom and right.
    for (const QPointF& edge : {QPointF(x1, y1 + 20), QPointF(x1 + 40, y1), QPointF(x1 + 40, y1 + kLabelHeight),
                                QPointF(x1 + kLabelWidth, y1 + 20)})
        EXPECT_TRUE(Pdf_Ink_Near(sheet, edge.x(), edge.y())) << edge.x() << "," << edge.y();
    // A point inside the frame has to be blank, otherwise ink all over the sheet would satisfy the
    // checks above.
    EXPECT_FALSE(Pdf_Ink_Near(sheet, x1 + 5, y1 + 5));

    const PdfWord name13 = Pdf_Word(words, QStringLiteral("飼主13"));  // a new sheet, top left
    EXPECT_EQ(name13.page, 2);
    EXPECT_NEAR(name13.mm.left(), kLabelMarginLeft + 20, 0.1);
    EXPECT_NEAR(name13.mm.top(), kLabelMarginTop + 25, 0.1);
}

TEST_F(ListLabelPrintTest, ALabelShowsPostalCodeAddressNameAndPetWithinItsLinePitch)
{
    Label_Print(QStringLiteral("open"), 0, nullptr, {}, {});
    Label_Print(QStringLiteral("output"), 0, nullptr, Owner(QStringLiteral("1050011"), QStringLiteral("山田太郎")),
                Pet(QStringLiteral("ポチ")));
    Label_Print(QStringLiteral("output"), 0, nullptr, Owner(QStringLiteral("105-0011"), QStringLiteral("鈴木")), {});
    Label_Print(QStringLiteral("output"), 0, nullptr, Owner(QString(), QStringLiteral("佐藤")), {});
    Label_Print(QStringLiteral("output"), 0, nullptr, OwnerRec(), PetRec());  // not found: a blank label
    Label_Print(QStringLiteral("close"), 0, nullptr, {}, {});

    const QString pdf = Only_File();
    const QString text = Pdf_Text(pdf);
    // The code is stored once with and once without its hyphen, and both print alike.
    EXPECT_EQ(text.count(QStringLiteral("〒105-0011")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("山田太郎 様")));  // the full-width blank reads as a blank
    EXPECT_TRUE(text.contains(QStringLiteral("ポチ ちゃん")));
    EXPECT_EQ(text.count(QStringLiteral("ちゃん")), 1);
    // Three and not four: the owner without a code still gets the bare sign, while the blank label
    // gets nothing.
    EXPECT_EQ(text.count(QStringLiteral("〒")), 3);

    const auto words = Pdf_Words(pdf);
    const PdfWord postal3 = Pdf_Word(words, QStringLiteral("〒"));
    Q_UNUSED(postal3);
    const PdfWord name = Pdf_Word(words, QStringLiteral("山田太郎"));
    const PdfWord pet = Pdf_Word(words, QStringLiteral("ポチ"));
    // The PDF text comes back with plain forms for the full-width ones, so the word to look for is
    // normalized in the same way, to "2-8".
    const PdfWord addr2 = Pdf_Word(words, QStringLiteral("２－８").normalized(QString::NormalizationForm_KC));
    // The lines stand below each other as address, name and pet. None may reach into the next;
    // 0.01 mm allows for rounding.
    EXPECT_LE(addr2.mm.bottom(), name.mm.top() + 0.01);  // size 50 fits the 5 mm pitch
    EXPECT_LE(name.mm.bottom(), pet.mm.top() + 0.01);
    EXPECT_NEAR(name.mm.height(), 5, 0.05);

    const QImage sheet = Pdf_Page_Image(pdf, 1);  // frame 0: no boxes
    // These points lie on the left and bottom edges, where a frame would leave ink.
    EXPECT_FALSE(Pdf_Ink_Near(sheet, kLabelMarginLeft, kLabelMarginTop + 20));
    EXPECT_FALSE(Pdf_Ink_Near(sheet, kLabelMarginLeft + 40, kLabelMarginTop + kLabelHeight));
}

TEST_F(ListLabelPrintTest, LongLinesShrinkAndAreCutInsideTheirLabelAndOddPostalCodesPrintAsStored)
{
    // Not a seven-digit code, so it gets the sign but no new hyphen, unlike 1000001 on the other
    // label.
    OwnerRec left = Owner(QStringLiteral("12-34"), QStringLiteral("山田太郎"));
    left.owner_addr1 = QString(40, QChar(u'港'));
    OwnerRec right = Owner(QStringLiteral("1000001"), QString(40, QChar(u'森')));
    // Forty characters again. Between them the two labels make both address lines, the name and
    // the pet too long, each of them once.
    right.owner_addr2 = QStringLiteral("Ａ") + QString(39, QChar(u'丁'));
    Label_Print(QStringLiteral("open"), 1, nullptr, {}, {});
    Label_Print(QStringLiteral("output"), 1, nullptr, left, Pet(QString(40, QChar(u'ポ'))));
    Label_Print(QStringLiteral("output"), 1, nullptr, right, {});
    Label_Print(QStringLiteral("close"), 1, nullptr, {}, {});

    const QString pdf = Only_File();
    const QString text = Pdf_Text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("〒12-34")));
    EXPECT_TRUE(text.contains(QStringLiteral("〒100-0001")));
    const QList<PdfWord> words = Pdf_Words(pdf);
    // Without any words the loop below would check nothing and still pass.
    ASSERT_FALSE(words.isEmpty());
    for (const PdfWord& word : words) {
        // The left edge decides which label a word belongs to, and its right edge must then stay
        // inside that label. A line running over from the left label is caught this way. Both
        // labels are in the first row, so top and bottom need no row offset.
        const int column = word.mm.left() < kLabelMarginLeft + kLabelWidth ? 0 : 1;
        const double cell_left = kLabelMarginLeft + column * kLabelWidth;
        EXPECT_GE(word.mm.left(), cell_left) << word.text.toStdString();
        EXPECT_LE(word.mm.right(), cell_left + kLabelWidth) << word.text.toStdString();
        EXPECT_GE(word.mm.top(), kLabelMarginTop) << word.text.toStdString();
        EXPECT_LE(word.mm.bottom(), kLabelMarginTop + kLabelHeight) << word.text.toStdString();
    }
    // Shrunk first: more than the 13 characters of the full size stand on the line.
    EXPECT_GT(Pdf_Word(words, QStringLiteral("港港港")).text.size(), 20);
}
