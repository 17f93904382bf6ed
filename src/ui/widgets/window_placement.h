// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace vistrane::ui {

// What a window manager adds around a window's client area: the frame the
// main window has, or a title bar's and borders' worth while it has none yet.
QMargins frameAround(const QWidget& window);

// Where a second window opens, as a frame on the screen: beside the main
// window's frame where the screen's free area has room for it at no less
// than `minimum`, on its right or else on its left; else above or below it
// where it has room at its full height; else over the main window, against
// the screen's edge on the side with more room. Its client area is `wanted`, made no larger than the
// free area (beside the main window: than the room there) allows and no
// smaller than `minimum`;
// the frame is kept on the free area, its top-left first where it cannot
// all be.
QRect placeBeside(const QRect& mainFrame, QSize wanted, QSize minimum, const QMargins& frame, const QRect& available);

} // namespace vistrane::ui
