// SPDX-License-Identifier: MIT
#include "mounting.h"

#include "controls.h"

#include "ascii_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrane {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

double radians(double degrees) { return degrees * kRadiansPerDegree; }
double degreesOf(double radians) { return radians / kRadiansPerDegree; }

// The distance from the wall at which a line `angle` degrees below
// horizontal, from a camera `drop` metres above a level, meets that level.
// The angle lies in (0, 90].
double meetingDistance(double drop, double angle) { return angle >= 90.0 ? 0.0 : drop / std::tan(radians(angle)); }

// Where a view between `upperEdge` and `lowerEdge` degrees below horizontal
// meets a level `drop` metres below the camera (negative: above it).
std::optional<Stretch> meetLevel(double drop, double upperEdge, double lowerEdge) {
    if (drop == 0.0) {
        // Seen edge-on: the whole level or none of it.
        if (upperEdge <= 0.0 && lowerEdge >= 0.0) return Stretch{0.0, std::nullopt};
        return std::nullopt;
    }
    // A level above the camera is the mirror image of one below it.
    const double height = std::abs(drop);
    const double steep = drop > 0 ? lowerEdge : -upperEdge;   // the edge that meets it nearer
    const double shallow = drop > 0 ? upperEdge : -lowerEdge; // and farther
    if (steep <= 0.0) return std::nullopt;
    Stretch stretch{meetingDistance(height, steep), std::nullopt};
    if (shallow > 0.0) {
        const double far = meetingDistance(height, shallow);
        if (std::isfinite(far)) stretch.far = far;
    }
    return stretch;
}

// Where the point lies: its distance from the wall, or none when the line of
// sight cannot reach that far down (or up).
std::optional<double> groundDistanceOf(const MountingInputs& in, double drop) {
    if (in.distanceKind == DistanceKind::Ground) return in.distance;
    const double rise = std::abs(drop);
    if (in.distance < rise) return std::nullopt;
    // (d - h)(d + h) keeps its digits where d and h are close.
    return std::sqrt((in.distance - rise) * (in.distance + rise));
}

void placeBands(MountingResults& r) {
    const auto levels = densityLevels(r.standard);
    r.levelCount = static_cast<int>(levels.size());
    if (!r.atPointHeight) return;
    const Stretch seen = *r.atPointHeight;
    // Each level is met from the near edge out to where the depth reaches
    // (density at 1 m) / the level's threshold; a band runs from the next
    // level's end to its own.
    const double t = radians(r.tilt);
    const double drop = r.cameraHeight - r.pointHeight;
    std::array<double, kMaxDensityLevels> reach{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        reach[i] = (r.unitDensity / levelThreshold(levels[i]) - drop * std::sin(t)) / std::cos(t);
        // The point's own level is decided by its density; where the point
        // lies on an edge, the edge's last digit must not put it in another
        // band.
        if (r.pointDensity) {
            if (static_cast<int>(i) <= r.pointLevel)
                reach[i] = std::max(reach[i], r.groundDistance);
            else
                reach[i] = std::min(reach[i], std::nextafter(r.groundDistance, -HUGE_VAL));
        }
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        LevelBand& band = r.bands[i];
        band.start = i + 1 < levels.size() ? std::max(seen.near, reach[i + 1]) : seen.near;
        band.end = seen.far ? std::min(reach[i], *seen.far) : reach[i];
        band.inView = band.start < band.end;
    }
    const double lowest = std::max(seen.near, reach[0]);
    if (!seen.far || lowest < *seen.far) r.belowLowestLevelFrom = lowest;
}

} // namespace

std::optional<MountingInput> inputOutOfRange(const MountingInputs& in) {
    const ValueRange& distanceRange =
        in.distanceKind == DistanceKind::LineOfSight ? kLineOfSightRange : kGroundDistanceRange;
    if (!kMountingHeightRange.holds(in.cameraHeight)) return MountingInput::CameraHeight;
    if (!kMountingHeightRange.holds(in.pointHeight)) return MountingInput::PointHeight;
    if (!distanceRange.holds(in.distance)) return MountingInput::Distance;
    if (in.tilt && !kTiltRange.holds(*in.tilt)) return MountingInput::Tilt;
    if (!kViewAngleRange.holds(in.verticalAngle)) return MountingInput::VerticalAngle;
    if (!kViewAngleRange.holds(in.horizontalAngle)) return MountingInput::HorizontalAngle;
    if (!kUnitDensityRange.holds(in.horizontalDensity)) return MountingInput::HorizontalDensity;
    if (!kUnitDensityRange.holds(in.verticalDensity)) return MountingInput::VerticalDensity;
    return std::nullopt;
}

PointKind defaultPoint(const LensInputs& scene) {
    if (scene.man) return PointKind::Face;
    if (scene.targetSize == targetSpec(Target::Car).targetSize) return PointKind::NumberPlate;
    return PointKind::Other;
}

double defaultPointHeight(PointKind kind) {
    switch (kind) {
    case PointKind::Face: return 1.6;
    case PointKind::NumberPlate: return 0.5;
    case PointKind::Other: break;
    }
    return 0.0;
}

double depthAt(const MountingResults& r, double groundDistance) {
    const double t = radians(r.tilt);
    return groundDistance * std::cos(t) + (r.cameraHeight - r.pointHeight) * std::sin(t);
}

std::optional<double> densityAt(const MountingResults& r, double groundDistance) {
    const double depth = depthAt(r, groundDistance);
    if (!(depth > 0.0)) return std::nullopt;
    const double density = r.unitDensity / depth;
    if (!std::isfinite(density)) return std::nullopt;
    return density;
}

double halfWidthAt(const MountingResults& r, double groundDistance) {
    return std::max(0.0, depthAt(r, groundDistance)) * std::tan(radians(r.horizontalAngle / 2));
}

void takeCamera(MountingInputs& in, const CameraView& view, double distance) {
    in.verticalAngle = view.verticalAngle;
    in.horizontalAngle = view.horizontalAngle;
    in.horizontalDensity = static_cast<double>(view.horizontalDensity) * distance;
    in.verticalDensity = static_cast<double>(view.verticalDensity) * distance;
}

MountingInputs mountingInputs(const MountingPlace& place, double lineOfSight, const CameraView& view,
                              DensityStandard standard) {
    MountingInputs in;
    in.cameraHeight = place.cameraHeight;
    in.point = place.point;
    in.pointHeight = place.pointHeight;
    in.distanceKind = place.distanceKind;
    in.distance = place.distanceKind == DistanceKind::Ground ? place.groundDistance : lineOfSight;
    in.tilt = place.tilt;
    in.standard = standard;
    takeCamera(in, view, lineOfSight);
    return in;
}

MountingResults calculateMounting(const MountingInputs& in) {
    MountingResults r;
    r.distanceKind = in.distanceKind;
    r.point = in.point;
    r.standard = in.standard;
    r.levelCount = static_cast<int>(densityLevels(in.standard).size());
    if (inputOutOfRange(in)) return r;

    const double drop = in.cameraHeight - in.pointHeight;
    const std::optional<double> x = groundDistanceOf(in, drop);
    if (!x) {
        r.status = MountingStatus::LineOfSightTooShort;
        return r;
    }
    r.status = MountingStatus::Ok;
    r.cameraHeight = in.cameraHeight;
    r.pointHeight = in.pointHeight;
    r.verticalAngle = in.verticalAngle;
    r.horizontalAngle = in.horizontalAngle;
    r.unitDensity = std::min(in.horizontalDensity, in.verticalDensity);

    r.groundDistance = *x;
    r.lineOfSight = std::hypot(*x, drop);
    r.angleDown = degreesOf(std::atan2(drop, *x));
    r.automaticTilt = !in.tilt;
    // A point straight below is aimed at as steeply as a tilt may be.
    r.tilt = in.tilt ? *in.tilt : std::clamp(r.angleDown, kTiltRange.minimum, kTiltRange.maximum);

    const double upperEdge = r.tilt - in.verticalAngle / 2;
    const double lowerEdge = r.tilt + in.verticalAngle / 2;
    r.pointInView = r.angleDown >= upperEdge && r.angleDown <= lowerEdge;
    r.pointDensity = densityAt(r, *x);
    if (r.pointDensity) r.pointLevel = highestLevelMet(*r.pointDensity, densityLevels(in.standard));

    r.ground = meetLevel(in.cameraHeight, upperEdge, lowerEdge);
    r.atPointHeight = meetLevel(drop, upperEdge, lowerEdge);
    if (r.atPointHeight) {
        r.nearDensity = densityAt(r, r.atPointHeight->near);
        if (r.atPointHeight->far) r.farDensity = densityAt(r, *r.atPointHeight->far);
    }
    placeBands(r);

    if (in.point == PointKind::Face && r.angleDown > kSteepFaceDegrees) {
        const double slope = std::tan(radians(kSteepFaceDegrees));
        r.steepFace = true;
        r.groundDistanceFor15 = drop / slope;
        r.cameraHeightFor15 = in.pointHeight + *x * slope;
    }
    return r;
}

namespace {

constexpr std::array<std::string_view, 3> kPointKeys = {"face", "plate", "other"};
constexpr std::array<std::string_view, 2> kDistanceKeys = {"line", "ground"};

template <class Kind, std::size_t N>
std::optional<Kind> fromKey(const std::array<std::string_view, N>& keys, std::string_view key) {
    for (std::size_t i = 0; i < N; ++i)
        if (equalsIgnoringCase(trimBlanks(key), keys[i])) return static_cast<Kind>(i);
    return std::nullopt;
}

} // namespace

std::string_view pointKey(PointKind kind) { return kPointKeys[static_cast<std::size_t>(kind)]; }
std::optional<PointKind> pointFromKey(std::string_view key) { return fromKey<PointKind>(kPointKeys, key); }
std::string_view distanceKindKey(DistanceKind kind) { return kDistanceKeys[static_cast<std::size_t>(kind)]; }
std::optional<DistanceKind> distanceKindFromKey(std::string_view key) {
    return fromKey<DistanceKind>(kDistanceKeys, key);
}

std::optional<double> readTilt(std::string_view text) {
    text = trimBlanks(text);
    const bool up = !text.empty() && text.front() == '-';
    if (up) text.remove_prefix(1);
    const auto degrees = readDecimal(text, {0.0, up ? -kTiltRange.minimum : kTiltRange.maximum});
    if (!degrees) return std::nullopt;
    return up ? -*degrees : *degrees;
}

} // namespace vistrane
