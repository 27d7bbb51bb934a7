/*
 * Drives two print runs, lists and labels, through the commands "open", "output" and "close", with
 * all progress kept in the shared print_pos between calls. "open" starts the document and sets the
 * run's counter past a full page, so the first "output" takes the new-page branch, loads the
 * layout and then prints. Later calls print at positions derived from the counter until the page
 * is full again. A layout that fails to load clears the run's flag, which turns later "output" and
 * "close" calls into the stopped message.
 */
#include "core/widgets/list_label_print.h"

#include "core/app_state.h"
#include "core/message_table.h"
#include "core/print_settings.h"
#include "core/text_helpers.h"
#include "core/widgets/print_start.h"
#include "platform/widgets/report_library.h"

namespace {

const QString kOpen = QStringLiteral("open");
const QString kOutput = QStringLiteral("output");
const QString kClose = QStringLiteral("close");
// These two are indexes into print_settings, so they must follow the order of that table.
constexpr int kListEntry = 4;
constexpr int kLabelEntry = 6;
constexpr int kLabelFontSize = 50;

struct PrintPosRec {
    double x = 0, y = 0, x2 = 0, y2 = 0;  // the list layout's "text" field
    int list_page = 0;
    int list_line = 0;
    int label_page = 0;
    int label_count = 0;
    bool list_printing = false;  // between a started "open" and "close"
    bool label_printing = false;
};

PrintPosRec print_pos;

QString Stopped()
{
    return Message_Get(QStringLiteral("N000-999"), QString());
}

// Starts a list or a label run; the other one ends, as one document is printed at a time.
bool Open(QWidget* window, int entry, bool& printing)
{
    // Both flags fall before the start is tried, so a refused or cancelled start leaves neither
    // run active.
    print_pos.list_printing = false;
    print_pos.label_printing = false;
    // Print_Start reports a status above 10 when nothing was started; anything up to 10 counts as
    // running.
    printing = Print_Start(window, print_settings[entry], kPrintModePrint) <= 10;
    return printing;
}

// Loads a page's layout; a layout that cannot be loaded abandons the printout.
bool Load_Page(const QString& file, bool& printing)
{
    // Zero means the layout was loaded. app_path is joined to the bare file name, so it must end
    // with a separator.
    if (PR_LoadReport(0, 0, app_path + file) == 0)
        return true;
    PR_AbortDoc();
    printing = false;
    return false;
}

QString Close(bool& printing)
{
    if (!printing)
        return Stopped();
    // The flag is cleared here, so a second "close" returns the stopped message and does not end
    // the document twice.
    printing = false;
    PR_EndDoc();
    return QString();
}

void List_Page_Start(const QString& title, const QString& header)
{
    PR_RepSetText(QStringLiteral("Title"), title);
    // The page number is padded to three digits: page 7 prints as "Page:007".
    PR_RepSetText(QStringLiteral("Page"),
                  QStringLiteral("Page:") + QStringLiteral("%1").arg(print_pos.list_page, 3, 10, QLatin1Char('0')));
    double left = 0, top = 0, right = 0, bottom = 0;
    PR_RepGetPos(QStringLiteral("header"), left, top, right, bottom);
    PR_Output(left, top, header);
    // The corners of "text" are kept in print_pos because the following "output" calls place their
    // lines from them without asking the layout again.
    PR_RepGetPos(QStringLiteral("text"), print_pos.x, print_pos.y, print_pos.x2, print_pos.y2);
    PR_PlayReport();
}

// A line of a label from its place in the cell to the cell's inner edges,
// shrunk and then cut so that it never runs into the next label.
void Label_Line(double x1, double y1, double x, double y, const QString& text)
{
    PR_OutputFit(x1 + x, y1 + y, x1 + kLabelWidth - kLabelInset, y1 + kLabelHeight - kLabelInset, text);
}

void Label_Draw(int frame, const OwnerRec& owner, const PetRec& pet)
{
    // Labels are numbered from 1, left to right and then down, two to a row. Label 5 is odd, so
    // column 0, and row (5 + 1) / 2 - 1 = 2, which puts its corner at 0 and 84.6 mm. Label 12 gets
    // column 1 and row 5.
    const int n = print_pos.label_count;
    const int column = n % 2 == 1 ? 0 : 1;
    const int row = (n + 1) / 2 - 1;
    const double x1 = column * kLabelWidth;
    const double y1 = row * kLabelHeight;
    if (frame == 1)
        PR_Box(x1, y1, x1 + kLabelWidth, y1 + kLabelHeight);
    PR_SetFont(QStringLiteral("ＭＳ ゴシック"), 0);
    PR_SetFontSize(kLabelFontSize, 0);
    // An owner or pet that was not found leaves its lines blank, but the label still uses up its
    // cell.
    if (owner.found != 0) {
        Label_Line(x1, y1, 10, 10, QStringLiteral("〒") + Post_Format(owner.owner_post));
        Label_Line(x1, y1, 20, 15, owner.owner_addr1);
        Label_Line(x1, y1, 20, 20, owner.owner_addr2);
        Label_Line(x1, y1, 20, 25, owner.owner_name + QStringLiteral("　様"));
    }
    if (pet.found != 0)
        Label_Line(x1, y1, 20, 30, pet.pet_name + QStringLiteral("　ちゃん"));
}

}  // namespace

QString List_Print(const QString& command, QWidget* window, const QString& title, const QString& header,
                   const QString& text)
{
    if (command == kOpen) {
        if (!Open(window, kListEntry, print_pos.list_printing))
            return Stopped();
        print_pos.list_page = 0;
        // Any value of at least kListLinesPerPage would do: it makes the first "output" begin page
        // 1.
        print_pos.list_line = 999;
        return QString();
    }
    if (command == kOutput) {
        if (!print_pos.list_printing)
            return Stopped();
        if (print_pos.list_line >= kListLinesPerPage) {
            PR_EndPage();
            print_pos.list_line = 0;
            ++print_pos.list_page;
            if (!Load_Page(QStringLiteral("animal_list.PRP"), print_pos.list_printing))
                return Stopped();
            List_Page_Start(title, header);
        }
        PR_Output(print_pos.x, print_pos.y + (print_pos.y2 - print_pos.y) * print_pos.list_line, text);
        ++print_pos.list_line;
        return QString();
    }
    if (command == kClose)
        return Close(print_pos.list_printing);
    return QString();
}

QString Label_Print(const QString& command, int frame, QWidget* window, const OwnerRec& owner, const PetRec& pet)
{
    if (command == kOpen) {
        if (!Open(window, kLabelEntry, print_pos.label_printing))
            return Stopped();
        print_pos.label_page = 0;
        print_pos.label_count = 999;
        return QString();
    }
    if (command == kOutput) {
        if (!print_pos.label_printing)
            return Stopped();
        // label_count is the one-based label to draw next, hence ">" here where the list has ">=":
        // label 12 still fits, 13 begins a new sheet.
        if (print_pos.label_count > kLabelsPerSheet) {
            PR_EndPage();
            print_pos.label_count = 1;
            ++print_pos.label_page;
            if (!Load_Page(QStringLiteral("dm_label.PRP"), print_pos.label_printing))
                return Stopped();
            PR_SetScale(0, 0);
            // Label_Draw counts its coordinates from these margins, so they are set for each sheet
            // before a label is drawn on it.
            PR_SetMargin(PR_Milli(kLabelMarginLeft), PR_Milli(kLabelMarginTop));
            PR_PlayReport();
        }
        Label_Draw(frame, owner, pet);
        ++print_pos.label_count;
        return QString();
    }
    if (command == kClose)
        return Close(print_pos.label_printing);
    return QString();
}
