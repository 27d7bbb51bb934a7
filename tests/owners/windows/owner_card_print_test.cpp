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
    void init()
    {
        home = std::make_unique<TempHome>();
        capture = std::make_unique<PrintCapture>();
        Print_Settings_Init();
        QFile::copy(Dist_File(QStringLiteral("OWNER_PET.PRP")), home->file(QStringLiteral("OWNER_PET.PRP")));
        Owner_Record_Clear(owner_record);
        Pet_Record_Clear(pet_record);
        Clock_Set(QDateTime(QDate(2024, 1, 5), QTime(9, 3, 7)));
    }

    void cleanup()
    {
        capture.reset();
        home.reset();
    }

    void everyFieldOfTheCardIsInTheLayout()
    {
        auto layout = Report_Layout_Read(Dist_File(QStringLiteral("OWNER_PET.PRP")));
        QVERIFY(layout);
        for (const CardField& field : Owner_Card_Fields(owner_record, pet_record, Clock_Now()))
            QVERIFY2(layout->field(field.field), qPrintable(field.field));
    }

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
            QVERIFY2(box.adjusted(-0.1, -0.1, 0.1, 0.1).contains(word.mm), e.field);
        }
        const QStringList fonts = Pdf_Fonts(pdf);
        QVERIFY(fonts.contains(QStringLiteral("IPAMincho")));
        QVERIFY(fonts.contains(QStringLiteral("IPAGothic")));
    }

    void theRecordsArePrintedNotTheBoxes()
    {
        Printer_Setting_Write(home->file(QStringLiteral("PR_ICHIRAN.PRI")), Printer_Setting_Default());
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
        const QString text = Pdf_Text(capture->files().value(0));
        QVERIFY(text.contains(QStringLiteral("山田太郎(ヤマダタロウ)")));
        QVERIFY(text.contains(QStringLiteral("ポチ")));
        QVERIFY(text.contains(QStringLiteral("散歩が好き。")));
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
        Printer_Dialog_Handler_Set({});
        QString shown;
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
