// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QWidget;

namespace vistrane::ui {

// Whether `text` in `font` fits in `room` with the given text flags
// (Qt::TextWordWrap to allow several lines).
bool textFits(const QFont& font, const QString& text, QSize room, int flags);

// `font`, or the largest smaller size of it in half points down to 6 pt, in
// which `text` fits in `room`.
QFont fittingFont(const QFont& font, const QString& text, QSize room, int flags);

// The room a control's caption has: a label's whole area, a button's face
// inside its margins, an option button's or check box's area beside its
// indicator, a frame's top edge between its corners.
QSize captionRoom(const QWidget* control);

// The control's caption as it is shown, and the flags it is written with.
QString captionText(const QWidget* control);
int captionFlags(const QWidget* control);

// Gives the control the largest font, up to `font`, in which its caption
// fits its room.
void fitCaption(QWidget* control, const QFont& font);

} // namespace vistrane::ui
