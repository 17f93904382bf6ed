// SPDX-License-Identifier: MIT
#include "scene.h"

#include <cmath>

namespace vistrane {
namespace {

// The line of sight to a point given on the ground, when the heights and
// the distance are in their ranges and put the point apart from the camera.
std::optional<double> groundLineOfSight(const std::optional<MountingPlace>& place) {
    if (!place || place->distanceKind != DistanceKind::Ground) return std::nullopt;
    if (!kMountingHeightRange.holds(place->cameraHeight) || !kMountingHeightRange.holds(place->pointHeight)
        || !kGroundDistanceRange.holds(place->groundDistance))
        return std::nullopt;
    const double lineOfSight = std::hypot(place->groundDistance, place->cameraHeight - place->pointHeight);
    // A point at the camera itself has no figures at the target.
    if (!(lineOfSight >= kLineOfSightRange.minimum)) return std::nullopt;
    return lineOfSight;
}

// The place's own line of sight, when it takes one and it is in its range.
std::optional<double> ownLineOfSight(const std::optional<MountingPlace>& place) {
    if (!place || place->distanceKind != DistanceKind::LineOfSight || !place->lineOfSight) return std::nullopt;
    if (!kLineOfSightRange.holds(*place->lineOfSight)) return std::nullopt;
    return place->lineOfSight;
}

} // namespace

double figuresDistance(const CameraInputs& in, const std::optional<MountingPlace>& place) {
    if (const auto ground = groundLineOfSight(place)) return *ground;
    return ownLineOfSight(place).value_or(double{in.scene.distance});
}

SceneFigures calculateScene(const CameraInputs& in, const std::optional<MountingPlace>& place) {
    SceneFigures s;
    s.inputs = in;
    s.distance = figuresDistance(in, place);
    s.lineOfSightFromGround = groundLineOfSight(place).has_value();
    s.ownDistance = s.lineOfSightFromGround || ownLineOfSight(place).has_value();
    s.camera = calculateCameraAt(in, s.distance);
    if (place) {
        s.place = place;
        s.mountingInputs = mountingInputs(*place, s.distance, s.camera.inUse, in.standard);
        s.mounting = calculateMounting(*s.mountingInputs);
    }
    return s;
}

} // namespace vistrane
