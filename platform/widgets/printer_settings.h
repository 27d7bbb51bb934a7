#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <optional>

class QPrinter;

// The printer settings of one print-setting entry (".PRI"): where the pages
// go, the paper and the margins. The file format is described in README.md.
struct PrinterSetting {
    QString printer;            // empty: the system's default printer
    QString output_file;        // not empty: pages go into this PDF file instead
    QString paper_name;         // "A4", "B5 (JIS)" …, as the printer dialog names it
    QSizeF paper_mm{210, 297};  // width and height in portrait
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins_mm;  // the left and top margins move the page origin

    bool operator==(const PrinterSetting&) const = default;
};

PrinterSetting Printer_Setting_Default();

// Nullopt when the text is not a complete setting.
std::optional<PrinterSetting> Printer_Setting_Parse(const QString& text);
QString Printer_Setting_Format(const PrinterSetting& setting);
// Nullopt when the file is missing or cannot be read as a setting.
std::optional<PrinterSetting> Printer_Setting_Read(const QString& path);
// Ends the program with the file error when the file cannot be written.
void Printer_Setting_Write(const QString& path, const PrinterSetting& setting);

// True when the two lead to the same printer or file and lay the page out
// alike (paper and margins within a tenth of a millimetre); paper names may differ.
bool Printer_Setting_Same(const PrinterSetting& a, const PrinterSetting& b);

// What the printer dialog chose, and the same put back on a printer.
PrinterSetting Printer_Setting_From(const QPrinter& printer);
void Printer_Setting_Apply(const PrinterSetting& setting, QPrinter& printer);
// The paper, orientation and margins of the setting as a page layout.
QPageLayout Printer_Setting_Page_Layout(const PrinterSetting& setting);

// The setting on a paper of width × height mm instead of its own: landscape
// when wider than high, the margins kept.
PrinterSetting Printer_Setting_On_Paper(const PrinterSetting& setting, const QSizeF& paper_mm);

// The printer the setting prints on: its own when the print system has it,
// else the default one; empty when the system has no printer.
QString Printer_Setting_Printer(const PrinterSetting& setting);
