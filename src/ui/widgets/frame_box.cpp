// SPDX-License-Identifier: MIT
#include "ui/widgets/frame_box.h"

#include <QPainter>
#include <QStyle>

namespace vistrane::ui {
namespace {

constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;

} // namespace

FrameBox::FrameBox(QWidget* parent) : QGroupBox(parent) {}

QRect FrameBox::captionRect() const {
    const QFontMetrics metrics(font());
    const int width = qMin(metrics.horizontalAdvance(title()), captionRoomWidth()) + 2 * kCaptionPadding;
    return QRect(kCaptionIndent - kCaptionPadding, 0, width, metrics.height());
}

int FrameBox::captionRoomWidth() const { return width() - kCaptionIndent - 2 * kCaptionPadding; }

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int top = QFontMetrics(font()).height() / 2;
    const QRect line = rect().adjusted(0, top, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(line);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(line.translated(1, 1));
    if (title().isEmpty()) return;
    const QRect caption = captionRect();
    painter.fillRect(caption, palette().color(QPalette::Window));
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextSingleLine, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

} // namespace vistrane::ui
