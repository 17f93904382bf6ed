// SPDX-License-Identifier: MIT
#include "ui/widgets/wrapping_check_box.h"

#include "ui/widgets/text_fit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace vistrane::ui {

WrappingCheckBox::WrappingCheckBox(QWidget* parent) : QCheckBox(parent) {}

QRect WrappingCheckBox::captionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    // Tighter than the style's own spacing: the caption has little room.
    constexpr int kSpacing = 3;
    return rect().adjusted(indicator + kSpacing, 0, 0, 0);
}

QFont WrappingCheckBox::captionFont() const {
    return fittingFont(font(), text(), captionRect().size(), Qt::TextWordWrap);
}

void WrappingCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    indicator.rect.moveTop((height() - indicator.rect.height()) / 2);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &indicator, &painter, this);

    painter.setFont(captionFont());
    const QRect caption = captionRect();
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, palette(),
                          isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text())
                         .adjusted(-1, 0, 1, 0)
                     & rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

} // namespace vistrane::ui
