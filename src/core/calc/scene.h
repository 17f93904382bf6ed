// SPDX-License-Identifier: MIT
// One scene: the camera and where it hangs, worked out once. Where the
// distance to the target is given on the ground, the target lies on the
// line of sight that follows from it and the heights, and every figure at
// the target (densities, the level met, the lens for each level, the
// pixels on a subject) is worked out at that distance, so a face has one
// density wherever it is shown.
#pragma once

#include "camera.h"
#include "mounting.h"

#include <optional>

namespace vistrane {

struct SceneFigures {
    CameraInputs inputs;
    // Metres: the distance of every figure at the target. The main window's
    // distance, or the line of sight to a point given on the ground.
    double distance = 0;
    bool lineOfSightFromGround = false;
    // The distance is not the main window's: a point on the ground, or a
    // line of sight of the place's own.
    bool ownDistance = false;
    CameraResults camera;
    // With a place only: where the camera hangs, the mounting with the
    // camera's part filled in, and its figures.
    std::optional<MountingPlace> place;
    std::optional<MountingInputs> mountingInputs;
    std::optional<MountingResults> mounting;
};

// The distance of the figures at the target: the line of sight to a point
// given on the ground, when the heights and the ground distance are in
// their ranges and put the point apart from the camera; a line of sight of
// the place's own, in its range; else the main window's distance.
double figuresDistance(const CameraInputs& inputs, const std::optional<MountingPlace>& place);

// Every figure of the camera hung at `place`, or of the camera alone. Where
// the place takes the distance as the line of sight, it is the scene's own
// (inputs.scene.distance). Raises RuntimeError only where calculateCamera
// would.
SceneFigures calculateScene(const CameraInputs& inputs, const std::optional<MountingPlace>& place);

} // namespace vistrane
