/*
 * Sends a test's printing to PDF files or to a list of jobs, then reads the PDFs back with
 * pdftotext, pdfinfo, pdffonts and pdftoppm. PrintCapture sets an environment variable and a
 * dialog handler, FakePrintSystem swaps the print system, and both undo this when destroyed. The
 * readers run their tool through Run, which ends the test program when it fails, so their callers
 * have no error to check. Word boxes are converted to millimetres and pages rendered at a fixed
 * scale, so text and ink can be compared by position.
 */
#include "tests/support/print_capture.h"

#include "platform/widgets/report_library.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace {

QByteArray Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // This is also false when the program could not be started, so a tool that is not installed
    // ends the run here.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

// PDF lengths are in points of 1/72 inch: 72 points are 25.4 mm.
constexpr double kMmPerPoint = 25.4 / 72;
constexpr int kPixelsPerMm = 10;

}  // namespace

PrintCapture::PrintCapture()
{
    qputenv(kPrintToPdfVariable, dir_.path().toUtf8());
    // The handler holds this object's address until the destructor clears it. A dialog with no
    // answer queued is confirmed with the printer unchanged.
    Printer_Dialog_Handler_Set([this](QWidget*, QPrinter& printer) {
        ++dialogs_;
        return answers_.isEmpty() ? true : answers_.takeFirst()(printer);
    });
}

PrintCapture::~PrintCapture()
{
    // The folder still exists here, as dir_ is removed with its PDFs only after this body.
    PR_AbortDoc();
    Printer_Dialog_Handler_Set({});
    qunsetenv(kPrintToPdfVariable);
}

void PrintCapture::confirm(std::function<void(QPrinter&)> change)
{
    answers_.append([change](QPrinter& printer) {
        // The default argument is an empty function, and calling that would throw.
        if (change)
            change(printer);
        return true;
    });
}

void PrintCapture::cancel()
{
    answers_.append([](QPrinter&) { return false; });
}

QStringList PrintCapture::files() const
{
    QStringList paths;
    const QDir dir(dir_.path());
    // Print order rests on the file names sorting in the order they were made.
    for (const QString& name : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

FakePrintSystem::FakePrintSystem()
{
    // The lambdas read printers at each call, so a test may change the list later; its first entry
    // is the default. Nested fakes must go in reverse order, since each restores what it found.
    previous_ = Print_System_Set(PrintSystem{
        [this] { return printers; },
        [this] { return printers.value(0); },
        [this](const PrintJob& job) {
            // A non-empty result refuses the job, which is then not recorded.
            if (job.printer == kRefusingPrinter)
                return QStringLiteral("Destination \"%1\" is not accepting jobs.").arg(job.printer);
            // The text is taken now, so jobs does not depend on the PDF file afterwards.
            jobs.append({job.printer, Pdf_Text(job.pdf_file)});
            return QString();
        },
    });
}

FakePrintSystem::~FakePrintSystem()
{
    Print_System_Set(previous_);
}

QString Pdf_Text(const QString& path, int page)
{
    QStringList arguments{QStringLiteral("-layout")};
    // First and last page are the same: page 3 gives "-f 3 -l 3".
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // The dash sends the text to standard output, which Run returns.
    arguments << path << QStringLiteral("-");
    return QString::fromUtf8(Run(QStringLiteral("pdftotext"), arguments)).normalized(QString::NormalizationForm_KC);
}

namespace {

// A line of pdfinfo's report without its key.
QString Pdf_Info(const QString& path, const QString& key)
{
    const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {path}));
    // Multiline mode lets the anchors match at each line, so "Pages:   3" yields "3". The key goes
    // in as a pattern, unescaped. Without a match the result is empty, which Pdf_Page_Count turns
    // into 0.
    const auto match =
        QRegularExpression(QStringLiteral("^") + key + QStringLiteral(":\\s+(.*)$"), QRegularExpression::MultilineOption)
            .match(info);
    return match.captured(1).trimmed();
}

}  // namespace

int Pdf_Page_Count(const QString& path)
{
    return Pdf_Info(path, QStringLiteral("Pages")).toInt();
}

QString Pdf_Title(const QString& path)
{
    return Pdf_Info(path, QStringLiteral("Title"));
}

QStringList Pdf_Fonts(const QString& path)
{
    const QStringList lines = QString::fromUtf8(Run(QStringLiteral("pdffonts"), {path})).split(QLatin1Char('\n'));
    QStringList names;
    // The first two lines are the table's heading and its rule.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString name = lines[i].section(QLatin1Char(' '), 0, 0);
        // An embedded subset has a prefix: "ABCDEF+Mincho" becomes "Mincho", and a name without a
        // plus stays whole.
        if (!name.isEmpty())
            names << name.section(QLatin1Char('+'), -1);
    }
    return names;
}

QList<PdfWord> Pdf_Words(const QString& path)
{
    const QString xhtml = QString::fromUtf8(
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    // Page tags are matched along with words so that the loop can count which page a word is on.
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    for (auto it = tag.globalMatch(xhtml); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        QString text = match.captured(5);
        // The ampersand comes last, so "&amp;lt;" ends as the literal "&lt;" instead of "<".
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        const QRectF box(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                         QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
        words.append(PdfWord{page, text.normalized(QString::NormalizationForm_KC),
                             QRectF(box.topLeft() * kMmPerPoint, box.size() * kMmPerPoint)});
    }
    return words;
}

PdfWord Pdf_Word(const QList<PdfWord>& words, const QString& text)
{
    for (const PdfWord& word : words) {
        if (word.text.contains(text))
            return word;
    }
    return {};
}

QImage Pdf_Page_Image(const QString& path, int page)
{
    // 10 pixels a millimetre are 254 dpi. With no output name given, the image goes to standard
    // output.
    const QByteArray png = Run(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-r"),
                                QString::number(qRound(kPixelsPerMm * 25.4)), QStringLiteral("-f"),
                                QString::number(page), QStringLiteral("-l"), QString::number(page), path});
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_Grayscale8);
}

bool Pdf_Ink_Near(const QImage& page, double x_mm, double y_mm)
{
    const int cx = qRound(x_mm * kPixelsPerMm);
    const int cy = qRound(y_mm * kPixelsPerMm);
    // 5 pixels each way: x = 20 mm looks at columns 195 to 205. Places off the page are skipped.
    const int reach = kPixelsPerMm / 2;
    for (int y = cy - reach; y <= cy + reach; ++y) {
        for (int x = cx - reach; x <= cx + reach; ++x) {
            if (page.valid(x, y) && qGray(page.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}
