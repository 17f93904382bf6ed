// SPDX-License-Identifier: MIT
#include "core/texts/mounting_texts.h"

#include "core/calc/mounting_figures.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vistrane {
namespace {

// 4 m high, a face 1.6 m high 5 m away on the ground, 1000 px/m at 1 m.
MountingResults workedExample(std::optional<double> tilt) {
    MountingInputs in;
    in.distanceKind = DistanceKind::Ground;
    in.distance = 5.0;
    in.tilt = tilt;
    in.verticalAngle = 30;
    in.horizontalAngle = 51;
    in.horizontalDensity = 1000;
    in.verticalDensity = 1000;
    return calculateMounting(in);
}

std::string valueOf(const std::vector<MountingFigure>& rows, std::string_view name) {
    for (const MountingFigure& row : rows)
        if (row.name == name) return row.value;
    return "(no row " + std::string(name) + ")";
}

struct FigureRow {
    const char* name;
    Language language;
    std::optional<double> tilt;
    bool metric;
    const char* figure;
    const char* value;
};
void PrintTo(const FigureRow& row, std::ostream* os) { *os << row.name; }

class MountingFigures : public ::testing::TestWithParam<FigureRow> {};

TEST_P(MountingFigures, AsTheWindowAndTheCommandLineWriteThem) {
    const FigureRow& f = GetParam();
    const char* separator = f.language == Language::English ? "." : ",";
    const auto rows = mountingFigures(f.language, workedExample(f.tilt), {f.metric, false, separator});
    EXPECT_EQ(valueOf(rows, f.figure), f.value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MountingFigures,
    ::testing::Values(
        FigureRow{"line_of_sight", Language::English, std::nullopt, true, "Line of sight", "5.55M"},
        FigureRow{"angle_down", Language::English, std::nullopt, true, "Angle down to the point", "25.6°"},
        FigureRow{"tilt_aimed", Language::English, std::nullopt, true, "Tilt below horizontal",
                  "25.6° (Aimed at the point)"},
        // The lower edge 20 + 15 = 35° down meets the ground at 4 / tan 35° =
        // 5.7126 m: unseen ground is shown no shorter, 5.72.
        FigureRow{"blind_zone", Language::English, 20.0, true, "Blind zone on the ground", "0.00M – 5.72M"},
        // The upper edge, 5° down, at 4 / tan 5° = 45.72 m = 149.96 ft: the
        // view is shown reaching no farther than it does.
        FigureRow{"upper_edge", Language::English, 20.0, true, "Upper edge meets the ground", "45.7M"},
        FigureRow{"upper_edge_in_feet", Language::English, 20.0, false, "Upper edge meets the ground", "149.9ft"},
        FigureRow{"upper_edge_above_the_horizon", Language::English, 10.0, true, "Upper edge meets the ground",
                  "Horizon"},
        FigureRow{"looking_up", Language::English, -20.0, true, "Blind zone on the ground", "no ground in view"},
        // 1000 / 5.55 = 180.3 px/m: Perceive (125) and not Characterise (250).
        FigureRow{"point_density", Language::English, std::nullopt, true, "Density at the point",
                  "180.3 px/m (Perceive)"},
        // Tilted 60° down, the view spans 45° to 75° down: the face, 25.6°
        // down, is not on the picture, and has no density there.
        FigureRow{"point_out_of_view", Language::English, 60.0, true, "Density at the point", "not in view"},
        FigureRow{"german_point_out_of_view", Language::Deutsch, 60.0, true, "Dichte am Punkt", "nicht im Bild"},
        FigureRow{"german_blind_zone", Language::Deutsch, 20.0, true, "Toter Winkel am Boden", "0,00M – 5,72M"},
        // The lowest level starts where Outline ends, at a depth of 1000 / 40
        // = 25 m: x = (25 - 2.4 sin 20°) / cos 20° = 25.731 m, shown 25.8 so
        // that all of the stretch shown meets it; it ends at the far edge
        // (27.4 m), beyond which the point's height is out of view.
        FigureRow{"lowest_band", Language::English, 20.0, true, "Overview", "25.8M – 27.4M"},
        FigureRow{"german_none_below", Language::Deutsch, 20.0, true, "Keine Stufe erreicht", "nicht im Bild"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MountingFigures, TheLevelsFollowNearestFirst) {
    const auto rows = mountingFigures(Language::English, workedExample(20.0), {});
    ASSERT_GE(rows.size(), 8u);
    int previous = 100;
    for (const MountingFigure& row : rows)
        if (row.level >= 0) {
            EXPECT_LT(row.level, previous);
            previous = row.level;
        }
    EXPECT_EQ(rows.back().level, kNoLevelRow);
}

TEST(MountingFigures, SteepFaceWarningNamesWhatWouldDo) {
    EXPECT_EQ(steepFaceWarning(Language::English, workedExample(std::nullopt), {}),
              "The face is seen from 25.6° above: faces seen from more than 15° above are hard to identify. "
              "Place the camera at least 8.96M away on the ground, or at most 2.93M high.");
    MountingInputs level;
    level.cameraHeight = 1.6;
    level.distanceKind = DistanceKind::Ground;
    level.distance = 5;
    level.verticalAngle = 30;
    level.horizontalAngle = 51;
    level.horizontalDensity = level.verticalDensity = 1000;
    EXPECT_EQ(steepFaceWarning(Language::English, calculateMounting(level), {}), "");
}

struct SteepRow {
    const char* name;
    double cameraHeight;
    double pointHeight;
    double groundDistance;
    bool metric;
};
void PrintTo(const SteepRow& row, std::ostream* os) { *os << row.name; }

class SteepFaceAdvice : public ::testing::TestWithParam<SteepRow> {};

// The advice typed back in keeps its promise: the camera at most as high as
// advised, or at least as far as advised, sees the face from 15° or less.
// The worked example: 1.6 + 5 tan 15° = 2.9397 m, which 2.94 would
// overshoot (atan(1.34 / 5) = 15.002°); 2.4 / tan 15° = 8.9569 m.
TEST_P(SteepFaceAdvice, TypedBackInEndsTheWarning) {
    const SteepRow& s = GetParam();
    MountingInputs in;
    in.cameraHeight = s.cameraHeight;
    in.pointHeight = s.pointHeight;
    in.distanceKind = DistanceKind::Ground;
    in.distance = s.groundDistance;
    in.verticalAngle = 30;
    in.horizontalAngle = 51;
    in.horizontalDensity = in.verticalDensity = 1000;
    const MountingResults r = calculateMounting(in);
    ASSERT_TRUE(r.steepFace);
    MountingInputs lower = in;
    lower.cameraHeight = shownMountingLength(r.cameraHeightFor15, s.metric, Rounding::Down);
    EXPECT_FALSE(calculateMounting(lower).steepFace) << lower.cameraHeight;
    MountingInputs farther = in;
    farther.distance = shownMountingLength(r.groundDistanceFor15, s.metric, Rounding::Up);
    EXPECT_FALSE(calculateMounting(farther).steepFace) << farther.distance;
    // And the texts say just these lengths.
    const std::string warning = steepFaceWarning(Language::English, r, {s.metric, false, "."});
    EXPECT_NE(warning.find(mountingLength(lower.cameraHeight, s.metric, ".") + " high"), std::string::npos) << warning;
    EXPECT_NE(warning.find(mountingLength(farther.distance, s.metric, ".") + " away"), std::string::npos) << warning;
}

INSTANTIATE_TEST_SUITE_P(Table, SteepFaceAdvice,
                         ::testing::Values(SteepRow{"worked_example", 4.0, 1.6, 5.0, true},
                                           SteepRow{"worked_example_in_feet", 4.0, 1.6, 5.0, false},
                                           SteepRow{"high_mast", 12.0, 1.6, 20.0, true},
                                           SteepRow{"close_to_the_wall", 2.5, 1.6, 0.5, true},
                                           SteepRow{"far_and_high", 300.0, 1.6, 900.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RoundingRow {
    const char* name;
    double metres;
    bool metric;
    Rounding rounding;
    const char* text;
};
void PrintTo(const RoundingRow& row, std::ostream* os) { *os << row.name; }

class SafeLengths : public ::testing::TestWithParam<RoundingRow> {};

TEST_P(SafeLengths, RoundToTheirSide) {
    const RoundingRow& r = GetParam();
    EXPECT_EQ(mountingLength(r.metres, r.metric, ".", r.rounding), r.text);
}

INSTANTIATE_TEST_SUITE_P(Table, SafeLengths,
                         ::testing::Values(RoundingRow{"down", 2.9397, true, Rounding::Down, "2.93M"},
                                           RoundingRow{"up", 2.9301, true, Rounding::Up, "2.94M"},
                                           RoundingRow{"exact_stays", 2.5, true, Rounding::Up, "2.50M"},
                                           RoundingRow{"up_into_the_next_pattern", 9.996, true, Rounding::Up, "10.0M"},
                                           RoundingRow{"down_far", 1234.9, true, Rounding::Down, "1234M"},
                                           // 2.9397 m = 9.6422 ft; 2.94 m = 9.6432 ft.
                                           RoundingRow{"feet_down", 2.9397, false, Rounding::Down, "9.64ft"},
                                           RoundingRow{"feet_up", 2.9397, false, Rounding::Up, "9.65ft"},
                                           RoundingRow{"nearest_unchanged", 2.9397, true, Rounding::Nearest, "2.94M"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrane
