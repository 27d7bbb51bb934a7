#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// The report library: printer settings (".PRI"), report layouts (".PRP") filled
// field by field, free drawing, and picture files (a page kept in the layout
// format, replayed with its texts as texts). One document at a time is
// kept as drawings and goes to the printer, a PDF file or a picture file when
// it ends; an abandoned document leaves nothing.
//
// Units: the library unit is 0.1 mm (PR_Milli). Free drawing and PR_RepGetPos
// use the drawing unit, which is the library unit until PR_SetScale(0, 0)
// makes it the millimetre, measured from the margin set by PR_SetMargin. Scale
// and margin are reset when a document starts and when a layout is loaded.
// Layouts are placed from the page origin, which the printer setting's left and
// top margins move. Font sizes are the character height in library units;
// PR_Point gives the size of a point size.
//
// Results: 0 when done; PR_StartDC and PR_StartMetaFile return a value above
// 10 when no document was started; every other failure is a small non-zero
// value. Calls that need a document or a layout do nothing without one.

// The printer dialog on the current settings; non-zero when confirmed. A
// dialog confirmed without a change leaves the settings as they were. With a
// set-up title it is a set-up dialog (that title, confirmed with OK).
int PR_PrinterSetupDlg(QWidget* window, const QString& setup_title = {});
int PR_SavePrinterSetting(const QString& path);
// A file that is missing or cannot be read makes the defaults current.
int PR_LoadPrinterSetting(const QString& path);
// Puts the current settings on a paper of width × height mm, landscape when
// wider than high; the printer and margins are kept.
int PR_SetPaper(double width_mm, double height_mm);
// Non-zero when the current settings lead to a printer or a file.
int PR_GetPrinterDC();
// Starts a document for the printer; the mode is accepted as it is. The
// document goes, when it ends, to the settings' output file (never over an
// earlier one: "name (2).pdf" … beside it) or as a job to the settings'
// printer, the default one when the system no longer has it. A job the
// printer refuses is told with the printer's name and makes PR_EndDoc fail;
// the file a document went to and a printer put in for a missing one are
// shown in the status bar of the window (or of the nearest window under it
// that has one).
int PR_StartDC(QWidget* window, int dc, const QString& document_name, int mode);
// Starts a one-page document for a picture file of width × height library units.
int PR_StartMetaFile(QWidget* window, int width, int height);
// The picture is written at PR_EndDoc through a temporary file renamed over
// the path; a path that cannot be written makes PR_EndDoc fail and leaves no file.
int PR_SetMetaFileName(const QString& path);

int PR_LoadReport(int, int, const QString& path);
int PR_RepSetText(const QString& field, const QString& text);
int PR_RepSetVisible(const QString& field, bool visible);
int PR_RepSetFont(const QString& field, const QString& font_name, int);
int PR_RepSetFontSize(const QString& field, int size);
int PR_RepGetPos(const QString& field, double& left, double& top, double& right, double& bottom);
// Draws the layout with its visible fields, each text fitted into its field's
// rectangle; a layout with a size puts the page on that paper.
int PR_PlayReport();

int PR_Output(double x, double y, const QString& text);
// format: 0 left, 1 centre, 2 right.
int PR_OutputFormat(double x1, double y1, double x2, double y2, const QString& text, int format);
// Draws the text in the rectangle, each of its lines on one line, as a field
// without wrap is fitted: the font shrinks, then what still does not fit is cut.
int PR_OutputFit(double x1, double y1, double x2, double y2, const QString& text);
int PR_Box(double x1, double y1, double x2, double y2);
int PR_Bitmap(const QString& path, double x1, double y1, double x2, double y2);
// Draws a picture file made by PR_StartMetaFile into the rectangle and puts
// the page on the picture's paper; the picture is read at once.
int PR_MetaFile(const QString& path, double x1, double y1, double x2, double y2);
int PR_SetScale(int x, int y);
double PR_Milli(double millimetres);
int PR_SetMargin(double left, double top);
int PR_SetFont(const QString& font_name, int);
int PR_SetFontSize(int size, int);
int PR_Point(double points);

// The next drawing starts a new page; a page without drawings is never printed.
int PR_EndPage();
int PR_EndDoc();
int PR_AbortDoc();

// The printer dialog: gets a printer set to the current settings and returns
// true when the user confirmed it. Tests install one that answers at once.
using PrinterDialogHandler = std::function<bool(QWidget* window, QPrinter& printer)>;
// Installs the handler (empty: Qt's print dialog) and returns the one it replaces.
PrinterDialogHandler Printer_Dialog_Handler_Set(PrinterDialogHandler handler);

// When this environment variable names a folder, every printed document goes
// there as a PDF file "0001.pdf", "0002.pdf" … instead of to its printer.
inline constexpr char kPrintToPdfVariable[] = "ZOLVARO_PRINT_TO_PDF";
