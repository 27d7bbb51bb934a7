/*
 * Prints the vaccine certificates from the reservation book's calendar menu and reads the captured
 * PDF back. A test prepares the home with layouts and printer settings, hands a category and day
 * over, shows the book and calls Certificate_Print, whose right click puts the day's row in
 * vacc_certificate before the menu item prints it. The expected fields are then built from the
 * same global records and looked for in both halves of the page. Because those records are shared,
 * the order of filling, printing and comparing matters.
 */
#include "core/print_settings.h"
#include "core/settings_store.h"
#include "platform/widgets/printer_settings.h"
#include "platform/widgets/report_layout.h"
#include "reservations/certificate_fields.h"
#include "tests/reservations/windows/reservation_book_fixture.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/other_pc.h"
#include "tests/support/print_capture.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace {

// The same name is used for the file in the distribution and for its copy in the home.
const QString kRabiesLayout = QStringLiteral("animal_0.PRP");
const QString kCombinationLayout = QStringLiteral("animal_x.PRP");

// The clinic, the layouts and the printer settings of both certificates.
void Certificate_Home_Open(TempHome& home)
{
    // This comes first because it reads the owner and the pet into the records that are completed
    // below; a later read could undo those values.
    Book_Home_Open(home);
    Print_Settings_Init();
    for (const QString& layout : {kRabiesLayout, kCombinationLayout})
        QFile::copy(Dist_File(layout), home.file(layout));
    // Entries 0 and 1 of print_settings belong to the two certificates; their file names are used
    // only after Print_Settings_Init.
    for (const int entry : {0, 1})
        Printer_Setting_Write(home.file(print_settings[entry].file), Printer_Setting_Default());
    hospital_info = {};
    hospital_info.name = QStringLiteral("みどり動物病院");
    hospital_info.doctor = QStringLiteral("緑川一郎");
    hospital_info.post = QStringLiteral("1234567");
    hospital_info.addr1 = QStringLiteral("東京都港区1-2-3");
    hospital_info.tel = QStringLiteral("03-1234-5678");
    hospital_info.fax = QStringLiteral("03-1234-5679");
    owner_record.owner_addr1 = QStringLiteral("東京都港区4-5-6");
    pet_record.pet_birthday = QStringLiteral("20120315");
    pet_record.pet_sex = QStringLiteral("オス");
}

QString Nfkc(const QString& text)
{
    // Folds width variants into one form, a full-width １ into 1, so that an expected text can be
    // found whichever form its field uses.
    return text.normalized(QString::NormalizationForm_KC);
}

// Every field of the list is in the layout, and every text not empty is
// printed in both copies: once in each half of the page.
void Expect_Both_Copies(const QString& pdf, const QString& layout_file, const QList<CertificateField>& fields)
{
    const auto layout = Report_Layout_Read(Dist_File(layout_file));
    // A failed check leaves only this helper, before the layout is used; the calling test runs on,
    // already marked as failed.
    QVERIFY(layout);
    for (const CertificateField& field : fields)
        QVERIFY2(layout->field(field.field), qPrintable(field.field));
    // Spaces are taken out on both sides, since text read from a PDF may be spaced differently
    // from the field.
    const QString text = Pdf_Text(pdf).remove(QLatin1Char(' '));
    for (const CertificateField& field : fields) {
        const QString printed = Nfkc(field.text).remove(QLatin1Char(' '));
        // At least two and not exactly two, as a short text can also be part of another field.
        if (!printed.isEmpty())
            QVERIFY2(text.count(printed) >= 2, qPrintable(field.field + QLatin1Char('=') + field.text));
    }
    const auto words = Pdf_Words(pdf);
    // The page is B5, 257 mm high, so the copies meet at 128.5 mm; a word belongs to the upper one
    // if its bottom edge lies above that.
    const double half = 257.0 / 2;
    const QString first = fields.first().text;  // the clinic's name
    int upper = 0;
    int lower = 0;
    for (const PdfWord& word : words) {
        if (word.text.contains(Nfkc(first)))
            ++(word.mm.bottom() < half ? upper : lower);
    }
    QCOMPARE(upper, 1);
    QCOMPARE(lower, 1);
}

// "証明書発行" on a day of the calendar.
void Certificate_Print(Form5& book, int month, int day)
{
    // The menu must be opened on the day first: that chooses the row to print and enables the
    // item, and a disabled action ignores trigger.
    Day_Popup(book, month, day);
    book.certificate_issue->trigger();
}

}  // namespace

class ReservationBookCertificateTest : public QObject {
    Q_OBJECT
private slots:
    // A new capture for each test, so files() starts empty and its indexes count this test's
    // prints.
    void init() { capture = std::make_unique<PrintCapture>(); }

    void cleanup()
    {
        // A menu left open by a test that stopped early would still be the active pop-up in the
        // next one.
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        capture.reset();
        Clock_Reset();
    }

    void theRabiesCertificateOfAVisitedDay()
    {
        TempHome home;
        Certificate_Home_Open(home);
        Add_Book_Row("0", "20250105", kStatusVisited, "10:00", "R-1", "狂犬病");
        Book_Hand_Over(0, "20250210");
        const auto book = Shown_Book();
        MsgBoxRecorder boxes;
        const auto rows = Book_Rows();
        Certificate_Print(*book, 1, 5);
        QVERIFY(boxes.boxes().isEmpty());
        QCOMPARE(Book_Rows(), rows);  // nothing written
        QCOMPARE(capture->files().size(), 1);
        const QString pdf = capture->files()[0];
        QCOMPARE(Pdf_Page_Count(pdf), 1);
        QCOMPARE(Pdf_Title(pdf), QStringLiteral("狂犬病ワクチン証明書の印刷"));
        // Built after the print, because vacc_certificate holds this day's row only once the right
        // click has filled it.
        const auto fields = Kyoken_Shomei_Fields(hospital_info, owner_record, pet_record, vacc_certificate);
        QCOMPARE(vacc_certificate.cert_date, QStringLiteral("20250105"));
        Expect_Both_Copies(pdf, kRabiesLayout, fields);
        const QString text = Pdf_Text(pdf);
        // One in each copy. The visit's day is written without leading zeros, the birthday with
        // them and with dots.
        QCOMPARE(text.count(QStringLiteral("2025年1月5日")), 2);
        QCOMPARE(text.count(QStringLiteral("2012.03.15")), 2);
        // The image has ten pixels to the millimetre: 182 x 257 mm is 1820 x 2570, give or take
        // two for rounding.
        const QImage page = Pdf_Page_Image(pdf, 1);  // B5, whatever the A4 of the printer setting
        QVERIFY2(qAbs(page.width() - 1820) <= 2 && qAbs(page.height() - 2570) <= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
    }

    // The pet's next combination-vaccine day is read when the certificate
    // prints: a day booked in the open book is on the next certificate.
    void theCombinationCertificateHasTheNextDayAsItIsNow()
    {
        TempHome home;
        Certificate_Home_Open(home);
        Add_Book_Row("1", "20250110", kStatusVisited, "10:00", "M-7", "8種混合");
        Book_Hand_Over(1, "20250210");
        const auto book = Shown_Book();
        Certificate_Print(*book, 1, 10);
        // Nothing is booked yet, so both copies show dashes; value(0) gives an empty name instead
        // of an index error if nothing was printed.
        QCOMPARE(Pdf_Text(capture->files().value(0)).count(QStringLiteral("----年--月--日")), 2);

        Day_Popup(*book, 8, 12);
        // Queued before the trigger, which does not return until the modal time picker is closed.
        Time_Picker_Answer(0);
        book->reservation->trigger();
        Certificate_Print(*book, 1, 10);
        const QString pdf = capture->files().value(1);
        QCOMPARE(Pdf_Title(pdf), QStringLiteral("その他ワクチン証明書の印刷"));
        QCOMPARE(pet_record.next_day[1], QStringLiteral("2025.08.12"));
        // Built after the second print, when next_day[1] holds the new booking.
        const auto fields =
            Yobo_Sesshu_Fields(hospital_info, owner_record, pet_record, vacc_certificate, Clock_Today());
        Expect_Both_Copies(pdf, kCombinationLayout, fields);
        const QString text = Pdf_Text(pdf).remove(QLatin1Char(' '));
        QCOMPARE(text.count(QStringLiteral("2025年8月12日")), 2);
        // This agrees with counting calendar months: March 2012 to February 2025 is 155, which is
        // 12 years and 11 months.
        QCOMPARE(text.count(QStringLiteral("12歳11ヶ月")), 2);
        QCOMPARE(text.count(QStringLiteral("8種混合")), 2);
    }

    void aMissingLayoutOrAnotherCategoryPrintsNothing()
    {
        TempHome home;
        Certificate_Home_Open(home);
        Add_Book_Row("0", "20250105", kStatusVisited);
        // Only the home's copy goes, and before the book is built; the distribution's file stays
        // for the other tests.
        QFile::remove(home.file(kRabiesLayout));
        Book_Hand_Over(0, "20250210");
        const auto book = Shown_Book();
        MsgBoxRecorder boxes;
        Certificate_Print(*book, 1, 5);
        book->mnuPopup->hide();
        for (const int category : {2, 6}) {
            reserve_kind = category;
            // Enabled by hand, since a disabled action would ignore the trigger and the check of
            // the category would not be reached.
            book->certificate_issue->setEnabled(true);
            book->certificate_issue->trigger();
        }
        QVERIFY(boxes.boxes().isEmpty());
        QVERIFY(capture->files().isEmpty());
    }

    void aCertificateThatCannotReadABusyDatabasePrintsNothingAndCanBePrintedAgain()
    {
        TempHome home;
        Certificate_Home_Open(home);
        Add_Book_Row("1", "20250110", kStatusVisited, "10:00", "M-7", "8種混合");
        Book_Hand_Over(1, "20250210");
        const auto book = Shown_Book();
        MsgBoxRecorder boxes;
        {
            // The other PC's hold ends with this block, so the second print finds the database
            // free.
            OtherPcHolding other_pc(OtherPcHolding::Hold::Exclusive);
            Certificate_Print(*book, 1, 10);
        }
        QCOMPARE(boxes.prompts(), QStringList{kDbBusyMessage});
        QVERIFY(capture->files().isEmpty());
        book->mnuPopup->hide();
        Certificate_Print(*book, 1, 10);
        // One file in all: the failed attempt left none behind.
        QCOMPARE(capture->files().size(), 1);
        QCOMPARE(Pdf_Title(capture->files().first()), QStringLiteral("その他ワクチン証明書の印刷"));
    }

private:
    std::unique_ptr<PrintCapture> capture;
};

QTEST_MAIN(ReservationBookCertificateTest)
#include "reservation_book_certificate_test.moc"
