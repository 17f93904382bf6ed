// SPDX-License-Identifier: MIT
// Where the camera hangs: a pinhole camera on a wall above flat ground,
// looking down at a point of interest (a face, a number plate). From the
// mounting height, the point's height, a distance and the tilt follow the
// true distance to the point, how steeply it is seen, the ground the camera
// cannot see under itself, and where each level of detail begins and ends.
//
// Distances along the ground are measured from the foot of the wall, along
// the centre line: the vertical plane through the optical axis. The density
// at a point follows its depth, its distance along the optical axis: a point
// at height h, x from the wall, seen by a camera at height H tilted t below
// horizontal lies at depth x cos t + (H - h) sin t, and the camera puts
// (density at 1 m) / depth pixels on each metre there. Points beside the
// centre line at the same depth get the same density.
//
// The level bands are worked out at the point's height, not on the ground:
// that is where the faces or plates the levels are about are. The blind zone
// and the upper edge are where the view meets the ground itself, since that
// is where people walk in unseen.
#pragma once

#include "camera.h"
#include "pixel_density.h"

#include <array>
#include <optional>
#include <span>

namespace vistrane {

// What the point of interest is. Faces are hard to identify when seen from
// more than about 15 degrees above, so only a face gets that warning.
enum class PointKind { Face, NumberPlate, Other };
inline constexpr PointKind kDefaultPointKind = PointKind::Face;
// The usual height of each, metres: a face 1.6 m, a number plate 0.5 m, any
// other point on the ground until its height is given.
double defaultPointHeight(PointKind kind);
// The point a target is looked at by unless one is chosen: a man's face, a
// car's number plate, the foot of any other target.
PointKind defaultPoint(const LensInputs& scene);

// How the distance to the point is given.
enum class DistanceKind {
    LineOfSight, // the main window's distance, taken as the straight line to the point
    Ground,      // measured on the ground, from the wall to below the point
};

inline constexpr double kSteepFaceDegrees = 15.0;

// Where the camera hangs and what it looks at, as the designer gives it:
// what the window shows, the settings keep, the command line reads and a
// scene line writes. The camera and the line of sight come from elsewhere.
struct MountingPlace {
    double cameraHeight = 4.0; // metres above the ground
    PointKind point = kDefaultPointKind;
    double pointHeight = 1.6; // metres above the ground
    DistanceKind distanceKind = DistanceKind::LineOfSight;
    double groundDistance = 5.0; // metres from the wall, used with DistanceKind::Ground
    std::optional<double> tilt;  // degrees below horizontal; none: aimed at the point
    // Metres, with DistanceKind::LineOfSight: a line of sight of the
    // window's own; none: the main window's distance.
    std::optional<double> lineOfSight;

    friend bool operator==(const MountingPlace&, const MountingPlace&) = default;
};
// The tilt a camera takes when a tilt is first given instead of aiming it.
inline constexpr double kDefaultTilt = 20.0;

// The ranges in which the figures stay finite and meaningful. Tilts stop
// short of straight down and up: a camera looking straight down has no
// centre line along the ground.
inline constexpr ValueRange kMountingHeightRange{0.0, 1000.0}; // metres, camera and point
inline constexpr ValueRange kLineOfSightRange{0.01, 100000.0}; // metres
inline constexpr ValueRange kGroundDistanceRange{0.0, 100000.0};
inline constexpr ValueRange kTiltRange{-89.0, 89.0};       // degrees below horizontal
inline constexpr ValueRange kViewAngleRange{0.001, 179.0}; // degrees, a whole angle of view
inline constexpr ValueRange kUnitDensityRange{1e-3, 1e12}; // px/m at 1 m

struct MountingInputs {
    double cameraHeight = MountingPlace{}.cameraHeight;
    PointKind point = MountingPlace{}.point;
    double pointHeight = MountingPlace{}.pointHeight;
    DistanceKind distanceKind = MountingPlace{}.distanceKind;
    double distance = 0;        // metres, as distanceKind says
    std::optional<double> tilt; // degrees below horizontal; none: aimed at the point
    // The camera, as its own calculation gives it: whole angles of view in
    // degrees, and pixels per metre at 1 m along the optical axis.
    double verticalAngle = 0;
    double horizontalAngle = 0;
    double horizontalDensity = 0;
    double verticalDensity = 0;
    DensityStandard standard = kDefaultDensityStandard;
};

// The inputs that have a range, in the order they are checked.
enum class MountingInput {
    CameraHeight,
    PointHeight,
    Distance, // kLineOfSightRange or kGroundDistanceRange, as its kind says
    Tilt,
    VerticalAngle,
    HorizontalAngle,
    HorizontalDensity,
    VerticalDensity,
};

// The first input outside its range, so that a refusal can say which; none
// when every one is in its range.
std::optional<MountingInput> inputOutOfRange(const MountingInputs& inputs);

enum class MountingStatus {
    Ok,
    // The line of sight is shorter than the height between the camera and
    // the point: no place on the ground is that far from the camera.
    LineOfSightTooShort,
    OutOfRange, // an input outside its range
};

// A stretch along the centre line, metres from the wall.
struct Stretch {
    double near = 0;
    std::optional<double> far; // none: up to the horizon
};

// Where a level is the highest one met, along the centre line at the
// point's height. Empty when the camera sees no such place.
struct LevelBand {
    bool inView = false;
    double start = 0; // metres from the wall
    double end = 0;
};

struct MountingResults {
    MountingStatus status = MountingStatus::OutOfRange;
    // What the figures were worked out from.
    DistanceKind distanceKind = DistanceKind::LineOfSight;
    PointKind point = kDefaultPointKind;
    double cameraHeight = 0;
    double pointHeight = 0;
    double verticalAngle = 0;
    double horizontalAngle = 0;
    double unitDensity = 0; // the lower of the two: a level is met only where both meet it
    bool automaticTilt = true;
    double tilt = 0; // degrees below horizontal, as given or as aimed

    // The point.
    double groundDistance = 0; // metres from the wall
    double lineOfSight = 0;    // metres from the camera
    double angleDown = 0;      // degrees below horizontal; negative when the point is above the camera
    bool pointInView = false;
    std::optional<double> pointDensity; // px/m; none where it has no depth
    int pointLevel = -1;                // the highest level met at the point, -1 for none

    // Where the view meets the ground: its near end closes the blind zone.
    // None when the camera sees no ground at all.
    std::optional<Stretch> ground;
    // Where the view meets the point's height along the centre line, and the
    // density at both ends (none at the camera itself and at the horizon).
    std::optional<Stretch> atPointHeight;
    std::optional<double> nearDensity;
    std::optional<double> farDensity;

    DensityStandard standard = kDefaultDensityStandard;
    int levelCount = 0;
    std::array<LevelBand, kMaxDensityLevels> bands{}; // lowest level first
    // Seen, yet below the lowest level: from here to atPointHeight->far.
    std::optional<double> belowLowestLevelFrom;

    // A face seen from more than 15 degrees above, and what would bring it
    // to 15 degrees: the camera farther away, or lower.
    bool steepFace = false;
    double groundDistanceFor15 = 0; // metres from the wall, at this height
    double cameraHeightFor15 = 0;   // metres, at this distance

    std::span<const LevelBand> levelBands() const { return {bands.data(), static_cast<std::size_t>(levelCount)}; }
};

// The camera's part of the inputs, from one view of the camera's own
// calculation at `distance` metres along its line of sight: its angles, and
// its densities brought back to 1 m (density falls as one over the depth).
void takeCamera(MountingInputs& inputs, const CameraView& view, double distance);

// The mounting of the camera hung at `place`: the place's own part, with
// `lineOfSight` metres as the distance where the place gives none on the
// ground, and the camera's part from `view` at that line of sight.
MountingInputs mountingInputs(const MountingPlace& place, double lineOfSight, const CameraView& view,
                              DensityStandard standard);

// Every figure of one mounting. Never raises and never gives a value that is
// not a number: inputs outside their ranges give OutOfRange, and a line of
// sight too short for the heights LineOfSightTooShort, with no figures.
MountingResults calculateMounting(const MountingInputs& inputs);

// The depth of a point at the point's height, `groundDistance` from the
// wall: its distance along the optical axis, metres.
double depthAt(const MountingResults& results, double groundDistance);
// The density there, px/m; none where the depth is not positive.
std::optional<double> densityAt(const MountingResults& results, double groundDistance);
// Half the width the camera sees there, across the centre line, metres.
double halfWidthAt(const MountingResults& results, double groundDistance);

// ---- Names, for the settings and the command line

// "face", "plate", "other"; and back, in any letter case.
std::string_view pointKey(PointKind kind);
std::optional<PointKind> pointFromKey(std::string_view key);
// "line" (the main window's distance is the line of sight), "ground".
std::string_view distanceKindKey(DistanceKind kind);
std::optional<DistanceKind> distanceKindFromKey(std::string_view key);
// A tilt in degrees below horizontal, negative above it: an optional minus
// sign, digits and a point, within kTiltRange; nothing for anything else.
std::optional<double> readTilt(std::string_view text);

} // namespace vistrane
