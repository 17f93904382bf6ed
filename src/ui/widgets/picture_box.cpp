// SPDX-License-Identifier: MIT
#include "ui/widgets/picture_box.h"

#include "ui/widgets/colours.h"

#include <QPainter>

namespace vistrane::ui {

PictureBox::PictureBox(QWidget* parent, Fit fit) : QWidget(parent), fit_(fit) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::setPicture(std::optional<pictures::Picture> picture) {
    if (picture_ == picture) return;
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (!picture_) return;
    QPainter painter(this);
    const QRectF target =
        fit_ == Fit::Stretch ? QRectF(rect()) : QRectF(QPointF(0, 0), pictures::naturalSize(*picture_));
    if (plate_ && isDark(palette().color(QPalette::Window))) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(picturePlate());
        painter.drawRoundedRect(target, 4, 4);
    }
    pictures::paint(*picture_, painter, target);
}

} // namespace vistrane::ui
