/*
 * Prints from the search window and reads the resulting PDF back: lists through Command4 and
 * address labels through Command2. A test inserts records, runs a search or keeps the rows shown
 * at the start, chooses the rows with the options and page boxes, and prints. PrintCapture
 * collects the files in the order they are printed and counts the print dialogs, so a refused
 * print can be told from one that was never asked for. Positions are compared in millimetres
 * against the label constants, with a small tolerance for rounding.
 */
#include "core/message_table.h"
#include "core/print_settings.h"
#include "core/widgets/input_boxes.h"
#include "core/widgets/list_label_print.h"
#include "platform/widgets/printer_settings.h"
#include "tests/search_mail/windows/search_window_fixture.h"
#include "tests/support/other_pc.h"
#include "tests/support/print_capture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The words of a PDF on one page that contain a text.
QList<PdfWord> Words_On(const QList<PdfWord>& words, int page, const QString& text)
{
    // Matches parts of words, so "03-" finds any telephone number with that beginning; pages count
    // from 1.
    QList<PdfWord> found;
    for (const PdfWord& word : words) {
        if (word.page == page && word.text.contains(text))
            found.append(word);
    }
    return found;
}

}  // namespace

class SearchWindowPrintTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        clinic = std::make_unique<SearchHome>();
        capture = std::make_unique<PrintCapture>();
        // Fills print_settings, whose file names are used a few lines below, so it cannot be moved
        // after that loop.
        Print_Settings_Init();
        Message_Table_Init();
        // The list and label layouts are looked for in the home, which starts without them.
        for (const QString& name : {QStringLiteral("animal_list.PRP"), QStringLiteral("dm_label.PRP")})
            QFile::copy(Dist_File(name), clinic->home.file(name));
        for (int entry : {4, 6})
            Printer_Setting_Write(clinic->home.file(print_settings[entry].file), Printer_Setting_Default());
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(), the print capture before the home.
        capture.reset();
        clinic.reset();
    }

    void anOwnerListPrintsTheFlaggedRowsUnderTheOwnerHeader()
    {
        Add_Owners_With_Dogs(4);
        auto window = Shown_Search_Window();
        // With the third option the box holds single row numbers separated by commas, so 2,4
        // leaves out row 3, whose number is checked to be absent below.
        window->page[2]->setText(QStringLiteral("2,4"));
        QTest::mouseClick(window->Option1[2], Qt::LeftButton);
        window->Command4->click();
        QCOMPARE(Flagged_Rows(*window->Grid_DB), (QList<int>{2, 4}));
        QCOMPARE(capture->files().size(), 1);
        const QString pdf = capture->files().first();
        QCOMPARE(Pdf_Page_Count(pdf), 1);
        const QString text = Pdf_Text(pdf);
        QVERIFY(text.contains(QStringLiteral("郵便番号")));
        QVERIFY(text.contains(QStringLiteral("0002")));
        QVERIFY(text.contains(QStringLiteral("0004")));
        QVERIFY(text.contains(QStringLiteral("03-0004")));
        QVERIFY(!text.contains(QStringLiteral("03-0003")));
        QVERIFY(!text.contains(QStringLiteral("Label6")));
        QVERIFY(clinic->boxes.prompts().isEmpty());
    }

    void anOwnerListPrintsPostalCodesWhole()
    {
        // Eight characters with the hyphen, one more than the codes the other owners have, so a
        // field that is too narrow would cut it off.
        Add_Search_Owner(QStringLiteral("03-1111"), QStringLiteral("山田太郎"), QStringLiteral("150-0001"));
        auto window = Shown_Search_Window();
        window->page[2]->setText(QStringLiteral("1"));
        QTest::mouseClick(window->Option1[2], Qt::LeftButton);
        window->Command4->click();
        QVERIFY(Pdf_Text(capture->files().value(0)).contains(QStringLiteral("150-0001")));
    }

    void aReservationListCarriesItsTitleAndEndsInsideThePage()
    {
        Add_Search_Owner(QStringLiteral("03-1111"), QStringLiteral("山田太郎"));
        Add_Search_Pet(QStringLiteral("03-1111"), QStringLiteral("ポチ"));
        // Dated on the fixed today, so the reservation search finds it without further input.
        Add_Search_Reservation(QStringLiteral("03-1111"), QStringLiteral("ポチ"), QStringLiteral("0"),
                               QStringLiteral("20240315"), QStringLiteral("予約"), QStringLiteral("10:30"));
        auto window = Shown_Search_Window();
        window->Command1->click();
        window->Command4->click();
        const QString pdf = capture->files().value(0);
        const QString text = Pdf_Text(pdf);
        // The stars are literal characters of the title; contains() does not treat them as
        // wildcards.
        QVERIFY(text.contains(QStringLiteral("2024年*月*の日程")));
        QVERIFY(text.contains(QStringLiteral("日時")));
        QVERIFY(text.contains(QStringLiteral("2024.03.15-10:30")));
        QVERIFY(text.contains(QStringLiteral("狂犬病ワクチン")));  // the category name whole
        const QList<PdfWord> words = Pdf_Words(pdf);
        const PdfWord pet = Pdf_Word(words, QStringLiteral("ポチ"));
        // Checked before the position, because an empty word has no useful place and could pass
        // the next check.
        QVERIFY(!pet.text.isEmpty());
        // The pet's name has to end left of 195 mm; when it does not, the failure prints where it
        // ended.
        QVERIFY2(pet.mm.right() < 195, qPrintable(QString::number(pet.mm.right())));
        // A fixed pitch keeps the heading over its field.
        QVERIFY(qAbs(Pdf_Word(words, QStringLiteral("2024.03.15")).mm.left() -
                     Pdf_Word(words, QStringLiteral("日時")).mm.left()) < 0.1);
    }

    void anOwnerAndPetListPrintsOneLineForEachFlaggedRow()
    {
        Add_Search_Owner(QStringLiteral("03-1111"), QStringLiteral("山田"));
        // The animal kind is stored in half-width katakana and expected in full width on the
        // paper.
        for (const char* pet : {"ポチ", "タマ", "ハナ"})
            Add_Search_Pet(QStringLiteral("03-1111"), QString::fromUtf8(pet), QStringLiteral("ﾈｺ"));
        Add_Search_Owner(QStringLiteral("03-2222"), QStringLiteral("鈴木"));
        auto window = Shown_Search_Window();
        window->Command6->click();
        // No rows were chosen, so the list takes all of them.
        window->Command4->click();
        const QString pdf = capture->files().value(0);
        QCOMPARE(Pdf_Page_Count(pdf), 1);
        const QList<PdfWord> words = Pdf_Words(pdf);
        QCOMPARE(Words_On(words, 1, QStringLiteral("ネコ")).size(), 3);
        for (const char* pet : {"ポチ", "タマ", "ハナ"})
            QCOMPARE(Words_On(words, 1, QString::fromUtf8(pet)).size(), 1);
        // Three lines for the pets of 03-1111 and one for 03-2222, which has no pet and is still
        // listed.
        QCOMPARE(Words_On(words, 1, QStringLiteral("03-")).size(), 4);
        QVERIFY(!Words_On(words, 1, QStringLiteral("動物種")).isEmpty());
    }

    void theListIgnoresRedBoxesAndTheLabelLimit()
    {
        Add_Owners_With_Dogs(60);
        auto window = Shown_Search_Window();
        QTest::mouseClick(window->Option1[1], Qt::LeftButton);
        window->page[1]->setText(QStringLiteral("5"));
        // The box turns red because of the letter, yet the list uses the number in front of it:
        // "3a" counts as 3, so rows 3 to 5 are printed.
        window->page[0]->setText(QStringLiteral("3a"));
        QCOMPARE(Box_Back_Color(window->page[0]), Ole_Color(kColorInputError));
        window->Command4->click();
        QString text = Pdf_Text(capture->files().value(0));
        QVERIFY(text.contains(QStringLiteral("03-0003")) && text.contains(QStringLiteral("03-0005")));
        QVERIFY(!text.contains(QStringLiteral("03-0002")) && !text.contains(QStringLiteral("03-0006")));

        // The first option takes all 60 rows. That is above the limit of 50 for labels, and the
        // list prints them without a message.
        QTest::mouseClick(window->Option1[0], Qt::LeftButton);
        window->Command4->click();
        // The second print is the second captured file, index 1.
        text = Pdf_Text(capture->files().value(1));
        QVERIFY(text.contains(QStringLiteral("03-0001")) && text.contains(QStringLiteral("03-0060")));
        QVERIFY(clinic->boxes.prompts().isEmpty());
    }

    void labelsStartAtTheChosenPlace()
    {
        Add_Owners_With_Dogs(3);
        auto window = Shown_Search_Window();
        // The labels count from index 0, so index 4 is place 5. With two places to a row that is 4
        // / 2 = 2 rows down and 4 % 2 = 0, the left column.
        QTest::mouseClick(window->dm_label[4], Qt::LeftButton);
        QCOMPARE(window->dm_label[4]->palette().color(QPalette::Window), Ole_Color(kColorHighlight));
        QCOMPARE(window->dm_label[0]->palette().color(QPalette::Window), Ole_Color(kColorWindow));
        window->Command2->click();
        const QList<PdfWord> words = Pdf_Words(capture->files().value(0));
        // The name stands 20 mm right of and 25 mm below the corner of its label, so the expected
        // positions are this point plus whole label widths and heights.
        const double left = kLabelMarginLeft + 20;
        const double top = kLabelMarginTop + 25;
        const PdfWord first = Pdf_Word(words, QStringLiteral("飼主1"));
        QCOMPARE(first.page, 1);
        QVERIFY(qAbs(first.mm.left() - left) < 0.2);
        QVERIFY(qAbs(first.mm.top() - (top + 2 * kLabelHeight)) < 0.2);  // place 5: row 3, left
        const PdfWord second = Pdf_Word(words, QStringLiteral("飼主2"));
        QVERIFY(qAbs(second.mm.left() - (left + kLabelWidth)) < 0.2);  // place 6: row 3, right
        const PdfWord third = Pdf_Word(words, QStringLiteral("飼主3"));
        QVERIFY(qAbs(third.mm.top() - (top + 3 * kLabelHeight)) < 0.2);  // place 7: row 4, left
        QVERIFY(
            !Pdf_Text(capture->files().value(0)).contains(QStringLiteral("ちゃん")));  // owners: no pet line
    }

    void fiftyLabelsFromPlaceTwelveTakeSixSheetsAndFiftyOneNone()
    {
        Add_Owners_With_Dogs(51);
        auto window = Shown_Search_Window();
        // Index 11 is place 12, the last of a sheet, so the first sheet has room for one label
        // only.
        QTest::mouseClick(window->dm_label[11], Qt::LeftButton);
        window->Command2->click();
        QCOMPARE(clinic->boxes.prompts(), QStringList{"印刷件数が５０件を超えています。"});
        QVERIFY(capture->files().isEmpty());
        // The count is checked before the print dialog opens, so the user is not asked for a
        // printer in vain.
        QCOMPARE(capture->dialogs(), 0);

        QTest::mouseClick(window->Option1[1], Qt::LeftButton);
        window->page[0]->setText(QStringLiteral("1"));
        window->page[1]->setText(QStringLiteral("50"));
        window->Command2->click();
        // The count is still 1, from the refused attempt, so 50 labels raise no message.
        QCOMPARE(clinic->boxes.prompts().size(), 1);
        const QString pdf = capture->files().value(0);
        // One label on the first sheet leaves 49: four full sheets take 48 and the last one label,
        // so 1 + 4 + 1 = 6 sheets.
        QCOMPARE(Pdf_Page_Count(pdf), 6);
        const QList<PdfWord> words = Pdf_Words(pdf);
        QList<int> per_sheet;
        // "様" follows the owner's name once on a label, so counting it counts the labels of a
        // sheet.
        for (int page = 1; page <= 6; ++page)
            per_sheet.append(static_cast<int>(Words_On(words, page, QStringLiteral("様")).size()));
        QCOMPARE(per_sheet, (QList<int>{1, 12, 12, 12, 12, 1}));
    }

    void aReservationLabelNamesThePetAndAGoneOwnerLeavesAFramedBlank()
    {
        Add_Search_Owner(QStringLiteral("03-1111"), QStringLiteral("山田太郎"));
        Add_Search_Pet(QStringLiteral("03-1111"), QStringLiteral("ポチ"));
        Add_Search_Owner(QStringLiteral("03-2222"), QStringLiteral("鈴木"));
        Add_Search_Pet(QStringLiteral("03-2222"), QStringLiteral("タマ"));
        for (const QString& tel : {QStringLiteral("03-1111"), QStringLiteral("03-2222")}) {
            Add_Search_Reservation(
                tel, tel.endsWith(QLatin1Char('1')) ? QStringLiteral("ポチ") : QStringLiteral("タマ"),
                QStringLiteral("0"), QStringLiteral("20240401"), QStringLiteral("予約"),
                QStringLiteral("10:00"));
        }
        auto window = Shown_Search_Window();
        window->Command1->click();
        // Deleted after the search, so the grid still lists the reservation while its owner can no
        // longer be read.
        Db_Execute(main_db(), QStringLiteral("DELETE FROM owner_table WHERE owner_tel1 = '03-2222'"));
        window->box_umu->setChecked(true);
        window->Command2->click();
        const QString pdf = capture->files().value(0);
        const QString text = Pdf_Text(pdf);
        QVERIFY(text.contains(QStringLiteral("山田太郎 様")));
        QVERIFY(text.contains(QStringLiteral("ポチ ちゃん")));
        QVERIFY(!text.contains(QStringLiteral("鈴木")));
        // The pet's record still exists, but without its owner the label stays blank as a whole.
        QVERIFY(!text.contains(QStringLiteral("タマ")));
        // The records are global and keep the result of the last row printed, which here is the
        // owner not found.
        QCOMPARE(owner_record.found, 0);  // the last row's records stay
        const QImage sheet = Pdf_Page_Image(pdf, 1);
        // The right edge of the second place is two label widths from the margin. That label has
        // no text, so ink found 20 mm down this edge belongs to the frame.
        const double right = kLabelMarginLeft + 2 * kLabelWidth;  // the blank second place, framed
        QVERIFY(Pdf_Ink_Near(sheet, right, kLabelMarginTop + 20));
    }

    void labelsThatCannotReadABusyDatabasePrintNothingAndCanBePrintedAgain()
    {
        Add_Owners_With_Dogs(3);
        auto window = Shown_Search_Window();
        {
            // The block limits how long the other PC holds the database; it is free again at the
            // closing brace, before the second attempt.
            OtherPcHolding other_pc(OtherPcHolding::Hold::Exclusive);
            window->Command2->click();
        }
        QCOMPARE(clinic->boxes.prompts(), QStringList{kDbBusyMessage});
        // The records are read before the print dialog opens, so a busy database leaves no
        // half-finished print.
        QCOMPARE(capture->dialogs(), 0);
        window->Command2->click();
        QCOMPARE(capture->files().size(), 1);
        // The last owner is on the paper, so the second attempt starts afresh and runs to the end.
        QVERIFY(Pdf_Text(capture->files().first()).contains(QStringLiteral("飼主3")));
    }

private:
    std::unique_ptr<SearchHome> clinic;
    // Declared after the home, so it is destroyed first even if cleanup() did not run.
    std::unique_ptr<PrintCapture> capture;
};

QTEST_MAIN(SearchWindowPrintTest)
#include "search_window_print_test.moc"
