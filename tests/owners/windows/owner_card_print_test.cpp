/*
 * Runs the printing of the owner and pet card against a temporary home and reads the result back
 * out of the captured PDF. Each test starts from two cleared records, a fixed clock and a copy of
 * the shipped layout in the home; a test then fills the records, calls the print or the set-up,
 * and looks at the files, dialogs and message boxes that came of it. Positions are checked by
 * comparing the words of the PDF, in millimetres, with the field rectangles of the same layout.
 * Whether a printer setting already exists in the home decides if the print first asks for the
 * set-up, so most tests write one beforehand.
 */
#include "owners/windows/owner_card_print.h"
#include "core/print_settings.h"
#include "core/records.h"
#include "owners/owner_card_fields.h"
#include "platform/clock.h"
#include "platform/widgets/printer_settings.h"
#include "platform/widgets/report_layout.h"
#include "platform/widgets/report_library.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/print_capture.h"
#include "tests/support/temp_home.h"

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>

class OwnerCardPrintTest : public QObject {
    Q_OBJECT
private slots:
    // The home has to exist before anything is copied into it or written to it. The clock's
    // 9:03:07 is chosen with one-digit parts, so that the printed stamp 09:03:07 also proves the
    // padding with zeros.
    void init()
    {
        home = std::make_unique<TempHome>();
        capture = std::make_unique<PrintCapture>();
        Print_Settings_Init();
        // The print finds its layout in the home, not in the distribution folder; the test of the
        // missing layout relies on this by removing the copy.
        QFile::copy(Dist_File(QStringLiteral("OWNER_PET.PRP")), home->file(QStringLiteral("OWNER_PET.PRP")));
        Owner_Record_Clear(owner_record);
        Pet_Record_Clear(pet_record);
        Clock_Set(QDateTime(QDate(2024, 1, 5), QTime(9, 3, 7)));
    }

    // Taken down in the reverse order of init(), so the capture goes while the home still exists.
    void cleanup()
    {
        capture.reset();
        home.reset();
    }

    // Checks one direction: a field the card supplies must exist in the layout. A field that is in
    // the layout alone goes unnoticed here.
    void everyFieldOfTheCardIsInTheLayout()
    {
        auto layout = Report_Layout_Read(Dist_File(QStringLiteral("OWNER_PET.PRP")));
        QVERIFY(layout);
        for (const CardField& field : Owner_Card_Fields(owner_record, pet_record, Clock_Now()))
            QVERIFY2(layout->field(field.field), qPrintable(field.field));
    }

    // With no setting in the home the first print takes the long way: one message box, one dialog,
    // the setting saved, and then the page itself in the same call.
    void aNewOwnerPrintsTheEmptyCardOnOnePage()
    {
        MsgBoxRecorder boxes;
        Owner_Card_Print(nullptr);
        QCOMPARE(boxes.boxes().size(), 1);  // the first print asks for the set-up
        QCOMPARE(capture->dialogs(), 1);
        QVERIFY(QFile::exists(home->file(QStringLiteral("PR_ICHIRAN.PRI"))));
        QCOMPARE(capture->files().size(), 1);
        const QString pdf = capture->files()[0];
        QCOMPARE(Pdf_Page_Count(pdf), 1);
        QCOMPARE(Pdf_Title(pdf), QStringLiteral("一覧の印刷"));
        const QString text = Pdf_Text(pdf);
        QVERIFY(text.contains(QStringLiteral("飼主・動物カルテ")));
        QVERIFY(text.contains(QStringLiteral("2024/01/05 - 09:03:07")));
        QCOMPARE(text.count(QStringLiteral("----.--.--")), 16);
        const auto words = Pdf_Words(pdf);
        // Each text inside its field of the layout.
        const auto layout = Report_Layout_Read(Dist_File(QStringLiteral("OWNER_PET.PRP")));
        QVERIFY(layout);
        // What empty records leave on the paper. The owner's name is printed with its reading in
        // brackets, so two empty texts still give "()", and a weight without a number still gives
        // its unit.
        const struct {
            const char* field;
            QString word;
        } expected[] = {{"owner_name", QStringLiteral("()")},
                        {"pet_weight", QStringLiteral("kg")},
                        {"pet_insu1", QStringLiteral("なし")},
                        {"owner_dm", QStringLiteral("しない")},
                        {"pet_birthday", QStringLiteral("----.--.--")}};
        for (const auto& e : expected) {
            const QRectF box = layout->field(QString::fromLatin1(e.field))->rect;
            const PdfWord word = Pdf_Word(words, e.word);
            QVERIFY2(!word.text.isEmpty(), e.field);
            // The rectangle is widened by 0.1 mm on each side, so rounding between the layout and
            // the PDF does not fail the test.
            QVERIFY2(box.adjusted(-0.1, -0.1, 0.1, 0.1).contains(word.mm), e.field);
        }
        const QStringList fonts = Pdf_Fonts(pdf);
        QVERIFY(fonts.contains(QStringLiteral("IPAMincho")));
        QVERIFY(fonts.contains(QStringLiteral("IPAGothic")));
    }

    void theRecordsArePrintedNotTheBoxes()
    {
        // With a setting already stored the print asks nothing, which the empty list of boxes and
        // the dialog count of 0 confirm below.
        Printer_Setting_Write(home->file(QStringLiteral("PR_ICHIRAN.PRI")), Printer_Setting_Default());
        // -1 marks a record as read from the database, 0 as empty; the test sets it by hand
        // because no database is opened here.
        owner_record.found = -1;
        owner_record.owner_name = QStringLiteral("山田太郎");
        owner_record.owner_name_kana = QStringLiteral("ヤマダタロウ");
        pet_record.found = -1;
        pet_record.pet_name = QStringLiteral("ポチ");
        pet_record.pet_memo = QStringLiteral("よく吠える。\r\n散歩が好き。");
        MsgBoxRecorder boxes;
        Owner_Card_Print(nullptr);
        QVERIFY(boxes.boxes().isEmpty());
        QCOMPARE(capture->dialogs(), 0);
        // value(0) gives an empty name when nothing was printed, so the checks on the text fail
        // instead of an index running out of range.
        const QString text = Pdf_Text(capture->files().value(0));
        QVERIFY(text.contains(QStringLiteral("山田太郎(ヤマダタロウ)")));
        QVERIFY(text.contains(QStringLiteral("ポチ")));
        QVERIFY(text.contains(QStringLiteral("散歩が好き。")));
    }

    // Every text box of the card takes up to 32767 characters, the memo more.
    void theLongestTextsStayInTheirFields()
    {
        Printer_Setting_Write(home->file(QStringLiteral("PR_ICHIRAN.PRI")), Printer_Setting_Default());
        constexpr int kLongest = 32767;
        // Each field gets a character of its own, by which its words are found again on the page.
        // The name and its reading share one mark because both are printed in the field
        // owner_name.
        const struct {
            QString* value;
            const char* field;
            QChar mark;
        } texts[] = {
            {&owner_record.owner_tel1, "owner_tel1", u'Q'},
            {&owner_record.owner_tel2, "owner_tel2", u'W'},
            {&owner_record.owner_name, "owner_name", u'ヲ'},
            {&owner_record.owner_name_kana, "owner_name", u'ヲ'},
            {&owner_record.owner_post, "owner_postal", u'X'},
            {&owner_record.owner_addr1, "owner_addr1", u'乙'},
            {&owner_record.owner_addr2, "owner_addr2", u'丙'},
            {&owner_record.owner_no, "owner_no", u'Z'},
            {&pet_record.pet_name, "pet_name", u'丁'},
            {&pet_record.pet_kind, "pet_kind1", u'戊'},
            {&pet_record.pet_animal_kind, "pet_animal2", u'己'},
            {&pet_record.pet_sex, "pet_sex", u'庚'},
            {&pet_record.pet_color_of_hair, "pet_hair", u'辛'},
            {&pet_record.pet_food, "pet_food", u'壬'},
            {&pet_record.pet_char_phys, "pet_char", u'癸'},
            {&pet_record.pet_weight, "pet_weight", u'J'},
            {&pet_record.pet_health_insurance_no, "pet_insu2", u'K'},
            {&pet_record.pet_doctor, "pet_doctor", u'子'},
            {&pet_record.pet_rabies_entry_no, "pet_rabies2", u'V'},
            {&pet_record.pet_rabies_injection_no, "pet_rabies3", u'Y'},
        };
        for (const auto& t : texts)
            *t.value = QString(kLongest, t.mark);
        pet_record.pet_rabies = QStringLiteral("1");
        // 300 lines of 100 characters, joined by 299 line ends of two characters, make 30598
        // characters: a load in height as well as in width.
        QStringList memo;
        for (int line = 0; line < 300; ++line)
            memo << QString(100, u'丑');
        pet_record.pet_memo = memo.join(QStringLiteral("\r\n"));
        owner_record.found = pet_record.found = -1;
        Owner_Card_Print(nullptr);
        const QString pdf = capture->files().value(0);
        QCOMPARE(Pdf_Page_Count(pdf), 1);
        const auto layout = Report_Layout_Read(Dist_File(QStringLiteral("OWNER_PET.PRP")));
        QVERIFY(layout);
        const auto words = Pdf_Words(pdf);
        // A QVERIFY2 that fails in here leaves the lambda, not the test; the failure is still
        // recorded and the next field is checked.
        auto expect_inside = [&](const QChar mark, const char* field) {
            const QRectF box = layout->field(QString::fromLatin1(field))->rect.adjusted(-0.1, -0.1, 0.1, 0.1);
            int found = 0;
            for (const PdfWord& word : words) {
                if (!word.text.contains(mark))
                    continue;
                ++found;
                QVERIFY2(box.contains(word.mm), field);
                // 6 pt are 6 * 25.4 / 72 = 2.12 mm, so with the slack a word must be at least 2.02
                // mm high. Shrinking the text without limit would therefore not pass.
                QVERIFY2(word.mm.height() >= 6 * 25.4 / 72 - 0.1, field);  // not below 6 pt
            }
            // Without this a text that was dropped altogether would pass, since the loop would
            // have had nothing to check.
            QVERIFY2(found > 0, field);
        };
        for (const auto& t : texts)
            expect_inside(t.mark, t.field);
        expect_inside(u'丑', "pet_memo");
    }

    void aSixLineMemoPrintsWholeInsideItsFrame()
    {
        Printer_Setting_Write(home->file(QStringLiteral("PR_ICHIRAN.PRI")), Printer_Setting_Default());
        QStringList memo;
        for (int line = 1; line <= 6; ++line)
            memo << QStringLiteral("メモ%1行目：散歩の後は足を拭くこと。").arg(line);
        pet_record.pet_memo = memo.join(QStringLiteral("\r\n"));
        Owner_Card_Print(nullptr);
        const auto words = Pdf_Words(capture->files().value(0));
        const auto layout = Report_Layout_Read(Dist_File(QStringLiteral("OWNER_PET.PRP")));
        const QRectF frame = layout->field(QStringLiteral("pet_memo"))->rect.adjusted(-0.1, -0.1, 0.1, 0.1);
        for (const QString& line : memo) {
            // The first four characters include the line's number, as in "メモ1行", and so pick out
            // one line of the six.
            const PdfWord word = Pdf_Word(words, line.left(4));
            // The text is compared in its compatibility form, in which the full-width colon of the
            // memo is a plain ":".
            QCOMPARE(word.text, line.normalized(QString::NormalizationForm_KC));
            QVERIFY(frame.contains(word.mm));
        }
    }

    void aMissingLayoutPrintsNothingAndSaysNothing()
    {
        Printer_Setting_Write(home->file(QStringLiteral("PR_ICHIRAN.PRI")), Printer_Setting_Default());
        QFile::remove(home->file(QStringLiteral("OWNER_PET.PRP")));
        MsgBoxRecorder boxes;
        Owner_Card_Print(nullptr);
        QVERIFY(boxes.boxes().isEmpty());
        QVERIFY(capture->files().isEmpty());
    }

    void theSetUpSavesTheSettingAndPrintsNothing()
    {
        MsgBoxRecorder boxes;
        // Stands in for the user's choice in the dialog. Landscape is then looked for in the saved
        // file, which shows that the choice itself was stored.
        capture->confirm([](QPrinter& printer) { printer.setPageOrientation(QPageLayout::Landscape); });
        Owner_Card_Print_Setup(nullptr);
        QVERIFY(boxes.boxes().isEmpty());
        const auto saved = Printer_Setting_Read(home->file(QStringLiteral("PR_ICHIRAN.PRI")));
        QVERIFY(saved);
        QCOMPARE(saved->orientation, QPageLayout::Landscape);
        QVERIFY(capture->files().isEmpty());
    }

    void theSetUpShowsQtsPrintDialog()
    {
        // Takes the capture's handler away, so that the real dialog opens.
        Printer_Dialog_Handler_Set({});
        QString shown;
        // Queued before the call, because the modal dialog keeps the call from returning; the
        // timer fires in the dialog's own event loop and accepts it there.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            shown = dialog->windowTitle();
            dialog->accept();
        });
        Owner_Card_Print_Setup(nullptr);
        QVERIFY(!shown.isEmpty());
        QVERIFY(Printer_Setting_Read(home->file(QStringLiteral("PR_ICHIRAN.PRI"))));
    }

private:
    std::unique_ptr<TempHome> home;
    std::unique_ptr<PrintCapture> capture;
};

QTEST_MAIN(OwnerCardPrintTest)
#include "owner_card_print_test.moc"
