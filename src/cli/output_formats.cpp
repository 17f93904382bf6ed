// SPDX-License-Identifier: MIT
#include "output_formats.h"

#include "csv.h"
#include "enum_table.h"
#include "machine_number.h"

#include "core/calc/camera_texts.h"
#include "core/calc/lens_calculation.h"
#include "core/calc/mounting_figures.h"
#include "core/calc/result_texts.h"
#include "core/texts/density_texts.h"
#include "core/texts/mounting_texts.h"
#include "core/texts/sheet_texts.h"
#include "core/texts/solve_texts.h"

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

// Machine numbers: the same text in JSON and CSV (machine_number.h).
void appendNumber(std::string& out, double value) { appendMachineNumber(out, value); }
void appendNumber(std::string& out, int value) {
    std::array<char, 16> buf;
    out.append(buf.data(), std::to_chars(buf.data(), buf.data() + buf.size(), value).ptr);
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
    void number(int value) { appendNumber(out_, value); }
    void number(double value) { appendNumber(out_, value); }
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
enum class Section { Inputs, Lens, Values, Camera, Tele, Density, Mounting, Solve };

struct SectionName {
    Section section;
    std::string_view name;
};
constexpr std::array<SectionName, 8> kSectionNames = {{
    {Section::Inputs, "inputs"},
    {Section::Lens, "lens"},
    {Section::Values, "values"},
    {Section::Camera, "camera"},
    {Section::Tele, "tele"},
    {Section::Density, "density"},
    {Section::Mounting, "mounting"},
    {Section::Solve, "solve"},
}};
static_assert(coversInOrder(kSectionNames, &SectionName::section) && kSectionNames.back().section == Section::Solve,
              "one name per section, in order");

std::string_view sectionName(Section section) { return kSectionNames[static_cast<size_t>(section)].name; }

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

// The mounting's figures, when the scene has them.
const MountingResults* mountingOf(const SceneResults& r) {
    return r.mounting && r.mounting->status == MountingStatus::Ok ? &*r.mounting : nullptr;
}

// A writer of the mounting, as a column's writer: none without its figures.
template <class Write>
constexpr auto mounted(Write write) {
    return [write](auto& c, const SceneResults& r) {
        if (const MountingResults* m = mountingOf(r))
            write(c, r, *m);
        else
            c.none();
    };
}

// A length of the mounting in the scene's units, as the text output has it.
template <class Cell>
void mountingLengthText(Cell& c, const SceneResults& r, double metres, Rounding rounding = Rounding::Nearest) {
    c.ownText([&](std::string& out) { appendMountingLength(out, metres, r.lens.metric, kSeparator, rounding); });
}

std::optional<double> groundEnd(const MountingResults& m, bool far) {
    if (!m.ground) return std::nullopt;
    return far ? m.ground->far : std::optional<double>(m.ground->near);
}

// A writer of the solve, as a column's writer: none without one.
template <class Write>
constexpr auto solved(Write write) {
    return [write](auto& c, const SceneResults& r) {
        if (r.solve)
            write(c, r, *r.solve);
        else
            c.none();
    };
}

struct FitKey {
    LensFit fit;
    std::string_view key;
};
constexpr std::array<FitKey, 5> kFitKeys = {{
    {LensFit::Within, "within"},
    {LensFit::WideEnd, "wide_end"},
    {LensFit::BeyondTele, "beyond_tele"},
    {LensFit::InUseMeets, "in_use_meets"},
    {LensFit::InUseShort, "in_use_short"},
}};
static_assert(coversInOrder(kFitKeys, &FitKey::fit) && kFitKeys.back().fit == LensFit::InUseShort,
              "one key per fit, in order");

std::string_view fitKey(LensFit fit) { return kFitKeys[static_cast<size_t>(fit)].key; }

// Whether the camera's own lens can be set to meet the level.
bool lensMeets(LensFit fit) { return fit == LensFit::Within || fit == LensFit::WideEnd || fit == LensFit::InUseMeets; }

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
                   appendNumber(out, double{r.camera.sensor.width});
                   out += 'x';
                   appendNumber(out, double{r.camera.sensor.height});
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
    // Where the camera hangs; lengths in metres from the foot of the wall.
    Column{Section::Mounting, "camera_height_m", "camera_height_m",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.number(m.cameraHeight); })},
    Column{Section::Mounting, "point", "point",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.text(pointKey(m.point)); })},
    Column{Section::Mounting, "point_height_m", "point_height_m",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.number(m.pointHeight); })},
    Column{Section::Mounting, "distance_taken", "distance_taken",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) {
               c.text(distanceKindKey(m.distanceKind));
           })},
    Column{Section::Mounting, "line_of_sight", "line_of_sight",
           mounted([](auto& c, const SceneResults& r, const MountingResults& m) {
               mountingLengthText(c, r, m.lineOfSight);
           })},
    Column{Section::Mounting, "line_of_sight_m", "line_of_sight_m",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.number(m.lineOfSight); })},
    Column{Section::Mounting, "ground_distance_m", "ground_distance_m",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.number(m.groundDistance); })},
    Column{Section::Mounting, "angle_down_deg", "angle_down_deg",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.number(m.angleDown); })},
    Column{Section::Mounting, "point_in_view", "point_in_view",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.flag(m.pointInView); })},
    Column{Section::Mounting, "tilt_deg", "tilt_deg",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.number(m.tilt); })},
    Column{Section::Mounting, "tilt_automatic", "tilt_automatic",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.flag(m.automaticTilt); })},
    // Both none when the camera sees no ground; the upper edge none at the horizon.
    Column{Section::Mounting, "blind_zone", "blind_zone",
           mounted([](auto& c, const SceneResults& r, const MountingResults& m) {
               if (!m.ground) return c.none();
               mountingLengthText(c, r, m.ground->near, Rounding::Up);
           })},
    Column{Section::Mounting, "blind_zone_m", "blind_zone_m",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.number(groundEnd(m, false)); })},
    Column{Section::Mounting, "upper_edge", "upper_edge",
           mounted([](auto& c, const SceneResults& r, const MountingResults& m) {
               if (!m.ground) return c.none();
               if (!m.ground->far) return c.text("horizon");
               mountingLengthText(c, r, *m.ground->far, Rounding::Down);
           })},
    Column{Section::Mounting, "upper_edge_m", "upper_edge_m",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.number(groundEnd(m, true)); })},
    // Where the view meets the point's height, and the density there.
    Column{Section::Mounting, "near_edge_m", "near_edge_m",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) {
               c.number(m.atPointHeight ? std::optional<double>(m.atPointHeight->near) : std::nullopt);
           })},
    Column{Section::Mounting, "far_edge_m", "far_edge_m",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) {
               c.number(m.atPointHeight ? m.atPointHeight->far : std::nullopt);
           })},
    Column{Section::Mounting, "near_density_px_m", "near_density_px_m",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.number(m.nearDensity); })},
    Column{Section::Mounting, "point_density_px_m", "point_density_px_m",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.number(m.pointDensity); })},
    Column{Section::Mounting, "far_density_px_m", "far_density_px_m",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.number(m.farDensity); })},
    Column{Section::Mounting, "point_level", "point_level",
           mounted([](auto& c, const SceneResults& r, const MountingResults& m) {
               if (m.pointLevel < 0) return c.none();
               c.text(r.camera.levels()[static_cast<size_t>(m.pointLevel)].name);
           })},
    Column{Section::Mounting, "no_level_from_m", "no_level_from_m",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.number(m.belowLowestLevelFrom); })},
    Column{Section::Mounting, "steep_face", "steep_face",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) { c.flag(m.steepFace); })},
    Column{Section::Mounting, "ground_distance_for_15_m", "ground_distance_for_15_m",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) {
               c.number(when(m.steepFace, m.groundDistanceFor15));
           })},
    Column{Section::Mounting, "camera_height_for_15_m", "camera_height_for_15_m",
           mounted([](auto& c, const SceneResults&, const MountingResults& m) {
               c.number(when(m.steepFace, m.cameraHeightFor15));
           })},
    Column{Section::Mounting, "warning", "warning",
           mounted([](auto& c, const SceneResults& r, const MountingResults& m) {
               if (!m.steepFace) return c.none();
               c.text(steepFaceWarning(Language::English, m, units(r)));
           })},
    // The distance every figure of the camera at the target is worked out
    // at: the line of sight to the point.
    Column{Section::Mounting, "figures_distance_m", "figures_distance_m",
           mounted([](auto& c, const SceneResults& r, const MountingResults&) { c.number(r.figuresDistance); })},
    // What to set to meet a level (--solve), after everything else.
    Column{Section::Solve, "level", "solve_level",
           solved([](auto& c, const SceneResults& r, const SolveResults& s) {
               c.text(r.camera.levels()[static_cast<size_t>(s.level)].name);
           })},
    Column{Section::Solve, "fit", "solve_fit",
           solved([](auto& c, const SceneResults&, const SolveResults& s) { c.text(fitKey(s.fit)); })},
    Column{Section::Solve, "lens_meets", "solve_lens_meets",
           solved([](auto& c, const SceneResults&, const SolveResults& s) { c.flag(lensMeets(s.fit)); })},
    Column{Section::Solve, "focal_length", "solve_focal_length",
           solved([](auto& c, const SceneResults& r, const SolveResults& s) {
               c.ownText([&](std::string& out) {
                   appendFocalLengthText(out, roundedFocalLength(s.focalLength), units(r));
               });
           })},
    Column{Section::Solve, "focal_length_mm", "solve_focal_length_mm",
           solved([](auto& c, const SceneResults&, const SolveResults& s) { c.number(s.focalLength); })},
    Column{Section::Solve, "level_focal_length_mm", "solve_level_focal_length_mm",
           solved([](auto& c, const SceneResults&, const SolveResults& s) { c.number(s.levelLens.focalLength); })},
    Column{Section::Solve, "met_up_to", "solve_met_up_to",
           solved([](auto& c, const SceneResults& r, const SolveResults& s) { mountingLengthText(c, r, s.metUpTo); })},
    Column{Section::Solve, "met_up_to_m", "solve_met_up_to_m",
           solved([](auto& c, const SceneResults&, const SolveResults& s) { c.number(s.metUpTo); })},
    Column{Section::Solve, "met_up_to_along", "solve_met_up_to_along",
           solved([](auto& c, const SceneResults&, const SolveResults& s) { c.text(distanceKindKey(s.metUpToKind)); })},
    Column{Section::Solve, "highest_face_mounting", "solve_highest_face_mounting",
           solved([](auto& c, const SceneResults& r, const SolveResults& s) {
               if (!s.highestFaceMounting) return c.none();
               mountingLengthText(c, r, *s.highestFaceMounting);
           })},
    Column{Section::Solve, "highest_face_mounting_m", "solve_highest_face_mounting_m",
           solved([](auto& c, const SceneResults&, const SolveResults& s) { c.number(s.highestFaceMounting); })},
    Column{Section::Solve, "blind_zone", "solve_blind_zone",
           solved([](auto& c, const SceneResults& r, const SolveResults& s) {
               if (!s.blindZone) return c.none();
               mountingLengthText(c, r, *s.blindZone);
           })},
    Column{Section::Solve, "blind_zone_m", "solve_blind_zone_m",
           solved([](auto& c, const SceneResults&, const SolveResults& s) { c.number(s.blindZone); })},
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
    c.ownText([&](std::string& out) {
        appendDistance(out, shownGreatestDistance(r.camera, r.camera.views[End], i, units(r)), units(r));
    });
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

// Where each level is the highest met, along the centre line at the
// point's height: in JSON the mounting's "zones", in CSV "level_N" and the
// suffix, after the mounting's columns.
const LevelBand* zoneOf(const SceneResults& r, size_t i) {
    const MountingResults* m = mountingOf(r);
    return m && i < size_t(m->levelCount) && m->bands[i].inView ? &m->bands[i] : nullptr;
}

constexpr std::tuple kZoneColumns = {
    LevelColumn{"name", std::nullopt, [](auto& c, const SceneResults& r, size_t i) { c.text(levelOf(r, i).name); }},
    LevelColumn{"in_view", std::nullopt,
                [](auto& c, const SceneResults& r, size_t i) { c.flag(zoneOf(r, i) != nullptr); }},
    LevelColumn{"start_m", "_zone_start_m",
                [](auto& c, const SceneResults& r, size_t i) {
                    const LevelBand* zone = zoneOf(r, i);
                    c.number(zone ? std::optional<double>(zone->start) : std::nullopt);
                }},
    LevelColumn{"end_m", "_zone_end_m",
                [](auto& c, const SceneResults& r, size_t i) {
                    const LevelBand* zone = zoneOf(r, i);
                    c.number(zone ? std::optional<double>(zone->end) : std::nullopt);
                }},
};

// The stretches of a CSV row, in their order: each but the scene's only
// where the run has it.
enum class Stretch { Scene, Mounting, Solve };

Stretch stretchOf(Section section) {
    return section == Section::Mounting ? Stretch::Mounting
           : section == Section::Solve  ? Stretch::Solve
                                        : Stretch::Scene;
}

// The CSV columns in their order, for the header and for every row alike:
// `visit(name, write)` for each, where name(out) appends the column's name
// and write(cell, results) its value (nothing past the standard's last
// level).
template <class Visit>
void forEachCsvColumn(bool mounting, bool solve, Visit visit) {
    const auto columns = [&](Stretch stretch) {
        forEach(kColumns, [&](const auto& column) {
            if (column.csv.empty() || stretchOf(column.section) != stretch) return;
            visit([&](std::string& out) { out += column.csv; },
                  [&](auto& cell, const SceneResults& r) { column.write(cell, r); });
        });
    };
    const auto levels = [&](const auto& levelColumns) {
        for (size_t i = 0; i < kMaxDensityLevels; ++i)
            forEach(levelColumns, [&](const auto& column) {
                if (!column.csvSuffix) return;
                visit(
                    [&](std::string& out) {
                        out += "level_";
                        appendNumber(out, static_cast<int>(i + 1));
                        out += *column.csvSuffix;
                    },
                    [&](auto& cell, const SceneResults& r) {
                        if (i < size_t(r.camera.levelCount)) column.write(cell, r, i);
                    });
            });
    };
    columns(Stretch::Scene);
    levels(kLevelColumns);
    if (mounting) {
        columns(Stretch::Mounting);
        levels(kZoneColumns);
    }
    if (solve) columns(Stretch::Solve);
}

template <class Columns, class F>
void forEach(const Columns& columns, F f) {
    std::apply([&](const auto&... column) { (f(column), ...); }, columns);
}

// The members of one JSON object: the section's columns.
void appendJsonMembers(std::string& out, Cell<Format::Json>& cell, const SceneResults& r, Section section) {
    forEach(kColumns, [&](const auto& column) {
        if (column.section != section || column.json.empty()) return;
        key(out, column.json);
        column.write(cell, r);
    });
}

// An array of one object for each level of the scene's standard, its
// members the level columns.
template <class LevelColumns>
void appendJsonLevels(std::string& out, Cell<Format::Json>& cell, const SceneResults& r, const LevelColumns& columns,
                      std::string_view name = "levels") {
    key(out, name);
    out += '[';
    for (size_t i = 0; i < size_t(r.camera.levelCount); ++i) {
        if (i > 0) out += ',';
        out += '{';
        forEach(columns, [&](const auto& column) {
            key(out, column.json);
            column.write(cell, r, i);
        });
        out += '}';
    }
    out += ']';
}

// The mounting's figures as the Pixel Density window lists them, the warning
// for a face seen too steeply, then the zone of each level, nearest first.
void appendMountingText(std::string& out, const SceneResults& r) {
    out += "\nMounting\n";
    const MountingResults& m = *r.mounting;
    const TextUnits u{r.lens.metric, false, kSeparator};
    const auto rows = mountingFigures(Language::English, m, u);
    if (rows.empty()) {
        out += mountingProblem(Language::English, m.status);
        out += '\n';
        return;
    }
    // Each line's value starts in one column: names count in characters,
    // and the zones' names are all ASCII.
    size_t width = std::string_view("Distance given").size();
    for (const MountingFigure& row : rows)
        width = std::max(width, row.name.size());
    const auto line = [&](std::string_view name, std::string_view value) {
        out += name;
        out += ':';
        out.append(width + 2 - name.size(), ' ');
        out += value;
        out += '\n';
    };
    line("Camera height", mountingLength(m.cameraHeight, u.metric, kSeparator));
    line("Point of interest", std::string(pointName(Language::English, m.point)) + ", "
                                  + mountingLength(m.pointHeight, u.metric, kSeparator) + " high");
    line("Distance given", m.distanceKind == DistanceKind::Ground ? "on the ground, from the wall (--ground-distance)"
                                                                  : "along the line of sight (-d)");
    bool zones = false;
    for (const MountingFigure& row : rows) {
        if (row.level != -1 && !zones) {
            if (const std::string warning = steepFaceWarning(Language::English, m, u); !warning.empty())
                out += "Warning: " + warning + "\n";
            out += '\n';
            out += withValue(mountingText(Language::English, MountingText::LevelsAtHeight),
                             mountingLength(m.pointHeight, u.metric, kSeparator));
            out += ", nearest first:\n";
            zones = true;
        }
        line(row.name, row.value);
    }
}

// Characters, not bytes: labels hold a degree sign.
size_t characters(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// What to set to meet the level, how far it then reaches, and with a
// height, how high a face may be seen from and where the blind zone ends.
void appendSolveText(std::string& out, const SceneResults& r) {
    const SolveResults& s = *r.solve;
    const bool metric = r.lens.metric;
    const CameraResults& c = r.camera;
    const DensityLevel& level = c.levels()[static_cast<size_t>(s.level)];
    const std::vector<MountingFigure> rows = solveFigures(Language::English, s, c, units(r));
    out += "\nSolve for ";
    out += level.name;
    out += " (";
    appendDensity(out, storeSingle(level.pixelsPerMetre), units(r));
    out += ") at " + mountingLength(s.distance, metric, kSeparator)
           + (r.lineOfSightFromGround ? " (line of sight):\n" : ":\n");
    size_t width = 0;
    for (const MountingFigure& row : rows)
        width = std::max(width, characters(row.name));
    for (const MountingFigure& row : rows) {
        out += row.name;
        out += ':';
        out.append(width + 2 - characters(row.name), ' ');
        out += row.value;
        out += '\n';
    }
}

} // namespace

void appendText(std::string& out, const SceneResults& r) {
    // Two blocks under the headings the window and the sheet give them: the
    // main window's lens calculation, then the camera's figures.
    out += sheetText(Language::English, SheetText::MainResults);
    out += '\n';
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
    out += '\n';
    out += densityText(Language::English, DensityText::CameraGroup);
    out += '\n';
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
    // With the distance on the ground every figure at the target is at the
    // line of sight, not at -d: say so where the figures start.
    if (r.lineOfSightFromGround)
        appendLine(out,
                   "Density at " + mountingLength(r.figuresDistance, r.lens.metric, kSeparator) + " (line of sight)",
                   ends([&](const CameraViewTexts&, const CameraView& view) {
                       std::string density;
                       appendDensity(density, view.density(), units(r));
                       return density;
                   }));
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
    if (r.mounting) appendMountingText(out, r);
    if (r.solve) appendSolveText(out, r);
}

void appendJson(std::string& out, const SceneResults& r, bool mounting, bool solve) {
    Cell<Format::Json> cell(out);
    out += '{';
    std::optional<Section> open;
    forEach(kColumns, [&](const auto& column) {
        if (column.json.empty() || column.section == Section::Mounting || column.section == Section::Solve) return;
        if (column.section != open) {
            if (open) out += '}';
            key(out, sectionName(column.section));
            out += '{';
            open = column.section;
        }
        key(out, column.json);
        column.write(cell, r);
    });
    appendJsonLevels(out, cell, r, kLevelColumns);
    out += '}';
    if (mounting) {
        key(out, sectionName(Section::Mounting));
        if (!mountingOf(r)) {
            out += "null";
        } else {
            out += '{';
            appendJsonMembers(out, cell, r, Section::Mounting);
            appendJsonLevels(out, cell, r, kZoneColumns, "zones");
            out += '}';
        }
    }
    if (solve) {
        key(out, sectionName(Section::Solve));
        if (!r.solve) {
            out += "null";
        } else {
            out += '{';
            appendJsonMembers(out, cell, r, Section::Solve);
            out += '}';
        }
    }
    out += "}\n";
}

void appendCsvHeader(std::string& out, bool mounting, bool solve) {
    bool first = true;
    forEachCsvColumn(mounting, solve, [&](const auto& name, const auto&) {
        if (!first) out += ',';
        name(out);
        first = false;
    });
    out += '\n';
}

void appendCsvRow(std::string& out, const SceneResults& r, bool mounting, bool solve) {
    Cell<Format::Csv> cell(out);
    bool first = true;
    forEachCsvColumn(mounting, solve, [&](const auto&, const auto& write) {
        if (!first) out += ',';
        write(cell, r);
        first = false;
    });
    out += '\n';
}

namespace {

// "a, b, c and d".
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
        text.append(i == 0 ? "" : i + 1 == items.size() ? " and " : ", ").append(items[i]);
    return text;
}

template <class LevelColumns>
std::string levelColumnsText(const LevelColumns& columns) {
    std::vector<std::string> names;
    forEach(columns, [&](const auto& column) {
        if (column.csvSuffix) names.push_back("level_N" + std::string(*column.csvSuffix));
    });
    return listed(names) + " for N = 1 to " + std::to_string(kMaxDensityLevels);
}

} // namespace

std::string csvColumnsText() {
    std::string text;
    forEach(kColumns, [&](const auto& column) {
        if (!column.csv.empty() && stretchOf(column.section) == Stretch::Scene) text.append(column.csv).append(", ");
    });
    return text + "then " + levelColumnsText(kLevelColumns) + " (empty past the standard's last level).";
}

std::string csvSolveColumnsText() {
    std::vector<std::string> names;
    forEach(kColumns, [&](const auto& column) {
        if (column.section == Section::Solve) names.push_back(std::string(column.csv));
    });
    return listed(names) + ".";
}

std::string csvMountingColumnsText() {
    std::vector<std::string> names;
    forEach(kColumns, [&](const auto& column) {
        if (column.section == Section::Mounting) names.push_back(std::string(column.csv));
    });
    return listed(names) + ", then " + levelColumnsText(kZoneColumns) + " (empty where the level is not in view).";
}

} // namespace vistrane::cli
