/*
 * Turns a printer setting into text and back, and carries it to and from a QPrinter. Reading
 * collects the lines into a hash of keys and then checks and fills the setting from it; writing
 * formats the setting and replaces the file atomically. The paper is kept as its portrait width
 * and height with the orientation beside it, so a landscape page is told by the orientation and
 * not by swapped sizes. Applying a setting chooses the PDF file or the printer first and sets the
 * page layout after that.
 */
#include "platform/widgets/printer_settings.h"

#include "platform/text_file.h"
#include "platform/widgets/print_system.h"

#include <QFile>
#include <QHash>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>

namespace {

const QString kPortrait = QStringLiteral("portrait");
const QString kLandscape = QStringLiteral("landscape");

// Blank-separated numbers; nullopt unless there are exactly count of them.
std::optional<QList<double>> Numbers(const QString& text, qsizetype count)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != count)
        return std::nullopt;
    QList<double> values;
    for (const QString& part : parts) {
        bool ok = false;
        values.append(part.toDouble(&ok));
        // Negative numbers are refused here for sizes and margins alike; zero passes, as a margin
        // may be zero.
        if (!ok || values.last() < 0)
            return std::nullopt;
    }
    return values;
}

QString Number(double value)
{
    // Up to ten significant digits without trailing zeros, so 210.0 is written as "210" and 25.4
    // as "25.4".
    return QString::number(value, 'g', 10);
}

constexpr double kSameMm = 0.1;

bool Near(double a, double b)
{
    return qAbs(a - b) < kSameMm;
}

}  // namespace

PrinterSetting Printer_Setting_Default()
{
    PrinterSetting setting;
    setting.paper_name = QPageSize(QPageSize::A4).name();
    return setting;
}

std::optional<PrinterSetting> Printer_Setting_Parse(const QString& text)
{
    QHash<QString, QString> values;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || equals < 0)
            continue;
        // Only the first "=" separates, so a file name may contain more of them. A key given twice
        // keeps its last value.
        values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    PrinterSetting setting;
    const auto size = Numbers(values.value(QStringLiteral("paper_size")), 2);
    const QString orientation = values.value(QStringLiteral("orientation"));
    // The margins may be left out and are then four zeros. The paper size has no such default: a
    // missing one gives no numbers and fails the check below.
    const auto margins = Numbers(values.value(QStringLiteral("margins"), QStringLiteral("0 0 0 0")), 4);
    if (!size || (*size)[0] <= 0 || (*size)[1] <= 0 || !margins ||
        (orientation != kPortrait && orientation != kLandscape))
        return std::nullopt;
    // Missing names are no error; they stay empty, and an empty output means that the pages go to
    // a printer.
    setting.printer = values.value(QStringLiteral("printer"));
    setting.output_file = values.value(QStringLiteral("output"));
    setting.paper_name = values.value(QStringLiteral("paper"));
    setting.paper_mm = QSizeF((*size)[0], (*size)[1]);
    setting.orientation = orientation == kPortrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    setting.margins_mm = QMarginsF((*margins)[0], (*margins)[1], (*margins)[2], (*margins)[3]);
    return setting;
}

QString Printer_Setting_Format(const PrinterSetting& setting)
{
    // Joined, never through arg(), so that a "%1" in a name stays as it is.
    const QMarginsF& m = setting.margins_mm;
    const QChar blank = QLatin1Char(' ');
    // The keys must be the ones Printer_Setting_Parse looks up; their order does not matter to it.
    const QStringList lines = {
        QStringLiteral("printer=") + setting.printer,
        QStringLiteral("output=") + setting.output_file,
        QStringLiteral("paper=") + setting.paper_name,
        QStringLiteral("paper_size=") + Number(setting.paper_mm.width()) + blank +
            Number(setting.paper_mm.height()),
        QStringLiteral("orientation=") +
            (setting.orientation == QPageLayout::Portrait ? kPortrait : kLandscape),
        QStringLiteral("margins=") + Number(m.left()) + blank + Number(m.top()) + blank + Number(m.right()) +
            blank + Number(m.bottom()),
    };
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::optional<PrinterSetting> Printer_Setting_Read(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Printer_Setting_Parse(QString::fromUtf8(file.readAll()));
}

void Printer_Setting_Write(const QString& path, const PrinterSetting& setting)
{
    File_Write_Atomic(path, Printer_Setting_Format(setting).toUtf8());
}

bool Printer_Setting_Same(const PrinterSetting& a, const PrinterSetting& b)
{
    const QMarginsF& m = a.margins_mm;
    const QMarginsF& n = b.margins_mm;
    return a.printer == b.printer && a.output_file == b.output_file && a.orientation == b.orientation &&
           Near(a.paper_mm.width(), b.paper_mm.width()) && Near(a.paper_mm.height(), b.paper_mm.height()) &&
           Near(m.left(), n.left()) && Near(m.top(), n.top()) && Near(m.right(), n.right()) &&
           Near(m.bottom(), n.bottom());
}

PrinterSetting Printer_Setting_From(const QPrinter& printer)
{
    PrinterSetting setting;
    // Just one of the two targets is filled in, so that applying the setting later leads to the
    // same kind of target.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        setting.output_file = printer.outputFileName();
    else
        setting.printer = printer.printerName();
    const QPageLayout layout = printer.pageLayout();
    setting.paper_name = layout.pageSize().name();
    // QPageSize gives the size without regard to the layout's orientation, which is how paper_mm
    // is kept.
    setting.paper_mm = layout.pageSize().size(QPageSize::Millimeter);
    setting.orientation = layout.orientation();
    setting.margins_mm = layout.margins(QPageLayout::Millimeter);
    return setting;
}

void Printer_Setting_Apply(const PrinterSetting& setting, QPrinter& printer)
{
    // The output file wins when a printer is named as well. With no file and no printer to be had,
    // the target of the QPrinter stays as it is and only the layout is set.
    if (!setting.output_file.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(setting.output_file);
    } else if (const QString name = Printer_Setting_Printer(setting); !name.isEmpty()) {
        printer.setPrinterName(name);
    }
    printer.setPageLayout(Printer_Setting_Page_Layout(setting));
    // Must follow setPageLayout, since the layout brings its own mode. In full-page mode painting
    // starts at the corner of the paper and not at the margins.
    printer.setFullPage(true);
}

QPageLayout Printer_Setting_Page_Layout(const PrinterSetting& setting)
{
    // Fuzzy matching lets a stored size that is slightly off a standard paper still count as that
    // paper.
    const QPageSize size(setting.paper_mm, QPageSize::Millimeter, setting.paper_name, QPageSize::FuzzyMatch);
    return QPageLayout(size, setting.orientation, setting.margins_mm, QPageLayout::Millimeter, QMarginsF());
}

PrinterSetting Printer_Setting_On_Paper(const PrinterSetting& setting, const QSizeF& paper_mm)
{
    PrinterSetting on_paper = setting;
    const bool landscape = paper_mm.width() > paper_mm.height();
    // A paper of 297 × 210 becomes 210 × 297 with landscape orientation; a square one counts as
    // portrait.
    on_paper.paper_mm = landscape ? paper_mm.transposed() : paper_mm;
    on_paper.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The old name belongs to the old size. Turning the same paper leaves paper_mm equal, so the
    // name stays then.
    if (on_paper.paper_mm != setting.paper_mm)
        on_paper.paper_name.clear();
    return on_paper;
}

QString Printer_Setting_Printer(const PrinterSetting& setting)
{
    // The printers are asked for on each call, so a setting whose printer has gone falls back to
    // the default one without being changed.
    if (!setting.printer.isEmpty() && Print_System_Printers().contains(setting.printer))
        return setting.printer;
    return Print_System_Default_Printer();
}
