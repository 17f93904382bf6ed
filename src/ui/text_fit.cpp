// SPDX-License-Identifier: MIT
#include "text_fit.h"

#include <QFontMetrics>
#include <QRect>
#include <QStringList>

namespace vistrane::ui {

bool textFits(const QFont& font, const QString& text, QSize room, int flags) {
    const QFontMetrics metrics(font);
    if (flags & Qt::TextWordWrap) {
        // Every word must fit on a line of its own: word wrap never breaks one.
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > room.width())
                return false;
    }
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), room), flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QFont fittingFont(const QFont& font, const QString& text, QSize room, int flags) {
    QFont f = font;
    for (qreal size = font.pointSizeF(); size >= 6.0; size -= 0.5) {
        f.setPointSizeF(size);
        if (textFits(f, text, room, flags))
            return f;
    }
    return f;
}

} // namespace vistrane::ui
