/*
 * Prints postcards from the editor into captured PDF files and measures words, positions and the
 * ink of the frames. The items come from Editor_Home_Prepare, the frames and digit fields from the
 * card layout file and the paper from DM.PRI; init() puts the last two into a new home before a
 * test starts. With the search window shown, the flagged rows of its grid decide the cards,
 * otherwise the global owner_record gives a single one. A pipe in place of the card layout counts
 * its readings and lets a later one fail.
 */
#include "core/message_table.h"
#include "platform/widgets/printer_settings.h"
#include "platform/widgets/report_layout.h"
#include "platform/widgets/report_page.h"
#include "search_mail/postcard_print.h"
#include "tests/search_mail/windows/postcard_editor_fixture.h"
#include "tests/search_mail/windows/search_window_fixture.h"
#include "tests/support/print_capture.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <atomic>
#include <thread>

namespace {

// Layout lines: kind, side, top, left, height, width, font, size, alignment, text.
const QString kOwnerPost = QStringLiteral("21,0,1134,567,567,2835,ＭＳ Ｐゴシック,10.5,0,");
// 567 twips are 10 mm: this item starts 40 mm down and 10 mm in and is 50 mm wide, which puts its
// centre at 35 mm.
const QString kOwnerName = QStringLiteral("2,0,2268,567,567,2835,ＭＳ 明朝,12,2,");  // centred
const QString kFreeText =
    QStringLiteral("18,0,3402,567,1134,2835,ＭＳ 明朝,10.5,1,春の健康診断~~ご予約を");  // right
const QString kLogo = QStringLiteral("17,0,5670,567,567,1134,,,");
const QString kBackText = QStringLiteral("18,1,1134,567,567,2835,ＭＳ 明朝,10.5,0,裏の文");
// This and the next two items stand 80, 90 and 100 mm down, under the owner name at 40 mm, so the
// words of a page come in that order.
const QString kPetName = QStringLiteral("3,0,4536,567,567,2835,ＭＳ Ｐゴシック,10.5,0,");
const QString kRabies = QStringLiteral("4,0,5103,567,567,2835,ＭＳ Ｐゴシック,10.5,0,");
const QString kMixed = QStringLiteral("5,0,5670,567,567,2835,ＭＳ Ｐゴシック,10.5,0,");

const QColor kVermilion(0xe6, 0x00, 0x12);

// The first place from `from` along a row (across) or a column (down) of the
// page, in millimetres, where the pixels turn dark, or light again when dark.
double Edge_Mm(const QImage& page, double from_mm, double at_mm, bool across, bool to_dark)
{
    // The page image has ten pixels to a millimetre, so 44.8 mm is pixel 448.
    const int at = qRound(at_mm * 10);
    for (int i = qRound(from_mm * 10); i < (across ? page.width() : page.height()); ++i) {
        // The frames' vermilion counts as dark: qGray gives (230 * 11 + 0 * 16 + 18 * 5) / 32 =
        // 81.
        const bool dark = qGray(across ? page.pixel(i, at) : page.pixel(at, i)) < 128;
        if (dark == to_dark)
            return i / 10.0;
    }
    return -1;
}

// The words of a page below the postal-code frame, where the test layouts
// put their items.
QStringList Item_Words(const QList<PdfWord>& words, int page)
{
    QStringList texts;
    for (const PdfWord& word : words) {
        // The digits in the frames end at about 20 mm and are dropped here, and so would be an
        // item placed at 20 mm such as kOwnerPost.
        if (word.page == page && word.mm.top() > 25)
            texts << word.text;
    }
    return texts;
}

// The word that is exactly the text.
PdfWord Exact_Word(const QList<PdfWord>& words, const QString& text)
{
    // The whole text has to match: 7 must not be found in 123-4567. A word that is missing gives
    // an empty text, which callers test for.
    for (const PdfWord& word : words) {
        if (word.text == text)
            return word;
    }
    return {};
}

// Serves a file through a named pipe, one text per opening for reading (the
// last text again once they are used up), until it goes; a reading never
// waits for long.
class PipeFeed {
public:
    PipeFeed(const QString& path, QList<QByteArray> texts)
        : path_(QFile::encodeName(path)), texts_(std::move(texts))
    {
        // mkfifo fails if the name exists, and init() has already copied the real layout there.
        QFile::remove(path);
        if (mkfifo(path_.constData(), 0600) != 0)
            qFatal("no named pipe");
        thread_ = std::thread([this] { Serve(); });
    }
    ~PipeFeed()
    {
        // The flag goes up before the join; Serve() looks at it about every 1 ms while opening and
        // every 10 ms while waiting, so the join ends soon.
        stop_ = true;
        thread_.join();
    }
    PipeFeed(const PipeFeed&) = delete;
    PipeFeed& operator=(const PipeFeed&) = delete;

    int served() const { return served_; }

private:
    void Serve()
    {
        const int watch = inotify_init1(IN_NONBLOCK);
        // Reports the close of a reader only; the writer's own close counts as IN_CLOSE_WRITE.
        inotify_add_watch(watch, path_.constData(), IN_CLOSE_NOWRITE);
        while (!stop_) {
            // Without O_NONBLOCK the open would wait for a reader and could hold up the destructor
            // for good. With it the open fails while nobody reads.
            const int fd = open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd < 0) {  // no reader yet
                usleep(1000);
                continue;
            }
            // With three texts the indexes run 0, 1, 2, 2 and so on; texts_ must hold at least
            // one.
            const QByteArray& text = texts_.at(std::min<qsizetype>(served_, texts_.size() - 1));
            // Counted before the reader can see the end of the text.
            ++served_;
            // A text larger than the free space of the pipe would be cut short by the non-blocking
            // write, and the program ends instead.
            if (write(fd, text.constData(), text.size()) != text.size())
                qFatal("the pipe took too little");
            close(fd);
            // The reader closes before the next one opens.
            pollfd closed{watch, POLLIN, 0};
            // Opening again too early could feed the next text to the same reading and count that
            // reading twice. The poll times out after 10 ms to look at stop_.
            while (!stop_ && poll(&closed, 1, 10) == 0) {
            }
            char events[4096];
            // Uses up the events, or an old one would end the next wait at once. The watch is
            // non-blocking, so the loop ends when none is left.
            while (read(watch, events, sizeof events) > 0) {
            }
        }
        close(watch);
    }

    QByteArray path_;
    QList<QByteArray> texts_;
    // Set in the destructor and read in the thread, hence atomic; path_ and texts_ do not change
    // once the thread runs.
    std::atomic<bool> stop_{false};
    std::atomic<int> served_{0};
    std::thread thread_;
};

}  // namespace

class PostcardEditorPrintTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        clinic = std::make_unique<SearchHome>();
        capture = std::make_unique<PrintCapture>();
        Message_Table_Init();
        QFile::copy(Dist_File(kDmCardLayout), clinic->home.file(kDmCardLayout));
        PrinterSetting postcard = Printer_Setting_Default();
        postcard.paper_mm = QSizeF(100, 148);
        Printer_Setting_Write(clinic->home.file(QStringLiteral("DM.PRI")), postcard);
    }
    void cleanup()
    {
        capture.reset();
        clinic.reset();
    }

    void theCardLayoutHasTheFieldsFramesAndColoursOfAPostcard()
    {
        const std::optional<ReportLayout> card = Report_Layout_Read(Dist_File(kDmCardLayout));
        QVERIFY(card);
        QVERIFY(card->size.isEmpty());  // the paper is DM.PRI's
        QVERIFY(card->field(kDmStampField) && card->field(kDmStampField)->frame);
        // Left inner edges in millimetres. The first three are 7.0 apart and the last four 6.8,
        // with 7.6 between the third and the fourth, where the hyphen stands.
        const double inner_lefts[] = {44.3, 51.3, 58.3, 65.9, 72.7, 79.5, 86.3};
        for (int n = 1; n <= 7; ++n) {
            const ReportItem* box = card->field(Dm_Post_Field(n));
            QVERIFY(box && box->frame);
            QCOMPARE(box->color, kVermilion);
            QCOMPARE(box->pen, n <= 3 ? 0.5 : 0.3);
            // The pen is centred on the rectangle's edge, so half of it lies inside: box 1 has its
            // left at 44.05, and 44.05 + 0.25 = 44.3.
            const QRectF inner = box->rect.adjusted(box->pen / 2, box->pen / 2, -box->pen / 2, -box->pen / 2);
            QVERIFY(qAbs(inner.left() - inner_lefts[n - 1]) < 1e-6);
            QVERIFY(qAbs(inner.top() - 12.0) < 1e-6);
            QVERIFY(qAbs(inner.width() - 5.7) < 1e-6 && qAbs(inner.height() - 8.0) < 1e-6);
            const ReportItem* digit = card->field(Dm_Digit_Field(n));
            QVERIFY(digit && !digit->frame);
            QCOMPARE(digit->rect, inner);
            QCOMPARE(digit->align, ReportAlign::Center);
            QCOMPARE(digit->valign, ReportVAlign::Middle);
        }
        // 0.15 is half the pen of box 7: its inner right edge is 86.3 + 5.7 = 92.0, leaving 8.0 of
        // the 100 mm.
        QCOMPARE(100 - (card->field(Dm_Post_Field(7))->rect.right() - 0.15), 8.0);

        // On a drawn page the frames and the hyphen are vermilion.
        ReportPage page;
        Report_Page_Add_Layout(page, *card);
        int lines = 0;
        for (const ReportItem& item : page.items) {
            if (item.kind == ReportItem::Kind::Box || item.kind == ReportItem::Kind::Line) {
                QCOMPARE(item.color, kVermilion);
                ++lines;
            }
        }
        QCOMPARE(lines, 9);  // the stamp frame, seven boxes and the hyphen
    }

    void oneCardPrintsTheFrontOverTheCardLayout()
    {
        Editor_Home_Prepare(clinic->home, {kOwnerPost, kOwnerName, kFreeText, kLogo, kBackText});
        owner_record.owner_post = QStringLiteral("1234567");
        owner_record.owner_name = QStringLiteral("山田太郎");
        Form12 editor;
        editor.Command1->click();
        QCOMPARE(capture->files().size(), 1);
        const QString pdf = capture->files().first();
        QCOMPARE(Pdf_Page_Count(pdf), 1);
        QCOMPARE(Pdf_Title(pdf), QStringLiteral("ＤＭハガキの印刷"));
        const QList<PdfWord> words = Pdf_Words(pdf);

        // The digits, real text in the boxes' font centred in them, the first
        // three larger (pdftotext reads them as one word).
        const PdfWord first_three = Exact_Word(words, QStringLiteral("123"));
        // From the inner left of box 1 to the inner right of box 3, 58.3 + 5.7 = 64.0; the middle
        // is 54.15.
        QVERIFY(first_three.mm.left() > 44.3 && first_three.mm.right() < 64.0);
        QVERIFY(qAbs(first_three.mm.center().x() - 54.15) < 0.5);
        const double inner_lefts[] = {65.9, 72.7, 79.5, 86.3};
        for (int n = 4; n <= 7; ++n) {
            const PdfWord digit = Exact_Word(words, QString::number(n));
            // Half of the inner width 5.7 is 2.85, so the 4 is centred at 65.9 + 2.85 = 68.75;
            // half the height puts it at 12 + 4 = 16.
            QVERIFY(qAbs(digit.mm.center().x() - (inner_lefts[n - 4] + 2.85)) < 0.5);
            QVERIFY(qAbs(digit.mm.center().y() - 16.0) < 1.0);
            QVERIFY(first_three.mm.height() > digit.mm.height());
        }
        QVERIFY(Pdf_Fonts(pdf).join(QLatin1Char(' ')).contains(QStringLiteral("IPAPGothic")));

        // The items in their places: the postal code from (10, 20) mm, the
        // owner centred over 10 to 60 mm, the free text whole and right-aligned.
        const PdfWord post = Pdf_Word(words, QStringLiteral("123-4567"));
        QVERIFY(qAbs(post.mm.left() - 10) < 0.1 && qAbs(post.mm.top() - 20) < 0.1);
        QVERIFY(qAbs(Pdf_Word(words, QStringLiteral("山田太郎")).mm.center().x() - 35) < 0.5);
        const PdfWord line1 = Exact_Word(words, QStringLiteral("春の健康診断"));
        const PdfWord line2 = Exact_Word(words, QStringLiteral("ご予約を"));
        QVERIFY(line1.mm.top() < line2.mm.top());
        QVERIFY(qAbs(line1.mm.right() - 60) < 0.5 && qAbs(line2.mm.right() - 60) < 0.5);
        QVERIFY(!Pdf_Text(pdf).contains(QStringLiteral("裏の文")));
        QVERIFY(clinic->boxes.prompts().isEmpty());  // the logo without a path draws nothing

        // The first box: its inner left edge at 44.3 mm, its top at 12.0 mm.
        const QImage image = Pdf_Page_Image(pdf, 1);
        // The row at 16 mm meets the outer side of the 0.5 mm line first, 44.3 - 0.5 = 43.8, and
        // the second search goes on from there to its inner side.
        const double line_left = Edge_Mm(image, 40, 16, true, true);
        QVERIFY(qAbs(line_left - 43.8) <= 0.3);
        QVERIFY(qAbs(Edge_Mm(image, line_left, 16, true, false) - 44.3) <= 0.3);
        // 44.8 mm is 0.5 mm inside the left line, so the column crosses the top line instead of
        // running down the left one.
        const double line_top = Edge_Mm(image, 5, 44.8, false, true);
        QVERIFY(qAbs(line_top - 11.5) <= 0.3);
        QVERIFY(qAbs(Edge_Mm(image, line_top, 44.8, false, false) - 12.0) <= 0.3);
        QVERIFY(Pdf_Ink_Near(image, 65.0, 16.0));  // the hyphen
        QVERIFY(Pdf_Ink_Near(image, 11.0, 15.0));  // the stamp frame
    }

    void theSwitchesAndTheSideDecideTheFrames_data()
    {
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("stamp");
        QTest::addColumn<bool>("postal");
        QTest::addColumn<bool>("stamp_drawn");
        QTest::addColumn<bool>("postal_drawn");
        QTest::newRow("front") << false << true << true << true << true;
        QTest::newRow("front without the postal frame") << false << true << false << true << false;
        QTest::newRow("front without the stamp frame") << false << false << true << false << true;
        QTest::newRow("back") << true << true << true << false << false;
    }
    void theSwitchesAndTheSideDecideTheFrames()
    {
        QFETCH(bool, back);
        QFETCH(bool, stamp);
        QFETCH(bool, postal);
        QFETCH(bool, stamp_drawn);
        QFETCH(bool, postal_drawn);
        Editor_Home_Prepare(clinic->home, {kOwnerPost, kBackText});
        owner_record.owner_post = QStringLiteral("1234567");
        Form12 editor;
        // trigger() toggles, so it is called only if the switch differs from the row's value.
        if (stamp != editor.mnuStamp->isChecked())
            editor.mnuStamp->trigger();
        if (postal != editor.mnuPostal->isChecked())
            editor.mnuPostal->trigger();
        editor.Option2[back ? 1 : 0]->click();
        editor.Command1->click();
        QCOMPARE(capture->files().size(), 1);
        const QString pdf = capture->files().first();
        const QImage image = Pdf_Page_Image(pdf, 1);
        QCOMPARE(Pdf_Ink_Near(image, 11.0, 15.0), stamp_drawn);
        // 44 mm lies in the left line of the first box, 92 mm at the right line of the last, 65 mm
        // on the hyphen.
        QCOMPARE(Pdf_Ink_Near(image, 44.0, 16.0), postal_drawn);
        QCOMPARE(Pdf_Ink_Near(image, 92.0, 16.0), postal_drawn);
        QCOMPARE(Pdf_Ink_Near(image, 65.0, 16.0), postal_drawn);
        const QList<PdfWord> words = Pdf_Words(pdf);
        // A lone 7 can only be the digit in the last box; the postal code item prints as 123-4567
        // and depends on the side, not on the switch.
        QCOMPARE(!Exact_Word(words, QStringLiteral("7")).text.isEmpty(), postal_drawn);
        QCOMPARE(!Exact_Word(words, QStringLiteral("123-4567")).text.isEmpty(), !back);
        QCOMPARE(!Exact_Word(words, QStringLiteral("裏の文")).text.isEmpty(), back);
    }

    void continuousModePrintsACardForEveryFlaggedRow()
    {
        Editor_Home_Prepare(clinic->home, {kPetName, kRabies, kMixed, kOwnerName});
        Add_Owners_With_Dogs(3);
        Add_Search_Pet(QStringLiteral("03-0002"), QStringLiteral("タマ"), QStringLiteral("猫"));
        // The third argument picks the date item: with 0 the date prints in kRabies, with 1 in
        // kMixed.
        Add_Search_Reservation(QStringLiteral("03-0002"), QStringLiteral("ポチ2"), QStringLiteral("0"),
                               QStringLiteral("20240401"), QStringLiteral("予約"));
        Add_Search_Reservation(QStringLiteral("03-0002"), QStringLiteral("タマ"), QStringLiteral("1"),
                               QStringLiteral("20240420"), QStringLiteral("予約"));
        auto window = Shown_Search_Window();
        FlexGrid& grid = *window->Grid_DB;
        window->Command6->click();
        Cell_Click(grid, 2, 2);
        Cell_Click(grid, 3, 2, Qt::ShiftModifier);
        {
            Form12 editor;
            editor.Command1->click();
        }
        QCOMPARE(capture->files().size(), 1);
        QString pdf = capture->files().last();
        QCOMPARE(Pdf_Page_Count(pdf), 2);
        const QList<PdfWord> words = Pdf_Words(pdf);
        QCOMPARE(Item_Words(words, 1), (QStringList{"飼主2", "ポチ2", "2024.04.01", "----.--.--"}));
        QCOMPARE(Item_Words(words, 2), (QStringList{"飼主2", "タマ", "----.--.--", "2024.04.20"}));
        QCOMPARE(Flagged_Rows(grid), (QList<int>{2, 3}));       // printing unmarks nothing
        QCOMPARE(pet_record.pet_name, QStringLiteral("タマ"));  // the last card's

        // An owner search: the row's owner, the pet left blank by the search.
        window->Command3->click();
        Cell_Click(grid, 3, 2);
        {
            Form12 editor;
            editor.Command1->click();
        }
        QCOMPARE(capture->files().size(), 2);
        pdf = capture->files().last();
        QCOMPARE(Item_Words(Pdf_Words(pdf), 1), (QStringList{"飼主3", "----.--.--", "----.--.--"}));

        // No flagged row, or no result row: a document without a page.
        grid.setTextMatrix(3, kColPrintFlag, QString());
        // The first run finds no flagged row; the search after it matches nobody, so the second
        // finds no row at all.
        window->owner_key->setText(QStringLiteral("該当なし"));
        for (int run = 0; run < 2; ++run) {
            Form12 editor;
            editor.Command1->click();
            window->Command3->click();
        }
        QCOMPARE(capture->files().size(), 2);
        QVERIFY(clinic->boxes.prompts().isEmpty());
    }

    void aCardLayoutThatCannotBeLoadedAbandonsTheWholeRun()
    {
        Editor_Home_Prepare(clinic->home, {kOwnerName});
        Add_Owners_With_Dogs(5);
        auto window = Shown_Search_Window();
        Cell_Click(*window->Grid_DB, 5, 2, Qt::ShiftModifier);
        QCOMPARE(Flagged_Rows(*window->Grid_DB).size(), 5);
        const QByteArray card = Read_File(Dist_File(kDmCardLayout));
        Form12 editor;
        // Two good readings, then one that is no layout. The feed comes after the editor, so
        // served() counts only what is opened from here on.
        PipeFeed feed(clinic->home.file(kDmCardLayout), {card, card, "not a layout\n"});
        editor.Command1->click();
        QCOMPARE(feed.served(), 3);  // the fourth and fifth were never loaded
        QVERIFY(capture->files().isEmpty());
        QVERIFY(clinic->boxes.prompts().isEmpty());
    }

private:
    std::unique_ptr<SearchHome> clinic;
    std::unique_ptr<PrintCapture> capture;
};

QTEST_MAIN(PostcardEditorPrintTest)
#include "postcard_editor_print_test.moc"
