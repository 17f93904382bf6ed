// SPDX-License-Identifier: MIT
// The pictures the windows carry, drawn from SVG sources compiled into the program.
// Each source is parsed the first time its picture is asked for and kept for the
// rest of the run; nothing is rendered before it is needed.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

namespace vistrane::pictures {

enum class Picture {
    MainIcon,
    AboutIcon,
    TargetIcon,
    Camera,
    Man,
    Car,
    Building,
    BannerInactive,
    BannerActive,
    HandCursor,
    UpArrow,
    Face,
    NumberPlate,
    TestChart,
};

inline constexpr int kPictureCount = static_cast<int>(Picture::TestChart) + 1;

// The size the picture was drawn for, in pixels: 800x600 for the targets,
// 32x32 for icons and the cursor, 243x58 for the banners; the preview's
// subjects in millimetres (a face 160x200).
QSize naturalSize(Picture p);

// Paints the picture stretched into `target` (painter coordinates; may be
// fractional and far larger than what is visible), sharp at any device pixel
// ratio. Repeated paints of the same size come from a small cache.
void paint(Picture p, QPainter& painter, const QRectF& target);

// The picture rendered at `logicalSize`, with that many logical pixels at
// `devicePixelRatio`. Null for an empty size.
QPixmap pixmap(Picture p, QSize logicalSize, qreal devicePixelRatio = 1.0);

// A scalable icon, rendered at whatever size the platform asks for.
QIcon icon(Picture p);

// The pointing-hand cursor (HandCursor) with its hot spot on the finger tip;
// any other picture gives a cursor with its hot spot at the centre.
QCursor cursor(Picture p);

} // namespace vistrane::pictures
