// SPDX-License-Identifier: MIT
#include "core/texts/mounting_texts.h"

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
        FigureRow{"blind_zone", Language::English, 20.0, true, "Blind zone on the ground", "0.00M – 5.71M"},
        FigureRow{"upper_edge", Language::English, 20.0, true, "Upper edge meets the ground", "45.7M"},
        FigureRow{"upper_edge_in_feet", Language::English, 20.0, false, "Upper edge meets the ground", "150.0ft"},
        FigureRow{"upper_edge_above_the_horizon", Language::English, 10.0, true, "Upper edge meets the ground",
                  "Horizon"},
        FigureRow{"looking_up", Language::English, -20.0, true, "Blind zone on the ground", "no ground in view"},
        FigureRow{"point_density", Language::English, std::nullopt, true, "Density at the point", "180.3 px/m"},
        FigureRow{"german_blind_zone", Language::Deutsch, 20.0, true, "Toter Winkel am Boden", "0,00M – 5,71M"},
        // The lowest level ends at the far edge, beyond which the point's height is out of view.
        FigureRow{"lowest_band", Language::English, 20.0, true, "Overview", "25.7M – 27.4M"},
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
              "Place the camera at least 8.96M away on the ground, or at most 2.94M high.");
    MountingInputs level;
    level.cameraHeight = 1.6;
    level.distanceKind = DistanceKind::Ground;
    level.distance = 5;
    level.verticalAngle = 30;
    level.horizontalAngle = 51;
    level.horizontalDensity = level.verticalDensity = 1000;
    EXPECT_EQ(steepFaceWarning(Language::English, calculateMounting(level), {}), "");
}

} // namespace
} // namespace vistrane
