// SPDX-License-Identifier: MIT
// With the distance given on the ground, every figure at the target is
// worked out at the line of sight that follows from it and the heights: the
// face of the trial has one density in the text, the JSON and the CSV.
#include "run_command.h"

#include "cli/csv.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vistrane::cli {
namespace {

using testing::lines;
using testing::run;

// Camera 4 m high, a face 1.6 m high 6 m from the wall, 1/2.8" 1920 x 1080
// with a fixed 9 mm lens, the main window at 6 m. Line of sight
// sqrt(6^2 + 2.4^2) = sqrt(41.76) = 6.4622 m. The 16:9 picture of 1/2.8" is
// 5.5687 mm wide, a pixel 5.5687 / 1920 = 2.9003 um, so the density is
// 9 / (6.4622 m x 2.9003 um) = 480.19 px/m: Characterise (250 to 500), not
// the 9 / (6 m x 2.9003 um) = 517.2 px/m, Validate, of the main window's 6 m.
const std::vector<const char*> kTrial = {
    "-d", "6",        "-s", "1/2.8",           "-r",  "1920x1080",         "--focal-length",
    "9",  "--height", "4",  "--target-height", "1.6", "--ground-distance", "6"};

std::vector<const char*> trialAs(const char* format) {
    std::vector<const char*> args = kTrial;
    args.insert(args.end(), {"-f", format});
    return args;
}

TEST(SceneDistance, TextGivesTheFaceOneDensity) {
    const testing::Run r = run(kTrial);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto got = lines(r.out);
    for (const char* line :
         {"Density at 6.46M (line of sight): 480.2 px/m", "Density across:    480.2 px/m",
          "Density up:        480.2 px/m", "Level met:         Characterise", "Line of sight:                6.46M",
          "Density at the point:         480.2 px/m (Characterise)"})
        EXPECT_NE(std::find(got.begin(), got.end(), line), got.end()) << line << "\n" << r.out;
    // The main window's own figures stay at its 6 m.
    EXPECT_NE(std::find(got.begin(), got.end(), "Distance:          6.0M"), got.end());
    EXPECT_EQ(r.out.find("517.2"), std::string::npos) << r.out;
}

TEST(SceneDistance, JsonGivesTheFaceOneDensity) {
    const testing::Run r = run(trialAs("json"));
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* field :
         {R"("density_h":"480.2 px/m")", R"("density":"480.2 px/m","px_per_m":480.1892,"level_met":"Characterise")",
          R"("line_of_sight":"6.46M")", R"("point_density_px_m":480.1892)", R"("point_level":"Characterise")",
          R"("figures_distance_m":6.462198)", R"("distance_m":6,)"})
        EXPECT_NE(r.out.find(field), std::string::npos) << field << " in " << r.out;
    // Validate's lens at 6.4622 m: 500 x 6.4622 x 2.9003 um = 9.371 mm, so 9.4.
    EXPECT_NE(r.out.find(R"("name":"Validate","density":"500.0 px/m","px_per_m":500,"met":false,"met_tele":null,)"
                         R"("focal_length":"9.4mm")"),
              std::string::npos)
        << r.out;
}

TEST(SceneDistance, CsvGivesTheFaceOneDensity) {
    const testing::Run r = run(trialAs("csv"));
    ASSERT_EQ(r.status, 0) << r.err;
    CsvReader in(r.out);
    ASSERT_EQ(in.next(), CsvReader::Status::Record);
    const std::vector<std::string> header(in.fields().begin(), in.fields().end());
    ASSERT_EQ(in.next(), CsvReader::Status::Record);
    std::map<std::string, std::string> row;
    for (size_t i = 0; i < header.size() && i < in.fields().size(); ++i)
        row[header[i]] = std::string(in.fields()[i]);
    EXPECT_EQ(row["density_px_m"], "480.1892");
    EXPECT_EQ(row["level_met"], "Characterise");
    EXPECT_EQ(row["point_density_px_m"], "480.1892");
    EXPECT_EQ(row["point_level"], "Characterise");
    EXPECT_EQ(row["figures_distance_m"], "6.462198");
    EXPECT_EQ(row["level_6_focal_length"], "9.4mm");
}

// Along the line of sight (-d) the figures stay at -d, and the text says
// nothing more.
TEST(SceneDistance, ALineOfSightStaysTheDistance) {
    const testing::Run r =
        run({"-d", "6.462198", "-s", "1/2.8", "-r", "1920x1080", "--focal-length", "9", "--height", "4", "-f", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(",480.1892,Characterise,"), std::string::npos) << r.out;
    EXPECT_EQ(run({"-d", "6", "--height", "4"}).out.find("(line of sight):"), std::string::npos);
}

} // namespace
} // namespace vistrane::cli
