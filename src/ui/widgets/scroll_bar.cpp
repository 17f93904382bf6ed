// SPDX-License-Identifier: MIT
#include "ui/widgets/scroll_bar.h"

#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

namespace vistrane::ui {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setInvertedControls(false);
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: action = SliderSingleStepAdd; break;
        case Qt::Key_Left:
        case Qt::Key_Up: action = SliderSingleStepSub; break;
        case Qt::Key_PageDown: action = SliderPageStepAdd; break;
        case Qt::Key_PageUp: action = SliderPageStepSub; break;
        case Qt::Key_Home: action = SliderToMinimum; break;
        case Qt::Key_End: action = SliderToMaximum; break;
        default: break;
        }
    }
    if (action == SliderNoAction) {
        event->ignore();
        return;
    }
    triggerAction(action);
    event->accept();
}

namespace {

// An arrow button drawn as lines and a filled triangle.
void drawArrowButton(QPainter& painter, const QRect& rect, Qt::ArrowType arrow, const QPalette& palette) {
    if (rect.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette.color(QPalette::Mid));
    painter.setBrush(palette.color(QPalette::Button));
    painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    const QPointF c = QRectF(rect).center();
    const qreal h = qMin(rect.width(), rect.height()) / 4.0;
    const qreal side = arrow == Qt::LeftArrow ? -1 : 1;
    const QPointF tip(c.x() + side * h / 2, c.y());
    const QPolygonF triangle{tip, QPointF(c.x() - side * h / 2, c.y() - h), QPointF(c.x() - side * h / 2, c.y() + h)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(QPalette::ButtonText));
    painter.drawPolygon(triangle);
    painter.restore();
}

} // namespace

void ScrollBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Recorded for a printout, the style's arrows (which it keeps as small
    // screen pictures) give way to arrows drawn as shapes, sharp on paper.
    if (painter.paintEngine()->type() == QPaintEngine::Picture) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All & ~(QStyle::SC_ScrollBarAddLine | QStyle::SC_ScrollBarSubLine);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
        const auto button = [&](QStyle::SubControl sc) {
            return style()->subControlRect(QStyle::CC_ScrollBar, &option, sc, this);
        };
        drawArrowButton(painter, button(QStyle::SC_ScrollBarSubLine), Qt::LeftArrow, palette());
        drawArrowButton(painter, button(QStyle::SC_ScrollBarAddLine), Qt::RightArrow, palette());
    } else {
        painter.end();
        QScrollBar::paintEvent(event);
        painter.begin(this);
    }
    if (!hasFocus()) return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Window);
    // Shown from the start, not only after the first Tab: the zoom bar holds
    // the focus when the window opens, and the arrow keys move it at once.
    option.state |= QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void ScrollBar::focusInEvent(QFocusEvent* event) {
    QScrollBar::focusInEvent(event);
    update();
}

void ScrollBar::focusOutEvent(QFocusEvent* event) {
    QScrollBar::focusOutEvent(event);
    update();
}

} // namespace vistrane::ui
