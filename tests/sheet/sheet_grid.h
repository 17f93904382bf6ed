// SPDX-License-Identifier: MIT
// A spread of cameras whose design sheets, between them, put every kind of
// text on the page at its longest and shortest: every sensor format,
// resolution and kind of lens, lenses from 2.8 to 300 mm, distances from
// 1 to 500 m, cameras 2 to 30 m high, metres and feet, faces and number
// plates, aimed and tilted.
#pragma once

#include "core/calc/camera.h"
#include "core/calc/mounting.h"

#include <QString>

#include <vector>

namespace vistrane::testing {

struct GridCamera {
    QString name;
    CameraInputs camera;
    MountingPlace place;
};

// 216 cameras, each spread walked with a step prime to the others so that
// the combinations vary.
std::vector<GridCamera> cameraGrid();

} // namespace vistrane::testing
