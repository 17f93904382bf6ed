// SPDX-License-Identifier: MIT
// Colours that stay legible on the desktop's palette, light or dark.
#pragma once

#include <QColor>

namespace vistrane::ui {

// Relative luminance as the usual contrast measure defines it, 0 to 1.
double luminance(const QColor& colour);
// From 1 (no contrast) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);
bool isDark(const QColor& background);

// `colour`, or the nearest lighter or darker shade of it that stands out
// from `background` at least as much as body text must (4.5 : 1).
QColor legibleOn(const QColor& colour, const QColor& background);

// The light plate that dark pictures (the vendor's blue logo, the black
// camera) are drawn on when the palette around them is dark.
QColor picturePlate();

} // namespace vistrane::ui
