// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace vistrane::ui {

// Whether `text` in `font` fits in `room` with the given text flags
// (Qt::TextWordWrap to allow several lines).
bool textFits(const QFont& font, const QString& text, QSize room, int flags);

// `font`, or the largest smaller size of it in half points down to 6 pt, in
// which `text` fits in `room`.
QFont fittingFont(const QFont& font, const QString& text, QSize room, int flags);

} // namespace vistrane::ui
