// SPDX-License-Identifier: MIT
// The command line: every bad argument ends with status 2 and a message that
// names it; every accepted form of a value gives the scene it says.
#include "run_command.h"

#include "cli/arguments.h"
#include "cli/scene_results.h"

#include "vistrane/version.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vistrane::cli {
namespace {

using testing::run;

// One case of a rejected command line: name becomes the case's suffix in the test list, args are
// handed to run, and message is only the part between the "vistrane-calc: " prefix and the fixed
// help hint that the test adds around it.
struct BadArguments {
    const char* name;
    std::vector<const char*> args;
    const char* message;
};

// gtest finds this overload by argument-dependent lookup and prints only the case name when a case
// fails, instead of the bytes of the struct with its vector and pointers.
void PrintTo(const BadArguments& b, std::ostream* os) { *os << b.name; }

class BadArgument : public ::testing::TestWithParam<BadArguments> {};

// Every usage error must leave standard output empty and put exactly one message line plus the
// help hint on standard error; status 2 keeps these apart from the status 1 that rejected batch
// rows give.
TEST_P(BadArgument, EndsWithStatus2AndNamesIt) {
    const testing::Run r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vistrane-calc: " + std::string(GetParam().message)
                         + "\nTry 'vistrane-calc --help' for more information.\n");
}

// The expected-value tails shared by several options and cases; each message ends with what the
// option accepts, so a change to an accepted range has to be made here and in the parser together.
constexpr const char* kSensor = "expected 1/4, 1/3, 1/2.9, 1/2.8, 1/2.7, 1/2.5, 1/2, 1/1.8, 2/3, 1/1.2, 1, a sensor "
                                "height from 0.1 to 100 (mm) or WIDTHxHEIGHT in mm: 5.57x3.13";
constexpr const char* kTarget = "expected man, car, building or a target height from 0.001 to 36.4 (metres)";
constexpr const char* kDistance = "expected a distance from 0.1 to 100000 metres: 40, 40m or 131ft";
constexpr const char* kZoom = "expected a zoom value from 0.01 to 100000 (900 fills the screen height)";

// Builds "invalid value 'V' for option 'O': E"; the value is passed as the message shows it, so
// the escape case below passes the escaped spelling "\\x1b[2J40", not the raw escape byte.
std::string invalid(const char* value, const char* option, const char* expected) {
    return std::string("invalid value '") + value + "' for option '" + option + "': " + expected;
}

// A 600000-byte argument; its expected message shows only the first 60 bytes, an ellipsis and the
// byte count, so the whole argument is never echoed.
const std::string kLong(600000, 'z');

// The table below picks these entries by index, so their order is part of the cases: no_level uses
// index 19 although it sits before the case using 14, and inserting an entry anywhere but the end
// shifts every later index. The strings are defined above the table in the same file, so they are
// constructed before it, and their c_str() pointers stay valid for the whole run.
const std::string kMessages[] = {
    invalid("1/5", "-s", kSensor),
    invalid("0.09", "--sensor", kSensor),
    invalid("36.5", "-t", kTarget),
    invalid("0.0005", "--target", kTarget),
    invalid("tree", "-t", kTarget),
    invalid("40km", "-d", kDistance),
    invalid("-5", "-d", kDistance),
    invalid("inf", "--distance", kDistance),
    invalid("0.3ft", "-d", kDistance),
    invalid("4,5", "-d", kDistance),
    invalid("0", "-z", kZoom),
    invalid("100001", "--zoom", kZoom),
    invalid("0.001", "-p", "expected a share of the screen height from 0.01 to 10000 (percent)"),
    invalid("Identify", "-l",
            "expected a level of IEC 62676-4:2025: Overview, Outline, Discern, Perceive, Characterise, Validate and "
            "Scrutinise"),
    invalid("Scrutinise", "--level",
            "expected a level of EN 62676-4:2014/2015 (DORI): Monitor, Detect, Observe, Recognise, Identify and "
            "Inspect"),
    invalid("1920x0", "-r", "expected WIDTHxHEIGHT, each from 1 to 20000 pixels: 1920x1080"),
    invalid("dori", "--standard", "expected iec2025 or en2014"),
    invalid("yards", "-u", "expected metric or imperial"),
    invalid("xml", "--format", "expected text, json or csv"),
    invalid("Observ", "-l",
            "expected a level of detail: Overview, Outline, Discern, Perceive, Characterise, Validate and "
            "Scrutinise (iec2025); or Monitor, Detect, Observe, Recognise, Identify and Inspect (en2014)"),
    invalid("\\x1b[2J40", "-d", kDistance),
    "unexpected argument '" + std::string(60, 'z') + "\u2026' (600000 bytes)",
    invalid("5.57x0", "-s", kSensor),
    invalid("0", "--pixel-pitch", "expected a pixel pitch from 0.1 to 100 (micrometres)"),
    invalid("3000", "--focal-length", "expected a focal length from 0.1 to 2999 (mm), or a varifocal range: 2.8-12"),
    invalid("2.8-", "--focal-length", "expected a focal length from 0.1 to 2999 (mm), or a varifocal range: 2.8-12"),
    invalid("180", "--hfov", "expected a horizontal angle of view from 1 to 179 (degrees)"),
};

// Syntax errors name the option as spelled, so '--bogus=1' is reported without its value and '-xq'
// names only the unknown '-q' of the group. After "--" even '-z' is a stray argument. Conflicting
// pairs are named in the order and spelling given. A level is checked against the chosen standard
// whichever comes first on the line, with only that standard's names listed; a name matching
// neither standard lists both. Control bytes and line breaks in arguments are shown escaped.
INSTANTIATE_TEST_SUITE_P(
    Table, BadArgument,
    ::testing::Values(
        BadArguments{"unknown_long", {"-d", "40", "--bogus"}, "unknown option '--bogus'"},
        BadArguments{"unknown_long_with_value", {"--bogus=1", "-d", "40"}, "unknown option '--bogus'"},
        BadArguments{"unknown_short", {"-d", "40", "-q"}, "unknown option '-q'"},
        BadArguments{"unknown_in_a_group", {"-xq", "-d", "40"}, "unknown option '-q'"},
        BadArguments{"value_missing_short", {"-d"}, "option '-d' needs a value"},
        BadArguments{"value_missing_long", {"-s", "1/3", "--distance"}, "option '--distance' needs a value"},
        BadArguments{"flag_with_value", {"--batch=yes"}, "option '--batch' takes no value"},
        BadArguments{"extra_argument", {"-d", "40", "extra"}, "unexpected argument 'extra'"},
        BadArguments{"argument_after_dashes", {"-d", "40", "--", "-z"}, "unexpected argument '-z'"},
        BadArguments{"lone_dash", {"-"}, "unexpected argument '-'"},
        BadArguments{"no_distance", {"-s", "1/3"}, "no distance: give it with -d or --distance"},
        BadArguments{"zoom_and_share",
                     {"-d", "40", "-z", "900", "--share", "50"},
                     "options '-z' and '--share' cannot be used together: give one of zoom, share and level"},
        BadArguments{"share_and_level",
                     {"-p", "50", "-l", "Validate", "-d", "40"},
                     "options '-p' and '-l' cannot be used together: give one of zoom, share and level"},
        BadArguments{"sensor_format", {"-s", "1/5", "-d", "40"}, kMessages[0].c_str()},
        BadArguments{"sensor_too_small", {"--sensor", "0.09", "-d", "40"}, kMessages[1].c_str()},
        BadArguments{"target_too_tall", {"-t", "36.5", "-d", "40"}, kMessages[2].c_str()},
        BadArguments{"target_below_one_code", {"--target=0.0005", "-d", "40"}, kMessages[3].c_str()},
        BadArguments{"target_name", {"-t", "tree", "-d", "40"}, kMessages[4].c_str()},
        BadArguments{"distance_unit", {"-d", "40km"}, kMessages[5].c_str()},
        BadArguments{"distance_negative", {"-d", "-5"}, kMessages[6].c_str()},
        BadArguments{"distance_infinite", {"--distance", "inf"}, kMessages[7].c_str()},
        BadArguments{"distance_under_range_in_feet", {"-d0.3ft"}, kMessages[8].c_str()},
        BadArguments{"distance_decimal_comma", {"-d", "4,5"}, kMessages[9].c_str()},
        BadArguments{"zoom_zero", {"-d", "40", "-z", "0"}, kMessages[10].c_str()},
        BadArguments{"zoom_too_large", {"-d", "40", "--zoom", "100001"}, kMessages[11].c_str()},
        BadArguments{"share_too_small", {"-d", "40", "-p", "0.001"}, kMessages[12].c_str()},
        BadArguments{"level_of_the_other_standard",
                     {"-d", "40", "--standard", "iec2025", "-l", "Identify"},
                     kMessages[13].c_str()},
        BadArguments{"no_level", {"-d", "40", "-l", "Observ"}, kMessages[19].c_str()},
        BadArguments{"level_of_2025_with_en2014",
                     {"--level", "Scrutinise", "--standard", "en2014", "-d", "40"},
                     kMessages[14].c_str()},
        BadArguments{"resolution", {"-d", "40", "-r", "1920x0"}, kMessages[15].c_str()},
        BadArguments{"standard", {"-d", "40", "--standard", "dori"}, kMessages[16].c_str()},
        BadArguments{"units", {"-d", "40", "-u", "yards"}, kMessages[17].c_str()},
        BadArguments{"format", {"-d", "40", "--format", "xml"}, kMessages[18].c_str()},
        BadArguments{"terminal_escape_in_a_value", {"-d", "\x1b[2J40"}, kMessages[20].c_str()},
        BadArguments{
            "terminal_escape_in_an_option", {"-d", "40", "--\x1b]0;x\x07"}, "unknown option '--\\x1b]0;x\\x07'"},
        BadArguments{"line_break_in_an_argument", {"-d", "40", "a\nb"}, "unexpected argument 'a\\nb'"},
        BadArguments{"long_argument", {"-d", "40", kLong.c_str()}, kMessages[21].c_str()},
        BadArguments{"sensor_size", {"-d", "40", "-s", "5.57x0"}, kMessages[22].c_str()},
        BadArguments{"pixel_pitch", {"-d", "40", "--pixel-pitch", "0"}, kMessages[23].c_str()},
        BadArguments{"focal_length", {"-d", "40", "--focal-length", "3000"}, kMessages[24].c_str()},
        BadArguments{"focal_range", {"-d", "40", "--focal-length", "2.8-"}, kMessages[25].c_str()},
        BadArguments{"angle", {"-d", "40", "--hfov=180"}, kMessages[26].c_str()},
        BadArguments{"sensor_and_pitch",
                     {"-d", "40", "-s", "1/2.8", "--pixel-pitch", "2.9"},
                     "options '-s' and '--pixel-pitch' cannot be used together: give one of sensor and pixel_pitch"},
        BadArguments{"focal_length_and_angle",
                     {"-d", "40", "--focal-length", "8", "--hfov", "90"},
                     "options '--focal-length' and '--hfov' cannot be used together: give one of focal_length and "
                     "hfov"},
        BadArguments{"level_with_own_lens",
                     {"-d", "40", "-l", "Validate", "--hfov", "90"},
                     "options '-l' and '--hfov' cannot be used together: a level's zoom is found with the main "
                     "window's lens: give no focal_length and hfov with it"}),
    [](const auto& info) { return std::string(info.param.name); });

// One accepted command line and the scene it must give; the floats are compared with EXPECT_EQ, so
// each expected value is the exact float result, such as 3.1323743f or 544.7342f, not a rounded
// one.
struct GoodArguments {
    const char* name;
    std::vector<const char*> args;
    float sensorHeight; // the one the main window's lens is worked out with
    // From the cases below: man gives 1440, car 1280, building 7200, and a height in metres gives
    // height x 900, so 1.6 gives 1440, 36.4 gives 32760 and 0.0015 gives 1.
    int targetSize;
    // True only for the named target man: a height of 1.6 gives the same size 1440 but man false.
    bool man;
    float distance;
    // Checked through sceneZoom, so for a share or a level it is the derived zoom: share 50 gives
    // 450 and share 120 gives 1080, nine times the percentage.
    float zoom;
};

void PrintTo(const GoodArguments& g, std::ostream* os) { *os << g.name; }

class GoodArgument : public ::testing::TestWithParam<GoodArguments> {};

// Calls parseArguments directly rather than run, so the parsed Scene can be inspected field by
// field.
TEST_P(GoodArgument, GivesTheScene) {
    const GoodArguments& g = GetParam();
    const ParsedArguments parsed = parseArguments(g.args);
    // ASSERT stops the case before options is dereferenced, and streams the parser's error text
    // into the failure report.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Scene& s = parsed.options->scene;
    EXPECT_EQ(mainWindowSensorHeight(s), g.sensorHeight);
    EXPECT_EQ(s.targetSize, g.targetSize);
    EXPECT_EQ(s.man, g.man);
    // distance is optional in Scene, so it must be present before it is dereferenced.
    ASSERT_TRUE(s.distance);
    EXPECT_EQ(*s.distance, g.distance);
    // findLevel is consulted only for a level size; the dereference relies on the parser having
    // accepted the name for that standard, and -1 is passed for the zoom and share kinds.
    const auto level = s.sizeKind == SizeKind::Level ? *findLevel(s.standard, s.levelName) : -1;
    EXPECT_EQ(sceneZoom(s, level), g.zoom);
}

// feet divides 131 by 3.28 in double and casts to float, about 39.939 m. Blanks, case ("M", "Car",
// "validate") and an inch mark after a format are accepted. A repeated -z keeps the last value.
// Without --standard the name IDENTIFY resolves to en2014, the only standard that has it. The -r
// resolution changes a level's zoom: 599.99915 at 1x1000 and 424.26364 at 1000x1000 against
// 544.7342 for Validate at the default resolution.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodArgument,
    ::testing::Values(
        GoodArguments{"defaults", {"-d", "40"}, 3.6f, 1440, true, 40.0f, 900.0f},
        GoodArguments{"value_attached", {"-d40", "-z450"}, 3.6f, 1440, true, 40.0f, 450.0f},
        GoodArguments{"long_with_equals", {"--distance=40m", "--sensor=1/2"}, 4.8f, 1440, true, 40.0f, 900.0f},
        GoodArguments{"feet", {"-d", "131ft"}, 3.6f, 1440, true, static_cast<float>(131 / 3.28), 900.0f},
        GoodArguments{"units_any_case_blanks", {"-d", " 40 M", "-s", "1/4\""}, 2.7f, 1440, true, 40.0f, 900.0f},
        GoodArguments{"sensor_height", {"-d", "40", "-s", "6.4"}, 6.4f, 1440, true, 40.0f, 900.0f},
        // The height of the 16:9 picture on the 1/2.8" diagonal (6.39 mm).
        GoodArguments{"sensor_format", {"-d", "40", "-s", "1/2.8"}, 3.1323743f, 1440, true, 40.0f, 900.0f},
        GoodArguments{"sensor_size", {"-d", "40", "-s", "5.57X3.13"}, 3.13f, 1440, true, 40.0f, 900.0f},
        GoodArguments{"pixel_pitch", {"-d", "40", "--pixel-pitch", "2.9"}, 3.132f, 1440, true, 40.0f, 900.0f},
        GoodArguments{"car", {"-d", "40", "-t", "Car"}, 3.6f, 1280, false, 40.0f, 900.0f},
        GoodArguments{"building", {"-d", "40", "-t", "BUILDING"}, 3.6f, 7200, false, 40.0f, 900.0f},
        GoodArguments{"height_of_the_man", {"-d", "40", "-t", "1.6"}, 3.6f, 1440, false, 40.0f, 900.0f},
        GoodArguments{"tallest_target", {"-d", "40", "-t", "36.4"}, 3.6f, 32760, false, 40.0f, 900.0f},
        // 0.0015 x 900 = 1.35: the smallest code, 1.
        GoodArguments{"smallest_targets", {"-d", "40", "-t", "0.0015"}, 3.6f, 1, false, 40.0f, 900.0f},
        GoodArguments{"share", {"-d", "40", "-p", "50"}, 3.6f, 1440, true, 40.0f, 450.0f},
        GoodArguments{"share_of_identification", {"-d", "40", "--share=120"}, 3.6f, 1440, true, 40.0f, 1080.0f},
        GoodArguments{"fractional_zoom", {"-d", "40", "-z", "12.5"}, 3.6f, 1440, true, 40.0f, 12.5f},
        GoodArguments{"the_last_zoom_counts", {"-d", "40", "-z", "100", "-z", "200"}, 3.6f, 1440, true, 40.0f, 200.0f},
        // 1440 x 500 x 2.72 um / 3.6 mm = 544.73: the smallest single zoom at
        // which the main window's lens meets Validate on the 16:9 picture of 1/3".
        GoodArguments{"level_any_case", {"-d", "40", "-l", "validate"}, 3.6f, 1440, true, 40.0f, 544.7342f},
        GoodArguments{"level_chooses_its_standard",
                      {"-d", "40", "-l", "IDENTIFY", "-r", "1x1000"},
                      3.6f,
                      1440,
                      true,
                      40.0f,
                      599.99915f},
        GoodArguments{"level_of_en2014",
                      {"-d", "40", "--standard", "EN2014", "-l", "Identify", "-r", "1000x1000"},
                      3.6f,
                      1440,
                      true,
                      40.0f,
                      424.26364f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Arguments, FlagsGroupAndHelpAndVersionAnswerAlone) {
    // One group of short flags in which -f takes the rest of the group, "json", as its value,
    // after -x and -b set extendedRange and batch.
    const ParsedArguments grouped = parseArguments(std::vector<const char*>{"-xbfjson"});
    ASSERT_TRUE(grouped.options);
    EXPECT_TRUE(grouped.options->batch);
    EXPECT_TRUE(grouped.options->scene.extendedRange);
    EXPECT_EQ(grouped.options->format, Format::Json);

    // The version goes to standard output with status 0, like the help.
    const testing::Run version = run({"-V"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "vistrane-calc (Vistrane) " + std::string(kVersion) + "\n");
    const testing::Run help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out.starts_with("Usage: vistrane-calc -d DISTANCE"));
    // Every help line must fit in 80 columns; size() counts bytes, so a non-ASCII character would
    // count as more than one.
    for (const std::string& line : testing::lines(help.out))
        EXPECT_LE(line.size(), 80u) << line;
}

} // namespace
} // namespace vistrane::cli
