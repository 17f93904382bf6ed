// SPDX-License-Identifier: MIT
#pragma once

#include "ui/widgets/control_layout.h"

#include <QRect>
#include <QRectF>
#include <QtMath>

namespace vistrane::ui {

// Twips to logical pixels; Qt scales logical pixels for high-DPI screens.
inline int pixels(double twips) { return qRound(twips / kTwipsPerPixel); }
inline double pixelsF(double twips) { return twips / kTwipsPerPixel; }

inline QRect pixelRect(const ControlLayout& c) {
    return QRect(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height));
}

inline QRectF pixelRectF(double left, double top, double width, double height) {
    return QRectF(pixelsF(left), pixelsF(top), pixelsF(width), pixelsF(height));
}

} // namespace vistrane::ui
