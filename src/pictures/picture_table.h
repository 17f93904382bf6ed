// SPDX-License-Identifier: MIT
#pragma once

#include "pictures/pictures.h"

#include <QPoint>
#include <QString>

class QSvgRenderer;

namespace vistrane::pictures {

struct PictureInfo {
    const char* resource; // path inside the compiled-in resources
    QSize size;
    bool opaque; // has a background of its own: no transparent fill needed
};

// Null for a value outside the enumeration.
const PictureInfo* pictureInfo(Picture p);

// The parsed drawing, created on first use and kept for the process.
// Null for a value outside the enumeration or a source that does not parse.
QSvgRenderer* renderer(Picture p);

inline constexpr QPoint kHandHotSpot{12, 1};

} // namespace vistrane::pictures
