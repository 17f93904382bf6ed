// SPDX-License-Identifier: MIT
// The batch mode: rows in, one result row per good row out, every bad row
// named on standard error with its line and field.
#include "run_command.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vistrane::cli {
namespace {

using testing::lines;
using testing::run;

// The first cells of every result row: sensor, target size, distance, zoom.
std::vector<std::string> rowStarts(const std::string& out) {
    std::vector<std::string> starts;
    const auto all = lines(out);
    // Starts at 1 to skip the header line that CSV output begins with.
    for (size_t i = 1; i < all.size(); ++i) {
        size_t end = 0;
        // end ends up one past the fourth comma, so the substring below keeps the first four cells
        // without a comma: "4.8,1440,40,450,..." gives "4.8,1440,40,450".
        for (int commas = 0; commas < 4; ++commas)
            end = all[i].find(',', end) + 1;
        starts.push_back(all[i].substr(0, end - 1));
    }
    return starts;
}

TEST(Batch, ColumnsInAnyOrderAndEmptyCellsTakeTheCommandLine) {
    const testing::Run r = run({"-b", "-s", "1/2", "-p", "50"}, "distance,target,zoom\n"
                                                                "40,,\n"
                                                                "25,car,90\n"
                                                                ",building,\n");
    // One rejected row makes the status 1 while the other rows still come out, and the summary
    // counts rows, not messages.
    EXPECT_EQ(r.err, "vistrane-calc: line 4: no distance: give it with a distance cell or --distance\n"
                     "vistrane-calc: 1 of 3 rows rejected\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(rowStarts(r.out), (std::vector<std::string>{"4.8,1440,40,450", "4.8,1280,25,90"}));
}

// Header names match regardless of case ("Units"), and every column can come from the rows with no
// options at all.
TEST(Batch, EveryColumn) {
    const testing::Run r = run({"--batch"}, "Units,standard,resolution,level,share,zoom,distance,target,sensor\n"
                                            "imperial,en2014,1000x1000,identify,,,40,man,1/3\n"
                                            "metric,iec2025,,,,450,131ft,car,6.4\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 3u);
    // 40 m stays 40 in the result row under imperial units, and the level echoes as Identify with
    // its other-standard partner Monitor.
    EXPECT_TRUE(out[1].starts_with("3.6,1440,40,424.2636,1000x1000,en2014,imperial,false,42mm,")) << out[1];
    EXPECT_NE(out[1].find(",Identify,Monitor,"), std::string::npos) << out[1];
    // 131ft becomes 39.93903 m, and the resolution nobody gave shows as 1920x1080.
    EXPECT_TRUE(out[2].starts_with("6.4,1280,39.93903,450,1920x1080,iec2025,metric,false,")) << out[2];
    // Scrutinise's lens: 1500 x 39.939 m x 6.4 / 1080 mm = 355.01 mm, so 356
    // (355 mm gives 1499.96 px/m).
    EXPECT_TRUE(out[2].ends_with(",Scrutinise,356mm,10.1M,")) << out[2];
}

// The camera's columns: a format or a size, a pitch, a lens, a range or an
// angle, each row its own camera.
TEST(Batch, CameraColumns) {
    // With -f json each row becomes one JSON line with no header line, so three rows give exactly
    // three lines. Row 1 is a 1/2.8 format with a 2.8-12 range, row 2 a 2.9 um pitch with a 90
    // degree angle, row 3 a size with a fixed 8 mm lens.
    const testing::Run r = run({"-b", "-f", "json", "-d", "40"}, "sensor,pixel_pitch,focal_length,hfov\n"
                                                                 "1/2.8,,2.8-12,\n"
                                                                 ",2.9,,90\n"
                                                                 "5.57x3.13,,8,\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_NE(out[0].find(R"("lens":"varifocal")"), std::string::npos);
    EXPECT_NE(out[0].find(R"("tele":{"focal_length":"12mm","focal_length_mm":12,)"), std::string::npos);
    // A 2.9 um pitch gives a sensor of 1920 x 2.9 um = 5.568 mm by 1080 x 2.9 um = 3.132 mm.
    EXPECT_NE(out[1].find(R"("sensor":"5.568x3.132","lens":"angle")"), std::string::npos);
    // A 90 degree horizontal angle at 40 m covers 2 x 40 x tan 45 = 80 m.
    EXPECT_NE(out[1].find(R"("field_width_m":80,)"), std::string::npos);
    EXPECT_NE(out[2].find(R"("sensor":"5.57x3.13","lens":"focal")"), std::string::npos);
    // A fixed focal length has no tele end, so the tele focal length is null.
    EXPECT_NE(out[2].find(R"("tele":{"focal_length":null,)"), std::string::npos);
}

TEST(Batch, JsonLines) {
    // Only the distance comes from the command line; each row changes only the zoom.
    const testing::Run r = run({"-b", "-f", "json", "-d", "40"}, "zoom\n900\n450\n");
    EXPECT_EQ(r.status, 0);
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_TRUE(out[0].starts_with(R"({"inputs":{"sensor_mm":3.6,"target_size":1440,"distance_m":40,"zoom":900,)"));
    EXPECT_TRUE(out[1].starts_with(R"({"inputs":{"sensor_mm":3.6,"target_size":1440,"distance_m":40,"zoom":450,)"));
    // Each line is a whole object, so the last one ends by closing inputs' enclosing object.
    EXPECT_TRUE(out[1].ends_with("}}"));
}

// A batch input whose bad rows must each be named on standard error while its good rows are still
// printed.
struct BadRows {
    const char* name;
    const char* input;
    std::vector<std::string> errors; // standard error, line by line
    std::vector<std::string> rows;   // the rows that still come out
};

void PrintTo(const BadRows& b, std::ostream* os) { *os << b.name; }

class BadRow : public ::testing::TestWithParam<BadRows> {};

// Only -b is given, so every row must carry its own distance; each bad cell gives its own line, so
// one row can give several messages before the summary.
TEST_P(BadRow, IsNamedAndLeftOut) {
    const BadRows& b = GetParam();
    const testing::Run r = run({"-b"}, b.input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines(r.err), b.errors);
    EXPECT_EQ(rowStarts(r.out), b.rows);
}

// Row 4 of bad_values gets one message per bad cell. The size and camera conflicts name their
// columns as the header spells them. An empty standard cell lets "identify" find its standard,
// while an iec2025 cell rejects Identify. Rows with too few or too many fields are rejected. A
// quoted field keeps its line break, shown escaped as \n, and an unclosed quote is reported at the
// line where the last row starts.
INSTANTIATE_TEST_SUITE_P(
    Table, BadRow,
    ::testing::Values(
        BadRows{"bad_values",
                "sensor,target,distance,zoom\n"
                "1/3,man,40,900\n"
                "1/5,man,40,900\n"
                "1/4,tree,40km,0\n"
                "1/2,car,25,90\n",
                {"vistrane-calc: line 3: sensor: invalid value '1/5': expected 1/4, 1/3, 1/2.9, 1/2.8, 1/2.7, 1/2.5, "
                 "1/2, 1/1.8, 2/3, 1/1.2, 1, a sensor height from 0.1 to 100 (mm) or WIDTHxHEIGHT in mm: 5.57x3.13",
                 "vistrane-calc: line 4: target: invalid value 'tree': expected man, car, building or a target height "
                 "from 0.001 to 36.4 (metres)",
                 "vistrane-calc: line 4: distance: invalid value '40km': expected a distance from 0.1 to 100000 "
                 "metres: 40, 40m or 131ft",
                 "vistrane-calc: line 4: zoom: invalid value '0': expected a zoom value from 0.01 to 100000 (900 "
                 "fills the screen height)",
                 "vistrane-calc: 2 of 4 rows rejected"},
                {"3.6,1440,40,900", "4.8,1280,25,90"}},
        BadRows{"two_sizes",
                "distance,zoom,share,level\n"
                "40,900,50,\n"
                "40,,,Validate\n"
                "40,900,,Validate\n",
                {"vistrane-calc: line 2: zoom, share: give only one of zoom, share and level",
                 "vistrane-calc: line 4: zoom, level: give only one of zoom, share and level",
                 "vistrane-calc: 2 of 3 rows rejected"},
                {"3.6,1440,40,544.7342"}},
        BadRows{"two_sensors_two_lenses_and_a_level_with_a_lens",
                "distance,sensor,pixel_pitch,focal_length,hfov,level\n"
                "40,1/3,2.9,,,\n"
                "40,,,8,90,\n"
                "40,,,8,,Validate\n"
                "40,1/2.8,,2.8-12,,\n",
                {"vistrane-calc: line 2: sensor, pixel_pitch: give only one of sensor and pixel_pitch",
                 "vistrane-calc: line 3: focal_length, hfov: give only one of focal_length and hfov",
                 "vistrane-calc: line 4: columns 'level' and 'focal_length' cannot be used together: a level's zoom is "
                 "found with the main window's lens: give no "
                 "focal_length and hfov with it",
                 "vistrane-calc: 3 of 4 rows rejected"},
                {"3.132374,1440,40,900"}},
        BadRows{"level_of_the_row_standard",
                "distance,level,standard\n"
                "40,Identify,en2014\n"
                "40,Identify,iec2025\n"
                "40,identify,\n",
                {"vistrane-calc: line 3: invalid value 'Identify' for column 'level': expected a level of IEC "
                 "62676-4:2025: "
                 "Overview, Outline, Discern, Perceive, Characterise, Validate and Scrutinise",
                 "vistrane-calc: 1 of 3 rows rejected"},
                {"3.6,1440,40,272.3671", "3.6,1440,40,272.3671"}},
        BadRows{"field_counts",
                "distance,zoom\n"
                "40\n"
                "40,900,1\n"
                "40,90\n",
                {"vistrane-calc: line 2: 1 field where the header names 2",
                 "vistrane-calc: line 3: 3 fields where the header names 2", "vistrane-calc: 2 of 3 rows rejected"},
                {"3.6,1440,40,90"}},
        // A quoted field spans lines 3 and 4; the lines after it keep their numbers.
        BadRows{"malformed_quotes",
                "distance,zoom\n"
                "\"40\"x,900\n"
                "\"4\n0\",900\n"
                "40,\"900\"\n"
                "40,\"90\n",
                {"vistrane-calc: line 2: text follows a closing quote",
                 "vistrane-calc: line 3: distance: invalid value '4\\n0': expected a distance from 0.1 to 100000 "
                 "metres: 40, 40m or 131ft",
                 "vistrane-calc: line 6: a quoted field is not closed", "vistrane-calc: 3 of 4 rows rejected"},
                {"3.6,1440,40,900"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A quoted cell beyond the row limit that holds 600,000 line breaks is one
// rejected row; the rows after it come out, with their own line numbers.
TEST(Batch, ARowOverTheLimitIsOneRow) {
    std::string cell;
    for (int i = 0; i < 600000; ++i)
        cell += "x\n";
    const testing::Run r = run({"-b"}, "distance,target\n40,man\n40,\"" + cell + "\"\n25,car\n30,building\n40,tree\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines(r.err),
              (std::vector<std::string>{"vistrane-calc: line 3: the row is longer than 1 MiB",
                                        "vistrane-calc: line 600006: target: invalid value 'tree': expected man, "
                                        "car, building or a target height from 0.001 to 36.4 (metres)",
                                        "vistrane-calc: 2 of 5 rows rejected"}));
    EXPECT_EQ(rowStarts(r.out), (std::vector<std::string>{"3.6,1440,40,900", "3.6,1280,25,900", "3.6,7200,30,900"}));
}

// A bad cell is shown with its control characters escaped, so that none
// acts on the terminal, and a long one cut to a readable length.
TEST(Batch, BadCellsAreShownEscapedAndCut) {
    // Row 2 holds terminal control sequences inside a quoted sensor cell, row 3 a 600000-byte
    // target cell; both are rejected, and each message shows the cell escaped or cut to 60 bytes
    // with its length.
    const testing::Run r = run({"-b", "-d", "40"}, "sensor,target\n"
                                                   "\"\x1b[2J\x1b]0;title\x07\",man\n"
                                                   "1/3,"
                                                       + std::string(600000, 'y') + "\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines(r.err),
              (std::vector<std::string>{
                  "vistrane-calc: line 2: sensor: invalid value '\\x1b[2J\\x1b]0;title\\x07': expected 1/4, 1/3, "
                  "1/2.9, 1/2.8, 1/2.7, 1/2.5, 1/2, 1/1.8, 2/3, 1/1.2, 1, a sensor height from 0.1 to 100 (mm) or "
                  "WIDTHxHEIGHT in mm: 5.57x3.13",
                  "vistrane-calc: line 3: target: invalid value '" + std::string(60, 'y')
                      + "\u2026' (600000 bytes): expected man, car, building or a target height from 0.001 to 36.4 "
                        "(metres)",
                  "vistrane-calc: 2 of 2 rows rejected"}));
}

TEST(Batch, QuotedFieldsBomCrLfAndEmptyLines) {
    const testing::Run r = run({"-b", "-d", "40"}, "\xEF\xBB\xBF\"sensor\",\" target \",\"zoom\"\r\n"
                                                   "\r\n"
                                                   "\"1/2\"\"\", \"car\" ,\"9\"\"\"\r\n"
                                                   "\"1/2\"\"\", \"car\" ,\"900\"\r\n"
                                                   "\n"
                                                   "\"1/4\",\"building\",\"1,5\"");
    EXPECT_EQ(lines(r.err),
              (std::vector<std::string>{"vistrane-calc: line 3: zoom: invalid value '9\"': expected a zoom value from "
                                        "0.01 to 100000 (900 fills the screen height)",
                                        "vistrane-calc: line 6: zoom: invalid value '1,5': expected a zoom value from "
                                        "0.01 to 100000 (900 fills the screen height)",
                                        "vistrane-calc: 2 of 3 rows rejected"}));
    EXPECT_EQ(rowStarts(r.out), (std::vector<std::string>{"4.8,1280,40,900"}));
}

// A batch input rejected at its header: the options, the input and the message after the
// "vistrane-calc: " prefix.
struct BadHeaders {
    const char* name;
    std::vector<const char*> args;
    const char* input;
    const char* error;
};

void PrintTo(const BadHeaders& b, std::ostream* os) { *os << b.name; }

class BadHeader : public ::testing::TestWithParam<BadHeaders> {};

// A header error stops the run with status 2 before any row is read or printed, and unlike a
// command-line error its message has no help hint.
TEST_P(BadHeader, EndsWithStatus2BeforeAnyRow) {
    const testing::Run r = run(GetParam().args, GetParam().input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vistrane-calc: " + std::string(GetParam().error) + "\n");
}

// Column names match regardless of case, so Zoom repeats zoom and is quoted as written. The lack
// of a distance is caught at the header, before any row, when neither a distance column nor
// --distance is given. The unknown-column message lists every accepted column.
INSTANTIATE_TEST_SUITE_P(
    Table, BadHeader,
    ::testing::Values(
        BadHeaders{"unknown_column",
                   {"-b"},
                   "distance,lens\n40,9\n",
                   "line 1: unknown column 'lens': the columns are sensor, target, distance, zoom, share, "
                   "level, resolution, standard, units, pixel_pitch, focal_length, hfov, height, target_height, point, "
                   "tilt, ground_distance, solve"},
        BadHeaders{"column_twice", {"-b"}, "distance,zoom,Zoom\n", "line 1: column 'Zoom' appears twice"},
        BadHeaders{"no_distance",
                   {"-b", "-s", "1/2"},
                   "sensor\n1/3\n",
                   "line 1: no distance column, and no --distance for the rows"},
        BadHeaders{"malformed", {"-b"}, "\"distance\"x\n", "line 1: text follows a closing quote"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Batch, EmptyInputGivesNoOutput) {
    // No header at all, whether the input is empty, blank lines or only a byte order mark, gives
    // no output, no message and status 0.
    for (const char* input : {"", "\n\n", "\xEF\xBB\xBF"}) {
        const testing::Run r = run({"-b"}, input);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
    }
    // A header with no rows still prints the result header as the only line.
    const testing::Run headerOnly = run({"-b"}, "distance\n");
    EXPECT_EQ(headerOnly.status, 0);
    EXPECT_EQ(lines(headerOnly.out).size(), 1u);
}

TEST(Batch, TextBlocksApart) {
    // With -f text each row becomes a block that starts "Main window"; 40 m gives 90mm and 1000 m
    // gives 25 times that, 2250mm, and the two blocks stand apart by one empty line.
    const testing::Run r = run({"-b", "-f", "text"}, "distance\n40\n1000\n");
    const std::string out = r.out;
    EXPECT_TRUE(out.starts_with("Main window\nFocal length:      90mm\n"));
    EXPECT_NE(out.find("22.0M\n\nMain window\nFocal length:      2250mm\n"), std::string::npos) << out;
}

// Blocks of rows are worked on in parallel: across several blocks, results
// and messages still come out in the rows' order, and text results still
// stand apart by exactly one empty line.
TEST(Batch, ManyRowsKeepTheirOrder) {
    // Every 997th row has the distance "far": 20000 / 997 = 20 rows are rejected (the last at row
    // 19940) and 19980 rows come out.
    constexpr int kRows = 20000;
    std::string input = "distance,zoom\n";
    for (int i = 1; i <= kRows; ++i)
        input += (i % 997 == 0 ? std::string("far") : std::to_string(i)) + ",900\n";
    const testing::Run r = run({"-b"}, input);
    EXPECT_EQ(r.status, 1);
    const auto starts = rowStarts(r.out);
    ASSERT_EQ(starts.size(), size_t(kRows - kRows / 997));
    int expected = 1;
    for (const std::string& start : starts) {
        // Skips the numbers whose rows were rejected, so each printed row must be the next good
        // one in input order.
        if (expected % 997 == 0) ++expected;
        ASSERT_EQ(start, "3.6,1440," + std::to_string(expected) + ",900");
        ++expected;
    }
    const auto messages = lines(r.err);
    ASSERT_EQ(messages.size(), size_t(kRows / 997 + 1));
    for (size_t i = 0; i + 1 < messages.size(); ++i)
        EXPECT_TRUE(messages[i].starts_with("vistrane-calc: line " + std::to_string((i + 1) * 997 + 1) + ": distance:"))
            << messages[i];
    EXPECT_EQ(messages.back(),
              "vistrane-calc: " + std::to_string(kRows / 997) + " of " + std::to_string(kRows) + " rows rejected");

    // In text mode the rejected rows and the block boundaries must leave neither a leading empty
    // line nor two empty lines in a row.
    const testing::Run text = run({"-b", "-f", "text"}, input);
    EXPECT_FALSE(text.out.starts_with("\n"));
    EXPECT_EQ(text.out.find("\n\n\n"), std::string::npos);
}

} // namespace
} // namespace vistrane::cli
