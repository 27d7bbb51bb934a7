/*
 * Builds pages from layouts and pictures and paints them. Adding a layout settles what depends on
 * it: hidden items are left out, fonts are inherited and field texts are fitted, so the items on a
 * page no longer need their layout. A picture goes through the same step on a temporary page and
 * is then scaled into its rectangle. Painting converts millimetres to device dots and draws in
 * list order, later items over earlier ones.
 */
#include "platform/widgets/report_page.h"

#include "platform/widgets/fonts.h"
#include "platform/widgets/report_text_fit.h"

#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace {

constexpr double kMmPerInch = 25.4;

int Text_Flags(const ReportItem& item)
{
    int flags = Qt::TextDontClip;
    switch (item.align) {
        case ReportAlign::Left:
            flags |= Qt::AlignLeft;
            break;
        case ReportAlign::Center:
            flags |= Qt::AlignHCenter;
            break;
        case ReportAlign::Right:
            flags |= Qt::AlignRight;
            break;
    }
    switch (item.valign) {
        case ReportVAlign::Top:
            flags |= Qt::AlignTop;
            break;
        case ReportVAlign::Middle:
            flags |= Qt::AlignVCenter;
            break;
        case ReportVAlign::Bottom:
            flags |= Qt::AlignBottom;
            break;
    }
    if (item.wrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

// Line breaks of any kind become the painter's.
QString Painter_Text(QString text)
{
    // The pair goes first; replacing single carriage returns first would turn each "\r\n" into two
    // line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

void Report_Page_Paint(QPainter& painter, const ReportPage& page, QPointF origin_mm)
{
    const QPaintDevice* device = painter.device();
    const double sx = device->logicalDpiX() / kMmPerInch;
    const double sy = device->logicalDpiY() / kMmPerInch;
    auto to_device = [&](QPointF mm) {
        // At 600 dpi, 10 mm with an origin of 5 mm lands at 15 * 600 / 25.4, about 354 dots.
        return QPointF((mm.x() + origin_mm.x()) * sx, (mm.y() + origin_mm.y()) * sy);
    };
    for (const ReportItem& item : page.items) {
        const QRectF rect =
            QRectF(to_device(item.rect.topLeft()), to_device(item.rect.bottomRight())).normalized();
        const bool drawn_line = item.kind == ReportItem::Kind::Line || item.kind == ReportItem::Kind::Box;
        painter.setPen(QPen(drawn_line ? item.color : QColor(Qt::black), item.pen * sx, Qt::SolidLine,
                            Qt::FlatCap, Qt::MiterJoin));
        // Boxes stay unfilled, so what was drawn before them remains visible inside.
        painter.setBrush(Qt::NoBrush);
        switch (item.kind) {
            case ReportItem::Kind::Field:
            case ReportItem::Kind::Text:
                painter.setFont(Report_Font(item.font));
                // True only when width and height are both zero; alignment and wrapping have no
                // meaning there.
                if (item.rect.size().isNull())
                    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                                     Painter_Text(item.text));
                else
                    painter.drawText(rect, Text_Flags(item), Painter_Text(item.text));
                break;
            case ReportItem::Kind::Line:
                // Uses the corners as given: normalized, a line rising to the right would become
                // the falling diagonal.
                painter.drawLine(to_device(item.rect.topLeft()), to_device(item.rect.bottomRight()));
                break;
            case ReportItem::Kind::Box:
                painter.drawRect(rect);
                break;
            case ReportItem::Kind::Image:
                // An image that cannot be loaded is left out and the rest of the page is still
                // painted.
                if (const QImage image(item.text); !image.isNull())
                    painter.drawImage(rect, image);
                break;
        }
    }
}

QFont Report_Font(const ReportFont& font)
{
    QFont qfont(Font_Family(font.name));
    // The painter turns points into dots by the device's resolution, so no scale factor is applied
    // here.
    qfont.setPointSizeF(font.points);
    return qfont;
}

void Report_Page_Add_Layout(ReportPage& page, const ReportLayout& layout)
{
    if (!layout.size.isEmpty())
        page.paper_mm = layout.size;
    for (const ReportItem& item : layout.items) {
        if (!item.visible)
            continue;
        if (!item.with_field.isEmpty()) {
            const ReportItem* field = layout.field(item.with_field);
            // A name that matches no field hides the item too. A visible field with an empty text
            // still shows it.
            if (!field || !field->visible)
                continue;
        }
        ReportItem drawn = item;
        drawn.name.clear();
        drawn.with_field.clear();
        // Name and size are inherited separately: an item that gives only 8 points keeps them and
        // takes the layout's font name.
        drawn.font.name = item.font.name.isEmpty() ? layout.font.name : item.font.name;
        drawn.font.points = item.font.points > 0 ? item.font.points : layout.font.points;
        if (item.kind == ReportItem::Kind::Field) {
            drawn.kind = ReportItem::Kind::Text;
            // The colour of a field belongs to its frame, so the text goes back to the default.
            drawn.color = ReportItem().color;
            if (item.frame) {
                ReportItem frame = drawn;
                frame.kind = ReportItem::Kind::Box;
                frame.color = item.color;
                // Added before the text, so the text lies over it, and before the test for an
                // empty text, so an empty field keeps its frame.
                page.items.append(frame);
            }
            if (item.text.isEmpty())
                continue;
            if (const QSizeF size = item.rect.normalized().size(); !size.isEmpty()) {
                const FittedText fitted = Report_Text_Fit(item.text, drawn.font, size, item.wrap);
                drawn.text = fitted.text;
                drawn.font.points = fitted.points;
                // The fitted text is final; with wrap left on, the painter could break its lines
                // again.
                drawn.wrap = false;
            }
        }
        page.items.append(drawn);
    }
}

void Report_Page_Add_Picture(ReportPage& page, const ReportLayout& picture, const QRectF& rect)
{
    // A separate page keeps the scaling away from items already on the target page.
    ReportPage drawn;
    Report_Page_Add_Layout(drawn, picture);
    // The picture's size must not be empty. A 100 × 50 mm picture in a 50 × 25 mm rectangle at
    // (20, 30) has factors of 0.5, so its point (40, 10) goes to (40, 35).
    const double sx = rect.width() / picture.size.width();
    const double sy = rect.height() / picture.size.height();
    auto place = [&](QPointF p) { return QPointF(rect.left() + p.x() * sx, rect.top() + p.y() * sy); };
    for (ReportItem& item : drawn.items) {
        item.rect = QRectF(place(item.rect.topLeft()), place(item.rect.bottomRight()));
        // Fonts and pens have one size each and follow the height, also when the width is scaled
        // differently.
        item.font.points *= sy;
        item.pen *= sy;
        page.items.append(item);
    }
    page.paper_mm = picture.size;
}
