#pragma once

#include "platform/widgets/print_system.h"
#include "tests/support/qt_print.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class QPrinter;

// Sends every printed document of a test to PDF files in a folder of its own
// and answers the printer dialogs: each queued answer once, then "confirm".
class PrintCapture {
public:
    PrintCapture();
    ~PrintCapture();
    PrintCapture(const PrintCapture&) = delete;
    PrintCapture& operator=(const PrintCapture&) = delete;

    // Confirms the next dialog, after change has set the printer up.
    void confirm(std::function<void(QPrinter&)> change = {});
    void cancel();
    int dialogs() const { return dialogs_; }

    // The PDF files printed so far, in order.
    QStringList files() const;

private:
    QTemporaryDir dir_;
    QList<std::function<bool(QPrinter&)>> answers_;
    int dialogs_ = 0;
};

// A stand-in print system: the printers "PDF_A4" (the default) and
// kRefusingPrinter, whose queue refuses every job. Accepted jobs are kept
// with the text of their PDF files.
inline const QString kRefusingPrinter = QStringLiteral("PDF_B5");
class FakePrintSystem {
public:
    FakePrintSystem();
    ~FakePrintSystem();
    FakePrintSystem(const FakePrintSystem&) = delete;
    FakePrintSystem& operator=(const FakePrintSystem&) = delete;

    QStringList printers{QStringLiteral("PDF_A4"), kRefusingPrinter};
    QList<QPair<QString, QString>> jobs;  // printer, text

private:
    PrintSystem previous_;
};

// What pdftotext reads from the file, normalised to NFKC.
QString Pdf_Text(const QString& path, int page = 0);  // 0: every page
int Pdf_Page_Count(const QString& path);
// The document's title (pdfinfo), which is the printout's document name.
QString Pdf_Title(const QString& path);
// The names of the fonts in the file (pdffonts).
QStringList Pdf_Fonts(const QString& path);

// A word of the text with its box in millimetres from the page's top left corner.
struct PdfWord {
    int page = 0;  // from 1
    QString text;  // NFKC
    QRectF mm;
};
QList<PdfWord> Pdf_Words(const QString& path);
// The first word that contains the text, or one with an empty text.
PdfWord Pdf_Word(const QList<PdfWord>& words, const QString& text);

// A page as a grey image with 10 pixels a millimetre.
QImage Pdf_Page_Image(const QString& path, int page);
// True when the pixel at the place in millimetres, or one within 0.5 mm, is dark.
bool Pdf_Ink_Near(const QImage& page, double x_mm, double y_mm);
