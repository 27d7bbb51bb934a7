/*
 * Lists printers and submits PDF jobs, with each function of the installed PrintSystem taking the
 * place of Qt's printer list or CUPS where it is set.
 */
#include "platform/widgets/print_system.h"

#include <cups/cups.h>
#include <QFile>
#include <QPageSize>
#include <QPrinterInfo>
#include <utility>

namespace {

PrintSystem& System()
{
    static PrintSystem system;
    return system;
}

// The queue's own name for the paper, so that the job asks for that paper
// and not for the queue's default.
QString Media(const QString& printer, const QSizeF& paper_mm)
{
    // Papers are compared in portrait, so a landscape page of 297 × 210 is looked up as 210 × 297.
    const QSizeF portrait = paper_mm.width() > paper_mm.height() ? paper_mm.transposed() : paper_mm;
    for (const QPageSize& size : QPrinterInfo::printerInfo(printer).supportedPageSizes()) {
        const QSizeF mm = size.size(QPageSize::Millimeter);
        if (qAbs(mm.width() - portrait.width()) < 0.5 && qAbs(mm.height() - portrait.height()) < 0.5)
            return size.key();
    }
    // Without a match the size itself becomes the name: 100 × 150 gives "Custom.100x150mm".
    return QStringLiteral("Custom.%1x%2mm")
        .arg(QString::number(portrait.width(), 'g', 6), QString::number(portrait.height(), 'g', 6));
}

QString Cups_Submit(const PrintJob& job)
{
    const QByteArray media = Media(job.printer, job.paper_mm).toUtf8();
    cups_option_t* options = nullptr;
    // cupsAddOption allocates the array behind options, which has to stay until cupsPrintFile
    // returns and is then released with cupsFreeOptions.
    const int count = cupsAddOption("media", media.constData(), 0, &options);
    const int id =
        cupsPrintFile(job.printer.toUtf8().constData(), QFile::encodeName(job.pdf_file).constData(),
                      job.title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    // cupsPrintFile returns the job's number, or 0 when it failed.
    return id > 0 ? QString() : QString::fromUtf8(cupsLastErrorString());
}

}  // namespace

PrintSystem Print_System_Set(PrintSystem system)
{
    return std::exchange(System(), std::move(system));
}

QStringList Print_System_Printers()
{
    return System().printers ? System().printers() : QPrinterInfo::availablePrinterNames();
}

QString Print_System_Default_Printer()
{
    return System().default_printer ? System().default_printer() : QPrinterInfo::defaultPrinterName();
}

QString Print_System_Submit(const PrintJob& job)
{
    return System().submit ? System().submit(job) : Cups_Submit(job);
}
