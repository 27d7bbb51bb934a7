#pragma once

#include "platform/widgets/report_layout.h"

#include <QSizeF>
#include <QString>

// The smallest size a field's font shrinks to, and the step it shrinks by.
inline constexpr double kFitSmallestPoints = 6;
inline constexpr double kFitStepPoints = 0.5;

// A field's text as it is drawn in its rectangle.
struct FittedText {
    QString text;  // the lines, joined by line breaks
    double points = 0;
};

// Keeps a field's text inside its rectangle (millimetres): a wrapped text is
// broken at the right edge, a one-line text only at its own line breaks. When
// the lines do not fit, the font shrinks to the largest size kFitStepPoints
// steps below it that fits, down to kFitSmallestPoints, found in a number of
// layouts that grows with the logarithm of the steps; what still does not fit
// at the smallest size is cut: the lines below the rectangle, and in a
// one-line text each line at the right edge. Measured as the printer draws
// (1200 dots an inch).
FittedText Report_Text_Fit(const QString& text, const ReportFont& font, const QSizeF& size_mm, bool wrap);
