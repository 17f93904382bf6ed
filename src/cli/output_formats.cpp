// SPDX-License-Identifier: MIT
#include "output_formats.h"

#include "csv.h"

#include "core/calc/camera_texts.h"
#include "core/calc/lens_calculation.h"
#include "core/calc/result_texts.h"
#include "core/texts/mounting_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace vistrane::cli {
namespace {

constexpr std::string_view kSeparator = ".";

// The shortest text that reads back as the same value. Figures carry the
// precision of the inputs, seven significant digits: each is written as the
// single nearest to it, so 674.99998994 is 675.
template <typename T>
void appendNumber(std::string& out, T value) {
    std::array<char, 32> buf;
    std::to_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<float>(value));
    else
        r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    out.append(buf.data(), r.ptr);
}

void appendInt(std::string& out, int value) { appendNumber(out, value); }

TextUnits units(const SceneResults& r) { return {r.lens.metric, r.lens.extendedRange, kSeparator}; }

// ---- text

void appendLine(std::string& out, std::string_view label, std::string_view value) {
    constexpr size_t kLabelWidth = 18;
    out += label;
    out += ':';
    out.append(kLabelWidth - std::min(kLabelWidth - 1, label.size()), ' ');
    out += value;
    out += '\n';
}

// ---- JSON

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr std::string_view kHex = "0123456789abcdef";
            out += "\\u00";
            out += kHex[static_cast<unsigned char>(c) >> 4];
            out += kHex[static_cast<unsigned char>(c) & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

void key(std::string& out, std::string_view name) {
    if (out.back() != '{' && out.back() != '[') out += ',';
    out += '"';
    out += name;
    out += "\":";
}

template <typename T>
std::optional<T> when(bool present, T value) {
    return present ? std::optional<T>(value) : std::nullopt;
}

// ---- the columns of CSV and JSON

// A value of a column, as CSV or JSON writes it: a text quoted the way each
// quotes, a missing value empty or null.
template <Format F>
class Cell {
public:
    explicit Cell(std::string& out) : out_(out) {}

    void none() {
        if constexpr (F == Format::Json) out_ += "null";
    }
    void text(std::string_view s) {
        if constexpr (F == Format::Json)
            appendJsonString(out_, s);
        else
            appendCsvField(out_, s);
    }
    void text(const std::string* s) { s ? text(std::string_view(*s)) : none(); }
    void flag(bool value) { out_ += value ? "true" : "false"; }
    template <typename T>
    void number(T value) {
        appendNumber(out_, value);
    }
    template <typename T>
    void number(const std::optional<T>& value) {
        value ? number(*value) : none();
    }
    // A text of the program's own that `append` adds: it holds no comma,
    // quote or control character, so it goes out as it is.
    template <typename Append>
    void ownText(Append append) {
        if constexpr (F == Format::Json) out_ += '"';
        append(out_);
        if constexpr (F == Format::Json) out_ += '"';
    }

private:
    std::string& out_;
};

// The JSON object a column belongs to.
enum class Section { Inputs, Lens, Values, Camera, Tele, Density };

std::string_view sectionName(Section section) {
    constexpr std::array<std::string_view, 6> kNames = {"inputs", "lens", "values", "camera", "tele", "density"};
    return kNames[static_cast<size_t>(section)];
}

// A writer of one end of the lens's range (0: the lens in use, or a
// varifocal lens's wide end; 1: its tele end), as a column's writer: the
// end's value, or none where the lens has no such end.
template <int End, class Write>
constexpr auto atEnd(Write write) {
    return [write](auto& c, const SceneResults& r) {
        if (End < r.camera.viewCount)
            write(c, r, r.camera.views[End]);
        else
            c.none();
    };
}

// What each end of the lens gives.
constexpr auto kViewFocalLength = [](auto& c, const SceneResults& r, const CameraView& v) {
    c.ownText([&](std::string& out) { appendFocalLengthText(out, roundedFocalLength(v.focalLength), units(r)); });
};
constexpr auto kViewFocalLengthMm = [](auto& c, const SceneResults&, const CameraView& v) { c.number(v.focalLength); };
constexpr auto kViewFieldWidth = [](auto& c, const SceneResults& r, const CameraView& v) {
    c.ownText([&](std::string& out) { appendFieldSide(out, v.fieldWidth, units(r)); });
};
constexpr auto kViewFieldHeight = [](auto& c, const SceneResults& r, const CameraView& v) {
    c.ownText([&](std::string& out) { appendFieldSide(out, v.fieldHeight, units(r)); });
};
constexpr auto kViewFieldWidthM = [](auto& c, const SceneResults&, const CameraView& v) { c.number(v.fieldWidth); };
constexpr auto kViewFieldHeightM = [](auto& c, const SceneResults&, const CameraView& v) { c.number(v.fieldHeight); };
constexpr auto kViewHorizontalDensity = [](auto& c, const SceneResults& r, const CameraView& v) {
    c.ownText([&](std::string& out) { appendDensity(out, v.horizontalDensity, units(r)); });
};
constexpr auto kViewHorizontalDensityPxM = [](auto& c, const SceneResults&, const CameraView& v) {
    c.number(v.horizontalDensity);
};
constexpr auto kViewVerticalDensity = [](auto& c, const SceneResults& r, const CameraView& v) {
    c.ownText([&](std::string& out) { appendDensity(out, v.verticalDensity, units(r)); });
};
constexpr auto kViewVerticalDensityPxM = [](auto& c, const SceneResults&, const CameraView& v) {
    c.number(v.verticalDensity);
};
constexpr auto kViewTargetShare = [](auto& c, const SceneResults&, const CameraView& v) { c.number(v.targetShare); };
constexpr auto kViewLevelMet = [](auto& c, const SceneResults& r, const CameraView& v) {
    if (v.levelMet < 0)
        c.none();
    else
        c.text(r.camera.levels()[static_cast<size_t>(v.levelMet)].name);
};

bool inRange(const SceneResults& r) { return !r.results.outOfRange; }

// A text of the lens results, shown only in range.
const std::string* lensText(const SceneResults& r, const std::string& text) { return inRange(r) ? &text : nullptr; }

// Each column writes its value with `write(cell, results)`. The columns are
// a tuple, not an array, so that every writer is inlined into the row.
template <class Write>
struct Column {
    Section section;
    std::string_view json; // the name in its object; empty: not in JSON
    std::string_view csv;  // the header; empty: not in CSV
    Write write;
};
template <class Write>
Column(Section, std::string_view, std::string_view, Write) -> Column<Write>;

// In the order of the CSV header and of each JSON object.
constexpr std::tuple kColumns = {
    Column{Section::Inputs, "sensor_mm", "sensor_mm", [](auto& c, const SceneResults& r) { c.number(r.lens.sensorHeight); }},
    Column{Section::Inputs, "target_size", "target_size",
           [](auto& c, const SceneResults& r) { c.number(int{r.lens.targetSize}); }},
    Column{Section::Inputs, "distance_m", "distance_m", [](auto& c, const SceneResults& r) { c.number(r.lens.distance); }},
    Column{Section::Inputs, "zoom", "zoom", [](auto& c, const SceneResults& r) { c.number(r.lens.zoomValue); }},
    Column{Section::Inputs, "resolution", "resolution",
           [](auto& c, const SceneResults& r) {
               c.ownText([&](std::string& out) {
                   appendInt(out, r.resolution().width);
                   out += 'x';
                   appendInt(out, r.resolution().height);
               });
           }},
    Column{Section::Inputs, "standard", "standard", [](auto& c, const SceneResults& r) { c.text(standardKey(r.standard())); }},
    Column{Section::Inputs, "units", "units", [](auto& c, const SceneResults& r) { c.text(unitsKey(r.lens.metric)); }},
    Column{Section::Inputs, "extended_range", "", [](auto& c, const SceneResults& r) { c.flag(r.lens.extendedRange); }},
    Column{Section::Lens, "out_of_range", "out_of_range", [](auto& c, const SceneResults& r) { c.flag(!inRange(r)); }},
    Column{Section::Lens, "focal_length", "focal_length",
           [](auto& c, const SceneResults& r) {
               c.text(inRange(r) ? std::string_view(r.texts.focalLength) : kOutOfRangeText);
           }},
    Column{Section::Lens, "vertical_angle", "vertical_angle",
           [](auto& c, const SceneResults& r) { c.text(lensText(r, r.texts.verticalAngle)); }},
    Column{Section::Lens, "horizontal_angle", "horizontal_angle",
           [](auto& c, const SceneResults& r) { c.text(lensText(r, r.texts.horizontalAngle)); }},
    Column{Section::Lens, "field_height", "field_height",
           [](auto& c, const SceneResults& r) { c.text(lensText(r, r.texts.fieldHeight)); }},
    Column{Section::Lens, "field_width", "field_width",
           [](auto& c, const SceneResults& r) { c.text(lensText(r, r.texts.fieldWidth)); }},
    Column{Section::Lens, "distance", "distance",
           [](auto& c, const SceneResults& r) { c.text(lensText(r, r.texts.distance)); }},
    Column{Section::Lens, "percent", "percent",
           [](auto& c, const SceneResults& r) { c.text(r.texts.percent ? lensText(r, *r.texts.percent) : nullptr); }},
    Column{Section::Values, "focal_length_mm", "focal_length_mm",
           [](auto& c, const SceneResults& r) { c.number(r.results.focalLength); }},
    Column{Section::Values, "vertical_angle_deg", "",
           [](auto& c, const SceneResults& r) { c.number(when(inRange(r), degrees(r.results.verticalAngle))); }},
    Column{Section::Values, "horizontal_angle_deg", "",
           [](auto& c, const SceneResults& r) { c.number(when(inRange(r), degrees(r.results.horizontalAngle))); }},
    Column{Section::Values, "field_height_m", "", [](auto& c, const SceneResults& r) { c.number(r.results.fieldHeight); }},
    Column{Section::Values, "field_width_m", "",
           [](auto& c, const SceneResults& r) { c.number(when(inRange(r), r.results.fieldWidth)); }},
    Column{Section::Values, "percent", "",
           [](auto& c, const SceneResults& r) { c.number(inRange(r) ? r.results.percent : std::nullopt); }},
    Column{Section::Camera, "sensor", "camera_sensor",
           [](auto& c, const SceneResults& r) {
               c.ownText([&](std::string& out) {
                   out += decimalText(r.camera.sensor.width);
                   out += 'x';
                   out += decimalText(r.camera.sensor.height);
               });
           }},
    Column{Section::Camera, "lens", "lens", [](auto& c, const SceneResults& r) { c.text(lensKey(r.camera.lens)); }},
    Column{Section::Camera, "framing_focal_length", "framing_focal_length",
           [](auto& c, const SceneResults& r) {
               c.ownText([&](std::string& out) { appendFocalLengthText(out, r.camera.framingLens, units(r)); });
           }},
    Column{Section::Camera, "framing_focal_length_mm", "framing_focal_length_mm",
           [](auto& c, const SceneResults& r) { c.number(r.camera.framingLens.focalLength); }},
    Column{Section::Camera, "focal_length", "camera_focal_length", atEnd<0>(kViewFocalLength)},
    Column{Section::Camera, "focal_length_mm", "camera_focal_length_mm", atEnd<0>(kViewFocalLengthMm)},
    Column{Section::Camera, "field_width", "", atEnd<0>(kViewFieldWidth)},
    Column{Section::Camera, "field_height", "", atEnd<0>(kViewFieldHeight)},
    Column{Section::Camera, "field_width_m", "camera_field_width_m", atEnd<0>(kViewFieldWidthM)},
    Column{Section::Camera, "field_height_m", "camera_field_height_m", atEnd<0>(kViewFieldHeightM)},
    Column{Section::Camera, "density_h", "density_h", atEnd<0>(kViewHorizontalDensity)},
    Column{Section::Camera, "density_h_px_m", "density_h_px_m", atEnd<0>(kViewHorizontalDensityPxM)},
    Column{Section::Camera, "density_v", "density_v", atEnd<0>(kViewVerticalDensity)},
    Column{Section::Camera, "density_v_px_m", "density_v_px_m", atEnd<0>(kViewVerticalDensityPxM)},
    Column{Section::Camera, "target_share_percent", "target_share_percent", atEnd<0>(kViewTargetShare)},
    Column{Section::Tele, "focal_length", "tele_focal_length", atEnd<1>(kViewFocalLength)},
    Column{Section::Tele, "focal_length_mm", "tele_focal_length_mm", atEnd<1>(kViewFocalLengthMm)},
    Column{Section::Tele, "field_width_m", "tele_field_width_m", atEnd<1>(kViewFieldWidthM)},
    Column{Section::Tele, "field_height_m", "tele_field_height_m", atEnd<1>(kViewFieldHeightM)},
    Column{Section::Tele, "density_h_px_m", "tele_density_h_px_m", atEnd<1>(kViewHorizontalDensityPxM)},
    Column{Section::Tele, "density_v_px_m", "tele_density_v_px_m", atEnd<1>(kViewVerticalDensityPxM)},
    Column{Section::Tele, "target_share_percent", "tele_target_share_percent", atEnd<1>(kViewTargetShare)},
    Column{Section::Tele, "level_met", "tele_level_met", atEnd<1>(kViewLevelMet)},
    Column{Section::Density, "standard", "", [](auto& c, const SceneResults& r) { c.text(standardName(r.standard())); }},
    // The density that decides the level: the lower of the two, with the
    // lens in use (a varifocal lens's wide end).
    Column{Section::Density, "density", "density",
           [](auto& c, const SceneResults& r) {
               c.ownText([&](std::string& out) { appendDensity(out, r.camera.views[0].density(), units(r)); });
           }},
    Column{Section::Density, "px_per_m", "density_px_m",
           [](auto& c, const SceneResults& r) { c.number(r.camera.views[0].density()); }},
    Column{Section::Density, "level_met", "level_met", atEnd<0>(kViewLevelMet)},
};

// The columns of each level: in JSON an object of the density's "levels",
// in CSV "level_N" and the suffix, for every level a standard may have.
template <class Write>
struct LevelColumn {
    std::string_view json;
    std::optional<std::string_view> csvSuffix; // none: not in CSV
    Write write;                               // (cell, results, level index)
};
template <class Write>
LevelColumn(std::string_view, std::optional<std::string_view>, Write) -> LevelColumn<Write>;

const DensityLevel& levelOf(const SceneResults& r, size_t i) { return r.camera.levels()[i]; }

// A greatest distance with one end of the lens, or none.
template <int End>
constexpr auto kGreatestDistance = [](auto& c, const SceneResults& r, size_t i) {
    if (End >= r.camera.viewCount) return c.none();
    c.ownText([&](std::string& out) { appendDistance(out, r.camera.views[End].greatestDistance[i], units(r)); });
};
template <int End>
constexpr auto kGreatestDistanceM = [](auto& c, const SceneResults& r, size_t i) {
    if (End >= r.camera.viewCount) return c.none();
    c.number(r.camera.views[End].greatestDistance[i]);
};

constexpr std::tuple kLevelColumns = {
    LevelColumn{"name", "", [](auto& c, const SceneResults& r, size_t i) { c.text(levelOf(r, i).name); }},
    LevelColumn{"density", std::nullopt,
                [](auto& c, const SceneResults& r, size_t i) {
                    c.ownText([&](std::string& out) {
                        appendDensity(out, storeSingle(levelOf(r, i).pixelsPerMetre), units(r));
                    });
                }},
    LevelColumn{"px_per_m", std::nullopt,
                [](auto& c, const SceneResults& r, size_t i) { c.number(levelOf(r, i).pixelsPerMetre); }},
    LevelColumn{"met", std::nullopt,
                [](auto& c, const SceneResults& r, size_t i) { c.flag(r.camera.views[0].meets(int(i))); }},
    LevelColumn{"met_tele", std::nullopt,
                [](auto& c, const SceneResults& r, size_t i) {
                    if (r.camera.viewCount < 2) return c.none();
                    c.flag(r.camera.views[1].meets(int(i)));
                }},
    LevelColumn{"focal_length", "_focal_length",
                [](auto& c, const SceneResults& r, size_t i) {
                    c.ownText([&](std::string& out) { appendFocalLengthText(out, r.camera.levelLens[i], units(r)); });
                }},
    LevelColumn{"focal_length_mm", std::nullopt,
                [](auto& c, const SceneResults& r, size_t i) { c.number(r.camera.levelLens[i].focalLength); }},
    LevelColumn{"greatest_distance", "_greatest_distance", kGreatestDistance<0>},
    LevelColumn{"greatest_distance_m", std::nullopt, kGreatestDistanceM<0>},
    LevelColumn{"greatest_distance_tele", "_greatest_distance_tele", kGreatestDistance<1>},
    LevelColumn{"greatest_distance_tele_m", std::nullopt, kGreatestDistanceM<1>},
};

template <class Columns, class F>
void forEach(const Columns& columns, F f) {
    std::apply([&](const auto&... column) { (f(column), ...); }, columns);
}

// ---- the mounting, when the camera's height is given

// A column of the mounting: its value from the figures, none without them.
template <class Write>
struct MountingColumn {
    std::string_view name; // in JSON's "mounting" and, but for the prefix, in CSV
    Write write;           // (cell, mounting results, scene results)
};
template <class Write>
MountingColumn(std::string_view, Write) -> MountingColumn<Write>;

template <typename T>
std::optional<T> some(bool present, std::optional<T> value) {
    return present ? value : std::nullopt;
}

constexpr std::tuple kMountingColumns = {
    MountingColumn{"camera_height_m", [](auto& c, const MountingResults& m) { c.number(m.cameraHeight); }},
    MountingColumn{"target_height_m", [](auto& c, const MountingResults& m) { c.number(m.pointHeight); }},
    MountingColumn{"point", [](auto& c, const MountingResults& m) { c.text(pointKey(m.point)); }},
    MountingColumn{"distance_kind", [](auto& c, const MountingResults& m) { c.text(distanceKindKey(m.distanceKind)); }},
    MountingColumn{"tilt_deg", [](auto& c, const MountingResults& m) { c.number(m.tilt); }},
    MountingColumn{"tilt_auto", [](auto& c, const MountingResults& m) { c.flag(m.automaticTilt); }},
    MountingColumn{"line_of_sight_m", [](auto& c, const MountingResults& m) { c.number(m.lineOfSight); }},
    MountingColumn{"ground_distance_m", [](auto& c, const MountingResults& m) { c.number(m.groundDistance); }},
    MountingColumn{"angle_down_deg", [](auto& c, const MountingResults& m) { c.number(m.angleDown); }},
    MountingColumn{"point_in_view", [](auto& c, const MountingResults& m) { c.flag(m.pointInView); }},
    MountingColumn{"steep_face", [](auto& c, const MountingResults& m) { c.flag(m.steepFace); }},
    MountingColumn{"ground_distance_for_15_m",
                   [](auto& c, const MountingResults& m) { c.number(when(m.steepFace, m.groundDistanceFor15)); }},
    MountingColumn{"camera_height_for_15_m",
                   [](auto& c, const MountingResults& m) { c.number(when(m.steepFace, m.cameraHeightFor15)); }},
    // None when no ground is seen at all.
    MountingColumn{
        "blind_zone_m",
        [](auto& c, const MountingResults& m) { c.number(when(bool(m.ground), m.ground ? m.ground->near : 0)); }},
    // None at the horizon, or when no ground is seen.
    MountingColumn{"upper_edge_m",
                   [](auto& c, const MountingResults& m) { c.number(m.ground ? m.ground->far : std::nullopt); }},
    MountingColumn{"upper_edge_horizon", [](auto& c, const MountingResults& m) { c.flag(m.ground && !m.ground->far); }},
    MountingColumn{"near_edge_m",
                   [](auto& c, const MountingResults& m) {
                       c.number(when(bool(m.atPointHeight), m.atPointHeight ? m.atPointHeight->near : 0));
                   }},
    MountingColumn{"near_density_px_m", [](auto& c, const MountingResults& m) { c.number(m.nearDensity); }},
    MountingColumn{"point_density_px_m", [](auto& c, const MountingResults& m) { c.number(m.pointDensity); }},
    MountingColumn{
        "far_edge_m",
        [](auto& c, const MountingResults& m) { c.number(m.atPointHeight ? m.atPointHeight->far : std::nullopt); }},
    MountingColumn{"far_density_px_m", [](auto& c, const MountingResults& m) { c.number(m.farDensity); }},
};

// The mounting's figures, when there are any.
const MountingResults* mountingOf(const SceneResults& r) {
    return r.mounting && r.mounting->status == MountingStatus::Ok ? &*r.mounting : nullptr;
}

// A level's zone along the centre line, when it is in view.
const LevelBand* zoneOf(const SceneResults& r, size_t level) {
    const MountingResults* m = mountingOf(r);
    if (!m || level >= size_t(m->levelCount) || !m->bands[level].inView) return nullptr;
    return &m->bands[level];
}

} // namespace

// The mounting's figures as the window's table lists them, then the level
// zones nearest first, each a line; the warning for a face seen too steeply.
void appendMountingText(std::string& out, const MountingResults& m, const TextUnits& u) {
    out += "\nMounting\n";
    const auto rows = mountingFigures(Language::English, m, u);
    if (rows.empty()) {
        out += mountingProblem(Language::English, m.status);
        out += '\n';
        return;
    }
    size_t width = 0;
    for (const MountingFigure& row : rows)
        width = std::max(width, row.name.size());
    for (const MountingFigure& row : rows) {
        out += row.name;
        out += ':';
        out.append(width + 2 - row.name.size(), ' ');
        out += row.value;
        out += '\n';
    }
    if (const std::string warning = steepFaceWarning(Language::English, m, u); !warning.empty())
        out += "Warning: " + warning + "\n";
}

void appendText(std::string& out, const SceneResults& r) {
    const bool in = !r.results.outOfRange;
    if (!in) {
        appendLine(out, "Focal length", kOutOfRangeText);
    } else {
        const ResultTexts& t = r.texts;
        appendLine(out, "Focal length", t.focalLength);
        appendLine(out, "Vertical angle", t.verticalAngle);
        appendLine(out, "Horizontal angle", t.horizontalAngle);
        appendLine(out, "Field height", t.fieldHeight);
        appendLine(out, "Field width", t.fieldWidth);
        appendLine(out, "Distance", t.distance);
        if (t.percent) appendLine(out, "Share of screen", *t.percent);
    }

    // The camera: with a varifocal lens each figure at both ends, "wide / tele".
    const CameraResults& c = r.camera;
    const CameraTexts t = formatCamera(c, units(r));
    const auto ends = [&](auto text) {
        std::string both = text(t.views[0], c.views[0]);
        if (c.viewCount == 2) both += " / " + text(t.views[1], c.views[1]);
        return both;
    };
    appendLine(out, "Camera sensor",
               t.sensorWidth + " x " + t.sensorHeight + ", pixels " + t.pixelWidth + " x " + t.pixelHeight);
    std::string lens = ends([](const CameraViewTexts& v, const CameraView&) { return v.focalLength; });
    if (c.lens == LensKind::MainWindow) lens += " (the main window's)";
    if (c.lens == LensKind::Angle) lens += " (equivalent)";
    appendLine(out, "Lens in use", lens);
    appendLine(out, "Camera field",
               ends([](const CameraViewTexts& v, const CameraView&) { return v.fieldWidth + " x " + v.fieldHeight; }));
    appendLine(out, "Angle of view", ends([](const CameraViewTexts& v, const CameraView&) {
                   return v.horizontalAngle + " x " + v.verticalAngle;
               }));
    appendLine(out, "Density across",
               ends([](const CameraViewTexts& v, const CameraView&) { return v.horizontalDensity; }));
    appendLine(out, "Density up", ends([](const CameraViewTexts& v, const CameraView&) { return v.verticalDensity; }));
    appendLine(out, "Share of picture", ends([](const CameraViewTexts& v, const CameraView& view) {
                   return v.targetShare + (view.targetCutOff() ? " (cut off)" : "");
               }));
    appendLine(out, "Framing lens", t.framingLens);
    appendLine(out, "Standard", standardName(r.standard()));
    appendLine(out, "Resolution", resolutionKey(r.resolution()));
    appendLine(out, "Level met", ends([&](const CameraViewTexts&, const CameraView& view) {
                   return std::string(view.levelMet < 0 ? "None" : c.levels()[size_t(view.levelMet)].name);
               }));

    // The table of levels, each column as wide as its widest cell.
    const bool twoEnds = c.viewCount == 2;
    const size_t columns = twoEnds ? 6 : 5;
    using Cells = std::array<std::string, 6>;
    std::array<Cells, kMaxDensityLevels + 1> table;
    table[0] = {"Level",         "Density", "Met", "Focal length", twoEnds ? "Greatest, wide" : "Greatest distance",
                "Greatest, tele"};
    for (size_t i = 0; i < size_t(c.levelCount); ++i) {
        const bool wide = c.views[0].meets(int(i));
        const bool tele = twoEnds && c.views[1].meets(int(i));
        table[i + 1] = {std::string(c.levels()[i].name),       t.levelDensity[i],
                        wide ? "yes" : (tele ? "tele" : "no"), t.levelLens[i],
                        t.views[0].greatestDistance[i],        t.views[1].greatestDistance[i]};
    }
    std::array<size_t, 6> width{};
    for (size_t i = 0; i <= size_t(c.levelCount); ++i)
        for (size_t col = 0; col < columns; ++col)
            width[col] = std::max(width[col], table[i][col].size());
    out += '\n';
    for (size_t i = 0; i <= size_t(c.levelCount); ++i) {
        for (size_t col = 0; col < columns; ++col) {
            const std::string& cell = table[i][col];
            out += cell;
            if (col + 1 < columns) out.append(width[col] - cell.size() + 2, ' ');
        }
        out += '\n';
    }
    if (r.mounting) appendMountingText(out, *r.mounting, units(r));
}

void appendJson(std::string& out, const SceneResults& r) {
    Cell<Format::Json> cell(out);
    out += '{';
    std::optional<Section> open;
    forEach(kColumns, [&](const auto& column) {
        if (column.json.empty()) return;
        if (column.section != open) {
            if (open) out += "},";
            out += '"';
            out += sectionName(column.section);
            out += "\":{";
            open = column.section;
        }
        key(out, column.json);
        column.write(cell, r);
    });
    key(out, "levels");
    out += '[';
    for (size_t i = 0; i < size_t(r.camera.levelCount); ++i) {
        if (out.back() != '[') out += ',';
        out += '{';
        forEach(kLevelColumns, [&](const auto& column) {
            key(out, column.json);
            column.write(cell, r, i);
        });
        out += '}';
    }
    out += "]}";
    key(out, "mounting");
    if (const MountingResults* m = mountingOf(r)) {
        out += '{';
        forEach(kMountingColumns, [&](const auto& column) {
            key(out, column.name);
            column.write(cell, *m);
        });
        key(out, "zones");
        out += '[';
        for (int i = m->levelCount - 1; i >= 0; --i) {
            const LevelBand* zone = zoneOf(r, size_t(i));
            if (!zone) continue;
            if (out.back() != '[') out += ',';
            out += '{';
            key(out, "level");
            cell.text(levelOf(r, size_t(i)).name);
            key(out, "start_m");
            cell.number(zone->start);
            key(out, "end_m");
            cell.number(zone->end);
            out += '}';
        }
        out += "]}";
    } else {
        out += "null";
    }
    out += "}\n";
}

void appendCsvHeader(std::string& out) {
    bool first = true;
    forEach(kColumns, [&](const auto& column) {
        if (column.csv.empty()) return;
        if (!first) out += ',';
        out += column.csv;
        first = false;
    });
    for (int i = 1; i <= kMaxDensityLevels; ++i)
        forEach(kLevelColumns, [&](const auto& column) {
            if (column.csvSuffix) out.append(",level_").append(std::to_string(i)).append(*column.csvSuffix);
        });
    forEach(kMountingColumns, [&](const auto& column) { out.append(",mounting_").append(column.name); });
    for (int i = 1; i <= kMaxDensityLevels; ++i) {
        const std::string zone = ",zone_" + std::to_string(i);
        out.append(zone + "_start_m").append(zone + "_end_m");
    }
    out += '\n';
}

void appendCsvRow(std::string& out, const SceneResults& r) {
    Cell<Format::Csv> cell(out);
    bool first = true;
    forEach(kColumns, [&](const auto& column) {
        if (column.csv.empty()) return;
        if (!first) out += ',';
        column.write(cell, r);
        first = false;
    });
    for (size_t i = 0; i < kMaxDensityLevels; ++i)
        forEach(kLevelColumns, [&](const auto& column) {
            if (!column.csvSuffix) return;
            out += ',';
            if (i < size_t(r.camera.levelCount)) column.write(cell, r, i);
        });
    const MountingResults* m = mountingOf(r);
    forEach(kMountingColumns, [&](const auto& column) {
        out += ',';
        if (m) column.write(cell, *m);
    });
    for (size_t i = 0; i < kMaxDensityLevels; ++i) {
        const LevelBand* zone = zoneOf(r, i);
        out += ',';
        if (zone) cell.number(zone->start);
        out += ',';
        if (zone) cell.number(zone->end);
    }
    out += '\n';
}

std::string csvColumnsText() {
    std::string text;
    forEach(kColumns, [&](const auto& column) {
        if (!column.csv.empty()) text.append(column.csv).append(", ");
    });
    text += "then ";
    std::vector<std::string> levels;
    forEach(kLevelColumns, [&](const auto& column) {
        if (column.csvSuffix) levels.push_back("level_N" + std::string(*column.csvSuffix));
    });
    for (size_t i = 0; i < levels.size(); ++i)
        text.append(i == 0 ? "" : i + 1 == levels.size() ? " and " : ", ").append(levels[i]);
    text += " for N = 1 to " + std::to_string(kMaxDensityLevels) + " (empty past the standard's last level); ";
    std::vector<std::string> mounting;
    forEach(kMountingColumns, [&](const auto& column) { mounting.push_back("mounting_" + std::string(column.name)); });
    for (size_t i = 0; i < mounting.size(); ++i)
        text.append(i == 0 ? "" : i + 1 == mounting.size() ? " and " : ", ").append(mounting[i]);
    text += " (empty without a height); then zone_N_start_m and zone_N_end_m, where level N is met along the "
            "centre line (empty where it is not in view).";
    return text;
}

} // namespace vistrane::cli
