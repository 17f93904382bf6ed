// SPDX-License-Identifier: MIT
// The mounting on the command line: the same figures as the window, the
// zones as lines of the text and as fields of JSON and CSV, batch included.
#include "run_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace vistrane::cli {
namespace {

using testing::lines;
using testing::run;

bool hasLine(const std::string& out, const std::string& line) {
    const auto all = lines(out);
    return std::find(all.begin(), all.end(), line) != all.end();
}

// A face 5 m away on the ground from a camera 4 m high, the camera as
// vistrane-calc's worked example (90 mm on 1/3", 1920 x 1080).
TEST(Mounting, TextGivesTheWorkedFiguresAndTheZones) {
    const testing::Run r = run({"-d", "40", "--height", "4", "--ground-distance", "5"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(hasLine(r.out, "Mounting")) << r.out;
    EXPECT_TRUE(hasLine(r.out, "Line of sight:                5.55M")) << r.out;
    EXPECT_TRUE(hasLine(r.out, "Angle down to the point:      25.6°")) << r.out;
    EXPECT_TRUE(hasLine(r.out, "Tilt below horizontal:        25.6° (Aimed at the point)")) << r.out;
    EXPECT_TRUE(hasLine(r.out, "Warning: The face is seen from 25.6° above: faces seen from more than 15° above are "
                               "hard to identify. Place the camera at least 8.96M away on the ground, or at most "
                               "2.93M high."))
        << r.out;
    // The zones, nearest first: every level of the standard has its line.
    for (const char* level : {"Scrutinise:", "Validate:", "Overview:", "No level met:"})
        EXPECT_NE(r.out.find(std::string("\n") + level), std::string::npos) << level;
}

struct JsonCase {
    const char* name;
    std::vector<const char*> args;
    std::vector<const char*> fields;      // each a part of the one line
    std::vector<const char*> absent = {}; // each found nowhere in it
};
void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name; }

class MountingJson : public ::testing::TestWithParam<JsonCase> {};

TEST_P(MountingJson, HoldsTheFigures) {
    std::vector<const char*> args = GetParam().args;
    args.insert(args.end(), {"-f", "json"});
    const testing::Run r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* field : GetParam().fields)
        EXPECT_NE(r.out.find(field), std::string::npos) << field << " in " << r.out;
    for (const char* field : GetParam().absent)
        EXPECT_EQ(r.out.find(field), std::string::npos) << field << " in " << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MountingJson,
    ::testing::Values(
        JsonCase{"worked_example",
                 {"-d", "40", "--height", "4", "--ground-distance", "5"},
                 {R"("mounting":{"camera_height_m":4,"point":"face","point_height_m":1.6,"distance_taken":"ground",)",
                  R"("line_of_sight_m":5.54617,)", R"("angle_down_deg":25.64101,)", R"("steep_face":true,)",
                  R"("ground_distance_for_15_m":8.956922,"camera_height_for_15_m":2.939746,)"}},
        // A square picture 30 degrees across is 30 degrees high: tilted 20
        // degrees down from 4 m, it leaves 5.71 m unseen and meets the
        // ground again at 45.7 m.
        JsonCase{"blind_zone",
                 {"-d", "10", "-r", "1000x1000", "--hfov", "30", "--height", "4m", "--tilt", "20"},
                 {R"("tilt_deg":20,"tilt_automatic":false,)",
                  R"("blind_zone_m":5.712592,"upper_edge":"45.7M","upper_edge_m":45.72021,)"}},
        JsonCase{"above_the_horizon",
                 {"-d", "10", "-r", "1000x1000", "--hfov", "30", "--height", "4", "--tilt", "10"},
                 {R"("upper_edge":"horizon","upper_edge_m":null,)"}},
        JsonCase{"looking_up",
                 {"-d", "10", "--height", "4", "--tilt", "-20"},
                 {R"("blind_zone":null,"blind_zone_m":null,"upper_edge":null,"upper_edge_m":null,)", R"("zones":[)"},
                 {R"("in_view":true)"}},
        // The man's distance is the line of sight: the density at the face
        // is the camera's, and its zone is the level met.
        JsonCase{"line_of_sight",
                 {"-d", "40", "--height", "6", "--target-height", "1.6"},
                 {R"("distance_taken":"line",)", R"("tilt_deg":6.315316,)", R"("point_density_px_m":826.0902,)",
                  R"({"name":"Validate","in_view":true,"start_m":)"}},
        JsonCase{"plate_in_feet",
                 {"-d", "60ft", "-t", "car", "--height", "13ft", "-u", "imperial"},
                 {R"("point":"plate","point_height_m":0.5,)", R"("steep_face":false,)"}},
        JsonCase{"no_height",
                 {"-d", "40"},
                 {R"(]}}
)"},
                 {"mounting"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mounting, CsvAndBatchRowsCarryTheZones) {
    const testing::Run r = run({"-b", "-d", "40"}, "height,ground_distance,tilt\n4,5,\n4,5,20\n,,\n6,,auto\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_NE(out[0].find(",level_7_greatest_distance_tele,camera_height_m,"), std::string::npos);
    EXPECT_TRUE(out[0].ends_with(",level_7_zone_start_m,level_7_zone_end_m"));
    EXPECT_NE(out[1].find(",4,face,1.6,ground,5.55M,5.54617,5,25.64101,true,25.64101,true,"), std::string::npos)
        << out[1];
    EXPECT_NE(out[1].find(",true,8.956922,2.939746,"), std::string::npos) << out[1];
    EXPECT_NE(out[2].find(",4,face,1.6,ground,5.55M,5.54617,5,25.64101,"), std::string::npos) << out[2];
    EXPECT_NE(out[2].find(",20,false,"), std::string::npos) << out[2];
    // A row without a height: every mounting cell empty, 26 figures and 7 zones.
    EXPECT_TRUE(out[3].ends_with(std::string(26 + 2 * 7, ','))) << out[3];
    EXPECT_NE(out[4].find(",6,face,1.6,line,"), std::string::npos) << out[4];
}

struct BadCase {
    const char* name;
    std::vector<const char*> args;
    const char* input;
    const char* error; // a part of standard error
    int status;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class MountingBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(MountingBad, IsNamed) {
    const BadCase& b = GetParam();
    const testing::Run r = run(b.args, b.input);
    EXPECT_EQ(r.status, b.status);
    EXPECT_NE(r.err.find(b.error), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MountingBad,
    ::testing::Values(
        BadCase{"tilt_straight_down", {"-d", "40", "--height", "4", "--tilt", "90"}, "", "--tilt", 2},
        BadCase{"height_negative", {"-d", "40", "--height", "-1"}, "", "--height", 2},
        BadCase{"line_of_sight_too_short", {"-d", "2", "--height", "4"}, "", "is shorter than the 2.4 m between", 2},
        BadCase{
            "batch_row_too_short", {"-b", "-d", "2"}, "height\n4\n1.6\n", "line 2: column 'height': the distance", 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrane::cli
