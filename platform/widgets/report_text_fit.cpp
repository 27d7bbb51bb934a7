#include "platform/widgets/report_text_fit.h"

#include "platform/widgets/report_page.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kFitDpi = 1200;  // the resolution the printer and PDF pages are drawn at
constexpr double kMmPerInch = 25.4;

// A device of the printer's resolution to measure on.
const QPaintDevice* Fit_Device()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dots_per_metre = qRound(kFitDpi / kMmPerInch * 1000);
        image.setDotsPerMeterX(dots_per_metre);
        image.setDotsPerMeterY(dots_per_metre);
        return image;
    }();
    return &device;
}

struct Lines {
    QStringList lines;
    bool complete = true;  // false when something was cut
};

// True when the lines, drawn as the painter draws several lines, are not
// taller than the height.
bool Fits_Height(const QFontMetricsF& metrics, const QStringList& lines, const QSizeF& size)
{
    const QRectF drawn = metrics.boundingRect(QRectF(QPointF(), size), Qt::AlignLeft | Qt::AlignTop,
                                              lines.join(QLatin1Char('\n')));
    return drawn.height() <= size.height();
}

// The lines of the text at one font size, as far as they fit (sizes in dots).
// A one-line text keeps the first line of each of its own lines.
Lines Lay_Out(const QString& text, const QFont& font, const QSizeF& size, bool wrap)
{
    const QFontMetricsF metrics(font, Fit_Device());
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
    Lines result;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font, Fit_Device());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(size.width());
            if (!wrap && line.lineNumber() > 0) {
                result.complete = false;
                break;
            }
            const qsizetype end = line.textStart() + line.textLength();
            QString part = paragraph.mid(line.textStart(), line.textLength());
            const bool too_wide = line.naturalTextWidth() > size.width();
            if (too_wide) {
                part.clear();  // not even one character fits
                result.complete = false;
            } else if (end < paragraph.size()) {
                while (!part.isEmpty() && part.back().isSpace())
                    part.chop(1);
            }
            result.lines << part;
            if (!Fits_Height(metrics, result.lines, size) || (wrap && too_wide)) {
                result.lines.removeLast();
                result.complete = false;
                return result;
            }
        }
        layout.endLayout();
    }
    return result;
}

}  // namespace

FittedText Report_Text_Fit(const QString& text, const ReportFont& font, const QSizeF& size_mm, bool wrap)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QSizeF size = size_mm * (kFitDpi / kMmPerInch);
    auto lay_out = [&](double points) {
        return Lay_Out(plain, Report_Font({font.name, points}), size, wrap);
    };
    auto fitted = [](const Lines& lines, double points) {
        return FittedText{lines.lines.join(QLatin1Char('\n')), points};
    };

    const Lines whole = lay_out(font.points);
    if (whole.complete || font.points <= kFitSmallestPoints)
        return fitted(whole, font.points);
    // The sizes a step apart from the font's down to the smallest: the
    // largest that fits is found by halving, as a smaller size never holds less.
    auto points_at = [&](qint64 step) {
        return std::max(kFitSmallestPoints, font.points - step * kFitStepPoints);
    };
    qint64 last = static_cast<qint64>(std::ceil((font.points - kFitSmallestPoints) / kFitStepPoints));
    while (points_at(last) > kFitSmallestPoints)
        ++last;
    Lines best = lay_out(kFitSmallestPoints);
    if (!best.complete)
        return fitted(best, kFitSmallestPoints);
    qint64 too_large = 0;
    qint64 fits = last;
    while (fits - too_large > 1) {
        const qint64 middle = too_large + (fits - too_large) / 2;
        Lines lines = lay_out(points_at(middle));
        if (lines.complete) {
            fits = middle;
            best = std::move(lines);
        } else {
            too_large = middle;
        }
    }
    return fitted(best, points_at(fits));
}
