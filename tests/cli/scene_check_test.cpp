// SPDX-License-Identifier: MIT
// The rules a scene keeps as a whole, the same for the command line and
// for a batch row: the first one broken is named, in the source's words.
#include "run_command.h"

#include "cli/scene_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace vistrane::cli {
namespace {

struct SceneCase {
    const char* name;
    std::vector<std::pair<Field, const char*>> fields;
    std::optional<Field> mountingField;
    const char* problem; // empty: the scene can be worked out
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

// The words of a made-up source, to tell its parts in the messages.
const SceneSource kSource{"item", [](Field f) { return "<" + std::string(fieldName(f)) + ">"; },
                          [](Field f) { return "[" + std::string(fieldName(f)) + "]"; }, std::nullopt};

class SceneRules : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneRules, NameTheFirstRuleBroken) {
    Scene scene;
    for (const auto& [field, text] : GetParam().fields)
        ASSERT_TRUE(setField(scene, field, text)) << text;
    SceneSource source = kSource;
    source.mountingField = GetParam().mountingField;
    EXPECT_EQ(checkScene(scene, source).problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SceneRules,
    ::testing::Values(
        SceneCase{"no_distance", {}, std::nullopt, "no distance: give it with [distance]"},
        SceneCase{"solve_without_distance",
                  {{Field::Solve, "validate"}},
                  std::nullopt,
                  "item <solve> needs the distance to solve at: give it with [distance]"},
        // Before the level's lens: the first rule broken is named.
        SceneCase{"no_distance_and_a_level_with_a_lens",
                  {{Field::Level, "validate"}, {Field::Hfov, "30"}},
                  std::nullopt,
                  "no distance: give it with [distance]"},
        SceneCase{"tilt_without_height",
                  {{Field::Distance, "40"}, {Field::Tilt, "20"}},
                  Field::Tilt,
                  "item <tilt> needs the camera's height: give it with [height]"},
        // A face 1.6 m high under a camera 4 m up: 2.4 m apart, more than 2 m.
        SceneCase{"line_of_sight_too_short",
                  {{Field::Distance, "2"}, {Field::Height, "4"}},
                  std::nullopt,
                  "item <height>: the distance 2 m, taken as the line of sight, is shorter than the 2.4 m between "
                  "the camera's height and the point's; give the distance on the ground with [ground_distance]"},
        SceneCase{"two_metres_on_the_ground",
                  {{Field::Distance, "2"}, {Field::Height, "4"}, {Field::GroundDistance, "2"}},
                  Field::GroundDistance,
                  ""},
        SceneCase{"level_of_another_standard",
                  {{Field::Distance, "40"}, {Field::Standard, "iec2025"}, {Field::Level, "Identify"}},
                  std::nullopt,
                  "invalid value 'Identify' for item <level>: expected a level of IEC 62676-4:2025: Overview, "
                  "Outline, Discern, Perceive, Characterise, Validate and Scrutinise"},
        SceneCase{"level_with_an_angle",
                  {{Field::Distance, "40"}, {Field::Level, "validate"}, {Field::Hfov, "30"}},
                  std::nullopt,
                  "items <level> and <hfov> cannot be used together: a level's zoom is found with the main "
                  "window's lens: give no focal_length and hfov with it"},
        SceneCase{"level_with_a_varifocal_lens",
                  {{Field::Distance, "40"}, {Field::Level, "validate"}, {Field::FocalLength, "2.8-12"}},
                  std::nullopt,
                  "items <level> and <focal_length> cannot be used together: a level's zoom is found with the "
                  "main window's lens: give no focal_length and hfov with it"},
        SceneCase{"solve_for_no_level",
                  {{Field::Distance, "40"}, {Field::Solve, "sharp"}},
                  std::nullopt,
                  "invalid value 'sharp' for item <solve>: expected a level of detail: Overview, Outline, Discern, "
                  "Perceive, Characterise, Validate and Scrutinise (iec2025); or Monitor, Detect, Observe, "
                  "Recognise, Identify and Inspect (en2014)"},
        // The level's name has chosen its standard: the solve's must be one of it.
        SceneCase{"solve_in_the_level_standard",
                  {{Field::Distance, "40"}, {Field::Level, "identify"}, {Field::Solve, "validate"}},
                  std::nullopt,
                  "invalid value 'validate' for item <solve>: expected a level of EN 62676-4:2014/2015 (DORI): "
                  "Monitor, Detect, Observe, Recognise, Identify and Inspect"}),
    [](const auto& info) { return std::string(info.param.name); });

// A scene that keeps every rule has its levels found, and the level's name
// has chosen its standard.
TEST(SceneRules, FindTheLevels) {
    Scene scene;
    ASSERT_TRUE(setField(scene, Field::Distance, "40"));
    ASSERT_TRUE(setField(scene, Field::Level, "identify"));
    ASSERT_TRUE(setField(scene, Field::Solve, "inspect"));
    const SceneCheck check = checkScene(scene, kSource);
    EXPECT_EQ(check.problem, "");
    EXPECT_EQ(check.level, 4);      // Monitor, Detect, Observe, Recognise, Identify
    EXPECT_EQ(check.solveLevel, 5); // ... Inspect
    EXPECT_EQ(scene.standard, DensityStandard::En2014);
}

struct BothWays {
    const char* name;
    std::vector<const char*> args;
    const char* rows;  // for -b
    const char* words; // in both messages
};

void PrintTo(const BothWays& b, std::ostream* os) { *os << b.name; }

class SameWords : public ::testing::TestWithParam<BothWays> {};

// The command line and a batch row break a rule in the same words: only
// how the field is named differs, an option or a column.
TEST_P(SameWords, FromTheCommandLineAndABatchRow) {
    const BothWays& b = GetParam();
    const testing::Run line = testing::run(b.args);
    const testing::Run batch = testing::run({"-b"}, b.rows);
    EXPECT_EQ(line.status, 2);
    EXPECT_EQ(batch.status, 1);
    EXPECT_NE(line.err.find(b.words), std::string::npos) << line.err;
    EXPECT_NE(batch.err.find(b.words), std::string::npos) << batch.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SameWords,
    ::testing::Values(BothWays{"tilt_without_height",
                               {"-d", "40", "--tilt", "20"},
                               "distance,tilt\n40,20\n",
                               "' needs the camera's height: give it with "},
                      BothWays{"line_of_sight_too_short",
                               {"-d", "2", "--height", "4"},
                               "distance,height\n2,4\n",
                               "': the distance 2 m, taken as the line of sight, is shorter than the 2.4 m between the "
                               "camera's height and the point's; give the distance on the ground with "},
                      BothWays{"level_with_an_angle",
                               {"-d", "40", "--level", "validate", "--hfov", "30"},
                               "distance,level,hfov\n40,validate,30\n",
                               "' cannot be used together: a level's zoom is found with the main window's lens"},
                      BothWays{"solve_for_no_level",
                               {"-d", "40", "--solve", "sharp"},
                               "distance,solve\n40,sharp\n",
                               "invalid value 'sharp' for "}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrane::cli
