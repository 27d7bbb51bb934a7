#include "platform/widgets/report_page.h"

#include "platform/widgets/fonts.h"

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
        return QPointF((mm.x() + origin_mm.x()) * sx, (mm.y() + origin_mm.y()) * sy);
    };
    for (const ReportItem& item : page) {
        const QRectF rect =
            QRectF(to_device(item.rect.topLeft()), to_device(item.rect.bottomRight())).normalized();
        painter.setPen(QPen(Qt::black, item.pen * sx, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        switch (item.kind) {
            case ReportItem::Kind::Field:
            case ReportItem::Kind::Text:
                painter.setFont(Report_Font(item.font));
                if (item.rect.size().isNull())
                    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                                     Painter_Text(item.text));
                else
                    painter.drawText(rect, Text_Flags(item), Painter_Text(item.text));
                break;
            case ReportItem::Kind::Line:
                painter.drawLine(to_device(item.rect.topLeft()), to_device(item.rect.bottomRight()));
                break;
            case ReportItem::Kind::Box:
                painter.drawRect(rect);
                break;
            case ReportItem::Kind::Image:
                if (const QImage image(item.text); !image.isNull())
                    painter.drawImage(rect, image);
                break;
        }
    }
}

QFont Report_Font(const ReportFont& font)
{
    QFont qfont(Font_Family(font.name));
    qfont.setPointSizeF(font.points);
    return qfont;
}

void Report_Page_Add_Layout(ReportPage& page, const ReportLayout& layout)
{
    for (const ReportItem& item : layout.items) {
        if (!item.visible)
            continue;
        ReportItem drawn = item;
        drawn.name.clear();
        drawn.font.name = item.font.name.isEmpty() ? layout.font.name : item.font.name;
        drawn.font.points = item.font.points > 0 ? item.font.points : layout.font.points;
        if (item.kind == ReportItem::Kind::Field) {
            drawn.kind = ReportItem::Kind::Text;
            if (item.frame) {
                ReportItem frame = drawn;
                frame.kind = ReportItem::Kind::Box;
                page.append(frame);
            }
            if (item.text.isEmpty())
                continue;
        }
        page.append(drawn);
    }
}

void Report_Page_Add_Picture(ReportPage& page, const ReportLayout& picture, const QRectF& rect)
{
    ReportPage items;
    Report_Page_Add_Layout(items, picture);
    const double sx = rect.width() / picture.size.width();
    const double sy = rect.height() / picture.size.height();
    auto place = [&](QPointF p) { return QPointF(rect.left() + p.x() * sx, rect.top() + p.y() * sy); };
    for (ReportItem& item : items) {
        item.rect = QRectF(place(item.rect.topLeft()), place(item.rect.bottomRight()));
        item.font.points *= sy;
        item.pen *= sy;
        page.append(item);
    }
}
