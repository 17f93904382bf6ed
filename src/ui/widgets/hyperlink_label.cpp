// SPDX-License-Identifier: MIT
#include "ui/widgets/hyperlink_label.h"

#include "ui/widgets/colours.h"
#include "ui/widgets/text_fit.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace vistrane::ui {

HyperlinkLabel::HyperlinkLabel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void HyperlinkLabel::setText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    update();
}

void HyperlinkLabel::setBanners(pictures::Picture inactive, pictures::Picture active) {
    inactive_ = inactive;
    active_ = active;
    setCursor(pictures::cursor(pictures::Picture::HandCursor));
    update();
}

void HyperlinkLabel::open() {
    if (!url_.isValid()) return;
    QDesktopServices::openUrl(url_);
    emit opened(url_);
}

void HyperlinkLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Window);
    if (inactive_) {
        // The logo's dark blue needs a light ground on a dark desktop.
        if (isDark(background)) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(picturePlate());
            painter.drawRoundedRect(QRectF(rect()), 4, 4);
        }
        pictures::paint(isActive() && active_ ? *active_ : *inactive_, painter, QRectF(rect()));
    } else {
        const QColor link = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Link);
        painter.setPen(legibleOn(link, background));
        // A caption longer than the link's room is written smaller, not cut.
        painter.setFont(fittingFont(font(), text_, size(), Qt::TextSingleLine));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void HyperlinkLabel::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QWidget::enterEvent(event);
}

void HyperlinkLabel::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QWidget::leaveEvent(event);
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
    else
        QWidget::mouseReleaseEvent(event);
}

void HyperlinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: open(); break;
    default: QWidget::keyPressEvent(event);
    }
}

void HyperlinkLabel::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void HyperlinkLabel::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

} // namespace vistrane::ui
