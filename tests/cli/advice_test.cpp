// SPDX-License-Identifier: MIT
// What vistrane-calc offers for a level keeps its word when typed back in:
// the lens offered for a level meets it at that distance, the greatest
// distance shown still meets it with the lens, and the level at a point
// right at a level's edge is the level met there, everywhere it is shown.
#include "run_command.h"

#include "cli/csv.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vistrane::cli {
namespace {

using testing::run;

// The one CSV row under its header's names.
std::map<std::string, std::string> csvRow(const std::vector<const char*>& args) {
    std::vector<const char*> all = args;
    all.insert(all.end(), {"-f", "csv"});
    const testing::Run r = run(all);
    EXPECT_EQ(r.status, 0) << r.err;
    CsvReader in(r.out);
    std::map<std::string, std::string> row;
    if (in.next() != CsvReader::Status::Record) return row;
    const std::vector<std::string> header(in.fields().begin(), in.fields().end());
    if (in.next() != CsvReader::Status::Record) return row;
    for (size_t i = 0; i < header.size() && i < in.fields().size(); ++i)
        row[header[i]] = std::string(in.fields()[i]);
    return row;
}

// The index of a level's name among the row's levels, -1 for none.
int levelIndex(const std::map<std::string, std::string>& row, const std::string& name) {
    for (int i = 1; i <= 7; ++i) {
        const auto at = row.find("level_" + std::to_string(i));
        if (at != row.end() && !name.empty() && at->second == name) return i - 1;
    }
    return -1;
}

std::string withoutUnit(const std::string& text, std::string_view unit) {
    return text.ends_with(unit) ? text.substr(0, text.size() - unit.size()) : text;
}

struct Camera {
    const char* name;
    std::vector<const char*> args; // sensor, picture, standard
};
void PrintTo(const Camera& c, std::ostream* os) { *os << c.name; }

class OfferedTypedBack : public ::testing::TestWithParam<Camera> {};

// For every level at every distance: the lens offered meets the level, and
// the next shorter lens the texts could show (a tenth below 10 mm, a whole
// millimetre from there) does not: the offer is the shortest that keeps its
// word. The greatest distance shown with a 9 mm lens meets the level, and a
// step farther (a tenth of a metre) does not.
TEST_P(OfferedTypedBack, MeetsTheLevelAndIsTheTightest) {
    for (const char* distance : {"3", "6.462", "12", "40", "123.4"}) {
        std::vector<const char*> args = GetParam().args;
        args.insert(args.end(), {"-d", distance, "--focal-length", "9"});
        const auto row = csvRow(args);
        for (int i = 1; i <= 7; ++i) {
            const std::string level = "level_" + std::to_string(i);
            if (row.at(level).empty()) continue;
            const std::string at = std::string(distance) + " m, " + row.at(level);

            const std::string lens = row.at(level + "_focal_length");
            if (lens != "Out of Range") {
                const double mm = std::stod(withoutUnit(lens, "mm"));
                std::vector<const char*> typed = GetParam().args;
                const std::string offered = withoutUnit(lens, "mm");
                typed.insert(typed.end(), {"-d", distance, "--focal-length", offered.c_str()});
                EXPECT_GE(levelIndex(row, csvRow(typed).at("level_met")), i - 1) << at << " with " << lens;
                const double shorter = mm > 10.0 ? mm - 1.0 : mm - 0.1;
                if (shorter >= 0.1) {
                    const std::string less = std::to_string(shorter);
                    typed.back() = less.c_str();
                    EXPECT_LT(levelIndex(row, csvRow(typed).at("level_met")), i - 1) << at << " with " << less;
                }
            }

            const std::string greatest = withoutUnit(row.at(level + "_greatest_distance"), "M");
            if (std::stod(greatest) >= 0.1) {
                std::vector<const char*> typed = GetParam().args;
                typed.insert(typed.end(), {"-d", greatest.c_str(), "--focal-length", "9"});
                EXPECT_GE(levelIndex(row, csvRow(typed).at("level_met")), i - 1) << at << " at " << greatest;
                const std::string farther = std::to_string(std::stod(greatest) + 0.1);
                typed[typed.size() - 3] = farther.c_str();
                EXPECT_LT(levelIndex(row, csvRow(typed).at("level_met")), i - 1) << at << " at " << farther;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OfferedTypedBack,
    ::testing::Values(Camera{"third_inch_full_hd", {"-s", "1/3", "-r", "1920x1080"}},
                      Camera{"format_1_28_full_hd", {"-s", "1/2.8", "-r", "1920x1080"}},
                      Camera{"d1_pixels_not_square", {"-s", "1/3", "-r", "720x576"}},
                      Camera{"pitch_2_9_four_megapixels", {"--pixel-pitch", "2.9", "-r", "2688x1520"}},
                      Camera{"older_levels", {"-s", "1/2.8", "-r", "1920x1080", "--standard", "en2014"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The trial: at 40 m on 1/3" with 1920 x 1080 the window offered 54 mm for
// Validate. Pixel 6 / sqrt(1920^2 + 1080^2) = 2.7237 um; 500 x 40 x 2.7237
// um = 54.47 mm, and 54 mm gives 54 / (40 x 2.7237 um) = 495.65 px/m. So 55
// mm, which gives 504.8 px/m; Scrutinise's 163.4 mm becomes 164.
TEST(OfferedLens, TheTrialsValidateLens) {
    const auto row = csvRow({"-d", "40", "-s", "1/3", "-r", "1920x1080"});
    EXPECT_EQ(row.at("level_6_focal_length"), "55mm");
    EXPECT_EQ(row.at("level_7_focal_length"), "164mm");
    EXPECT_EQ(csvRow({"-d", "40", "-s", "1/3", "-r", "1920x1080", "--focal-length", "54"}).at("level_met"),
              "Characterise");
    EXPECT_EQ(csvRow({"-d", "40", "-s", "1/3", "-r", "1920x1080", "--focal-length", "55"}).at("level_met"), "Validate");
}

struct LevelAtTheEdge {
    const char* name;
    std::vector<const char*> args;
    const char* level;
};
void PrintTo(const LevelAtTheEdge& c, std::ostream* os) { *os << c.name; }

class OneRuleForMeets : public ::testing::TestWithParam<LevelAtTheEdge> {};

// -l finds the smallest zoom that meets the level, so the density at the
// point is the level itself to seven digits (499.9995 px/m for Validate at
// 12 m): the level met, the point's level and the zone the point lies in
// all say that level.
TEST_P(OneRuleForMeets, TheLevelMetIsThePointsLevel) {
    const LevelAtTheEdge& c = GetParam();
    std::vector<const char*> args = c.args;
    args.insert(args.end(), {"--height", "4"});
    const auto row = csvRow(args);
    EXPECT_EQ(row.at("level_met"), c.level);
    EXPECT_EQ(row.at("point_level"), c.level);
    const int level = levelIndex(row, c.level);
    ASSERT_GE(level, 0);
    const std::string zone = "level_" + std::to_string(level + 1);
    const double ground = std::stod(row.at("ground_distance_m"));
    EXPECT_LE(std::stod(row.at(zone + "_zone_start_m")), ground);
    EXPECT_GE(std::stod(row.at(zone + "_zone_end_m")), ground);
    // The text names it beside the point's density.
    const testing::Run text = run(args);
    EXPECT_NE(text.out.find(std::string(" px/m (") + c.level + ")\n"), std::string::npos) << text.out;
}

INSTANTIATE_TEST_SUITE_P(Table, OneRuleForMeets,
                         ::testing::Values(LevelAtTheEdge{"validate", {"-d", "12", "-l", "Validate"}, "Validate"},
                                           LevelAtTheEdge{"perceive", {"-d", "12", "-l", "Perceive"}, "Perceive"},
                                           LevelAtTheEdge{"characterise_d1",
                                                          {"-d", "12", "-l", "Characterise", "-r", "720x576"},
                                                          "Characterise"},
                                           LevelAtTheEdge{"identify", {"-d", "12", "-l", "Identify"}, "Identify"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrane::cli
