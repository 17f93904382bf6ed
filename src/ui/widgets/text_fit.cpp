// SPDX-License-Identifier: MIT
#include "ui/widgets/text_fit.h"

#include "ui/widgets/frame_box.h"
#include "ui/widgets/wrapping_check_box.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

namespace vistrane::ui {

bool textFits(const QFont& font, const QString& text, QSize room, int flags) {
    const QFontMetrics metrics(font);
    if (flags & Qt::TextWordWrap) {
        // Every word must fit on a line of its own: word wrap never breaks one.
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > room.width()) return false;
    }
    // A one-line caption's control is as tall as a line: only its width counts.
    if (!(flags & Qt::TextWordWrap)) return metrics.horizontalAdvance(text) <= room.width();
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), room), flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QFont fittingFont(const QFont& font, const QString& text, QSize room, int flags) {
    QFont f = font;
    for (qreal size = font.pointSizeF(); size >= 6.0; size -= 0.5) {
        f.setPointSizeF(size);
        if (textFits(f, text, room, flags)) return f;
    }
    return f;
}

QSize captionRoom(const QWidget* control) {
    if (auto* box = qobject_cast<const WrappingCheckBox*>(control)) return box->captionRect().size();
    if (auto* frame = qobject_cast<const FrameBox*>(control)) return QSize(frame->captionRoomWidth(), frame->height());
    if (auto* radio = qobject_cast<const QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        const QStyle* style = radio->style();
        const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, radio)
                              + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, radio);
        return QSize(radio->width() - indicator, radio->height());
    }
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        return QSize(button->width() - margin, button->height());
    }
    return control->size();
}

QString captionText(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
    return {};
}

int captionFlags(const QWidget* control) {
    return qobject_cast<const WrappingCheckBox*>(control) ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
}

void fitCaption(QWidget* control, const QFont& font) {
    if (qobject_cast<WrappingCheckBox*>(control)) return; // it fits its own caption as it paints
    control->setFont(fittingFont(font, captionText(control), captionRoom(control), captionFlags(control)));
}

} // namespace vistrane::ui
