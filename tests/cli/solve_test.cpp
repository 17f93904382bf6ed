// SPDX-License-Identifier: MIT
// --solve: what to set to meet a level where the camera is. Each answer is
// typed back into vistrane-calc, which must then meet the level, and one
// step less must not.
#include "run_command.h"

#include "cli/csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace vistrane::cli {
namespace {

using testing::lines;
using testing::run;

// The camera 4 m up, a face 1.6 m high 6 m from the wall, 1/2.8" at
// 1920 x 1080 with a 2.8-12 mm lens. Line of sight sqrt(36 + 2.4^2) =
// 6.4622 m; the 16:9 picture of 1/2.8" is 5.568665 mm wide, a pixel
// 5.568665 / 1920 = 2.9003 um. Validate needs 500 px/m x 6.4622 m x
// 2.9003 um = 9.371 mm: 9.4 mm, within the range (9.3 mm gives
// 9.3 / (6.4622 m x 2.9003 um) = 496.2 px/m).
// 9.4 mm reaches 9.4 / (500 x 2.9003 um) = 6.4820 m along the line of
// sight, sqrt(6.4820^2 - 2.4^2) = 6.0213 m on the ground: 6.02 m.
// 15 degrees at 6 m: 1.6 + 6 x tan 15 = 3.2077 m: at most 3.20 m.
// 9.4 mm sees 2 x atan(3.1324 / 2 / 9.4) = 18.92 degrees up and down,
// aimed atan(2.4 / 6) = 21.80 degrees down: the lower edge, 31.26 degrees
// down, meets the ground 4 / tan 31.26 = 6.589 m out: 6.59 m.
const std::vector<const char*> kFace = {
    "-d", "6", "-s", "1/2.8", "-r", "1920x1080", "--height", "4", "--target-height", "1.6", "--ground-distance", "6"};

std::vector<const char*> with(std::vector<const char*> args, std::initializer_list<const char*> more) {
    args.insert(args.end(), more);
    return args;
}

bool hasLine(const std::string& out, const std::string& line) {
    const auto got = lines(out);
    return std::find(got.begin(), got.end(), line) != got.end();
}

TEST(Solve, FaceOnTheGroundAsText) {
    const testing::Run r = run(with(kFace, {"--focal-length", "2.8-12", "--solve", "validate"}));
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line : {"Solve for Validate (500.0 px/m) at 6.46M (line of sight):",
                             "Focal length to set:                     9.4mm (within 2.8mm \u2013 12mm)",
                             "Met up to:                               6.02M on the ground, from the wall (with 9.4mm)",
                             "Highest mounting for a face within 15\u00B0:  3.20M",
                             "Blind zone at that setting:              0.00M \u2013 6.59M"})
        EXPECT_TRUE(hasLine(r.out, line)) << line << "\n" << r.out;
    // The block follows the output the scene gives without --solve.
    const testing::Run plain = run(with(kFace, {"--focal-length", "2.8-12"}));
    EXPECT_EQ(r.out.substr(0, plain.out.size()), plain.out);
    EXPECT_EQ(plain.out.find("Solve"), std::string::npos);
}

// Typed back: 9.4 mm meets Validate at the face, 9.3 mm does not.
struct TypedBack {
    const char* name;
    std::vector<const char*> args;
    const char* levelMet;
};

class SolveTypedBack : public ::testing::TestWithParam<TypedBack> {};

TEST_P(SolveTypedBack, MeetsTheLevelAndAStepLessDoesNot) {
    const testing::Run r = run(GetParam().args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(hasLine(r.out, std::string("Level met:         ") + GetParam().levelMet)) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SolveTypedBack,
    ::testing::Values(
        TypedBack{"lens_9_4", with(kFace, {"--focal-length", "9.4"}), "Validate"},
        TypedBack{"lens_9_3", with(kFace, {"--focal-length", "9.3"}), "Characterise"},
        TypedBack{"ground_6_02", with(kFace, {"--focal-length", "9.4", "--ground-distance", "6.02"}), "Validate"},
        TypedBack{"ground_6_03", with(kFace, {"--focal-length", "9.4", "--ground-distance", "6.03"}), "Characterise"}),
    [](const auto& info) { return std::string(info.param.name); });

// The values of the "solve" object of a JSON line, as written.
std::map<std::string, std::string> solveOf(const std::string& json) {
    std::map<std::string, std::string> values;
    const auto at = json.find("\"solve\":{");
    if (at == std::string::npos) return values;
    const std::string object = json.substr(at + 9, json.find('}', at) - at - 9);
    const std::regex pair(R"re("([a-z_0-9]+)":("[^"]*"|[^,]*))re");
    for (auto it = std::sregex_iterator(object.begin(), object.end(), pair); it != std::sregex_iterator(); ++it) {
        std::string value = (*it)[2];
        if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
        values[(*it)[1]] = value;
    }
    return values;
}

// Whether the scene meets the level: the "met" of its row in the levels.
bool meets(const std::string& json, const std::string& level) {
    return std::regex_search(json, std::regex("\"name\":\"" + level + "\"[^}]*\"met\":true"));
}

// Each answer typed back meets the level, one shown step less (of the lens)
// or more (of the distance) does not. 1/2.8" at 1920 x 1080, 6 m, a pixel
// 2.9003 um: Validate needs 8.701 mm (8.8 mm), Perceive 2.175 mm (2.2 mm),
// Scrutinise 26.10 mm (27 mm), Identify 4.351 mm (4.4 mm).
struct OracleCase {
    const char* name;
    std::vector<const char*> lens;
    const char* level;
    const char* fit;
    const char* focalLength; // as typed back
    const char* shorter;     // a step shorter than the level's lens
    const char* standard = "iec2025";
};

class SolveOracle : public ::testing::TestWithParam<OracleCase> {};

TEST_P(SolveOracle, TypedBackMeetsTheLevel) {
    const OracleCase& c = GetParam();
    const std::vector<const char*> scene = {"-d", "6", "-s", "1/2.8", "-f", "json", "--standard", c.standard};
    std::vector<const char*> solving = with(scene, {"--solve", c.level});
    solving.insert(solving.end(), c.lens.begin(), c.lens.end());
    const testing::Run r = run(solving);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto s = solveOf(r.out);
    EXPECT_EQ(s.at("level"), c.level);
    EXPECT_EQ(s.at("fit"), c.fit);
    EXPECT_EQ(s.at("focal_length_mm"), c.focalLength);
    EXPECT_EQ(s.at("met_up_to_along"), "line");
    const std::string metUpTo = s.at("met_up_to_m");
    EXPECT_TRUE(meets(run(with(scene, {"--focal-length", c.focalLength})).out, c.level));
    EXPECT_FALSE(meets(run(with(scene, {"--focal-length", c.shorter})).out, c.level));
    std::vector<const char*> there = with(scene, {"--focal-length", c.focalLength});
    there[1] = metUpTo.c_str();
    EXPECT_TRUE(meets(run(there).out, c.level)) << metUpTo;
    const std::string farther = std::to_string(std::stod(metUpTo) + 0.01);
    there[1] = farther.c_str();
    EXPECT_FALSE(meets(run(there).out, c.level)) << farther;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SolveOracle,
    ::testing::Values(
        OracleCase{"within", {"--focal-length", "2.8-12"}, "Validate", "within", "8.8", "8.7"},
        // The range ends on the level's lens, or a step short of it.
        OracleCase{"tele_end_is_the_lens", {"--focal-length", "2.8-8.8"}, "Validate", "within", "8.8", "8.7"},
        OracleCase{"tele_end_short", {"--focal-length", "2.8-8.7"}, "Validate", "beyond_tele", "8.8", "8.7"},
        // 2.2 mm would do; the wide end, 2.8 mm, meets it too.
        OracleCase{"wide_end", {"--focal-length", "2.8-12"}, "Perceive", "wide_end", "2.8", "2.1"},
        OracleCase{"beyond_tele", {"--focal-length", "2.8-12"}, "Scrutinise", "beyond_tele", "27", "26"},
        OracleCase{"fixed_meets", {"--focal-length", "9"}, "Validate", "in_use_meets", "9", "8.7"},
        OracleCase{"fixed_short", {"--focal-length", "8"}, "Validate", "in_use_short", "8.8", "8.7"},
        // A data sheet's 90 degrees across is 5.568665 / 2 / tan 45 =
        // 2.784 mm: short of Identify's 4.4 mm.
        OracleCase{"angle_short", {"--hfov", "90"}, "Identify", "in_use_short", "4.4", "4.3", "en2014"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Solve, LevelNameChoosesTheStandardInAnyCase) {
    const testing::Run r = run({"-d", "6", "-s", "1/2.8", "--solve", "IDENTIFY"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(hasLine(r.out, "Standard:          EN 62676-4:2014/2015 (DORI)")) << r.out;
    EXPECT_NE(r.out.find("Solve for Identify (250.0 px/m) at 6.00M:"), std::string::npos) << r.out;
}

TEST(Solve, OutputsWithoutSolveHaveNoneOfIt) {
    for (const char* format : {"json", "csv", "text"}) {
        const testing::Run r = run(with(kFace, {"-f", format}));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out.find("solve"), std::string::npos) << format;
    }
}

TEST(Solve, CsvHasTheSolveColumnsAtTheEnd) {
    const testing::Run plain = run(with(kFace, {"--focal-length", "2.8-12", "-f", "csv"}));
    const testing::Run r = run(with(kFace, {"--focal-length", "2.8-12", "-f", "csv", "--solve", "validate"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto plainLines = lines(plain.out);
    const auto got = lines(r.out);
    ASSERT_GE(got.size(), 2u);
    // The columns before are the scene's, as without --solve.
    EXPECT_EQ(got[0].substr(0, plainLines[0].size() + 1), plainLines[0] + ",");
    EXPECT_EQ(got[1].substr(0, plainLines[1].size() + 1), plainLines[1] + ",");
    EXPECT_EQ(got[0].substr(plainLines[0].size()),
              ",solve_level,solve_fit,solve_lens_meets,solve_focal_length,solve_focal_length_mm,"
              "solve_level_focal_length_mm,solve_met_up_to,solve_met_up_to_m,solve_met_up_to_along,"
              "solve_highest_face_mounting,solve_highest_face_mounting_m,solve_blind_zone,solve_blind_zone_m");
    EXPECT_EQ(got[1].substr(plainLines[1].size()),
              ",Validate,within,true,9.4mm,9.4,9.4,6.02M,6.02,ground,3.20M,3.2,6.59M,6.59");
}

// The farthest distance given on the ground, in feet: 6.02 m is 19.75 ft,
// 6.0213 m x 3.28 = 19.75 ft, rounded down to 19.7 ft; the highest
// mounting 3.2077 m x 3.28 = 10.52 ft: 10.5 ft.
TEST(Solve, FeetRoundToTheirOwnSteps) {
    const testing::Run r =
        run(with(kFace, {"--focal-length", "2.8-12", "--solve", "validate", "-u", "imperial", "-f", "json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto s = solveOf(r.out);
    EXPECT_EQ(s.at("met_up_to"), "19.7ft");
    EXPECT_EQ(s.at("highest_face_mounting"), "10.5ft");
}

struct BadSolve {
    const char* name;
    std::vector<const char*> args;
    const char* error;
};

class SolveRefused : public ::testing::TestWithParam<BadSolve> {};

TEST_P(SolveRefused, NamesSolveAndEndsWithStatus2) {
    const testing::Run r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vistrane-calc: " + std::string(GetParam().error)
                         + "\nTry 'vistrane-calc --help' for more information.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SolveRefused,
    ::testing::Values(
        BadSolve{"unknown_level",
                 {"-d", "6", "--solve", "sharp"},
                 "invalid value 'sharp' for option '--solve': expected a level of detail: Overview, Outline, "
                 "Discern, Perceive, Characterise, Validate and Scrutinise (iec2025); or Monitor, Detect, Observe, "
                 "Recognise, Identify and Inspect (en2014)"},
        BadSolve{"level_of_the_other_standard",
                 {"-d", "6", "--standard", "en2014", "--solve", "validate"},
                 "invalid value 'validate' for option '--solve': expected a level of EN 62676-4:2014/2015 (DORI): "
                 "Monitor, Detect, Observe, Recognise, Identify and Inspect"},
        BadSolve{"no_distance",
                 {"--solve", "validate"},
                 "option '--solve' needs the distance to solve at: give it with -d or --distance"},
        BadSolve{"with_report",
                 {"-d", "6", "--solve", "validate", "--report", "sheet.pdf"},
                 "options '--solve' and '--report' cannot be used together: the design sheet shows the camera as it "
                 "is"},
        // With a 2 um pixel Validate needs 500 x D x 2 um = D mm: 2999 mm,
        // the longest lens, at 2999 m, but 3000 mm at 3000 m.
        BadSolve{"no_lens_reaches",
                 {"-d", "3000", "--pixel-pitch", "2", "--solve", "validate"},
                 "option '--solve': no lens up to 2999 mm gives Validate at 3000 m on this camera: it needs 3000 mm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Solve, LongestLensStillSolves) {
    const testing::Run r =
        run({"-d", "2999", "--pixel-pitch", "2", "--focal-length", "8", "--solve", "validate", "-f", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(solveOf(r.out).at("focal_length_mm"), "2999");
}

// In batch, a solve column or --solve for every row.
TEST(SolveBatch, ColumnAndOptionSolveEachRow) {
    const testing::Run r = run({"-b", "-s", "1/2.8", "--solve", "validate"},
                               "distance,focal_length,solve\n6,2.8-12,\n6,2.8-12,perceive\n6,8,identify\n");
    ASSERT_EQ(r.status, 0) << r.err;
    CsvReader in(r.out);
    ASSERT_EQ(in.next(), CsvReader::Status::Record);
    const std::vector<std::string> header(in.fields().begin(), in.fields().end());
    std::vector<std::map<std::string, std::string>> rows;
    while (in.next() == CsvReader::Status::Record) {
        std::map<std::string, std::string>& row = rows.emplace_back();
        for (size_t i = 0; i < header.size() && i < in.fields().size(); ++i)
            row[header[i]] = std::string(in.fields()[i]);
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["solve_level"], "Validate");
    EXPECT_EQ(rows[0]["solve_focal_length_mm"], "8.8");
    EXPECT_EQ(rows[1]["solve_fit"], "wide_end");
    EXPECT_EQ(rows[1]["solve_focal_length_mm"], "2.8");
    // Identify at 6 m: 4.351 mm, 4.4 mm; the fixed 8 mm meets it. Its name
    // chose the row's standard.
    EXPECT_EQ(rows[2]["standard"], "en2014");
    EXPECT_EQ(rows[2]["solve_fit"], "in_use_meets");
    EXPECT_EQ(rows[2]["solve_level_focal_length_mm"], "4.4");
}

TEST(SolveBatch, RowWithoutSolveHasEmptyColumnsAndNullObject) {
    const testing::Run csv = run({"-b"}, "distance,solve\n6,\n6,validate\n");
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto got = lines(csv.out);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_TRUE(got[1].ends_with(",,,,,,,,,,,,,")) << got[1];
    const testing::Run json = run({"-b", "-f", "json"}, "distance,solve\n6,\n6,validate\n");
    const auto objects = lines(json.out);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_TRUE(objects[0].ends_with(",\"solve\":null}")) << objects[0];
    EXPECT_EQ(solveOf(objects[1]).at("level"), "Validate");
}

TEST(SolveBatch, BadRowsAreNamedAndLeftOut) {
    const testing::Run r = run({"-b", "--pixel-pitch", "2"}, "distance,solve\n6,sharp\n3000,validate\n6,validate\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines(r.out).size(), 2u);
    EXPECT_EQ(r.err,
              "vistrane-calc: line 2: invalid value 'sharp' for column 'solve': expected a level of detail: Overview, "
              "Outline, "
              "Discern, Perceive, Characterise, Validate and Scrutinise (iec2025); or Monitor, Detect, Observe, "
              "Recognise, Identify and Inspect (en2014)\n"
              "vistrane-calc: line 3: solve: no lens up to 2999 mm gives Validate at 3000 m on this camera: it needs "
              "3000 mm\n"
              "vistrane-calc: 2 of 3 rows rejected\n");
}

TEST(SolveBatch, RefusedWithReport) {
    const testing::Run column = run({"-b", "--report", "sheets.pdf"}, "distance,solve\n6,validate\n");
    EXPECT_EQ(column.status, 2);
    EXPECT_EQ(column.err, "vistrane-calc: line 1: column 'solve' cannot be used with '--report': the design sheet "
                          "shows the camera as it is\n");
    const testing::Run option = run({"-b", "--solve", "validate", "--report", "sheets.pdf"}, "distance\n6\n");
    EXPECT_EQ(option.status, 2);
    EXPECT_NE(option.err.find("options '--solve' and '--report' cannot be used together"), std::string::npos);
    const testing::Run unknown = run({"-b", "--solve", "sharp"}, "distance\n6\n");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("invalid value 'sharp' for option '--solve'"), std::string::npos);
}

} // namespace
} // namespace vistrane::cli
