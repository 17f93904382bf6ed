// SPDX-License-Identifier: MIT
#include "ui/density/mounting_drawing.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace vistrane::ui {
namespace {

// The smallest the views shrink to: their labels stay legible.
constexpr double kSmallestScale = 0.6;

// Whether the views laid out in `area` show the legend whole, and the plan
// view beside or above it with room to mean something.
bool legendFits(const QRectF& area, const pictures::MountingViews& views) {
    const pictures::MountingViewsLayout layout = views.layout(area);
    if (layout.legend.isEmpty()) return true; // nothing but a reason to show
    return layout.legend.top() >= layout.side.bottom() && layout.legend.bottom() <= area.bottom() + 0.5
           && layout.plan.height() >= QFontMetricsF(views.style().font, views.device()).height() * 3;
}

pictures::MountingViewStyle styleOf(const QWidget& widget) {
    pictures::MountingViewStyle style;
    style.font = widget.font();
    return style;
}

} // namespace

MountingDrawing::MountingDrawing() {
    setObjectName(QStringLiteral("MountingDrawing"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Painted whole every time: nothing behind it needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MountingDrawing::showResults(const MountingResults& results, const pictures::MountingViewTexts& texts) {
    results_ = results;
    texts_ = texts;
    update();
}

QSize MountingDrawing::sizeHint() const {
    const int line = fontMetrics().height();
    return {line * 34, line * 30};
}

// Lower than the views need at full size: on a low screen they shrink as a
// whole rather than lose their legend.
QSize MountingDrawing::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {line * 24, line * 14};
}

double MountingDrawing::scale() const {
    const pictures::MountingViewStyle style = styleOf(*this);
    const pictures::MountingViews views(results_, texts_, style, this);
    double scale = 1;
    while (scale > kSmallestScale && !legendFits(QRectF(0, 0, width() / scale, height() / scale), views))
        scale *= 0.95;
    return std::max(scale, kSmallestScale);
}

void MountingDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Scaled as vectors, the views stay sharp at any size. Dark text on
    // white, as they print, on any desktop.
    const double s = scale();
    painter.scale(s, s);
    const pictures::MountingViewStyle style = styleOf(*this);
    pictures::MountingViews(results_, texts_, style, this).paint(painter, QRectF(0, 0, width() / s, height() / s));
}

} // namespace vistrane::ui
