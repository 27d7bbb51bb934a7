/*
 * Collects drawings in memory as pages of items and turns them into output only when the document
 * ends. One Library object holds the current printer setting, at most one open document and an
 * optional dialog handler. A start call opens a document, drawing calls convert their places to
 * page millimetres and append to the current page, and PR_EndDoc takes the document out and paints
 * its pages to a PDF or writes them as a picture file. A layout must be loaded before its fields
 * are filled. PR_PlayReport copies the filled layout onto the page, so the same layout can be
 * filled and played again for the next one.
 */
#include "platform/widgets/report_library.h"

#include "platform/msgbox.h"
#include "platform/text_file.h"
#include "platform/widgets/print_dialog.h"
#include "platform/widgets/print_system.h"
#include "platform/widgets/printer_settings.h"
#include "platform/widgets/report_layout.h"
#include "platform/widgets/report_page.h"
#include "platform/widgets/report_text_fit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <cmath>
#include <optional>

namespace {

constexpr double kLibraryUnitMm = 0.1;
// Font sizes arrive as character heights in library units, 254 to the inch: a size of 37 gives 37
// * 72 / 254, about 10.49 points.
constexpr double kPointsPerLibraryUnit = 72.0 / 254.0;  // a point is 0.3528 mm
constexpr int kNotStarted = 11;
constexpr int kFailed = 1;
constexpr int kNoticeMs = 10000;  // how long a status bar shows where a printout went
const QString kWarning = QStringLiteral("警告");

// The setting is a copy taken when the document starts, so a later change of the library's setting
// does not reach a document already open.
struct Document {
    QString name;
    // Becomes null when the window is destroyed before the document ends; Notice then shows
    // nothing.
    QPointer<QWidget> window;  // the window that prints, for its status bar
    PrinterSetting setting;
    bool picture = false;  // a one-page document for a picture file
    QString picture_path;
    QSizeF picture_mm;
    QList<ReportPage> pages;
    bool page_pending = true;  // the next drawing starts a new page
    // Empty until a layout is loaded, and again after a load that fails. Texts set in it stay from
    // one page to the next.
    std::optional<ReportLayout> layout;
    // Stays in library units even after PR_SetScale, because To_Mm multiplies the margin by
    // kLibraryUnitMm and not by unit_mm.
    double margin_x = 0;  // library units
    double margin_y = 0;
    double unit_mm = kLibraryUnitMm;
    ReportFont font = ReportLayout().font;  // of free output
};

struct Library {
    PrinterSetting setting = Printer_Setting_Default();
    std::optional<Document> doc;
    PrinterDialogHandler dialog;
};

Library& library()
{
    static Library instance;
    return instance;
}

// An empty value means that no document is open, which is what the calls that need one test first.
std::optional<Document>& doc()
{
    return library().doc;
}

// Leaves the font alone; PR_LoadReport replaces that itself with the layout's font.
void Reset_Drawing(Document& d)
{
    d.margin_x = 0;
    d.margin_y = 0;
    d.unit_mm = kLibraryUnitMm;
}

// The current page, started when a page end or the document start asked for one.
ReportPage& Current_Page(Document& d)
{
    if (d.page_pending || d.pages.isEmpty()) {
        d.pages.append(ReportPage());
        d.page_pending = false;
    }
    // The reference points into the page list, so use it before another page is appended.
    return d.pages.last();
}

// With a margin of 100 and the library unit, x = 50 gives 10 + 5 = 15 mm; after PR_SetScale the
// same x gives 10 + 50 = 60 mm.
QPointF To_Mm(const Document& d, double x, double y)
{
    return QPointF((d.margin_x * kLibraryUnitMm) + x * d.unit_mm,
                   (d.margin_y * kLibraryUnitMm) + y * d.unit_mm);
}

// Normalized, so callers may give the two corners in any order.
QRectF To_Mm(const Document& d, double x1, double y1, double x2, double y2)
{
    return QRectF(To_Mm(d, x1, y1), To_Mm(d, x2, y2)).normalized();
}

// The inverse of To_Mm on one axis: 15 mm with a margin of 100 gives (15 - 10) / 0.1 = 50 library
// units.
double From_Mm(const Document& d, double mm, double margin)
{
    return (mm - margin * kLibraryUnitMm) / d.unit_mm;
}

// The item must already be in page millimetres. Margin and unit are applied before this point, so
// changing them later does not move what is drawn.
int Draw(ReportItem item)
{
    if (!doc())
        return kFailed;
    Current_Page(*doc()).items.append(std::move(item));
    return 0;
}

// A field of the loaded layout, or null.
ReportItem* Field(const QString& name)
{
    // The pointer leads into the loaded layout and is good until another layout is loaded or the
    // document ends.
    return doc() && doc()->layout ? doc()->layout->field(name) : nullptr;
}

// Takes the lowest free number, so a gap is filled: with 0001.pdf and 0003.pdf present the result
// is 0002.pdf. Numbers above 9999 simply grow a digit.
QString Next_Pdf_File(const QString& folder)
{
    QDir().mkpath(folder);
    for (int n = 1;; ++n) {
        const QString path = QDir(folder).filePath(QStringLiteral("%1.pdf").arg(n, 4, 10, QLatin1Char('0')));
        if (!QFile::exists(path))
            return path;
    }
}

// The path when no file is there, else the first free "name (2).pdf", "name (3).pdf" … beside it.
QString Free_File_Name(const QString& path)
{
    if (!QFile::exists(path))
        return path;
    // Only the last suffix is split off: "a.b.pdf" becomes "a.b (2).pdf", and a name without a
    // suffix gets no dot.
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2;; ++n) {
        const QString free = info.dir().filePath(info.completeBaseName() + QStringLiteral(" (") +
                                                 QString::number(n) + QLatin1Char(')') + suffix);
        if (!QFile::exists(free))
            return free;
    }
}

// Shows the text in the status bar of the printing window, or of the nearest
// window under it that has one.
void Notice(QWidget* window, const QString& text)
{
    // Going up through the parents leads from a dialog to the window it belongs to. A null window
    // ends the loop at once.
    for (QWidget* w = window; w; w = w->parentWidget()) {
        if (auto* bar = w->window()->findChild<QStatusBar*>()) {
            bar->showMessage(text, kNoticeMs);
            return;
        }
    }
}

// Draws the pages into a PDF file.
int Paint_Pages(const Document& d, const QString& file)
{
    // A page drawn from a layout or picture with a size goes on that paper.
    auto page_setting = [&](const ReportPage& page) {
        return page.paper_mm.isEmpty() ? d.setting : Printer_Setting_On_Paper(d.setting, page.paper_mm);
    };
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // Needs at least one page, which Print_Pages ensures. The first page's paper has to be set
    // before the painter begins, since beginning opens that page.
    printer.setPageLayout(Printer_Setting_Page_Layout(page_setting(d.pages.first())));
    // Puts the painter's origin at the corner of the paper, so the margins come in once, through
    // the origin handed to Report_Page_Paint.
    printer.setFullPage(true);
    printer.setDocName(d.name);
    printer.setCreator(QStringLiteral("Zolvaro"));
    QPainter painter;
    if (!painter.begin(&printer)) {
        MsgBox(d.name + QStringLiteral("ができませんでした。"), MsgButtons::Ok, MsgIcon::Exclamation,
               kWarning);
        return kFailed;
    }
    // The margins come from the document's setting for every page, also for one that lies on its
    // own paper.
    const QPointF origin(d.setting.margins_mm.left(), d.setting.margins_mm.top());
    for (qsizetype i = 0; i < d.pages.size(); ++i) {
        if (i > 0) {
            // The origin already holds the margins; Qt would add them again
            // to a layout set between pages.
            QPageLayout layout = Printer_Setting_Page_Layout(page_setting(d.pages[i]));
            layout.setMargins(QMarginsF());
            // The new paper counts from the page that newPage opens, so it is set before that
            // call.
            printer.setPageLayout(layout);
            printer.newPage();
        }
        Report_Page_Paint(painter, d.pages[i], origin);
    }
    return painter.end() ? 0 : kFailed;
}

// Hands the pages to the setting's printer (the default one when the system
// no longer has it) as a PDF job.
int Print_On_Printer(const Document& d)
{
    const QString printer = Printer_Setting_Printer(d.setting);
    if (printer.isEmpty()) {
        MsgBox(QStringLiteral("プリンターが見つかりません。プリンターの設定を確認して下さい。"),
               MsgButtons::Ok, MsgIcon::Exclamation, kWarning);
        return kFailed;
    }
    // The folder and the job file in it are deleted when this function returns.
    const QTemporaryDir spool;
    const QString file = spool.filePath(QStringLiteral("job.pdf"));
    if (const int painted = Paint_Pages(d, file); painted != 0)
        return painted;
    // A job names a single paper, so the first page decides for the whole job.
    const QSizeF paper = d.pages.first().paper_mm.isEmpty() ? d.setting.paper_mm : d.pages.first().paper_mm;
    // An empty result means that the job was accepted.
    if (!Print_System_Submit(PrintJob{printer, file, d.name, paper}).isEmpty()) {
        MsgBox(QStringLiteral("プリンター「") + printer +
                   QStringLiteral("」が印刷を受け付けませんでした。プリンターの設定を確認して下さい。"),
               MsgButtons::Ok, MsgIcon::Exclamation, kWarning);
        return kFailed;
    }
    // A setting without a printer name asks for the default printer, so nothing was replaced and
    // no notice is due.
    if (!d.setting.printer.isEmpty() && printer != d.setting.printer)
        Notice(d.window, QStringLiteral("プリンター「") + d.setting.printer +
                             QStringLiteral("」が見つからないため、既定のプリンター「") + printer +
                             QStringLiteral("」で印刷しました。"));
    return 0;
}

// The folder of the environment variable comes before the output file, and that before the
// printer. A document without pages succeeds without making a file or a job.
int Print_Pages(const Document& d)
{
    if (d.pages.isEmpty())
        return 0;
    if (const QString folder = qEnvironmentVariable(kPrintToPdfVariable); !folder.isEmpty())
        return Paint_Pages(d, Next_Pdf_File(folder));
    if (d.setting.output_file.isEmpty())
        return Print_On_Printer(d);
    // A printout never replaces an earlier one.
    const QString file = Free_File_Name(d.setting.output_file);
    const int painted = Paint_Pages(d, file);
    if (painted == 0)
        Notice(d.window,
               QStringLiteral("「") + QDir::toNativeSeparators(file) + QStringLiteral("」に印刷しました。"));
    return painted;
}

// A picture without drawings is still written, with its size and no items. The size is the one
// given at the start, not the paper of the page.
int Write_Picture(const Document& d)
{
    if (d.picture_path.isEmpty())
        return kFailed;
    ReportLayout picture;
    picture.size = d.picture_mm;
    if (!d.pages.isEmpty())
        picture.items = d.pages.first().items;
    return File_Try_Write_Atomic(d.picture_path, Report_Layout_Format(picture).toUtf8()) ? 0 : kFailed;
}

// A text of free output in the current font.
ReportItem Free_Text(const Document& d, const QRectF& rect, const QString& text)
{
    // The font is copied now, so a later PR_SetFont or PR_SetFontSize leaves this text as it is.
    ReportItem item;
    item.kind = ReportItem::Kind::Text;
    item.rect = rect;
    item.text = text;
    item.font = d.font;
    return item;
}

}  // namespace

int PR_PrinterSetupDlg(QWidget* window, const QString& setup_title)
{
    Library& lib = library();
    QPrinter printer(QPrinter::HighResolution);
    Printer_Setting_Apply(lib.setting, printer);
    // Read back from the printer before the dialog opens, so that the later comparison is between
    // two settings that went through the same conversion. Otherwise a value changed by the
    // conversion alone would look like the user's choice.
    const PrinterSetting shown = Printer_Setting_From(printer);
    const bool confirmed =
        lib.dialog ? lib.dialog(window, printer) : Print_Dialog_Exec(window, printer, setup_title);
    if (!confirmed)
        return 0;
    // A dialog confirmed as it opened leaves the setting as it was, byte for
    // byte; the default printer it opened on stays "the default printer".
    PrinterSetting chosen = Printer_Setting_From(printer);
    if (Printer_Setting_Same(chosen, shown))
        return 1;
    if (lib.setting.printer.isEmpty() && chosen.printer == shown.printer)
        chosen.printer.clear();
    lib.setting = chosen;
    return 1;
}

int PR_SavePrinterSetting(const QString& path)
{
    Printer_Setting_Write(path, library().setting);
    return 0;
}

int PR_LoadPrinterSetting(const QString& path)
{
    const auto setting = Printer_Setting_Read(path);
    library().setting = setting.value_or(Printer_Setting_Default());
    return setting ? 0 : kFailed;
}

// Gives a yes or no and not a device handle; PR_StartDC refuses a document when it is passed 0.
// The same three destinations count here as in Print_Pages.
int PR_GetPrinterDC()
{
    const PrinterSetting& setting = library().setting;
    const bool reachable = !qEnvironmentVariableIsEmpty(kPrintToPdfVariable) ||
                           !setting.output_file.isEmpty() || !Printer_Setting_Printer(setting).isEmpty();
    return reachable ? 1 : 0;
}

// Changes the library's setting, so it takes effect for documents started afterwards.
int PR_SetPaper(double width_mm, double height_mm)
{
    if (width_mm <= 0 || height_mm <= 0)
        return kFailed;
    library().setting = Printer_Setting_On_Paper(library().setting, QSizeF(width_mm, height_mm));
    return 0;
}

int PR_StartDC(QWidget* window, int dc, const QString& document_name, int)
{
    // A document still open is dropped without output, even when the new one is then refused.
    doc().reset();
    if (dc == 0) {
        MsgBox(QStringLiteral("プリンターが見つかりません。プリンターの設定を確認して下さい。"),
               MsgButtons::Ok, MsgIcon::Exclamation, kWarning);
        return kNotStarted;
    }
    Document d;
    d.name = document_name;
    d.window = window;
    d.setting = library().setting;
    doc() = std::move(d);
    return 0;
}

int PR_StartMetaFile(QWidget*, int width, int height)
{
    doc().reset();
    if (width <= 0 || height <= 0)
        return kNotStarted;
    Document d;
    d.picture = true;
    // A width of 2100 library units becomes 210 mm.
    d.picture_mm = QSizeF(width * kLibraryUnitMm, height * kLibraryUnitMm);
    doc() = std::move(d);
    return 0;
}

int PR_SetMetaFileName(const QString& path)
{
    if (!doc() || !doc()->picture)
        return kFailed;
    doc()->picture_path = path;
    return 0;
}

int PR_LoadReport(int, int, const QString& path)
{
    if (!doc())
        return kFailed;
    Document& d = *doc();
    // The old layout is replaced even when the read fails, while margin, unit and font change only
    // after a successful one.
    d.layout = Report_Layout_Read(path);
    if (!d.layout)
        return 2;
    Reset_Drawing(d);
    d.font = d.layout->font;
    return 0;
}

int PR_RepSetText(const QString& field, const QString& text)
{
    ReportItem* item = Field(field);
    if (!item)
        return kFailed;
    item->text = text;
    return 0;
}

// Hiding a field also hides the items whose with_field names it.
int PR_RepSetVisible(const QString& field, bool visible)
{
    ReportItem* item = Field(field);
    if (!item)
        return kFailed;
    item->visible = visible;
    return 0;
}

int PR_RepSetFont(const QString& field, const QString& font_name, int)
{
    ReportItem* item = Field(field);
    if (!item)
        return kFailed;
    item->font.name = font_name;
    return 0;
}

int PR_RepSetFontSize(const QString& field, int size)
{
    ReportItem* item = Field(field);
    // Zero is refused because a size of 0 points stands for the layout's own size.
    if (!item || size <= 0)
        return kFailed;
    item->font.points = size * kPointsPerLibraryUnit;
    return 0;
}

// Gives the place in drawing units from the margin, so passing the values back to a drawing call
// with the same scale and margin lands on the field. On failure the four values stay untouched.
int PR_RepGetPos(const QString& field, double& left, double& top, double& right, double& bottom)
{
    const ReportItem* item = Field(field);
    if (!item)
        return kFailed;
    const Document& d = *doc();
    left = From_Mm(d, item->rect.left(), d.margin_x);
    top = From_Mm(d, item->rect.top(), d.margin_y);
    right = From_Mm(d, item->rect.right(), d.margin_x);
    bottom = From_Mm(d, item->rect.bottom(), d.margin_y);
    return 0;
}

// Without a PR_EndPage in between, a second play is drawn onto the same page.
int PR_PlayReport()
{
    if (!doc() || !doc()->layout)
        return kFailed;
    Report_Page_Add_Layout(Current_Page(*doc()), *doc()->layout);
    return 0;
}

int PR_Output(double x, double y, const QString& text)
{
    if (!doc())
        return kFailed;
    // A rectangle of no size makes the text start at the point and run on unbounded.
    return Draw(Free_Text(*doc(), QRectF(To_Mm(*doc(), x, y), QSizeF(0, 0)), text));
}

int PR_OutputFormat(double x1, double y1, double x2, double y2, const QString& text, int format)
{
    if (!doc())
        return kFailed;
    ReportItem item = Free_Text(*doc(), To_Mm(*doc(), x1, y1, x2, y2), text);
    // Any format other than 1 or 2 aligns left.
    item.align = format == 1 ? ReportAlign::Center : format == 2 ? ReportAlign::Right : ReportAlign::Left;
    item.wrap = true;
    return Draw(item);
}

int PR_OutputFit(double x1, double y1, double x2, double y2, const QString& text)
{
    if (!doc())
        return kFailed;
    ReportItem item = Free_Text(*doc(), To_Mm(*doc(), x1, y1, x2, y2), text);
    // Fitted here, with wrap off, and stored as the result; the painter does not fit it again.
    const FittedText fitted = Report_Text_Fit(text, item.font, item.rect.size(), false);
    item.text = fitted.text;
    item.font.points = fitted.points;
    return Draw(item);
}

int PR_Box(double x1, double y1, double x2, double y2)
{
    if (!doc())
        return kFailed;
    ReportItem item;
    item.kind = ReportItem::Kind::Box;
    item.rect = To_Mm(*doc(), x1, y1, x2, y2);
    return Draw(item);
}

int PR_Bitmap(const QString& path, double x1, double y1, double x2, double y2)
{
    if (!doc())
        return kFailed;
    ReportItem item;
    item.kind = ReportItem::Kind::Image;
    item.rect = To_Mm(*doc(), x1, y1, x2, y2);
    // Only the path is kept. The image is opened when the page is painted, so the file must still
    // be there then.
    item.text = path;
    return Draw(item);
}

int PR_MetaFile(const QString& path, double x1, double y1, double x2, double y2)
{
    if (!doc())
        return kFailed;
    // Read before Current_Page is called, so a failed read starts no page. The size must not be
    // empty because the scaling divides by it.
    const auto picture = Report_Layout_Read(path);
    if (!picture || picture->size.isEmpty())
        return 2;
    Report_Page_Add_Picture(Current_Page(*doc()), *picture, To_Mm(*doc(), x1, y1, x2, y2));
    return 0;
}

int PR_SetScale(int x, int y)
{
    if (!doc() || x != 0 || y != 0)
        return kFailed;
    doc()->unit_mm = 1;
    return 0;
}

double PR_Milli(double millimetres)
{
    return millimetres / kLibraryUnitMm;
}

int PR_SetMargin(double left, double top)
{
    if (!doc())
        return kFailed;
    doc()->margin_x = left;
    doc()->margin_y = top;
    return 0;
}

int PR_SetFont(const QString& font_name, int)
{
    if (!doc())
        return kFailed;
    doc()->font.name = font_name;
    return 0;
}

int PR_SetFontSize(int size, int)
{
    if (!doc() || size <= 0)
        return kFailed;
    doc()->font.points = size * kPointsPerLibraryUnit;
    return 0;
}

// Rounds to a whole unit: 10.5 points are 37.04 units and give 37, which PR_SetFontSize turns back
// into about 10.49 points.
int PR_Point(double points)
{
    return static_cast<int>(std::lround(points / kPointsPerLibraryUnit));
}

// Sets only a flag, so repeated calls add no blank pages. A picture ignores it and stays on its
// one page.
int PR_EndPage()
{
    if (!doc())
        return kFailed;
    if (!doc()->picture && !doc()->pages.isEmpty())
        doc()->page_pending = true;
    return 0;
}

int PR_EndDoc()
{
    if (!doc())
        return kFailed;
    // Moving the value out leaves the optional filled, so the reset is what closes the document.
    // It is closed before the output runs and stays closed when that fails.
    const Document d = std::move(*doc());
    doc().reset();
    return d.picture ? Write_Picture(d) : Print_Pages(d);
}

// Nothing has to be undone, since output is made only in PR_EndDoc.
int PR_AbortDoc()
{
    if (!doc())
        return kFailed;
    doc().reset();
    return 0;
}

PrinterDialogHandler Printer_Dialog_Handler_Set(PrinterDialogHandler handler)
{
    return std::exchange(library().dialog, std::move(handler));
}
