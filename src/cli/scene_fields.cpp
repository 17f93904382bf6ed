// SPDX-License-Identifier: MIT
#include "scene_fields.h"

#include "enum_table.h"
#include "messages.h"

#include "core/calc/ascii_text.h"
#include "core/calc/controls.h"
#include "core/calc/lens_calculation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace vistrane::cli {
namespace {

struct FieldText {
    Field field;
    std::string_view name;
    std::string_view expectation;
};

constexpr std::array<FieldText, kFieldCount> kFields = {{
    {Field::Sensor, "sensor",
     ", a sensor height from 0.1 to 100 (mm) or WIDTHxHEIGHT in mm: 5.57x3.13"}, // after the formats
    {Field::Target, "target", "man, car, building or a target height from 0.001 to 36.4 (metres)"},
    {Field::Distance, "distance", "a distance from 0.1 to 100000 metres: 40, 40m or 131ft"},
    {Field::Zoom, "zoom", "a zoom value from 0.01 to 100000 (900 fills the screen height)"},
    {Field::Share, "share", "a share of the screen height from 0.01 to 10000 (percent)"},
    {Field::Level, "level", "the name of a level of detail"},
    {Field::Resolution, "resolution", "WIDTHxHEIGHT, each from 1 to 20000 pixels: 1920x1080"},
    {Field::Standard, "standard", "iec2025 or en2014"},
    {Field::Units, "units", "metric or imperial"},
    {Field::PixelPitch, "pixel_pitch", "a pixel pitch from 0.1 to 100 (micrometres)"},
    {Field::FocalLength, "focal_length", "a focal length from 0.1 to 2999 (mm), or a varifocal range: 2.8-12"},
    {Field::Hfov, "hfov", "a horizontal angle of view from 1 to 179 (degrees)"},
    {Field::Height, "height", "a camera height from 0 to 1000 metres: 4, 4m or 13ft"},
    {Field::TargetHeight, "target_height",
     "a height of the point of interest from 0 to 1000 metres: 1.6, 1.6m or 5.2ft"},
    {Field::Point, "point", "face (1.6 m high), plate (a number plate, 0.5 m) or other (0 m)"},
    {Field::Tilt, "tilt", "auto, or degrees below horizontal from -89 to 89"},
    {Field::GroundDistance, "ground_distance", "a distance on the ground from 0 to 100000 metres: 5, 5m or 16ft"},
    {Field::Solve, "solve", "the name of a level of detail"},
}};
static_assert(coversInOrder(kFields, &FieldText::field), "one row per field, in the fields' order");

constexpr ValueRange kAnyNumber{0.0, std::numeric_limits<double>::max()};

// The names of `items`, apart by commas, the last two by `last`.
template <class Range, class Name>
std::string listOf(const Range& items, Name name, std::string_view last) {
    std::string list;
    const std::size_t count = std::size(items);
    std::size_t i = 0;
    for (const auto& item : items) {
        if (i > 0) list += i + 1 == count ? last : std::string_view(", ");
        list += name(item);
        ++i;
    }
    return list;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && equalsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

// A format (1/3" is how they are written; the inch mark may be left out),
// a height, or the picture's area, all in mm.
bool setSensor(Scene& s, std::string_view text) {
    if (const auto format = sensorFromName(text)) {
        s.sensor = {SensorKind::Format, *format};
        return true;
    }
    if (const auto height = readDecimal(text, kSensorSideRange)) {
        s.sensor.kind = SensorKind::Height;
        s.sensor.height = *height;
        return true;
    }
    if (const auto size = readPair(text, 'x', kSensorSideRange)) {
        s.sensor.kind = SensorKind::Custom;
        std::tie(s.sensor.customWidth, s.sensor.customHeight) = *size;
        return true;
    }
    return false;
}

bool setPixelPitch(Scene& s, std::string_view text) {
    const auto pitch = readDecimal(text, kPixelPitchRange);
    if (!pitch) return false;
    s.sensor.kind = SensorKind::Pitch;
    s.sensor.pitch = *pitch;
    return true;
}

// A focal length, or a varifocal range from its wide end to its tele end.
bool setFocalLength(Scene& s, std::string_view text) {
    if (const auto focal = readDecimal(text, kFocalLengthRange)) {
        s.lens.kind = LensKind::Focal;
        s.lens.focalLength = *focal;
        return true;
    }
    if (const auto range = readPair(text, '-', kFocalLengthRange)) {
        s.lens.kind = LensKind::Varifocal;
        std::tie(s.lens.wide, s.lens.tele) = *range;
        return true;
    }
    return false;
}

bool setAngle(Scene& s, std::string_view text) {
    const auto angle = readDecimal(text, kAngleRange);
    if (!angle) return false;
    s.lens.kind = LensKind::Angle;
    s.lens.horizontalAngle = *angle;
    return true;
}

bool setTarget(Scene& s, std::string_view text) {
    constexpr std::array<std::pair<std::string_view, Target>, 3> kTargets = {{
        {"man", Target::Man},
        {"car", Target::Car},
        {"building", Target::Building},
    }};
    for (const auto& [name, target] : kTargets)
        if (equalsIgnoringCase(text, name)) {
            s.targetSize = targetSpec(target).targetSize;
            s.man = target == Target::Man;
            return true;
        }
    const auto metres = readDecimal(text, kAnyNumber);
    if (!metres) return false;
    // The window's targets are 16-bit codes of their height x 900; a height
    // that gives no positive code does not fit.
    const double code = roundHalfEven(*metres * 900.0);
    if (code < 1.0 || code > 32767.0) return false;
    s.targetSize = static_cast<Int16>(code);
    s.man = false;
    return true;
}

// Metres (40, 40m) or feet (131ft), within `range` metres.
std::optional<double> readLength(std::string_view text, ValueRange range) {
    double perMetre = 1.0;
    if (endsWithIgnoringCase(text, "ft")) {
        perMetre = kFeetPerMetre;
        text.remove_suffix(2);
    } else if (endsWithIgnoringCase(text, "m")) {
        text.remove_suffix(1);
    }
    const auto value = readDecimal(text, kAnyNumber);
    if (!value) return std::nullopt;
    const double metres = *value / perMetre;
    if (range.holds(metres)) return metres;
    // Feet come to metres with a tail of rounding (3280ft is 1000.0000000000001
    // m): a length that is in range to the seven digits it is written with is
    // the limit itself.
    if (perMetre == 1.0 || !range.holds(static_cast<float>(metres))) return std::nullopt;
    return std::clamp(metres, range.minimum, range.maximum);
}

bool setDistance(Scene& s, std::string_view text) {
    const auto metres = readLength(text, {kMinDistance, kMaxDistance});
    if (!metres) return false;
    s.distance = storeSingle(*metres);
    return true;
}

bool setLength(std::optional<double>& length, std::string_view text, ValueRange range) {
    const auto metres = readLength(text, range);
    if (!metres) return false;
    length = metres;
    return true;
}

bool setPoint(Scene& s, std::string_view text) {
    const auto point = pointFromKey(text);
    if (!point) return false;
    s.point = *point;
    return true;
}

// "auto" aims the camera at the point again.
bool setTilt(Scene& s, std::string_view text) {
    if (equalsIgnoringCase(text, "auto")) {
        s.tilt.reset();
        return true;
    }
    const auto tilt = readTilt(text);
    if (!tilt) return false;
    s.tilt = tilt;
    return true;
}

bool setSize(Scene& s, SizeKind kind, std::string_view text) {
    const auto value =
        readDecimal(text, kind == SizeKind::Zoom ? ValueRange{kMinZoom, kMaxZoom} : ValueRange{kMinShare, kMaxShare});
    if (!value) return false;
    s.sizeKind = kind;
    s.sizeValue = *value;
    s.levelName = {};
    return true;
}

} // namespace

std::string_view fieldName(Field field) { return kFields[static_cast<size_t>(field)].name; }

std::string fieldExpectation(Field field) {
    const std::string_view text = kFields[static_cast<size_t>(field)].expectation;
    if (field == Field::Sensor) return sensorFormatList(", ") + std::string(text);
    return std::string(text);
}

std::optional<FieldGroup> fieldGroup(Field field) {
    switch (field) {
    case Field::Zoom:
    case Field::Share:
    case Field::Level: return FieldGroup::Size;
    case Field::Sensor:
    case Field::PixelPitch: return FieldGroup::Sensor;
    case Field::FocalLength:
    case Field::Hfov: return FieldGroup::Lens;
    default: return std::nullopt;
    }
}

std::string groupFieldList(FieldGroup group) {
    std::vector<Field> fields;
    for (int i = 0; i < kFieldCount; ++i)
        if (fieldGroup(Field(i)) == group) fields.push_back(Field(i));
    return listOf(fields, fieldName, " and ");
}

std::string levelWithLensProblem(const Scene& s) {
    if (s.sizeKind != SizeKind::Level || s.lens.kind == LensKind::MainWindow) return {};
    return "a level's zoom is found with the main window's lens: give no " + groupFieldList(FieldGroup::Lens)
           + " with it";
}

bool isMountingField(Field field) { return field >= Field::Height && field <= Field::GroundDistance; }

std::optional<MountingPlace> placeOf(const Scene& s) {
    if (!s.cameraHeight) return std::nullopt;
    MountingPlace place;
    place.cameraHeight = *s.cameraHeight;
    LensInputs target;
    target.man = s.man;
    target.targetSize = s.targetSize;
    place.point = s.point.value_or(defaultPoint(target));
    place.pointHeight = s.pointHeight.value_or(defaultPointHeight(place.point));
    if (s.groundDistance) {
        place.distanceKind = DistanceKind::Ground;
        place.groundDistance = *s.groundDistance;
    }
    place.tilt = s.tilt;
    return place;
}

std::string mountingDistanceProblem(const Scene& s) {
    const std::optional<MountingPlace> place = placeOf(s);
    if (!place || !s.distance) return {};
    const double rise = std::abs(place->cameraHeight - place->pointHeight);
    const double distance = *s.distance;
    if (place->distanceKind == DistanceKind::Ground || distance >= rise) return {};
    return "the distance " + decimalText(distance) + " m, taken as the line of sight, is shorter than the "
           + decimalText(rise) + " m between the camera's height and the point's";
}

Single mainWindowSensorHeight(const Scene& s) {
    if (s.sensor.kind == SensorKind::Format)
        if (const Single own = sensorFormat(s.sensor.format).mainWindowHeight; own != 0.0f) return own;
    if (s.sensor.kind == SensorKind::Height) return storeSingle(s.sensor.height);
    return storeSingle(sensorArea(s.sensor, s.resolution, 0.0f).height);
}

std::string fieldList() {
    return listOf(
        kFields, [](const FieldText& f) { return f.name; }, ", ");
}

std::string sensorFormatList(std::string_view last) {
    return listOf(
        kSensorFormats, [](const SensorFormat& f) { return withoutInchMark(f.name); }, last);
}

std::string_view withoutInchMark(std::string_view format) {
    if (!format.empty() && format.back() == '"') format.remove_suffix(1);
    return format;
}

std::string_view unitsKey(bool metric) { return metric ? "metric" : "imperial"; }

std::optional<Field> fieldFromName(std::string_view name) {
    for (int i = 0; i < kFieldCount; ++i)
        if (equalsIgnoringCase(name, kFields[static_cast<size_t>(i)].name)) return static_cast<Field>(i);
    return std::nullopt;
}

bool setField(Scene& s, Field field, std::string_view text) {
    text = trimBlanks(text);
    switch (field) {
    case Field::Sensor: return setSensor(s, text);
    case Field::Target: return setTarget(s, text);
    case Field::Distance: return setDistance(s, text);
    case Field::Zoom: return setSize(s, SizeKind::Zoom, text);
    case Field::Share: return setSize(s, SizeKind::Share, text);
    case Field::Level:
        if (text.empty()) return false;
        s.sizeKind = SizeKind::Level;
        s.levelName = text;
        return true;
    case Field::Resolution:
        if (const auto r = resolutionFromKey(text)) {
            s.resolution = *r;
            return true;
        }
        return false;
    case Field::Standard:
        if (const auto standard = standardFromKey(text)) {
            s.standard = *standard;
            s.standardChosen = true;
            return true;
        }
        return false;
    case Field::Units:
        for (const bool metric : {true, false})
            if (equalsIgnoringCase(text, unitsKey(metric))) {
                s.metric = metric;
                return true;
            }
        return false;
    case Field::PixelPitch: return setPixelPitch(s, text);
    case Field::FocalLength: return setFocalLength(s, text);
    case Field::Hfov: return setAngle(s, text);
    case Field::Height: return setLength(s.cameraHeight, text, kMountingHeightRange);
    case Field::TargetHeight: return setLength(s.pointHeight, text, kMountingHeightRange);
    case Field::Point: return setPoint(s, text);
    case Field::Tilt: return setTilt(s, text);
    case Field::GroundDistance: return setLength(s.groundDistance, text, kGroundDistanceRange);
    case Field::Solve:
        if (text.empty()) return false;
        s.solveName = text;
        return true;
    }
    return false;
}

std::optional<int> findLevel(DensityStandard standard, std::string_view name) {
    const auto levels = densityLevels(standard);
    for (size_t i = 0; i < levels.size(); ++i)
        if (equalsIgnoringCase(name, levels[i].name)) return static_cast<int>(i);
    return std::nullopt;
}

std::string levelList(DensityStandard standard) {
    return listOf(
        densityLevels(standard), [](const DensityLevel& level) { return level.name; }, " and ");
}

std::optional<int> resolveLevel(Scene& s) {
    if (const auto level = findLevel(s.standard, s.levelName)) return level;
    if (s.standardChosen) return std::nullopt;
    for (const DensityStandardRow& other : kDensityStandards)
        if (const auto level = findLevel(other.standard, s.levelName)) {
            s.standard = other.standard;
            return level;
        }
    return std::nullopt;
}

namespace {

std::string expectedLevel(const Scene& s, bool standardFixed) {
    if (standardFixed) return "a level of " + std::string(standardName(s.standard)) + ": " + levelList(s.standard);
    std::string text = "a level of detail:";
    for (const DensityStandardRow& row : kDensityStandards)
        text += std::string(&row == &kDensityStandards.front() ? " " : "; or ") + levelList(row.standard) + " ("
                + std::string(row.key) + ")";
    return text;
}

// A level named for the zoom has chosen the standard as surely as --standard.
bool standardFixed(const Scene& s) { return s.standardChosen || s.sizeKind == SizeKind::Level; }

} // namespace

std::string levelExpectation(const Scene& s) { return expectedLevel(s, s.standardChosen); }

std::optional<int> resolveSolveLevel(Scene& s) {
    if (const auto level = findLevel(s.standard, s.solveName)) return level;
    if (standardFixed(s)) return std::nullopt;
    for (const DensityStandardRow& other : kDensityStandards)
        if (const auto level = findLevel(other.standard, s.solveName)) {
            s.standard = other.standard;
            return level;
        }
    return std::nullopt;
}

std::string solveExpectation(const Scene& s) { return expectedLevel(s, standardFixed(s)); }

SceneCheck checkScene(Scene& s, const SceneSource& source) {
    SceneCheck check;
    const std::string kind(source.kind);
    const auto fail = [&](std::string problem) {
        check.problem = std::move(problem);
        return check;
    };
    const auto invalid = [&](Field field, std::string_view value, const std::string& expected) {
        return fail("invalid value " + shown(value) + " for " + kind + " " + source.name(field) + ": expected "
                    + expected);
    };
    const bool solve = !s.solveName.empty();
    if (!s.distance) {
        const std::string give = "give it with " + source.whereToGive(Field::Distance);
        return fail(solve ? kind + " " + source.name(Field::Solve) + " needs the distance to solve at: " + give
                          : "no distance: " + give);
    }
    if (source.mountingField && !s.cameraHeight)
        return fail(kind + " " + source.name(*source.mountingField) + " needs the camera's height: give it with "
                    + source.whereToGive(Field::Height));
    if (const std::string problem = mountingDistanceProblem(s); !problem.empty())
        return fail(kind + " " + source.name(Field::Height) + ": " + problem + "; give the distance on the ground with "
                    + source.whereToGive(Field::GroundDistance));
    if (s.sizeKind == SizeKind::Level) {
        const std::optional<int> level = resolveLevel(s);
        if (!level) return invalid(Field::Level, s.levelName, levelExpectation(s));
        check.level = *level;
    }
    if (const std::string problem = levelWithLensProblem(s); !problem.empty()) {
        const Field lens = s.lens.kind == LensKind::Angle ? Field::Hfov : Field::FocalLength;
        return fail(kind + "s " + source.name(Field::Level) + " and " + source.name(lens)
                    + " cannot be used together: " + problem);
    }
    if (solve) {
        const std::optional<int> level = resolveSolveLevel(s);
        if (!level) return invalid(Field::Solve, s.solveName, solveExpectation(s));
        check.solveLevel = *level;
    }
    return check;
}

bool isAnyLevel(std::string_view name) {
    for (const DensityStandardRow& row : kDensityStandards)
        if (findLevel(row.standard, name)) return true;
    return false;
}

} // namespace vistrane::cli
