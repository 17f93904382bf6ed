// SPDX-License-Identifier: MIT
// Where the camera hangs, on the command line: the figures of worked
// mountings in text, JSON and CSV, a scene without a height left as it was,
// the batch columns, and every bad mounting value named.
#include "run_command.h"

#include "cli/csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>

namespace vistrane::cli {
namespace {

using testing::lines;
using testing::run;

// The cells of each CSV row under its header's names.
std::vector<std::map<std::string, std::string>> csvRows(const std::string& out) {
    // Reads the first record as the header and each later record as a row, so an output with no
    // record at all gives no rows.
    CsvReader in(out);
    std::vector<std::map<std::string, std::string>> rows;
    // Without a header there are no names to file cells under, so nothing is read further.
    if (in.next() != CsvReader::Status::Record) return rows;
    // The names are copied into strings so they stay valid after the next call to next() moves the
    // reader on.
    const std::vector<std::string> header(in.fields().begin(), in.fields().end());
    while (in.next() == CsvReader::Status::Record) {
        // Each record adds a map, even an empty one, so the row count matches the record count the
        // tests assert on.
        auto& row = rows.emplace_back();
        // Stops at the shorter of header and record: cells past the header are dropped, and a
        // short record leaves its last columns out of the map rather than empty.
        for (size_t i = 0; i < header.size() && i < in.fields().size(); ++i)
            row[header[i]] = std::string(in.fields()[i]);
    }
    // The header itself is not among the rows, so a single scene gives one row.
    return rows;
}

// The camera of the blind-zone example: a 30 degree angle both ways.
#define SQUARE_30_DEGREES "--hfov", "30", "-r", "1000x1000"

// One worked case: the arguments of a run, the whole lines its text output must hold, and the CSV
// cells its single row must hold.
struct Mounting {
    const char* name;
    std::vector<const char*> args;
    // Each entry must equal a whole output line; a part of a line never matches.
    std::vector<std::string> textLines;              // lines the text output holds
    // Only the listed columns are checked; any other column the row has may hold anything.
    std::map<std::string, std::string> csv;          // cells of the CSV row
    // Defaults to the warning's prefix, so a case that expects a warning must pass an empty list
    // here to lift the check.
    std::vector<std::string> absent = {"Warning: "}; // text found nowhere in the text output
};

// gtest prints the case by its name in failure messages instead of dumping the structure's bytes.
void PrintTo(const Mounting& m, std::ostream* os) { *os << m.name; }

// An empty fixture; it only ties the test to the Mounting parameter type.
class WorkedMounting : public ::testing::TestWithParam<Mounting> {};

// Runs each case twice, first in the default text format and then with CSV asked for, and checks
// both against the case's figures.
TEST_P(WorkedMounting, TextAndCsvGiveItsFigures) {
    const Mounting& m = GetParam();
    const testing::Run text = run(m.args);
    // A failing run stops the case at once and shows the program's error output, since none of the
    // figures could then be right.
    ASSERT_EQ(text.status, 0) << text.err;
    const auto got = lines(text.out);
    for (const std::string& line : m.textLines)
        EXPECT_NE(std::find(got.begin(), got.end(), line), got.end()) << line << "\n" << text.out;
    for (const std::string& missing : m.absent)
        EXPECT_EQ(text.out.find(missing), std::string::npos) << missing;

    // A copy, so the case's own arguments stay as they are for gtest to print.
    auto args = m.args;
    // The format option comes last, after the case's options.
    args.insert(args.end(), {"-f", "csv"});
    const testing::Run csv = run(args);
    const auto rows = csvRows(csv.out);
    // A single scene must give exactly one data row under the header.
    ASSERT_EQ(rows.size(), 1u) << csv.out;
    for (const auto& [column, value] : m.csv) {
        // A missing column stops the case instead of letting at() throw inside the test.
        ASSERT_TRUE(rows[0].contains(column)) << column;
        EXPECT_EQ(rows[0].at(column), value) << column;
    }
}

// The generator turns each case's name into its test name, so names must stay unique identifiers
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkedMounting,
    ::testing::Values(
        // sqrt(5^2 + 2.4^2) = 5.546 at atan(2.4 / 5) = 25.64 degrees; 15
        // degrees needs 2.4 / tan 15 = 8.957 m (shown up: 8.96), or 1.6 + 5
        // tan 15 = 2.9397 m (shown down: 2.93; 2.94 would be 15.002 degrees).
        Mounting{"face_5m_away_on_the_ground",
                 {"-d", "5", "--height", "4", "--ground-distance", "5"},
                 {"Distance given:               on the ground, from the wall (--ground-distance)",
                  "Line of sight:                5.55M", "Angle down to the point:      25.6\u00B0",
                  "Tilt below horizontal:        25.6\u00B0 (Aimed at the point)",
                  "Warning: The face is seen from 25.6\u00B0 above: faces seen from more than 15\u00B0 above are "
                  "hard to identify. Place the camera at least 8.96M away on the ground, or at most 2.93M high."},
                 {{"distance_taken", "ground"},
                  {"line_of_sight", "5.55M"},
                  {"line_of_sight_m", "5.54617"},
                  {"angle_down_deg", "25.64101"},
                  {"steep_face", "true"},
                  {"ground_distance_for_15_m", "8.956922"},
                  {"camera_height_for_15_m", "2.939746"},
                  {"point_level", "Validate"}},
                 {}},
        // Edges 5 and 35 degrees down: 4 / tan 35 = 5.713 m, 4 / tan 5 = 45.72 m;
        // the blind zone shown up (5.72), the upper edge and a zone's end
        // down (7.0696 -> 7.06), a zone's start up (3.4276 -> 3.43).
        Mounting{"blind_zone_tilted_20_degrees",
                 {"-d", "40", "--height", "4", SQUARE_30_DEGREES, "--tilt", "20"},
                 {"Distance given:               along the line of sight (-d)",
                  "Tilt below horizontal:        20.0\u00B0", "Blind zone on the ground:     0.00M \u2013 5.72M",
                  "Upper edge meets the ground:  45.7M", "Levels at 1.60M above the ground, nearest first:",
                  "Characterise:                 3.43M \u2013 7.06M", "Overview:                     not in view"},
                 {{"distance_taken", "line"},
                  {"blind_zone_m", "5.712592"},
                  {"upper_edge", "45.7M"},
                  {"upper_edge_m", "45.72021"},
                  {"tilt_automatic", "false"},
                  {"level_5_zone_start_m", "3.427555"},
                  {"level_5_zone_end_m", "7.06961"},
                  {"level_1_zone_start_m", ""}}},
        Mounting{"blind_zone_in_feet",
                 {"-d", "40", "--height", "13.12ft", SQUARE_30_DEGREES, "--tilt", "20", "-u", "imperial"},
                 // 5.7126 m = 18.74 ft shown up, 45.720 m = 149.96 ft down.
                 {"Camera height:                13.1ft", "Blind zone on the ground:     0.00ft \u2013 18.8ft",
                  "Upper edge meets the ground:  149.9ft"},
                 {{"blind_zone", "18.8ft"}, {"upper_edge", "149.9ft"}, {"camera_height_m", "4"}}},
        Mounting{"camera_level_with_the_face",
                 {"-d", "10", "--height", "1.6"},
                 {"Angle down to the point:      0.0\u00B0", "Upper edge meets the ground:  Horizon",
                  "Density at the far edge:      Horizon", "Scrutinise:                   0.00M \u2013 5.50M"},
                 {{"angle_down_deg", "0"}, {"upper_edge", "horizon"}, {"upper_edge_m", ""}, {"steep_face", "false"}}},
        Mounting{"tilted_above_the_horizon",
                 {"-d", "10", "--height", "4", SQUARE_30_DEGREES, "--tilt", "-20"},
                 {"Tilt below horizontal:        -20.0\u00B0", "Angle down to the point:      13.9\u00B0 (not in view)",
                  "Blind zone on the ground:     no ground in view", "No level met:                 not in view"},
                 {{"point_in_view", "false"}, {"blind_zone", ""}, {"blind_zone_m", ""}, {"near_edge_m", ""}}},
        Mounting{"face_above_the_camera",
                 {"-d", "10", "--height", "1", "--target-height", "3"},
                 {"Point of interest:            Face, 3.00M high", "Angle down to the point:      -11.5\u00B0",
                  "Upper edge meets the ground:  no ground in view"},
                 {{"angle_down_deg", "-11.53696"}, {"steep_face", "false"}}},
        Mounting{"camera_on_the_ground",
                 {"-d", "10", "--height", "0", "--point", "other"},
                 {"Point of interest:            Point of interest, 0.00M high",
                  "Angle down to the point:      0.0\u00B0", "Upper edge meets the ground:  Horizon"},
                 {{"point", "other"}, {"point_height_m", "0"}, {"ground_distance_m", "10"}}},
        // Only a face is warned about: a plate 20.5 degrees down is not.
        Mounting{"number_plate",
                 {"-d", "10", "--height", "4", "--point", "plate"},
                 {"Point of interest:            Number plate, 0.50M high", "Angle down to the point:      20.5\u00B0"},
                 {{"point", "plate"}, {"steep_face", "false"}, {"warning", ""}}},
        Mounting{"straight_below",
                 {"-d", "10", "--height", "5", "--ground-distance", "0"},
                 {"Angle down to the point:      90.0\u00B0",
                  "Tilt below horizontal:        89.0\u00B0 (Aimed at the point)"},
                 {{"line_of_sight_m", "3.4"}, {"tilt_deg", "89"}},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A run without a height gives what it gave before the mounting was known;
// with one, each line of each output keeps its text and only gains the
// mounting after it: JSON its last member, CSV its last columns, text its
// last lines.
struct Appended {
    // The format passed with -f, which also names the case.
    const char* format;
    // For JSON this is 1: the closing brace of the object is taken off before the mounting member
    // is added.
    size_t cut;        // characters the line loses at its end
    // Empty for text, where the lines stay as they were and the mounting follows after them.
    std::string joint; // and what follows them
};

// Prints the case by its format so failures show which output broke.
void PrintTo(const Appended& a, std::ostream* os) { *os << a.format; }

class MountingAppended : public ::testing::TestWithParam<Appended> {};

// Compares the same imperial zoom-lens scene run without and with a height of 4, line by line, in
// one format.
TEST_P(MountingAppended, AfterAnUnchangedScene) {
    const Appended& a = GetParam();
    // The format is the last argument, so the height added below follows it.
    std::vector<const char*> plain = {"-d", "40", "--focal-length", "2.8-12", "-u", "imperial", "-f", a.format};
    auto mounted = plain;
    mounted.insert(mounted.end(), {"--height", "4"});
    const testing::Run without = run(plain);
    const testing::Run with = run(mounted);
    ASSERT_EQ(with.status, 0) << with.err;
    // Searching for "ounting" catches both "Mounting" and "mounting", so neither form may appear
    // in the scene without a height.
    EXPECT_EQ(without.out.find("ounting"), std::string::npos);
    const auto before = lines(without.out);
    const auto after = lines(with.out);
    // Text must gain lines, while JSON and CSV must keep their line count and only lengthen each
    // line.
    ASSERT_EQ(after.size() > before.size(), a.joint.empty());
    for (size_t i = 0; i < before.size(); ++i) {
        // In text each earlier line must come back unchanged.
        if (a.joint.empty())
            EXPECT_EQ(after[i], before[i]);
        else
            EXPECT_TRUE(after[i].starts_with(before[i].substr(0, before[i].size() - a.cut) + a.joint))
                << before[i] << "\n"
                << after[i];
    }
    // In text the mounting begins after the scene's last line, with a blank line and then its
    // heading.
    if (a.joint.empty()) {
        EXPECT_EQ(after[before.size()], "");
        EXPECT_EQ(after[before.size() + 1], "Mounting");
    }
}

// Three cases: text keeps lines, JSON cuts one character, CSV cuts none and adds a comma.
INSTANTIATE_TEST_SUITE_P(Table, MountingAppended,
                         ::testing::Values(Appended{"text", 0, ""}, Appended{"json", 1, ",\"mounting\":{"},
                                           Appended{"csv", 0, ","}),
                         [](const auto& info) { return std::string(info.param.format); });

// One batch mixes rows that work with a height, without one, and with refused cells, and checks
// both the messages and the rows that still come out.
TEST(MountingBatch, RowsWithAndWithoutAHeight) {
    const testing::Run r = run({"-b", "--point", "face"}, "distance,height,ground_distance,tilt,target_height\n"
                                                          "10,4,5,,\n"
                                                          "40,,,,\n"
                                                          "40,4,,20,0.5\n"
                                                          "40,,,20,\n"
                                                          "2,4,,,\n"
                                                          "10,\"x\x1b\",,,\n");
    // Each refused row is named by its input line and column, in input order, and a tally of
    // refused rows ends the error output.
    EXPECT_EQ(r.err, "vistrane-calc: line 5: column 'tilt' needs the camera's height: give it with a height cell or "
                     "--height\n"
                     "vistrane-calc: line 6: column 'height': the distance 2 m, taken as the line of sight, is shorter "
                     "than the 2.4 m between the camera's height and the point's; give the distance on the ground "
                     "with a ground_distance cell or --ground-distance\n"
                     "vistrane-calc: line 7: height: invalid value 'x\\x1b': expected a camera height from 0 to 1000 "
                     "metres: 4, 4m or 13ft\n"
                     "vistrane-calc: 3 of 6 rows rejected\n");
    // Refused rows give status 1, where a bad option gives 2.
    EXPECT_EQ(r.status, 1);
    const auto rows = csvRows(r.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("line_of_sight_m"), "5.54617");
    EXPECT_EQ(rows[1].at("line_of_sight_m"), "");
    EXPECT_EQ(rows[1].at("level_7_zone_end_m"), "");
    // A target_height cell of 0.5 stands instead of the face's height set by --point face.
    EXPECT_EQ(rows[2].at("point_height_m"), "0.5");
    EXPECT_EQ(rows[2].at("tilt_deg"), "20");

    // Text gives the mounting of the rows that have one; JSON a null for the others.
    const std::string input = "distance,height\n10,4\n40,\n";
    // Without -f, a batch gives CSV, as the runs above show; text and JSON are asked for here.
    const testing::Run text = run({"-b", "-f", "text"}, input);
    EXPECT_EQ(text.status, 0) << text.err;
    const auto got = lines(text.out);
    // Only the first row has a height, so only one "Mounting" heading appears.
    EXPECT_EQ(std::count(got.begin(), got.end(), "Mounting"), 1);
    const auto json = lines(run({"-b", "-f", "json"}, input).out);
    // JSON gives one line per row and no header line.
    ASSERT_EQ(json.size(), 2u);
    EXPECT_NE(json[0].find(R"(,"mounting":{"camera_height_m":4,)"), std::string::npos);
    // The row without a height still has a mounting member, with null as its value, at the end of
    // its object.
    EXPECT_TRUE(json[1].ends_with(R"(]},"mounting":null})")) << json[1];
}

// One refused run: its arguments and the message expected after the program's name.
struct BadMountings {
    const char* name;
    std::vector<const char*> args;
    // Expected without the program prefix and the help hint, which the test adds.
    const char* message;
};

// Prints the case by its name.
void PrintTo(const BadMountings& b, std::ostream* os) { *os << b.name; }

class BadMounting : public ::testing::TestWithParam<BadMountings> {};

// A bad option ends the run before any output, with status 2.
TEST_P(BadMounting, EndsWithStatus2AndNamesIt) {
    const testing::Run r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // Each message is followed by the pointer to --help on a line of its own.
    EXPECT_EQ(r.err, "vistrane-calc: " + std::string(GetParam().message)
                         + "\nTry 'vistrane-calc --help' for more information.\n");
}

// The ranges, units and view limits each refuse in their own words; control characters in a value
// are written escaped, as "\x1b".
INSTANTIATE_TEST_SUITE_P(
    Table, BadMounting,
    ::testing::Values(
        BadMountings{"height_too_high",
                     {"-d", "40", "--height", "1001"},
                     "invalid value '1001' for option '--height': expected a camera height from 0 to 1000 metres: "
                     "4, 4m or 13ft"},
        BadMountings{"height_below_the_ground",
                     {"-d", "40", "--height=-1"},
                     "invalid value '-1' for option '--height': expected a camera height from 0 to 1000 metres: "
                     "4, 4m or 13ft"},
        BadMountings{"target_height_escaped",
                     {"-d", "40", "--height", "4", "--target-height", "1.6\x1b[2J"},
                     "invalid value '1.6\\x1b[2J' for option '--target-height': expected a height of the point of "
                     "interest from 0 to 1000 metres: 1.6, 1.6m or 5.2ft"},
        BadMountings{"tilt_straight_down",
                     {"-d", "40", "--height", "4", "--tilt", "90"},
                     "invalid value '90' for option '--tilt': expected auto, or degrees below horizontal from -89 "
                     "to 89"},
        BadMountings{"point",
                     {"-d", "40", "--height", "4", "--point", "head"},
                     "invalid value 'head' for option '--point': expected face (1.6 m high), plate (a number "
                     "plate, 0.5 m) or other (0 m)"},
        BadMountings{"ground_distance_unit",
                     {"-d", "40", "--height", "4", "--ground-distance", "5km"},
                     "invalid value '5km' for option '--ground-distance': expected a distance on the ground from 0 "
                     "to 100000 metres: 5, 5m or 16ft"},
        BadMountings{"tilt_without_height",
                     {"-d", "40", "--tilt", "20"},
                     "option '--tilt' needs the camera's height: give it with --height"},
        // 3280.01 / 3.28 = 1000.003 m: past the limit to the seven digits a length is written with.
        BadMountings{"height_past_the_limit_in_feet",
                     {"-d", "40", "--height", "3280.01ft"},
                     "invalid value '3280.01ft' for option '--height': expected a camera height from 0 to 1000 "
                     "metres: 4, 4m or 13ft"},
        // The main window's lens frames the man's 1.6 m at 100 km: 100000 / 1.6 x 3.6 = 225000 mm. The
        // 1/3" picture at 16:9 is 6 x 1080 / hypot(1920, 1080) = 2.9417 mm high: 2 atan(2.9417 / 450000)
        // = 0.000749064 degrees.
        BadMountings{"view_too_narrow_at_the_distance",
                     {"-d", "100000", "--height", "4", "--ground-distance", "5"},
                     "option '-d': at 100000 m and zoom 900 the main window's lens gives the 1920x1080 picture a "
                     "view 0.000749064 degrees high; a mounting is worked out for views from 0.001 to 179 degrees"},
        // A 100 x 1 mm picture behind 0.1 mm: 2 atan(100 / 0.2) = 179.77081 degrees across.
        BadMountings{"view_too_wide_with_the_lens",
                     {"--distance=40", "--height", "4", "-s", "100x1", "--focal-length=0.1"},
                     "option '--focal-length': the 0.1 mm lens gives the 1920x1080 picture a view 179.77081 "
                     "degrees wide; a mounting is worked out for views from 0.001 to 179 degrees"},
        // The man is framed by far more than 0.2 mm: the lens is set to its
        // tele end, which sees twice the 0.1 mm lens's 0.22919 degrees short
        // of a half turn.
        BadMountings{"view_too_high_at_the_setting",
                     {"-d", "40", "--height", "4", "-s", "100", "--focal-length", "0.1-0.2"},
                     "option '--focal-length': the lens set to 0.2 mm gives the 1920x1080 picture a "
                     "view 179.54164 degrees high; a mounting is worked out for views from 0.001 to 179 degrees"},
        // 2 atan(tan 0.5 degrees / 20000) = 0.00005000127 degrees.
        BadMountings{"view_too_narrow_with_the_angle",
                     {"-d", "40", "--height", "4", "--hfov", "1", "-r", "20000x1"},
                     "option '--hfov': a lens 1 degree across gives the 20000x1 picture a view 0.00005000127 "
                     "degrees high; a mounting is worked out for views from 0.001 to 179 degrees"},
        BadMountings{"line_of_sight_too_short",
                     {"-d", "2", "--height", "4"},
                     "option '--height': the distance 2 m, taken as the line of sight, is shorter than the 2.4 m "
                     "between the camera's height and the point's; give the distance on the ground with "
                     "--ground-distance"}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows of a batch whose camera cannot be placed are named by their line
// and the column that decides the view; the others come out.
TEST(MountingBatch, UnworkableRowsNameTheirColumn) {
    const testing::Run r = run({"-b"}, "distance,height,ground_distance,focal_length,hfov,resolution,sensor\n"
                                       "40,4,5,,,,\n"
                                       "100000,4,5,,,,\n"
                                       "40,4,5,0.1,,,100x1\n"
                                       "40,4,5,,1,20000x1,\n");
    // Each message names the column that brings the view out of range: distance, focal_length or
    // hfov.
    EXPECT_EQ(r.err, "vistrane-calc: line 3: distance: at 100000 m and zoom 900 the main window's lens gives the "
                     "1920x1080 picture a view 0.000749064 degrees high; a mounting is worked out for views from "
                     "0.001 to 179 degrees\n"
                     "vistrane-calc: line 4: focal_length: the 0.1 mm lens gives the 1920x1080 picture a view "
                     "179.77081 degrees wide; a mounting is worked out for views from 0.001 to 179 degrees\n"
                     "vistrane-calc: line 5: hfov: a lens 1 degree across gives the 20000x1 picture a view "
                     "0.00005000127 degrees high; a mounting is worked out for views from 0.001 to 179 degrees\n"
                     "vistrane-calc: 3 of 4 rows rejected\n");
    // Refused rows give status 1, not 2, and the working row still comes out.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(csvRows(r.out).size(), 1u);
}

// Rows at the ends of every range, each alone valid: whatever a row is
// refused for, its message names a column of the header.
TEST(MountingBatch, EveryRefusalNamesAColumn) {
    // Twelve columns; the sensor and lens pieces below each fill two of them.
    const std::string header = "distance,zoom,resolution,sensor,pixel_pitch,focal_length,hfov,target,height,"
                               "target_height,ground_distance,tilt";
    // Each row is written in the header's order: distance, zoom, resolution, sensor and
    // pixel_pitch, focal_length and hfov, target 0.001, height and target_height, ground distance
    // 0 and tilt -89.
    std::string input = header + "\n";
    // 2 distances x 3 zooms x 3 resolutions x 5 sensor pairs x 5 lens pairs x 2 height pairs = 900
    // rows.
    for (const char* distance : {"0.1", "328000ft"})
        for (const char* zoom : {"0.01", "100000", ""})
            for (const char* resolution : {"1x20000", "20000x1", "1x1"})
                for (const char* sensor : {",", "0.1,", "100,", ",0.1", ",100"})
                    for (const char* lens : {",", "0.1,", "2999,", ",1", ",179"})
                        for (const char* heights : {"0,1000", "1000,0"})
                            input += std::string(distance) + "," + zoom + "," + resolution + "," + sensor + "," + lens
                                     + ",0.001," + heights + ",0,-89\n";
    // Without -f the batch writes CSV; only the error output is looked at here.
    const testing::Run r = run({"-b"}, input);
    std::vector<std::string> columns;
    // Splits the header at its commas into the column names a message may give.
    for (std::string_view rest = header; !rest.empty();) {
        // The last name has no comma after it: npos is cut down to the rest's length, as with
        // "tilt", where the comma index becomes 4.
        const auto comma = std::min(rest.find(','), rest.size());
        columns.emplace_back(rest.substr(0, comma));
        // Dropping length + 1 would step past the end of the last name, so the prefix dropped is
        // held to what is left, which empties the view.
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    auto messages = lines(r.err);
    // At least the tally line must be there.
    ASSERT_FALSE(messages.empty());
    // The tally names all 900 rows; it is taken off because it names no column.
    EXPECT_TRUE(messages.back().ends_with(" of 900 rows rejected")) << messages.back();
    messages.pop_back();
    const std::string_view line = "vistrane-calc: line ";
    int unnamed = 0;
    std::string first; // the first few, to show
    for (const std::string& m : messages) {
        const auto at = m.starts_with(line) ? m.find(": ", line.size()) : std::string::npos;
        // end is the next ": ", so the text between at + 2 and end is the column, here "distance".
        const auto end = at == std::string::npos ? at : m.find(": ", at + 2);
        // A message whose column is in the header counts as named and is skipped.
        if (end != std::string::npos
            && std::find(columns.begin(), columns.end(), m.substr(at + 2, end - at - 2)) != columns.end())
            continue;
        // Every other message counts as unnamed, and the first three are kept to print if the test
        // fails.
        if (++unnamed <= 3) first += m + "\n";
    }
    EXPECT_EQ(unnamed, 0) << first;
}

// A length in feet at a limit is the limit: 3280 ft is 1000 m though 3280 /
// 3.28 comes out a hair above it.
struct FeetCase {
    // Names the case in test names and failure messages.
    const char* name;
    std::vector<const char*> args;
    // Empty for a single-scene run, which reads no rows.
    std::string input; // batch rows, when the case is one
    // The CSV column whose value is checked, in metres.
    const char* column;
    // The value expected as written, so "1000" and not a figure a hair above it.
    const char* value;
};

// Prints the case by its name.
void PrintTo(const FeetCase& f, std::ostream* os) { *os << f.name; }

class FeetAtTheLimit : public ::testing::TestWithParam<FeetCase> {};

// Each case gives a length in feet at a range's end, by option or by column, and expects the metre
// figure at that end.
TEST_P(FeetAtTheLimit, IsTheLimitInMetres) {
    const FeetCase& f = GetParam();
    // The input goes to standard input; for the single-scene cases it is empty.
    const testing::Run r = run(f.args, f.input);
    // A refusal here would mean the feet value was taken as past its limit.
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = csvRows(r.out);
    ASSERT_EQ(rows.size(), 1u) << r.out;
    // For example, 328000 ft must come out as exactly 100000 m, and 0.328 ft as the 0.1 m least
    // distance.
    EXPECT_EQ(rows[0].at(f.column), f.value);
}

// Single-scene cases ask for CSV with -f; the batch cases get it by default, and "3280FT" shows
// the unit read in capitals too.
INSTANTIATE_TEST_SUITE_P(
    Table, FeetAtTheLimit,
    ::testing::Values(
        FeetCase{"height",
                 {"-d", "40", "--ground-distance", "30", "--height", "3280ft", "-f", "csv"},
                 "",
                 "camera_height_m",
                 "1000"},
        FeetCase{"target_height",
                 {"-d", "40", "--height", "4", "--ground-distance", "30", "--target-height", "3280ft", "-f", "csv"},
                 "",
                 "point_height_m",
                 "1000"},
        FeetCase{"ground_distance",
                 {"-d", "40", "--height", "4", "--ground-distance", "328000ft", "-f", "csv"},
                 "",
                 "ground_distance_m",
                 "100000"},
        FeetCase{"distance", {"-d", "328000ft", "-z", "10", "--height", "4", "-f", "csv"}, "", "distance_m", "100000"},
        FeetCase{"distance_at_its_least", {"-d", "0.328ft", "-f", "csv"}, "", "distance_m", "0.1"},
        FeetCase{"height_column", {"-b", "-d", "40"}, "height,ground_distance\n3280ft,30\n", "camera_height_m", "1000"},
        FeetCase{"target_height_column",
                 {"-b", "-d", "40"},
                 "height,target_height,ground_distance\n4,3280FT,30\n",
                 "point_height_m",
                 "1000"},
        FeetCase{"ground_distance_column",
                 {"-b", "-d", "40"},
                 "height,ground_distance\n4,328000ft\n",
                 "ground_distance_m",
                 "100000"},
        FeetCase{"distance_column", {"-b", "-z", "10"}, "distance,height\n328000ft,4\n", "distance_m", "100000"}),
    [](const auto& info) { return std::string(info.param.name); });

// A tilt typed as -0 is 0 in every machine output, as in the text.
struct ZeroTilt {
    // Names the case in test names and failure messages.
    const char* name;
    std::vector<const char*> args;
    // Empty for the option cases; the column cases give their tilt in these rows.
    std::string input; // batch rows, when the case is one
};

// Prints the case by its name.
void PrintTo(const ZeroTilt& z, std::ostream* os) { *os << z.name; }

class TiltOfMinusZero : public ::testing::TestWithParam<ZeroTilt> {};

// Runs each case in JSON and then in CSV, and expects a tilt of 0 with no sign in both.
TEST_P(TiltOfMinusZero, IsWrittenAsZero) {
    const ZeroTilt& z = GetParam();
    auto args = z.args;
    // "json" goes in last so the CSV run below can change only that element.
    args.insert(args.end(), {"-f", "json"});
    const testing::Run json = run(args, z.input);
    ASSERT_EQ(json.status, 0) << json.err;
    // Matching the members around tilt_deg makes sure the value is exactly 0, not -0 or 0.0, and
    // that the tilt was given rather than automatic.
    EXPECT_NE(json.out.find(R"(,"tilt_deg":0,"tilt_automatic":false,)"), std::string::npos) << json.out;
    // Swaps the format value in place; the "-f" before it stays.
    args.back() = "csv";
    const testing::Run csv = run(args, z.input);
    const auto rows = csvRows(csv.out);
    // With no single row, the error output is shown to say why.
    ASSERT_EQ(rows.size(), 1u) << csv.err;
    EXPECT_EQ(rows[0].at("tilt_deg"), "0");
}

// The tilt is -0 as an option and as a batch column, each written with and without decimals.
INSTANTIATE_TEST_SUITE_P(
    Table, TiltOfMinusZero,
    ::testing::Values(ZeroTilt{"option", {"-d", "10", "--height", "4", "--tilt", "-0"}, ""},
                      ZeroTilt{"option_with_decimals", {"-d", "10", "--height", "4", "--tilt=-0.0"}, ""},
                      ZeroTilt{"column", {"-b"}, "distance,height,tilt\n10,4,-0\n"},
                      ZeroTilt{"column_with_decimals", {"-b"}, "distance,height,tilt\n10,4,-0.00\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrane::cli
