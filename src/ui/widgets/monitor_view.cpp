// SPDX-License-Identifier: MIT
#include "ui/widgets/monitor_view.h"

#include "ui/widgets/twips.h"

#include <QPainter>

namespace vistrane::ui {

TargetPicture::TargetPicture(QWidget* frame) : QWidget(frame) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The widget covers the frame; the picture itself may be larger or smaller.
    setGeometry(frame->rect());
}

void TargetPicture::setPicture(std::optional<pictures::Picture> picture) {
    if (picture_ == picture) return;
    picture_ = picture;
    update();
}

void TargetPicture::setTwipGeometry(const TargetGeometry& geometry) {
    if (geometry_ == geometry) return;
    geometry_ = geometry;
    update();
}

void TargetPicture::paintEvent(QPaintEvent*) {
    if (!picture_ || geometry_.width <= 0 || geometry_.height <= 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    pictures::paint(*picture_, painter, pixelRectF(geometry_.left, geometry_.top, geometry_.width, geometry_.height));
}

MonitorFrame::MonitorFrame(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackground(Qt::black);
}

void MonitorFrame::setBackground(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

QColor MonitorFrame::background() const { return palette().color(QPalette::Window); }

} // namespace vistrane::ui
