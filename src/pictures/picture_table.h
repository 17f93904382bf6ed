// SPDX-License-Identifier: MIT
#pragma once

#include "pictures/pictures.h"

#include <QPoint>
#include <QString>

class QSvgRenderer;

namespace vistrane::pictures {

struct PictureInfo {
    const char* resource;      // path inside the compiled-in resources
    const char* smallResource; // drawn on the small grid for tiny sizes; may be null
    QSize size;
    bool opaque; // has a background of its own: no transparent fill needed
};

// Null for a value outside the enumeration.
const PictureInfo* pictureInfo(Picture p);

// The parsed drawing for rendering at `deviceSize`, created on first use and
// kept for the process. Null for a value outside the enumeration or a source
// that does not parse.
QSvgRenderer* renderer(Picture p, QSize deviceSize);

// Up to this many device pixels wide and high, a picture with a drawing of
// its own for small sizes is rendered from that drawing.
inline constexpr int kSmallDrawingMax = 20;

inline constexpr QPoint kHandHotSpot{12, 1};

} // namespace vistrane::pictures
