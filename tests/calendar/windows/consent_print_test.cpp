/*
 * Prints the consent form from the main window and reads the captured PDF back to check its text
 * and the place of a field. init() gives every test a fresh clinic with one owner who has a pet
 * and one who has none, plus a copy of the form's layout in the home folder. A test selects an
 * owner's row in the grid, presses the print button and counts the captured files and message
 * boxes.
 */
#include "calendar/consent_form.h"
#include "core/print_settings.h"
#include "platform/text_file.h"
#include "platform/widgets/report_layout.h"
#include "tests/calendar/windows/main_window_fixture.h"
#include "tests/support/print_capture.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

const QString kYamada = QStringLiteral("03-1111");

}  // namespace

class ConsentPrintTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        clinic_ = std::make_unique<Clinic>();
        capture_ = std::make_unique<PrintCapture>();
        // Back to unset print settings, so that each test's first print asks for the paper again
        // and the box counts hold in any order of tests.
        Print_Settings_Init();
        // Leaves the path of the consent file unset, which makes the form use its built-in text.
        environment_setting = {};
        // The layout is looked for in the home folder, and a copy there can be deleted by a test
        // without touching the original.
        QFile::copy(Dist_File(kConsentLayout), clinic_->home.file(kConsentLayout));
        Add_Owner(kYamada);
        Add_Pet(kYamada, QStringLiteral("ﾎﾟﾁ"));
        // There is no WHERE clause, as only one pet exists at this point.
        Db_Execute(main_db(),
                   QStringLiteral("UPDATE pet_table SET pet_animal_kind = '犬', pet_birthday = '20150304'"));
        Add_Owner(QStringLiteral("03-2222"), QStringLiteral("佐藤"));  // no pets
    }
    void cleanup()
    {
        // Released in the reverse order of init(), so the capture ends while the clinic is still
        // there.
        capture_.reset();
        clinic_.reset();
    }

    void theFormPrintsTheOwnerThePetAndTheBuiltInText()
    {
        const auto window = Started();
        window->Grid_DB->setRow(1);  // 山田太郎 with ﾎﾟﾁ
        QTest::mouseClick(window->Command5, Qt::LeftButton);
        QCOMPARE(clinic_->boxes.boxes().size(), 1);  // the first print asks for the paper
        QCOMPARE(capture_->files().size(), 1);
        const QString pdf = capture_->files().first();
        QCOMPARE(Pdf_Title(pdf), QStringLiteral("同意書の印刷"));
        QCOMPARE(Pdf_Page_Count(pdf), 1);
        const QString text = Pdf_Text(pdf);
        // Values are printed in another form than they are stored: the half-width ﾎﾟﾁ comes out as
        // ポチ, and 20150304 as 2015.03.04. QVERIFY2 names the text that is absent.
        for (const char* expected : {"さくら動物病院 殿", "2024.01.06", "山田太郎", "東京都", "03-1111",
                                     "ポチ", "犬", "2015.03.04", "有効期限", "この度、貴院に入院"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);

        // The postal code in its field.
        const auto layout = Report_Layout_Read(Dist_File(kConsentLayout));
        QVERIFY(layout);
        const PdfWord word = Pdf_Word(Pdf_Words(pdf), QStringLiteral("〒123-4567"));
        QVERIFY(!word.text.isEmpty());
        // The field's rectangle is widened by 0.1 mm on each side, so rounding in the PDF does not
        // fail the check.
        QVERIFY(layout->field(QStringLiteral("owner_postal"))
                    ->rect.adjusted(-0.1, -0.1, 0.1, 0.1)
                    .contains(word.mm));
    }

    void theConsentFileReplacesTheBuiltInText()
    {
        const QString file = clinic_->home.file(QStringLiteral("doui.txt"));
        Text_File_Write_Lines(file, {QStringLiteral("手術に同意します。"), QStringLiteral("以上")});
        // Set before the window starts and prints, so the form takes its text from this file.
        environment_setting.doui_path = file;
        const auto window = Started();
        window->Grid_DB->setRow(1);
        window->Command5_Click();
        QCOMPARE(capture_->files().size(), 1);
        const QString text = Pdf_Text(capture_->files().first());
        QVERIFY(text.contains(QStringLiteral("手術に同意します。")));
        // This phrase belongs to the built-in text, so its absence shows that the file replaces
        // that text and is not added to it.
        QVERIFY(!text.contains(QStringLiteral("有効期限")));
    }

    void withoutAPetOrALayoutNothingIsPrintedAndNothingSaid()
    {
        const auto window = Started();
        window->Grid_DB->setRow(2);  // 佐藤 without pets
        window->Command5_Click();
        QVERIFY(capture_->files().isEmpty());
        QVERIFY(clinic_->boxes.boxes().isEmpty());

        window->Grid_DB->setRow(1);
        window->Command5_Click();
        // This print succeeds first, so the only thing that changes before the next click is the
        // layout file. The count staying at 1 is then due to its removal.
        QCOMPARE(capture_->files().size(), 1);
        QFile::remove(clinic_->home.file(kConsentLayout));
        window->Command5_Click();
        QCOMPARE(capture_->files().size(), 1);
        QCOMPARE(clinic_->boxes.boxes().size(), 1);  // the paper question of the first print only
    }

private:
    std::unique_ptr<Clinic> clinic_;
    std::unique_ptr<PrintCapture> capture_;
};

QTEST_MAIN(ConsentPrintTest)
#include "consent_print_test.moc"
