// SPDX-License-Identifier: MIT
#include "scene_line.h"

#include "ascii_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace vistrane {
namespace {

// The shortest text that reads back as the same value, for singles and
// doubles alike.
template <typename T>
void appendNumber(std::string& out, T value) {
    std::array<char, 32> buf;
    out.append(buf.data(), std::to_chars(buf.data(), buf.data() + buf.size(), value).ptr);
}

template <typename T>
void field(std::string& out, std::string_view name, T value) {
    if (!out.empty()) out += ' ';
    out += name;
    out += '=';
    if constexpr (std::is_same_v<T, std::string_view> || std::is_same_v<T, std::string>)
        out += value;
    else if constexpr (std::is_same_v<T, bool>)
        out += value ? '1' : '0';
    else
        appendNumber(out, value);
}

template <typename T>
bool read(std::string_view text, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (text != "0" && text != "1") return false;
        value = text == "1";
        return true;
    } else {
        T v{};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || end != text.data() + text.size()) return false;
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(v)) return false;
        value = v;
        return true;
    }
}

bool positive(double value) { return value > 0; }

} // namespace

std::string sceneLine(const CameraInputs& in, const MountingPlace& m) {
    std::string out;
    field(out, "target", int{in.scene.targetSize});
    field(out, "zoom", in.scene.zoomValue);
    field(out, "distance", in.scene.distance);
    field(out, "sensor_mm", in.scene.sensorHeight);
    field(out, "metric", in.scene.metric);
    field(out, "extended", in.scene.extendedRange);
    field(out, "man", in.scene.man);
    field(out, "sensor", std::string_view(sensorKey(in.sensor)));
    field(out, "sensor_height", in.sensor.height);
    field(out, "sensor_width_custom", in.sensor.customWidth);
    field(out, "sensor_height_custom", in.sensor.customHeight);
    field(out, "pitch", in.sensor.pitch);
    field(out, "resolution", std::string_view(resolutionKey(in.resolution)));
    field(out, "lens", lensKey(in.lens.kind));
    field(out, "focal", in.lens.focalLength);
    field(out, "wide", in.lens.wide);
    field(out, "tele", in.lens.tele);
    field(out, "angle", in.lens.horizontalAngle);
    if (in.lens.setting)
        field(out, "setting", *in.lens.setting);
    else
        field(out, "setting", std::string_view("auto"));
    field(out, "standard", standardKey(in.standard));
    field(out, "height", m.cameraHeight);
    field(out, "point", pointKey(m.point));
    field(out, "point_height", m.pointHeight);
    field(out, "ground", m.distanceKind == DistanceKind::Ground);
    field(out, "ground_distance", m.groundDistance);
    if (m.tilt)
        field(out, "tilt", *m.tilt);
    else
        field(out, "tilt", std::string_view("auto"));
    if (m.lineOfSight)
        field(out, "line_of_sight", *m.lineOfSight);
    else
        field(out, "line_of_sight", std::string_view("main"));
    return out;
}

std::optional<SceneLine> readSceneLine(std::string_view line) {
    SceneLine scene;
    CameraInputs& in = scene.camera;
    MountingPlace& m = scene.place;
    int target = 0;
    bool ground = false;
    constexpr int kFields = 27;
    std::array<bool, kFields> seen{};
    while (!(line = trimBlanks(line)).empty()) {
        const auto end = std::min(line.find(' '), line.size());
        const std::string_view item = line.substr(0, end);
        line.remove_prefix(end);
        const auto eq = item.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view name = item.substr(0, eq);
        const std::string_view value = item.substr(eq + 1);
        bool ok = false;
        int index = 0;
        const auto is = [&](std::string_view n) {
            ++index;
            return name == n;
        };
        if (is("target"))
            ok = read(value, target);
        else if (is("zoom"))
            ok = read(value, in.scene.zoomValue);
        else if (is("distance"))
            ok = read(value, in.scene.distance);
        else if (is("sensor_mm"))
            ok = read(value, in.scene.sensorHeight);
        else if (is("metric"))
            ok = read(value, in.scene.metric);
        else if (is("extended"))
            ok = read(value, in.scene.extendedRange);
        else if (is("man"))
            ok = read(value, in.scene.man);
        else if (is("sensor"))
            ok = readSensorKey(value, in.sensor);
        else if (is("sensor_height"))
            ok = read(value, in.sensor.height) && kSensorSideRange.holds(in.sensor.height);
        else if (is("sensor_width_custom"))
            ok = read(value, in.sensor.customWidth) && kSensorSideRange.holds(in.sensor.customWidth);
        else if (is("sensor_height_custom"))
            ok = read(value, in.sensor.customHeight) && kSensorSideRange.holds(in.sensor.customHeight);
        else if (is("pitch"))
            ok = read(value, in.sensor.pitch) && kPixelPitchRange.holds(in.sensor.pitch);
        else if (is("resolution")) {
            const auto r = resolutionFromKey(value);
            ok = r.has_value();
            if (ok) in.resolution = *r;
        } else if (is("lens")) {
            const auto kind = lensFromKey(value);
            ok = kind.has_value();
            if (ok) in.lens.kind = *kind;
        } else if (is("focal"))
            ok = read(value, in.lens.focalLength) && kFocalLengthRange.holds(in.lens.focalLength);
        else if (is("wide"))
            ok = read(value, in.lens.wide) && kFocalLengthRange.holds(in.lens.wide);
        else if (is("tele"))
            ok = read(value, in.lens.tele) && kFocalLengthRange.holds(in.lens.tele);
        else if (is("angle"))
            ok = read(value, in.lens.horizontalAngle) && kAngleRange.holds(in.lens.horizontalAngle);
        else if (is("setting")) {
            double setting = 0;
            ok = value == "auto" || (read(value, setting) && kFocalLengthRange.holds(setting));
            if (ok && value != "auto") in.lens.setting = setting;
        } else if (is("standard")) {
            const auto s = standardFromKey(value);
            ok = s.has_value();
            if (ok) in.standard = *s;
        } else if (is("height"))
            ok = read(value, m.cameraHeight) && kMountingHeightRange.holds(m.cameraHeight);
        else if (is("point")) {
            const auto point = pointFromKey(value);
            ok = point.has_value();
            if (ok) m.point = *point;
        } else if (is("point_height"))
            ok = read(value, m.pointHeight) && kMountingHeightRange.holds(m.pointHeight);
        else if (is("ground"))
            ok = read(value, ground);
        else if (is("ground_distance"))
            ok = read(value, m.groundDistance) && kGroundDistanceRange.holds(m.groundDistance);
        else if (is("tilt")) {
            double tilt = 0;
            ok = value == "auto" || (read(value, tilt) && kTiltRange.holds(tilt));
            if (ok && value != "auto") m.tilt = tilt;
        } else if (is("line_of_sight")) {
            double lineOfSight = 0;
            ok = value == "main" || (read(value, lineOfSight) && kLineOfSightRange.holds(lineOfSight));
            if (ok && value != "main") m.lineOfSight = lineOfSight;
        } else
            return std::nullopt;
        if (!ok || seen[static_cast<std::size_t>(index - 1)]) return std::nullopt;
        seen[static_cast<std::size_t>(index - 1)] = true;
    }
    for (bool s : seen)
        if (!s) return std::nullopt;
    if (target <= 0 || target > std::numeric_limits<Int16>::max()) return std::nullopt;
    in.scene.targetSize = static_cast<Int16>(target);
    m.distanceKind = ground ? DistanceKind::Ground : DistanceKind::LineOfSight;
    // The scene's own figures: a zero or negative one would divide by zero.
    if (!positive(in.scene.zoomValue) || !positive(in.scene.distance) || !positive(in.scene.sensorHeight))
        return std::nullopt;
    return scene;
}

} // namespace vistrane
