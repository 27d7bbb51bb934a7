/*
 * Opens the windows one after another on a simulated laptop screen and collects, as readable
 * lines, whatever lies outside the screen, is misplaced or is cut off. main writes the screen
 * description before the application starts, and init fills a fresh clinic with rows wide enough
 * to strain the columns. The single test walks a table of openers; each builds its window, passes
 * it to Screen_Faults and returns the faults found. Some windows take their input from shared
 * variables such as reserve_kind or remeisai_filter, so their openers set these before the
 * constructor runs.
 */
#include "accounting/receipt_files.h"
#include "accounting/windows/accounting_window.h"
#include "accounting/windows/medicine_item_editor.h"
#include "accounting/windows/menu_popup_window.h"
#include "accounting/windows/menu_settings_window.h"
#include "accounting/windows/monthly_totals.h"
#include "accounting/windows/receipt_history.h"
#include "calendar/windows/day_memo_editor.h"
#include "calendar/windows/holiday_editor.h"
#include "calendar/windows/holiday_list.h"
#include "calendar/windows/main_window.h"
#include "calendar/windows/month_calendar.h"
#include "calendar/windows/schedule_editor.h"
#include "calendar/windows/schedule_list.h"
#include "core/categories.h"
#include "core/handover.h"
#include "core/print_settings.h"
#include "core/records.h"
#include "core/widgets/flex_grid.h"
#include "dbpath_tool/windows/db_path_window.h"
#include "owners/windows/date_picker.h"
#include "owners/windows/folder_picker.h"
#include "owners/windows/owner_card.h"
#include "owners/windows/postal_builder_dialog.h"
#include "platform/clock.h"
#include "platform/widgets/twips.h"
#include "reservations/cage_uses.h"
#include "reservations/windows/cage_window.h"
#include "reservations/windows/quick_reservation.h"
#include "reservations/windows/reservation_book.h"
#include "reservations/windows/reservation_time_picker.h"
#include "search_mail/windows/display_items_dialog.h"
#include "search_mail/windows/postcard_editor.h"
#include "search_mail/windows/search_window.h"
#include "search_mail/windows/search_window_open.h"
#include "settings/windows/about_window.h"
#include "settings/windows/network_monitor.h"
#include "settings/windows/options_dialog.h"
#include "settings/windows/splash_window.h"
#include "tests/accounting/detail_rows.h"
#include "tests/calendar/calendar_rows.h"
#include "tests/calendar/windows/main_window_fixture.h"
#include "tests/reservations/cage_rows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

// Every window of both programs opened on the screen of a 1366 x 768 laptop,
// as a newcomer meets it.

namespace {

// Where a window opens: in the middle of the screen, or with its corner at the pointer.
enum class Placement { Centred, AtPointer };

// Falls back to the class name, so that a fault about a widget without an object name can still be
// traced.
QString Name(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The window inside the screen's available area, centred on the size it shows in.
QStringList Placement_Faults(const QWidget& window, Placement placement)
{
    // The frame, not just the client area, is measured, so a title bar pushed off the screen
    // counts too. The checks return at the first fault: a window outside the screen is not also
    // reported as off centre.
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QString place =
        QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    if (!area.contains(frame))
        return {QStringLiteral("lies at %1, outside the screen").arg(place)};
    if (placement == Placement::AtPointer && frame.topLeft() != QCursor::pos())
        return {QStringLiteral("lies at %1, not at the pointer").arg(place)};
    // Centres are whole pixels, so an odd difference in size cannot be split evenly. On a width of
    // 1366 the centre is 682; a window 801 wide at x 282 also has its centre at 682, and one pixel
    // either way is accepted.
    if (placement == Placement::Centred && (qAbs(frame.center().x() - area.center().x()) > 1 ||
                                            qAbs(frame.center().y() - area.center().y()) > 1))
        return {QStringLiteral("lies at %1, not centred").arg(place)};
    return {};
}

// Every label shown takes the room its text needs; its lines may lose the
// pixel of their box at each edge, where no glyph reaches.
QStringList Label_Faults(const QWidget& window)
{
    // With this allowance a label that needs 20 pixels of height passes at 18 and is reported at
    // 17.
    constexpr int kLeading = 2;
    QStringList faults;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Visibility is asked relative to the window, so labels on a hidden page or in a hidden
        // group are skipped.
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        // The size hint of a wrapped label assumes a width of its own choosing, so the height is
        // asked for the width the label really has. Such a label can then fail only by its height.
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        if (needed.width() - kLeading > label->width() || needed.height() - kLeading > label->height())
            faults << QStringLiteral("label %1 \"%2\" is %3x%4, needs %5x%6")
                          .arg(Name(label), label->text())
                          .arg(label->width())
                          .arg(label->height())
                          .arg(needed.width())
                          .arg(needed.height());
    }
    return faults;
}

// A cell that must show whole: a date, a time, a telephone number, a postal
// code, a count, an amount or a category's name.
bool Is_Value(const QString& text)
{
    // Matches "2025/12/28", "08:30", "03-1234-5678" and "¥1,250,000". Text with a space or a
    // letter, such as "6 kg", does not match, nor does an empty cell, because at least one digit
    // is required.
    static const QRegularExpression value(QStringLiteral("^[-¥]?[0-9][-0-9.:/,]*$"));
    // This is the end of a half-open range, so the names from index kScheduleKindCount - 1 onward
    // are not compared.
    const auto categories = schedule_kind_names.begin() + kScheduleKindCount - 1;
    return value.match(text).hasMatch() ||
           std::find(schedule_kind_names.begin(), categories, text) != categories;
}

// Every value in a grid shown whole in its column, in the font the grid draws with.
QStringList Grid_Faults(const QWidget& window)
{
    QStringList faults;
    for (const FlexGrid* grid : window.findChildren<FlexGrid*>()) {
        if (!grid->isVisibleTo(&window))
            continue;
        const QAbstractItemView* view = grid->view();
        // The view's own font is measured, since a grid may draw in another font than its window.
        const QFontMetrics metrics(view->font());
        // The cell's text margins and its grid line.
        const int room =
            2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 1;
        for (int col = 0; col < grid->cols(); ++col) {
            // The stored width is converted first, because the text is measured in pixels. A
            // column of width 0 is hidden on purpose and is passed over by the loop condition.
            const int width = Twips(grid->colWidth(col));
            for (int row = grid->fixedRows(); row < grid->rows() && width > 0; ++row) {
                const QString text = grid->textMatrix(row, col);
                if (Is_Value(text) && metrics.horizontalAdvance(text) + room > width) {
                    faults << QStringLiteral("%1 column %2 \"%3\" cuts \"%4\"")
                                  .arg(Name(grid))
                                  .arg(col)
                                  .arg(grid->textMatrix(0, col), text);
                    // One cut value is enough to show that the column is too narrow, so the rest
                    // of its rows are not listed.
                    break;
                }
            }
        }
    }
    return faults;
}

// Every tab shown whole in its tab bar, and every control whole in its
// parent (lines and bare frames aside).
QStringList Cut_Faults(const QWidget& window)
{
    QStringList faults;
    for (const QTabBar* bar : window.findChildren<QTabBar*>()) {
        // The bar's visibility stands in the loop condition, so a hidden bar has none of its tabs
        // examined.
        for (int tab = 0; tab < bar->count() && bar->isVisibleTo(&window); ++tab) {
            // A bar with too little room scrolls its tabs, which puts some of them beyond its
            // edges. right() is the last pixel inside the rectangle, so in a bar 200 wide a tab
            // may end at 199 but not at 200.
            const QRect place = bar->tabRect(tab);
            if (bar->isTabVisible(tab) && (place.left() < 0 || place.right() >= bar->width()))
                faults << QStringLiteral("tab \"%1\" is cut").arg(bar->tabText(tab));
        }
    }
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // Child windows are skipped because their geometry is in screen coordinates, not in those
        // of the parent. The class is compared exactly: only a plain QFrame is left out, while
        // subclasses of it such as QLabel are still checked.
        if (!w->isVisibleTo(&window) || w->isWindow() || w->metaObject() == &QFrame::staticMetaObject)
            continue;
        if (!w->parentWidget()->rect().contains(w->geometry()))
            faults << QStringLiteral("%1 is cut by %2").arg(Name(w), Name(w->parentWidget()));
    }
    return faults;
}

// Accepts a window that the caller has already shown and prepared, as the main window cases do,
// and shows it otherwise. The fault lists are joined, so one window can report several kinds of
// fault at once.
QStringList Screen_Faults(QWidget& window, Placement placement)
{
    if (!window.isVisible())
        window.show();
    // Layout and position are settled only once the window is exposed, so without that no
    // measurement is attempted.
    if (!QTest::qWaitForWindowExposed(&window))
        return {QStringLiteral("is not shown")};
    return Placement_Faults(window, placement) + Label_Faults(window) + Grid_Faults(window) +
           Cut_Faults(window);
}

// The main window shows at least six rows of its result list, and its day
// panes never scroll sideways.
QStringList Main_Window_Faults(Form2& window)
{
    QStringList faults = Screen_Faults(window, Placement::Centred);
    const FlexGrid* list = window.Grid_DB;
    // Row 1 serves as the measure for the six rows: at 20 pixels a row, the viewport must be at
    // least 120 high.
    if (list->view()->viewport()->height() < 6 * Twips(list->rowHeight(1)))
        faults << QStringLiteral("the result list shows fewer than six rows");
    for (const FlexGrid* pane :
         {window.month_calendar->Grid_Today_Plan, window.month_calendar->Grid_Today_Event}) {
        // The scroll bar object exists even when it is not needed, so its visibility is what tells
        // whether the pane scrolls.
        if (static_cast<const QTableView*>(pane->view())->horizontalScrollBar()->isVisibleTo(&window))
            faults << QStringLiteral("%1 scrolls sideways").arg(Name(pane));
    }
    return faults;
}

// What every window opens on besides the clinic: now 2025-12-28 08:29:59,
// the owner 03-1234-5678 山田太郎 (postal code 1234567) with ポチ current,
// reservations and visits this month, bill lines of seven digits, a cage in
// use and two receipts.
const QString kTel = QStringLiteral("03-1234-5678");

// Needs a Clinic to exist already. The records are added first and the current owner and pet are
// read last, because those reads look up what was just stored.
void Clinic_Fill()
{
    Print_Settings_Init();
    // A fixed date keeps the result independent of the day the test runs on. The reservations
    // below fall in the same month, and the last of them on this very day.
    Clock_Set(QDateTime(QDate(2025, 12, 28), QTime(8, 29, 59)));
    Add_Owner(kTel);
    Add_Pet(kTel, QStringLiteral("ポチ"));
    Add_Pet(kTel, QStringLiteral("タマ"));
    // Three days with two pets give six rows: ポチ is still booked at 08:30 and タマ has already come
    // at 10:00.
    for (const char* day : {"20251205", "20251215", "20251228"}) {
        Add_Timed_Reservation(kTel, QStringLiteral("ポチ"), QStringLiteral("1"), QString::fromLatin1(day),
                              QStringLiteral("予約"), QStringLiteral("08:30"));
        Add_Timed_Reservation(kTel, QStringLiteral("タマ"), QStringLiteral("0"), QString::fromLatin1(day),
                              QStringLiteral("来院済"), QStringLiteral("10:00"));
    }
    // The large amount makes the money columns show a wide value, which Grid_Faults then measures.
    Add_Line({.no = "1",
              .ymd = "20251228",
              .claim = "20251228",
              .price = "1250000",
              .money = "1250000",
              .tel = kTel});
    Add_Line(
        {.no = "2", .ymd = "20251201", .claim = "20251201", .price = "3000", .money = "3000", .tel = kTel});
    Add_Cage_Row(1, kTel, kCageUseActive, QStringLiteral("ポチ"), QStringLiteral("20260110"));
    // mkpath also makes missing parent folders and succeeds when the folder is already there, so
    // the files below have a place to go.
    QDir().mkpath(Receipt_Folder());
    // The first name begins 20251228_082959_20251228_03-1234-5678_山田太郎 and ends in the receipt
    // suffix.
    for (const char* issued : {"20251228_082959", "20251201_174501"})
        Write_File(Receipt_Folder() + QString::fromLatin1(issued) + QStringLiteral("_20251228_") + kTel +
                       QStringLiteral("_山田太郎") + kReceiptSuffix,
                   "size 297 210\n");
    // The owner is read before the pet, because Pet_Read is handed the owner_record filled here.
    Owner_Read(kTel, QStringLiteral("="), owner_record);
    Pet_Read(kTel, QStringLiteral("ポチ"), QStringLiteral("eq"), owner_record, pet_record);
}

using Opener = std::function<QStringList(Placement)>;

// Makes an opener that builds the window only when it is called. The arguments are captured by
// value because they must outlive this function, and the window is a local of the lambda, so it is
// gone before the next case opens.
template <typename Window, typename... Args>
Opener Opens(Args... args)
{
    return [=](Placement placement) {
        Window window(args...);
        return Screen_Faults(window, placement);
    };
}

// The search window of a mode after a search of its own.
Opener Search_Opens(SearchMode mode, void (Form10::*search)())
{
    // The window is reached only through the callback, so it is searched and measured there. The
    // callback has to return a number, so the faults leave through the captured list instead.
    return [=](Placement placement) {
        QStringList faults;
        Search_Window_Open(nullptr, mode, [&](QDialog& dialog) {
            auto& window = static_cast<Form10&>(dialog);
            (window.*search)();
            faults = Screen_Faults(window, placement);
            return 0;
        });
        return faults;
    };
}

}  // namespace

class LaptopScreenTest : public QObject {
    Q_OBJECT
private slots:
    // The clinic is created before it is filled, and a new one is made for each test function, so
    // no rows carry over.
    void init()
    {
        clinic_ = std::make_unique<Clinic>();
        Clinic_Fill();
    }
    void cleanup() { clinic_.reset(); }

    void everyWindowOpensWholeInsideTheScreen()
    {
        // Checks the premise of the whole test: if the screen configuration did not take effect,
        // the measurements below would say nothing about a laptop.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
        // From here 766 pixels remain to the right and 468 below, so a window of that size or less
        // can open with its corner at the pointer and still fit.
        QCursor::setPos(600, 300);
        QList<QLineEdit*> path_boxes;
        for (int i = 0; i < 4; ++i)
            path_boxes.append(new QLineEdit);
        // The boxes have no parent to delete them. The guard also runs when a failed check returns
        // early from the test.
        const auto free_boxes = qScopeGuard([&] { qDeleteAll(path_boxes); });

        // The openers are only stored here and run in the loop below, so the shared variables that
        // one of them sets are not overwritten while the table is being built.
        const struct {
            const char* window;
            Placement placement;
            Opener open;
        } cases[] = {
            {"main window", Placement::Centred,
             [](Placement) {
                 // Form_Activate is called by hand after show, and Screen_Faults then finds the
                 // window visible and does not show it again.
                 Form2 window;
                 window.show();
                 window.Form_Activate();
                 return Main_Window_Faults(window);
             }},
            {"main window, visits search", Placement::Centred,
             [](Placement) {
                 Form2 window;
                 window.show();
                 // The search kind is chosen before the button handler runs, so the result list is
                 // measured with the rows of that search.
                 window.key_kind->setCurrentIndex(4);
                 window.Command6_Click();
                 return Main_Window_Faults(window);
             }},
            {"owner card", Placement::Centred, Opens<Form1>()},
            {"accounting", Placement::Centred, Opens<Form3>(QStringLiteral("ポチ"))},
            {"date picker", Placement::Centred, Opens<Form4>()},
            {"reservation book", Placement::Centred,
             [](Placement placement) {
                 // The kind and date are handed over through shared variables, so they are set
                 // before the window is constructed.
                 reserve_kind = 1;
                 reserve_yyyy = QStringLiteral("2025");
                 reserve_mm = QStringLiteral("12");
                 reserve_dd = QStringLiteral("28");
                 Form5 window;
                 return Screen_Faults(window, placement);
             }},
            {"folder picker", Placement::Centred,
             [&](Placement placement) {
                 Form7 window(path_boxes);
                 return Screen_Faults(window, placement);
             }},
            {"time picker", Placement::AtPointer, Opens<Form8>()},
            {"receipt history", Placement::Centred,
             [](Placement placement) {
                 // Set before construction for the same reason as the date of the reservation
                 // book.
                 remeisai_filter = QStringLiteral("*");
                 Form9 window;
                 return Screen_Faults(window, placement);
             }},
            {"search, labels", Placement::Centred, Search_Opens(SearchMode::Labels, &Form10::Command3_Click)},
            {"search, list", Placement::Centred, Search_Opens(SearchMode::List, &Form10::Command6_Click)},
            {"search, direct mail", Placement::Centred,
             Search_Opens(SearchMode::DirectMail, &Form10::Command1_Click)},
            {"monthly totals", Placement::Centred, Opens<Form11>()},
            {"postcard editor", Placement::Centred, Opens<Form12>()},
            {"medicine items", Placement::Centred, Opens<Form14>()},
            {"day memo", Placement::Centred, Opens<Form15>()},
            {"schedule editor", Placement::Centred, Opens<Form17>()},
            {"cage window", Placement::Centred, Opens<Form19>(QString())},
            {"network monitor", Placement::Centred, Opens<Form21>()},
            {"holiday list", Placement::Centred, Opens<Form22>()},
            {"holiday editor", Placement::Centred, Opens<Form23>(std::optional<int>())},
            {"schedule list", Placement::Centred, Opens<Form24>()},
            {"accounting menu pop-up", Placement::AtPointer,
             [](Placement placement) {
                 // The bill is not shown; it is there because the pop-up takes a pointer to it.
                 // Declared first, it is destroyed last, so the pointer stays valid for the
                 // pop-up's whole life.
                 Form3 bill(QStringLiteral("ポチ"));
                 Form26 window(&bill);
                 return Screen_Faults(window, placement);
             }},
            {"quick reservation", Placement::AtPointer, Opens<Form27>()},
            {"menu settings", Placement::Centred, Opens<Form28>()},
            {"settings", Placement::Centred, Opens<frmOptions>()},
            {"version", Placement::Centred, Opens<frmAbout>()},
            {"splash", Placement::Centred, Opens<frmSplash>()},
            {"postal-code builder", Placement::Centred, Opens<Dialog>()},
            {"display items", Placement::Centred, Opens<Dialog1>()},
            {"database-path tool", Placement::Centred, Opens<dbpath_tool::Form1>(clinic_->home.path())},
        };
        QStringList faults;
        // A fault in one window does not stop the loop, so a single run covers the whole table.
        // Each line gets the name of its case, as in "splash: is not shown".
        for (const auto& c : cases) {
            for (const QString& fault : c.open(c.placement))
                faults << QString::fromUtf8(c.window) + QStringLiteral(": ") + fault;
        }
        // The faults are printed before the check, because a failed QVERIFY would report only that
        // the list is not empty. noquote keeps the quotation marks inside the messages from being
        // escaped.
        for (const QString& fault : faults)
            qWarning().noquote() << fault;
        QVERIFY(faults.isEmpty());
    }

private:
    std::unique_ptr<Clinic> clinic_;
};

// The offscreen screen of a 1366 x 768 laptop, set before the application starts.
int main(int argc, char** argv)
{
    // Declared before the application, so the folder and the file in it outlast it and are removed
    // when main returns.
    const QTemporaryDir config_dir;
    const QString config = config_dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    // write returns -1 on failure. Stopping here is better than running the test on a screen of
    // some other size.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        qFatal("cannot write the screen configuration");
    // Closing flushes the text to disk before the platform plugin reads it.
    file.close();
    // The platform plugin is loaded while QApplication is being constructed, so setting the
    // variable after that would have no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    QApplication app(argc, argv);
    LaptopScreenTest test;
    // qExec returns the number of failed tests, so the exit code is 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "laptop_screen_test.moc"
