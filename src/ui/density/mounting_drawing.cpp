// SPDX-License-Identifier: MIT
#include "ui/density/mounting_drawing.h"

#include <QPainter>

namespace vistrane::ui {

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

QSize MountingDrawing::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {line * 24, line * 22};
}

void MountingDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    pictures::MountingViewStyle style;
    style.font = font();
    // The drawing stays as it prints, dark text on white, on any desktop.
    pictures::paintMountingViews(painter, QRectF(rect()), results_, texts_, style);
}

} // namespace vistrane::ui
