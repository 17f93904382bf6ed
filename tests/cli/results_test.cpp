// SPDX-License-Identifier: MIT
// What one scene gives: the window's texts, the three output formats, the
// levels of detail, the units and Extended Range.
#include "run_command.h"

#include "cli/arguments.h"
#include "cli/scene_results.h"

#include "core/calc/result_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <tuple>

namespace vistrane::cli {
namespace {

using testing::run;

// Parses the arguments and works the scene out in the process, without running the command, so a
// test can read the results and texts directly. A parse failure is recorded through EXPECT_TRUE,
// with the parser's error message.
SceneResults compute(std::vector<const char*> args) {
    const ParsedArguments parsed = parseArguments(args);
    EXPECT_TRUE(parsed.options) << parsed.error;
    const Scene& s = parsed.options->scene;
    SceneResults r;
    // A scene sized by a level passes that level's index in its standard to computeScene. Any
    // other size kind passes -1, as the Levels test below does for a plain zoom.
    computeScene(s, s.sizeKind == SizeKind::Level ? *findLevel(s.standard, s.levelName) : -1, r);
    return r;
}

// The worked example of the manual page: a man at 40 m, a 1/3" sensor, 1920 x 1080.
// The main window's lens (90 mm) on the 16:9 picture of the 1/3" diagonal:
// 5.23 x 2.94 mm, a field of 2.32 x 1.31 m, 826 px/m. Each level's lens,
// level x 40 m x 2.7237 um, is rounded up (Validate: 54.47 -> 55 mm; 54 mm
// gives 495.7 px/m), each greatest distance, 90 mm / (level x 2.7237 um),
// down (66.09 -> 66.0 m).
constexpr const char* kExampleText = R"(Main window
Focal length:      90mm
Vertical angle:    2.3
Horizontal angle:  3.0
Field height:      1.6M
Field width:       2.1M
Distance:          40.0M
Share of screen:   100%

Camera
Camera sensor:     5.23mm x 2.94mm, pixels 2.72µm x 2.72µm
Lens in use:       90mm (the main window's)
Camera field:      2.32M x 1.31M
Angle of view:     3.3° x 1.9°
Density across:    826.1 px/m
Density up:        826.1 px/m
Share of picture:  122% (cut off)
Framing lens:      74mm
Standard:          IEC 62676-4:2025
Resolution:        1920x1080
Level met:         Validate

Level         Density      Met  Focal length  Greatest distance
Overview      20.0 px/m    yes  2.2mm         1652.1M
Outline       40.0 px/m    yes  4.4mm         826.0M
Discern       80.0 px/m    yes  8.8mm         413.0M
Perceive      125.0 px/m   yes  14mm          264.3M
Characterise  250.0 px/m   yes  28mm          132.1M
Validate      500.0 px/m   yes  55mm          66.0M
Scrutinise    1500.0 px/m  no   164mm         22.0M
)";

// The same worked example as JSON, on one line ending in a newline. Text fields repeat the rounded
// texts of the text output, while the fields ending in _m, _mm, _deg or _px_m keep more digits:
// greatest_distance "66.0M" against greatest_distance_m 66.08721. With a single lens, every tele
// field and every met_tele is null.
constexpr const char* kExampleJson =
    R"({"inputs":{"sensor_mm":3.6,"target_size":1440,"distance_m":40,"zoom":900,"resolution":"1920x1080",)"
    R"("standard":"iec2025","units":"metric","extended_range":false},"lens":{"out_of_range":false,)"
    R"("focal_length":"90mm","vertical_angle":"2.3","horizontal_angle":"3.0","field_height":"1.6M",)"
    R"("field_width":"2.1M","distance":"40.0M","percent":"100%"},"values":{"focal_length_mm":90,)"
    R"("vertical_angle_deg":2.291229,"horizontal_angle_deg":3.047334,"field_height_m":1.6,)"
    R"("field_width_m":2.128,"percent":100},"camera":{"sensor":"5.229453x2.941567","lens":"main",)"
    R"("framing_focal_length":"74mm","framing_focal_length_mm":74,"focal_length":"90mm",)"
    R"("focal_length_mm":90,"field_width":"2.32M","field_height":"1.31M","field_width_m":2.324201,)"
    R"("field_height_m":1.307363,"density_h":"826.1 px/m","density_h_px_m":826.0902,)"
    R"("density_v":"826.1 px/m","density_v_px_m":826.0902,"target_share_percent":122.3837},)"
    R"("tele":{"focal_length":null,"focal_length_mm":null,"field_width_m":null,"field_height_m":null,)"
    R"("density_h_px_m":null,"density_v_px_m":null,"target_share_percent":null,"level_met":null},)"
    R"("density":{"standard":"IEC 62676-4:2025","density":"826.1 px/m","px_per_m":826.0902,)"
    R"("level_met":"Validate","levels":[{"name":"Overview","density":"20.0 px/m","px_per_m":20,"met":true,)"
    R"("met_tele":null,"focal_length":"2.2mm","focal_length_mm":2.2,"greatest_distance":"1652.1M",)"
    R"("greatest_distance_m":1652.18,"greatest_distance_tele":null,"greatest_distance_tele_m":null},)"
    R"({"name":"Outline","density":"40.0 px/m","px_per_m":40,"met":true,"met_tele":null,)"
    R"("focal_length":"4.4mm","focal_length_mm":4.4,"greatest_distance":"826.0M",)"
    R"("greatest_distance_m":826.0902,"greatest_distance_tele":null,"greatest_distance_tele_m":null},)"
    R"({"name":"Discern","density":"80.0 px/m","px_per_m":80,"met":true,"met_tele":null,)"
    R"("focal_length":"8.8mm","focal_length_mm":8.8,"greatest_distance":"413.0M",)"
    R"("greatest_distance_m":413.0451,"greatest_distance_tele":null,"greatest_distance_tele_m":null},)"
    R"({"name":"Perceive","density":"125.0 px/m","px_per_m":125,"met":true,"met_tele":null,)"
    R"("focal_length":"14mm","focal_length_mm":14,"greatest_distance":"264.3M",)"
    R"("greatest_distance_m":264.3488,"greatest_distance_tele":null,"greatest_distance_tele_m":null},)"
    R"({"name":"Characterise","density":"250.0 px/m","px_per_m":250,"met":true,"met_tele":null,)"
    R"("focal_length":"28mm","focal_length_mm":28,"greatest_distance":"132.1M",)"
    R"("greatest_distance_m":132.1744,"greatest_distance_tele":null,"greatest_distance_tele_m":null},)"
    R"({"name":"Validate","density":"500.0 px/m","px_per_m":500,"met":true,"met_tele":null,)"
    R"("focal_length":"55mm","focal_length_mm":55,"greatest_distance":"66.0M",)"
    R"("greatest_distance_m":66.08721,"greatest_distance_tele":null,"greatest_distance_tele_m":null},)"
    R"({"name":"Scrutinise","density":"1500.0 px/m","px_per_m":1500,"met":false,"met_tele":null,)"
    R"("focal_length":"164mm","focal_length_mm":164,"greatest_distance":"22.0M",)"
    R"("greatest_distance_m":22.02907,"greatest_distance_tele":null,"greatest_distance_tele_m":null}]}})"
    "\n";

// One header line, then four columns for each of seven numbered levels: the level's name, its
// focal length, its greatest distance and that distance for the tele end.
constexpr const char* kCsvHeader =
    "sensor_mm,target_size,distance_m,zoom,resolution,standard,units,out_of_range,focal_length,"
    "vertical_angle,horizontal_angle,field_height,field_width,distance,percent,focal_length_mm,"
    "camera_sensor,lens,framing_focal_length,framing_focal_length_mm,camera_focal_length,"
    "camera_focal_length_mm,camera_field_width_m,camera_field_height_m,density_h,density_h_px_m,"
    "density_v,density_v_px_m,target_share_percent,tele_focal_length,tele_focal_length_mm,"
    "tele_field_width_m,tele_field_height_m,tele_density_h_px_m,tele_density_v_px_m,"
    "tele_target_share_percent,tele_level_met,density,density_px_m,level_met,level_1,"
    "level_1_focal_length,level_1_greatest_distance,level_1_greatest_distance_tele,level_2,"
    "level_2_focal_length,level_2_greatest_distance,level_2_greatest_distance_tele,level_3,"
    "level_3_focal_length,level_3_greatest_distance,level_3_greatest_distance_tele,level_4,"
    "level_4_focal_length,level_4_greatest_distance,level_4_greatest_distance_tele,level_5,"
    "level_5_focal_length,level_5_greatest_distance,level_5_greatest_distance_tele,level_6,"
    "level_6_focal_length,level_6_greatest_distance,level_6_greatest_distance_tele,level_7,"
    "level_7_focal_length,level_7_greatest_distance,level_7_greatest_distance_tele"
    "\n";

// The CSV row for the worked example. A JSON null becomes an empty field: the eight tele columns
// after 122.3837 are empty, and so is each level's tele distance. That is why every level group
// ends in ",," and the row ends in a trailing comma.
const std::string kExampleCsv =
    std::string(kCsvHeader)
    + "3.6,1440,40,900,1920x1080,iec2025,metric,false,90mm,2.3,3.0,1.6M,2.1M,40.0M,100%,90,"
      "5.229453x2.941567,main,74mm,74,90mm,90,2.324201,1.307363,826.1 px/m,826.0902,826.1 px/m,826.0902,"
      "122.3837,,,,,,,,,826.1 px/m,826.0902,Validate,Overview,2.2mm,1652.1M,,Outline,4.4mm,826.0M,,"
      "Discern,8.8mm,413.0M,,Perceive,14mm,264.3M,,Characterise,28mm,132.1M,,Validate,55mm,66.0M,,"
      "Scrutinise,164mm,22.0M,"
      "\n";

// The format is given to -f, and expected is the whole standard output the command must print.
struct FormatCase {
    const char* format;
    std::string expected;
};

// Googletest prints a parameter with this when a case fails. Only the format name is printed, so
// the long expected output is not printed with it.
void PrintTo(const FormatCase& f, std::ostream* os) { *os << f.format; }

class OutputFormat : public ::testing::TestWithParam<FormatCase> {};

// Runs the manual's example through the whole command for each format. The run must exit with 0,
// write nothing to standard error, and print exactly the expected text.
TEST_P(OutputFormat, WorkedExample) {
    const testing::Run r = run({"-s", "1/3", "-t", "man", "-d", "40", "-r", "1920x1080", "-f", GetParam().format});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, GetParam().expected);
}

// The name generator makes the format the case's name, so the cases read WorkedExample/text,
// WorkedExample/json and WorkedExample/csv.
INSTANTIATE_TEST_SUITE_P(Table, OutputFormat,
                         ::testing::Values(FormatCase{"text", kExampleText}, FormatCase{"json", kExampleJson},
                                           FormatCase{"csv", kExampleCsv}),
                         [](const auto& info) { return std::string(info.param.format); });

TEST(OutputFormat, OutOfRangeShowsOnlyThatLabel) {
    // 1000 m / 1.6 m x 4.8 mm: 3000 mm once stored as a single.
    const testing::Run text = run({"-d", "1000", "-s", "1/2"});
    EXPECT_EQ(testing::lines(text.out)[1], "Focal length:      Out of Range");
    EXPECT_EQ(testing::lines(text.out)[2], "");
    EXPECT_EQ(testing::lines(text.out)[3], "Camera");
    EXPECT_EQ(testing::lines(text.out)[5], "Lens in use:       Out of Range (the main window's)");
    const testing::Run json = run({"-d", "1000", "-s", "1/2", "-f", "json"});
    // In JSON the texts and values it cannot work out are null. focal_length_mm still carries the
    // 3000 mm that was worked out, and field_height_m keeps the 1.6 m it was worked from.
    EXPECT_NE(json.out.find(R"("lens":{"out_of_range":true,"focal_length":"Out of Range","vertical_angle":null,)"
                            R"("horizontal_angle":null,"field_height":null,"field_width":null,"distance":null,)"
                            R"("percent":null},"values":{"focal_length_mm":3000,"vertical_angle_deg":null,)"
                            R"("horizontal_angle_deg":null,"field_height_m":1.6,"field_width_m":null,"percent":null})"),
              std::string::npos)
        << json.out;
    const testing::Run csv = run({"-d", "1000", "-s", "1/2", "-f", "csv"});
    // In CSV, out_of_range is true and six empty text columns follow "Out of Range", from
    // vertical_angle to percent. The camera's focal length repeats the label, while its mm column
    // keeps 3000. The framing lens, 2451 mm, is still given.
    EXPECT_TRUE(testing::lines(csv.out)[1].starts_with(
        "4.8,1440,1000,900,1920x1080,iec2025,metric,true,Out of Range,,,,,,,3000,6.972604x3.92209,main,2451mm,"
        "2451,Out of Range,3000,"))
        << csv.out;
}

// The main window's texts for the same inputs, from its worked values.
struct WindowCase {
    const char* name;
    std::vector<const char*> args;
    // The list is compared whole, in this order, so a missing or extra text fails the case.
    std::vector<std::string> texts; // focal length, angles, field height and width, distance, percent
};

void PrintTo(const WindowCase& w, std::ostream* os) { *os << w.name; }

class WindowTexts : public ::testing::TestWithParam<WindowCase> {};

// Works the scene in the process and compares the seven texts of the main window. The out-of-range
// case is ruled out first, because its texts are not all filled.
TEST_P(WindowTexts, Match) {
    const SceneResults r = compute(GetParam().args);
    ASSERT_FALSE(r.results.outOfRange);
    const ResultTexts& t = r.texts;
    // percent is optional. A missing one reads "-" here, as in widest_field and
    // car_has_no_percent, so it is not mistaken for an empty text.
    const std::vector<std::string> texts{t.focalLength, t.verticalAngle, t.horizontalAngle,      t.fieldHeight,
                                         t.fieldWidth,  t.distance,      t.percent.value_or("-")};
    EXPECT_EQ(texts, GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowTexts,
    ::testing::Values(
        WindowCase{"defaults", {"-d", "40"}, {"90mm", "2.3", "3.0", "1.6M", "2.1M", "40.0M", "100%"}},
        WindowCase{
            "imperial", {"-d", "40", "-u", "imperial"}, {"90mm", "2.3", "3.0", "5.2ft", "7.0ft", "131ft", "100%"}},
        WindowCase{"monitoring", {"-d", "40", "-p", "5"}, {"4.5mm", "43.6", "58.0", "32.0M", "42.6M", "40.0M", "5%"}},
        WindowCase{"detection", {"-d", "40", "-p", "10"}, {"9.0mm", "22.6", "30.1", "16.0M", "21.3M", "40.0M", "10%"}},
        WindowCase{"recognition", {"-d", "40", "-p", "50"}, {"45mm", "4.6", "6.1", "3.2M", "4.3M", "40.0M", "50%"}},
        WindowCase{
            "identification", {"-d", "40", "-p", "120"}, {"108mm", "1.9", "2.5", "1.3M", "1.8M", "40.0M", "120%"}},
        WindowCase{"smallest_field",
                   {"-d", "1", "-z", "2000", "-s", "1/2"},
                   {"6.7mm", "39.6", "52.7", ".7M", "1.0M", "1.0M", "222%"}},
        WindowCase{"widest_field",
                   {"-x", "-t", "building", "-z", "1", "-d", "200", "-s", "1/4"},
                   {"0.1mm", "173.6", "230.9", "7200.0M", "9576.0M", "200M", "-"}},
        WindowCase{"extended_range_metric",
                   {"-x", "-d", "5000", "-z", "90"},
                   {"1125mm", ".2", ".2", "16.0M", "21.3M", "5000M", "10%"}},
        WindowCase{"extended_range_imperial",
                   {"--extended-range", "-d", "5000", "-z", "90", "--units", "imperial"},
                   {"1125mm", ".2", ".2", "52.5ft", "69.8ft", "16400ft", "10%"}},
        WindowCase{"percent_under_a_half",
                   {"-x", "-d", "200", "-z", "4"},
                   {"2.0mm", "84.0", "111.7", "360.0M", "478.8M", "200M", "%"}},
        WindowCase{
            "just_in_range", {"-d", "999.9", "-s", "1/2"}, {"3000mm", ".1", ".1", "1.6M", "2.1M", "999.9M", "100%"}},
        WindowCase{
            "car_has_no_percent", {"-d", "1.3", "-t", "car"}, {"3.3mm", "57.4", "76.3", "1.4M", "1.9M", "1.3M", "-"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first line follows 131 ft / 3.28 = 39.94 m, shown as 39.9M, while 131.2 / 3.28 = 40.0. With
// imperial units the JSON's density text is in px/ft, but px_per_m stays metric: 826.0902 / 3.28 =
// 251.86, shown as 251.9 px/ft. Validate's 500 / 3.28 = 152.4. Its greatest distance, 66.087 m x
// 3.28 = 216.8 ft, is rounded down to 216ft.
TEST(Units, DensityAndDistancesInFeet) {
    EXPECT_EQ(compute({"-d", "131ft"}).texts.distance, "39.9M"); // 131 / 3.28 = 39.94 m
    EXPECT_EQ(compute({"-d", "131.2ft"}).texts.distance, "40.0M");
    const testing::Run json = run({"-d", "40", "-u", "imperial", "-f", "json"});
    EXPECT_NE(json.out.find(R"("density":"251.9 px/ft","px_per_m":826.0902)"), std::string::npos);
    EXPECT_NE(json.out.find(R"("name":"Validate","density":"152.4 px/ft","px_per_m":500,"met":true,"met_tele":null,)"
                            R"("focal_length":"55mm","focal_length_mm":55,"greatest_distance":"216ft")"),
              std::string::npos);
}

// The camera of each kind of sensor and lens, at 40 m with the man filling
// the main window's picture: the figures the Pixel Density window shows.
struct CameraCase {
    const char* name;
    std::vector<const char*> args;
    // Lines are compared in the order the output prints them.
    std::vector<std::string> lines; // the text output's camera lines and the Validate row
};

void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class CameraFigures : public ::testing::TestWithParam<CameraCase> {};

// Every case runs at 40 m, with -d 40 put before the case's own arguments. A failed run stops the
// case and shows its standard error.
TEST_P(CameraFigures, Text) {
    std::vector<const char*> args{"-d", "40"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const testing::Run r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> shown;
    // Keeps only the lines that start with one of these prefixes. The trailing space in "Validate
    // " picks the level table's row rather than any other line that begins with the level's name.
    for (const std::string& line : testing::lines(r.out))
        for (const char* start : {"Camera sensor:", "Lens in use:", "Camera field:", "Density across:", "Density up:",
                                  "Level met:", "Validate "})
            if (line.starts_with(start)) shown.push_back(line);
    EXPECT_EQ(shown, GetParam().lines);
}

// With pixel_pitch_and_own_lens, Validate's lens is 500 x 40 m x 2.9 µm = 58 mm, and its greatest
// distance is 8 mm / (500 x 2.9 µm) = 5.52 m, rounded down to 5.5M. A density of 69.0 is Outline,
// since it is at least 40 and under 80. For a varifocal lens, each figure shows the wide end, then
// "/" and the tele end, and the Validate row gains the tele distance column. In d1_picture the
// pixels are not square (4.80 / 720 = 6.67 µm, 3.60 / 576 = 6.25 µm), so the density across,
// 337.5, differs from the density up, 360.0.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraFigures,
    ::testing::Values(
        CameraCase{"four_thirds_as_before",
                   {"-r", "1440x1080"},
                   {"Camera sensor:     4.80mm x 3.60mm, pixels 3.33µm x 3.33µm",
                    "Lens in use:       90mm (the main window's)", "Camera field:      2.13M x 1.60M",
                    "Density across:    675.0 px/m", "Density up:        675.0 px/m", "Level met:         Validate",
                    "Validate      500.0 px/m   yes  67mm          54.0M"}},
        CameraCase{"whole_metres_with_extended_range",
                   {"-x"},
                   {"Camera sensor:     5.23mm x 2.94mm, pixels 2.72µm x 2.72µm",
                    "Lens in use:       90mm (the main window's)", "Camera field:      2.32M x 1.31M",
                    "Density across:    826.1 px/m", "Density up:        826.1 px/m", "Level met:         Validate",
                    "Validate      500.0 px/m   yes  55mm          66M"}},
        // A format of today: the main window's lens worked out on its picture's
        // own height, so its field is as wide as the sensor makes it.
        CameraCase{"format_1_28",
                   {"-s", "1/2.8\""},
                   {"Camera sensor:     5.57mm x 3.13mm, pixels 2.90µm x 2.90µm",
                    "Lens in use:       78mm (the main window's)", "Camera field:      2.84M x 1.60M",
                    "Density across:    675.0 px/m", "Density up:        675.0 px/m", "Level met:         Validate",
                    "Validate      500.0 px/m   yes  59mm          54.0M"}},
        CameraCase{"custom_size",
                   {"-s", "5.57x3.13"},
                   {"Camera sensor:     5.57mm x 3.13mm, pixels 2.90µm x 2.90µm",
                    "Lens in use:       78mm (the main window's)", "Camera field:      2.85M x 1.60M",
                    "Density across:    674.3 px/m", "Density up:        675.0 px/m", "Level met:         Validate",
                    "Validate      500.0 px/m   yes  59mm          53.9M"}},
        CameraCase{"sensor_height",
                   {"-s", "3.6"},
                   {"Camera sensor:     6.40mm x 3.60mm, pixels 3.33µm x 3.33µm",
                    "Lens in use:       90mm (the main window's)", "Camera field:      2.84M x 1.60M",
                    "Density across:    675.0 px/m", "Density up:        675.0 px/m", "Level met:         Validate",
                    "Validate      500.0 px/m   yes  67mm          54.0M"}},
        CameraCase{"pixel_pitch_and_own_lens",
                   {"--pixel-pitch", "2.9", "--focal-length", "8"},
                   {"Camera sensor:     5.57mm x 3.13mm, pixels 2.90µm x 2.90µm", "Lens in use:       8.0mm",
                    "Camera field:      27.84M x 15.66M", "Density across:    69.0 px/m",
                    "Density up:        69.0 px/m", "Level met:         Outline",
                    "Validate      500.0 px/m   no   58mm          5.5M"}},
        CameraCase{"data_sheet_angle",
                   {"-s", "1/2.8", "--hfov", "90"},
                   {"Camera sensor:     5.57mm x 3.13mm, pixels 2.90µm x 2.90µm",
                    "Lens in use:       2.8mm (equivalent)", "Camera field:      80.00M x 45.00M",
                    "Density across:    24.0 px/m", "Density up:        24.0 px/m", "Level met:         Overview",
                    "Validate      500.0 px/m   no   59mm          1.9M"}},
        CameraCase{"varifocal",
                   {"-s", "1/2.8", "--focal-length", "2.8-12"},
                   {"Camera sensor:     5.57mm x 3.13mm, pixels 2.90µm x 2.90µm", "Lens in use:       2.8mm / 12mm",
                    "Camera field:      79.55M x 44.75M / 18.56M x 10.44M", "Density across:    24.1 px/m / 103.4 px/m",
                    "Density up:        24.1 px/m / 103.4 px/m", "Level met:         Overview / Discern",
                    "Validate      500.0 px/m   no    59mm          1.9M            8.2M"}},
        CameraCase{"d1_picture",
                   {"-r", "720x576"},
                   {"Camera sensor:     4.80mm x 3.60mm, pixels 6.67µm x 6.25µm",
                    "Lens in use:       90mm (the main window's)", "Camera field:      2.13M x 1.60M",
                    "Density across:    337.5 px/m", "Density up:        360.0 px/m", "Level met:         Characterise",
                    "Validate      500.0 px/m   no   134mm         27.0M"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Machine columns carry the inputs' precision: a density of 675 is 675.
TEST(OutputFormat, NumbersAsPreciseAsTheInputs) {
    // At 1440x1080 the density up is exactly 675 and Validate's greatest distance exactly 54 m.
    // The JSON must print them as 675 and 54, without trailing decimals.
    const testing::Run json = run({"-d", "40", "-r", "1440x1080", "-f", "json"});
    EXPECT_NE(json.out.find(R"("density_v_px_m":675,)"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find(R"("greatest_distance_m":54,)"), std::string::npos) << json.out;
}

// -l gives the smallest zoom at which the level is met: the level is the
// highest met there, and one single step lower it is not met.
struct LevelCase {
    DensityStandard standard;
    // An index into densityLevels(standard), counting from 0.
    int level;
    const char* target;
    const char* resolution;
    const char* sensor;
};

// Names the case by standard key, level name, target, resolution and sensor. The cases have no
// name generator, so this is the only description they get.
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << standardKey(c.standard) << ' ' << densityLevels(c.standard)[static_cast<size_t>(c.level)].name << ' '
        << c.target << ' ' << c.resolution << ' ' << c.sensor;
}

class Levels : public ::testing::TestWithParam<LevelCase> {};

// Asks -l for the level at 25 m, with the case's target, resolution and sensor. The level found
// must be the one reached at the zoom that -l chose.
TEST_P(Levels, ZoomJustMeetsTheLevel) {
    const LevelCase& c = GetParam();
    const std::string name(densityLevels(c.standard)[static_cast<size_t>(c.level)].name);
    const std::vector<const char*> args{"-d", "25",         "-t",         c.target,
                                        "-r", c.resolution, "-l",         name.c_str(),
                                        "-s", c.sensor,     "--standard", standardKey(c.standard).data()};
    const SceneResults r = compute(args);
    EXPECT_EQ(r.camera.views[0].levelMet, c.level);

    // The same arguments are parsed again to get the scene. The size is then given as a plain zoom
    // one float step below the chosen zoom, towards 0.
    ParsedArguments parsed = parseArguments(args);
    Scene below = parsed.options->scene;
    below.sizeKind = SizeKind::Zoom;
    below.sizeValue = std::nextafter(r.lens.zoomValue, 0.0f);
    SceneResults lower;
    // -1 because the size is now a zoom, not a level.
    computeScene(below, -1, lower);
    // One step below, the level met must be the one just under the asked level. For the first
    // level of a standard, this expects -1.
    EXPECT_EQ(lower.camera.views[0].levelMet, c.level - 1);
}

// Every level of both standards, each paired with five sets of target, resolution and sensor.
std::vector<LevelCase> levelCases() {
    std::vector<LevelCase> cases;
    for (DensityStandard s : {DensityStandard::Iec2025, DensityStandard::En2014})
        for (int l = 0; l < static_cast<int>(densityLevels(s).size()); ++l)
            for (auto [target, resolution, sensor] :
                 {std::tuple{"man", "1920x1080", "1/3"}, std::tuple{"building", "720x576", "1/4"},
                  std::tuple{"car", "2688x1520", "1/2.8"}, std::tuple{"0.3", "1x7", "5.57x3.13"},
                  std::tuple{"man", "704x576", "3.6"}})
                cases.push_back({s, l, target, resolution, sensor});
    return cases;
}

// ValuesIn takes the vector built above. Without a name generator, googletest numbers the cases.
INSTANTIATE_TEST_SUITE_P(Table, Levels, ::testing::ValuesIn(levelCases()));

} // namespace
} // namespace vistrane::cli
