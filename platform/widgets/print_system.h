#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

// The print system the report library prints through (CUPS): its printers
// and its queues, which take a finished PDF file as a job.
struct PrintJob {
    QString printer;
    QString pdf_file;
    QString title;
    QSizeF paper_mm;  // of the first page, width and height as printed
};

// The members a test leaves empty are the system's own.
struct PrintSystem {
    std::function<QStringList()> printers;
    std::function<QString()> default_printer;  // "" when there is none
    // "" when the printer's queue took the job, else the print system's reason.
    std::function<QString(const PrintJob& job)> submit;
};

// Installs the print system and returns the one it replaces.
PrintSystem Print_System_Set(PrintSystem system);

QStringList Print_System_Printers();
QString Print_System_Default_Printer();
QString Print_System_Submit(const PrintJob& job);
