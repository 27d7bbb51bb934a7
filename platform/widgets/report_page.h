#pragma once

#include "platform/widgets/report_layout.h"

#include <QList>
#include <QPointF>
#include <QRectF>

class QFont;
class QPainter;

// The drawings of one page as the report library keeps them until the
// document ends: texts, lines, boxes, images and pictures of a layout, with
// their fonts resolved. Places are millimetres from the page origin.
using ReportPage = QList<ReportItem>;

// The layout's fixed items and its visible fields.
void Report_Page_Add_Layout(ReportPage& page, const ReportLayout& layout);
// A picture's items scaled from its size into the rectangle.
void Report_Page_Add_Picture(ReportPage& page, const ReportLayout& picture, const QRectF& rect);

// Paints the page on the painter's device with the page origin at origin_mm.
void Report_Page_Paint(QPainter& painter, const ReportPage& page, QPointF origin_mm = {});

// The installed font for a layout font.
QFont Report_Font(const ReportFont& font);
