#pragma once

#include "platform/widgets/report_layout.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QFont;
class QPainter;

// The drawings of one page as the report library keeps them until the
// document ends: texts, lines, boxes, images and pictures of a layout, with
// their fonts resolved. Places are millimetres from the page origin.
struct ReportPage {
    QList<ReportItem> items;
    QSizeF paper_mm;  // the size of a layout or picture on it; empty: the printer setting's paper
};

// The layout's visible fixed items and visible fields, each field's text
// fitted into its rectangle (Report_Text_Fit). A layout with a size puts the
// page on that paper.
void Report_Page_Add_Layout(ReportPage& page, const ReportLayout& layout);
// A picture's items scaled from its size into the rectangle; the page goes
// on the picture's paper.
void Report_Page_Add_Picture(ReportPage& page, const ReportLayout& picture, const QRectF& rect);

// Paints the page on the painter's device with the page origin at origin_mm.
void Report_Page_Paint(QPainter& painter, const ReportPage& page, QPointF origin_mm = {});

// The installed font for a layout font.
QFont Report_Font(const ReportFont& font);
