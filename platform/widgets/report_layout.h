#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

// A report layout (".PRP"): named fields that the program fills and fixed
// texts, lines, boxes and images. Places are millimetres from the page
// origin, font sizes points. A picture file of the report library is a layout
// of fixed items with its size. The file format is described in README.md.

enum class ReportAlign { Left, Center, Right };
enum class ReportVAlign { Top, Middle, Bottom };

// The largest font size a layout or picture may give, in points (a
// character about 35 cm high); a larger one is refused like any bad line.
inline constexpr double kReportLargestPoints = 1000;

struct ReportFont {
    QString name;       // the Windows name ("ＭＳ ゴシック"); mapped when drawn
    double points = 0;  // 0: the layout's own font size
};

struct ReportItem {
    enum class Kind { Field, Text, Line, Box, Image };
    Kind kind = Kind::Field;
    QString name;  // fields only
    // From (x1, y1) to (x2, y2); a line runs between the two corners, and a
    // text of a rectangle without size starts at its corner and is not bounded.
    QRectF rect;
    QString text;     // the file of an image
    ReportFont font;  // empty name: the layout's font
    ReportAlign align = ReportAlign::Left;
    ReportVAlign valign = ReportVAlign::Top;
    bool wrap = false;   // break lines at the right edge
    bool frame = false;  // draw the field's rectangle
    bool visible = true;
    double pen = 0.2;          // line width of lines, boxes and frames in mm
    QColor color = Qt::black;  // of lines, boxes and frames; texts are black
    QString with_field;        // not a field: shown only while this field is
};

struct ReportLayout {
    QSizeF size;                                         // mm; a picture's size; a layout's paper when given
    ReportFont font{QStringLiteral("ＭＳ 明朝"), 10.5};  // for fields without their own and for free output
    QList<ReportItem> items;

    ReportItem* field(const QString& name);
    const ReportItem* field(const QString& name) const;
};

// The error names the line that does not fit.
std::optional<ReportLayout> Report_Layout_Parse(const QString& text, QString* error = nullptr);
QString Report_Layout_Format(const ReportLayout& layout);
// Empty when the file is missing or does not parse.
std::optional<ReportLayout> Report_Layout_Read(const QString& path, QString* error = nullptr);
