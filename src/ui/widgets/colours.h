// SPDX-License-Identifier: MIT
// Colours that stay legible on the desktop's palette, light or dark.
#pragma once

#include <QColor>
#include <QPalette>

class QAbstractItemView;
class QWidget;

namespace vistrane::ui {

// Relative luminance as the usual contrast measure defines it, 0 to 1.
double luminance(const QColor& colour);
// From 1 (no contrast) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);
bool isDark(const QColor& background);

// `colour`, or the nearest lighter or darker shade of it that stands out
// from `background` at least as much as body text must (4.5 : 1).
QColor legibleOn(const QColor& colour, const QColor& background);

// `palette` with its alternate rows and selection legible: where the
// desktop's palette leaves them as they were for another (light rows on a
// dark table), they are worked out from its own rows and text instead.
QPalette legibleRows(QPalette palette);

// Keeps `view`'s rows legible on whatever palette it inherits, now and after
// every change of the desktop's or its window's palette.
void keepRowsLegible(QAbstractItemView* view);
// Keeps `widget`'s text in `colour`, or the nearest shade of it that is
// legible on the palette around it.
void keepTextIn(QWidget* widget, const QColor& colour);

// The light plate that dark pictures (the vendor's blue logo, the black
// camera) are drawn on when the palette around them is dark.
QColor picturePlate();

} // namespace vistrane::ui
