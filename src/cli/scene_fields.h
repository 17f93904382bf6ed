// SPDX-License-Identifier: MIT
// The inputs of one scene as the command line and the batch rows give them:
// the same names, the same value forms and the same checks for both.
#pragma once

#include "core/calc/camera.h"
#include "core/calc/controls.h"
#include "core/calc/mounting.h"
#include "core/calc/pixel_density.h"
#include "core/calc/values.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vistrane::cli {

// How large the target is to appear on the monitor.
enum class SizeKind {
    Zoom,  // the zoom bar's value: 900 fills the screen height
    Share, // percent of the screen height
    Level, // the zoom that just meets a level of detail at the resolution
};

inline constexpr SensorChoice kDefaultCliSensor{SensorKind::Format, Sensor::Third};

struct Scene {
    // A format, a sensor height, a custom size or a pixel pitch. The main
    // window's lens is worked out on it: on 1/4", 1/3" and 1/2" with the
    // main window's own heights, on any other sensor with the height of the
    // picture on it.
    SensorChoice sensor = kDefaultCliSensor;
    LensChoice lens;                       // the main window's lens unless one is given
    Int16 targetSize = kDefaultTargetSize; // height in metres x 900
    bool man = true;                       // the man's share of the screen is shown
    std::optional<Single> distance;        // metres; there is no default
    SizeKind sizeKind = SizeKind::Zoom;
    double sizeValue = 900; // zoom or share
    // A level's name as typed; it is looked up in the scene's standard only
    // once every field is read. Points into the argument or row it came from.
    std::string_view levelName;
    Resolution resolution = kDefaultResolution;
    DensityStandard standard = kDefaultDensityStandard;
    bool standardChosen = false; // else a level's name chooses it
    bool metric = true;
    bool extendedRange = false; // distances as whole metres
    // Where the camera hangs, worked out only when its height is given: the
    // point of interest at its kind's usual height unless one is given, the
    // distance along the line of sight unless one on the ground is given,
    // and the camera aimed at the point unless a tilt is given. Unless told,
    // the point is the man's face, a car's number plate, or the foot of any
    // other target.
    std::optional<double> cameraHeight; // metres
    std::optional<PointKind> point;
    std::optional<double> pointHeight;    // metres
    std::optional<double> groundDistance; // metres
    std::optional<double> tilt;           // degrees below horizontal
    // The level to solve for (--solve), as typed; empty for none. Looked up
    // as the level's name is, once every field is read.
    std::string_view solveName;
};

// The fields, in the order the batch columns and the messages name them.
enum class Field {
    Sensor,
    Target,
    Distance,
    Zoom,
    Share,
    Level,
    Resolution,
    Standard,
    Units,
    PixelPitch,
    FocalLength,
    Hfov,
    Height,
    TargetHeight,
    Point,
    Tilt,
    GroundDistance,
    Solve,
};
inline constexpr int kFieldCount = static_cast<int>(Field::Solve) + 1; // the last field
// The fields that place the camera on its wall: all but the height are
// meaningless without it.
bool isMountingField(Field field);

// Fields that say the same thing in other ways: a scene takes one of each.
enum class FieldGroup {
    Size,   // zoom, share and level: the target's size on the screen
    Sensor, // sensor and pixel_pitch
    Lens,   // focal_length and hfov
};
inline constexpr int kFieldGroupCount = static_cast<int>(FieldGroup::Lens) + 1; // the last group

// "sensor", "target" ...: the batch column and the long option.
std::string_view fieldName(Field field);
// A column name, in any letter case.
std::optional<Field> fieldFromName(std::string_view name);
// What a valid value looks like, for the messages.
std::string fieldExpectation(Field field);
std::optional<FieldGroup> fieldGroup(Field field);
// "zoom, share and level".
std::string groupFieldList(FieldGroup group);
// A level is met at the zoom found with the main window's lens: nothing
// when the scene can have one, else why not.
std::string levelWithLensProblem(const Scene& scene);
// Where the scene's camera hangs, when its height is given: each field not
// given takes its default.
std::optional<MountingPlace> placeOf(const Scene& scene);
// Nothing when the mounting can be worked out, else why not: a line of sight
// shorter than the height between the camera and the point, for a message
// that goes on to say how to give the distance on the ground.
std::string mountingDistanceProblem(const Scene& scene);
// How a scene's fields were given, for the messages about the scene as a
// whole: the command line names its options as typed, a batch row its
// columns.
struct SceneSource {
    std::string_view kind; // "option" or "column"
    // A field as given, in quotes: "'-l'", "'level'".
    std::function<std::string(Field)> name;
    // Where a missing field may be given: "-d or --distance".
    std::function<std::string(Field)> whereToGive;
    // The first field about the mounting other than its height that was
    // given: it needs the height.
    std::optional<Field> mountingField;
};

struct SceneCheck {
    std::string problem; // empty when the scene can be worked out
    int level = -1;      // the scene's level in its standard, with SizeKind::Level
    int solveLevel = -1; // the level to solve for, with a solve name
};

// The rules a scene as a whole must keep, once each field is read: a
// distance; a height for the mounting's other fields; a line of sight no
// shorter than the height between the camera and the point; a level of the
// scene's standard; no lens of its own with a level; a level to solve for.
// Resolves the levels' names, which may choose the standard. The first
// rule broken is the problem, in the same words for every source.
SceneCheck checkScene(Scene& scene, const SceneSource& source);

// "sensor, target, ..., units".
std::string fieldList();
// The sensor formats without their inch marks: "1/4, 1/3, ... or 1" (with
// `last` " or ").
std::string sensorFormatList(std::string_view last);
// A sensor format as typed: 1/3 for 1/3".
std::string_view withoutInchMark(std::string_view format);
// "metric" or "imperial".
std::string_view unitsKey(bool metric);

// Reads one value, blanks around it ignored, into the scene. False when the
// text is no valid value of the field: the scene is then unchanged.
bool setField(Scene& scene, Field field, std::string_view text);

// The index of a level of the standard, named in any letter case.
std::optional<int> findLevel(DensityStandard standard, std::string_view name);
// "Overview, Outline, ... and Scrutinise".
std::string levelList(DensityStandard standard);

// The index of the scene's level in its standard. The two standards name
// their levels apart, so when no standard was chosen the level's name
// chooses it. Nothing for a name that is no level.
std::optional<int> resolveLevel(Scene& scene);
// What a level's name may be, for the messages.
std::string levelExpectation(const Scene& scene);
// The index of the level to solve for in the scene's standard, after the
// level's (resolveLevel): where neither a standard nor a level chose the
// standard, the name chooses it. Nothing for a name that is no level there.
std::optional<int> resolveSolveLevel(Scene& scene);
// What the name to solve for may be, for the messages.
std::string solveExpectation(const Scene& scene);
// Whether the name is a level of any standard.
bool isAnyLevel(std::string_view name);

// The sensor height the main window's lens is worked out with.
Single mainWindowSensorHeight(const Scene& scene);

// Input ranges: they keep every calculation clear of a floating-point fault.
// Sensor sides, pixel pitches, focal lengths and angles: camera.h.
inline constexpr double kMinDistance = 0.1; // metres
inline constexpr double kMaxDistance = 100000.0;
inline constexpr double kMinZoom = 0.01;
inline constexpr double kMaxZoom = 100000.0;
inline constexpr double kMinShare = 0.01; // percent
inline constexpr double kMaxShare = 10000.0;
// The zoom bar value that makes the target fill 1 % of the screen height.
inline constexpr double kZoomPerPercent = 9.0;

} // namespace vistrane::cli
