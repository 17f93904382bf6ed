// SPDX-License-Identifier: MIT
// The camera behind the pixel density: worked values for each picture shape,
// sensor choice and lens, worked out by hand from the geometry (field = distance
// x sensor / focal length, density = pixels / field).
#include "camera_choices.h"
#include "core/calc/camera.h"
#include "core/calc/camera_texts.h"
#include "core/calc/number_format.h"

#include <gtest/gtest.h>

#include <optional>

#include <ostream>
#include <string>
#include <vector>

namespace vistrane {
namespace {

using namespace testing;

constexpr int kValidate = 5; // in the 2025 levels

std::string levelMet(const CameraResults& r, const CameraView& v) {
    return v.levelMet < 0 ? "none" : std::string(r.levels()[static_cast<std::size_t>(v.levelMet)].name);
}

struct Worked {
    const char* name;
    CameraInputs inputs;
    const char* field;   // width x height
    const char* density; // horizontal | vertical
    const char* level;   // the highest met
    // Validate's lens at this distance | the greatest distance with the lens
    // in use, each shown on its safe side: 500 x 40 m x pixel rounded up to
    // a whole millimetre, lens / (500 x pixel) down to a tenth of a metre.
    const char* validate;
    const char* framing; // the lens that frames the man as the main window does
    const char* share;   // the man's share of the picture height
};
void PrintTo(const Worked& w, std::ostream* os) { *os << w.name; }

class WorkedCameras : public ::testing::TestWithParam<Worked> {};

TEST_P(WorkedCameras, Figures) {
    const Worked& w = GetParam();
    const CameraResults r = calculateCamera(w.inputs);
    const CameraTexts t = formatCamera(r, {});
    const CameraViewTexts& v = t.views[0];
    EXPECT_EQ(v.fieldWidth + " x " + v.fieldHeight, w.field);
    EXPECT_EQ(v.horizontalDensity + " | " + v.verticalDensity, w.density);
    EXPECT_EQ(levelMet(r, r.views[0]), w.level);
    EXPECT_EQ(t.levelLens[kValidate] + " | " + v.greatestDistance[kValidate], w.validate);
    EXPECT_EQ(t.framingLens, w.framing);
    EXPECT_EQ(v.targetShare, w.share);
}

// At 40 m with the man filling the main window's picture (field 1.6 m):
// the main window's lens is 90 mm on 1/3", 120 mm on 1/2" and 67.5 mm on
// 1/4" (2.7 mm high there, 2.4 mm on the true sensor).
INSTANTIATE_TEST_SUITE_P(
    Table, WorkedCameras,
    ::testing::Values(
        // 16:9 at the 1/3" diagonal: 5.23 x 2.94 mm.
        Worked{"wide_1_3", camera({1920, 1080}), "2.32M x 1.31M", "826.1 px/m | 826.1 px/m", "Validate", "55mm | 66.0M",
               "74mm", "122%"},
        // 4:3 is the main window's own shape: today's 675 px/m.
        Worked{"four_thirds_1_3", camera({1440, 1080}), "2.13M x 1.60M", "675.0 px/m | 675.0 px/m", "Validate",
               "67mm | 54.0M", "90mm", "100%"},
        Worked{"four_thirds_1_2", camera({2048, 1536}, {}, {}, scene(4.8f)), "2.13M x 1.60M", "960.0 px/m | 960.0 px/m",
               "Validate", "63mm | 76.8M", "120mm", "100%"},
        Worked{"wide_1_2", camera({1920, 1080}, {}, {}, scene(4.8f)), "2.32M x 1.31M", "826.1 px/m | 826.1 px/m",
               "Validate", "73mm | 66.0M", "98mm", "122%"},
        // The true 1/4" is 2.4 mm high, not the main window's 2.7 mm.
        Worked{"four_thirds_1_4", camera({1440, 1080}, {}, {}, scene(2.7f)), "1.90M x 1.42M", "759.4 px/m | 759.4 px/m",
               "Validate", "45mm | 60.7M", "60mm", "113%"},
        Worked{"wide_1_4", camera({1920, 1080}, {}, {}, scene(2.7f)), "2.07M x 1.16M", "929.4 px/m | 929.4 px/m",
               "Validate", "37mm | 74.3M", "49mm", "138%"},
        // The D1 pictures are 4:3 with pixels that are not square.
        Worked{"d1_720x576", camera({720, 576}), "2.13M x 1.60M", "337.5 px/m | 360.0 px/m", "Characterise",
               "134mm | 27.0M", "90mm", "100%"},
        Worked{"d1_704x576", camera({704, 576}), "2.13M x 1.60M", "330.0 px/m | 360.0 px/m", "Characterise",
               "137mm | 26.4M", "90mm", "100%"},
        Worked{"d1_720x480", camera({720, 480}), "2.13M x 1.60M", "337.5 px/m | 300.0 px/m", "Characterise",
               "150mm | 24.0M", "90mm", "100%"},
        // 1/2.8" (5.57 x 3.13 mm, 6.39 mm diagonal) with 8 MP and a 12 mm lens.
        Worked{"format_1_28", camera({3840, 2160}, format(Sensor::Type1_28), focal(12)), "18.56M x 10.44M",
               "206.9 px/m | 206.9 px/m", "Perceive", "30mm | 16.5M", "78mm", "15%"},
        // The picture fills the area given: its pixels are a hair from square.
        Worked{"custom_area", camera({1920, 1080}, custom(5.57, 3.13)), "2.48M x 1.39M", "775.6 px/m | 776.4 px/m",
               "Validate", "59mm | 62.0M", "78mm", "115%"},
        Worked{"pitch_2_9", camera({1920, 1080}, pitch(2.9), focal(8)), "27.84M x 15.66M", "69.0 px/m | 69.0 px/m",
               "Outline", "58mm | 5.5M", "78mm", "10%"},
        // 90 degrees across: 80 m wide at 40 m, whatever the sensor.
        Worked{"datasheet_angle", camera({1920, 1080}, format(Sensor::Type1_28), angle(90)), "80.00M x 45.00M",
               "24.0 px/m | 24.0 px/m", "Overview", "59mm | 1.9M", "78mm", "4%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, TheWorkedExampleOfTheReadme) {
    const CameraResults r = calculateCamera(camera({1920, 1080}));
    const CameraTexts t = formatCamera(r, {});
    std::vector<std::string> lens, distance;
    for (int i = 0; i < r.levelCount; ++i) {
        lens.push_back(t.levelLens[static_cast<std::size_t>(i)]);
        distance.push_back(t.views[0].greatestDistance[static_cast<std::size_t>(i)]);
    }
    // Pixel 6 / 2202.9 = 2.7237 um. Lens = level x 40 m x pixel, rounded up:
    // 2.179 -> 2.2, 4.358 -> 4.4, 8.716 -> 8.8, 13.62 -> 14, 27.24 -> 28,
    // 54.47 -> 55, 163.4 -> 164 (54 would give 495.7 px/m). Greatest
    // distance = 90 / (level x pixel), rounded down: 1652.18, 826.09,
    // 413.05, 264.35, 132.17, 66.09, 22.03.
    EXPECT_EQ(lens, (std::vector<std::string>{"2.2mm", "4.4mm", "8.8mm", "14mm", "28mm", "55mm", "164mm"}));
    EXPECT_EQ(distance,
              (std::vector<std::string>{"1652.1M", "826.0M", "413.0M", "264.3M", "132.1M", "66.0M", "22.0M"}));
    EXPECT_EQ(t.views[0].focalLength, "90mm");
    EXPECT_EQ(t.sensorWidth + " " + t.sensorHeight, "5.23mm 2.94mm");
    EXPECT_EQ(t.pixelWidth, "2.72µm");
    EXPECT_EQ(t.views[0].horizontalAngle + " " + t.views[0].verticalAngle, "3.3° 1.9°");
    // Whole metres with Extended Range, and feet.
    EXPECT_EQ(formatCamera(r, {true, true, "."}).views[0].greatestDistance[kValidate], "66M");
    const CameraTexts feet = formatCamera(r, {false, false, ","});
    // 66.087 m x 3.28 = 216.77 ft: 217 ft would be too far.
    EXPECT_EQ(feet.views[0].greatestDistance[kValidate], "216ft");
    EXPECT_EQ(feet.views[0].horizontalDensity, "251,9 px/ft");
    EXPECT_EQ(feet.views[0].fieldWidth, "7,62ft");
}

// A 4:3 picture on the main window's 1/3" and 1/2" gives the main window's
// own field, so the figures the window gave before the camera had a shape.
TEST(Camera, FourThirdsKeepsTheMainWindowsFigures) {
    for (const Single sensorHeight : {3.6f, 4.8f})
        for (const Resolution r : {Resolution{1440, 1080}, Resolution{2048, 1536}, Resolution{640, 480}})
            for (const Single zoom : {40.0f, 45.0f, 90.0f, 450.0f, 900.0f, 1080.0f, 1999.0f})
                for (const Single distance : {1.0f, 13.5f, 40.0f, 100.0f, 5000.0f}) {
                    const LensInputs main = scene(sensorHeight, zoom, distance);
                    const CameraResults c = calculateCamera(camera(r, {}, {}, main));
                    const Single fieldHeight = calculateLensWithoutPicture(main).fieldHeight;
                    const double before = double{static_cast<double>(r.height)} / fieldHeight;
                    const std::string at = std::to_string(sensorHeight) + " " + std::to_string(zoom) + " "
                                           + std::to_string(distance) + " " + std::to_string(r.height);
                    // The same to a few steps of a single, the precision the figures are kept in.
                    EXPECT_NEAR(c.views[0].verticalDensity / before, 1.0, 4e-7) << at;
                    EXPECT_NEAR(c.views[0].fieldHeight / fieldHeight, 1.0, 4e-7) << at;
                    std::string text, old;
                    appendDensity(text, c.views[0].density(), {});
                    // As the window wrote it: the double, to 15 digits.
                    appendNumber(old, before, "##0.0");
                    old += " px/m";
                    EXPECT_EQ(text, old) << at;
                }
}

// Square pixels: one pixel size, so the two densities are one number, for
// every format, picture, sensor choice and lens.
TEST(Camera, SquarePixelsGiveOneDensity) {
    std::vector<SensorChoice> sensors{SensorChoice{}, pitch(1.45), pitch(3.75)};
    for (const SensorFormat& f : kSensorFormats)
        sensors.push_back(format(f.sensor));
    SensorChoice height;
    height.kind = SensorKind::Height;
    height.height = 3.13;
    sensors.push_back(height);
    for (const Resolution r : standardResolutions()) {
        if (!hasSquarePixels(r)) continue;
        for (const SensorChoice& s : sensors)
            for (const LensChoice& l : {LensChoice{}, focal(2.8), focal(123.4), angle(97.5), varifocal(3, 9)})
                for (const Single main : {2.7f, 3.6f, 4.8f}) {
                    const CameraResults c = calculateCamera(camera(r, s, l, scene(main, 777.0f, 37.5f)));
                    for (const CameraView& v : c.shown())
                        EXPECT_EQ(v.horizontalDensity, v.verticalDensity) << resolutionKey(r) << " " << sensorKey(s);
                    EXPECT_EQ(c.sensor.pixelWidth, c.sensor.pixelHeight);
                }
    }
}

struct Boundary {
    const char* name;
    Resolution resolution;
    double focalLength; // mm, at 30 m on the 1/3" diagonal
    const char* level;
};
void PrintTo(const Boundary& b, std::ostream* os) { *os << b.name; }

class NonSquareBoundaries : public ::testing::TestWithParam<Boundary> {};

// 720 x 576 on the 1/3" diagonal: pixels of 4.8/720 by 3.6/576 mm, so 150 f / d
// across and 160 f / d up; 720 x 480: 150 f / d across, 133.3 f / d up. The
// lower decides.
TEST_P(NonSquareBoundaries, TheLowerDensityDecides) {
    const Boundary& b = GetParam();
    SensorChoice s = format(Sensor::Third);
    const CameraResults r = calculateCamera(camera(b.resolution, s, focal(b.focalLength), scene(3.6f, 900, 30)));
    EXPECT_EQ(levelMet(r, r.views[0]), b.level);
    // The lens for the level just meets it, and the greatest distance too.
    const CameraView& v = r.views[0];
    if (v.levelMet >= 0) {
        const auto at = static_cast<std::size_t>(v.levelMet);
        const CameraResults there = calculateCamera(
            camera(b.resolution, s, focal(b.focalLength), scene(3.6f, 900, storeSingle(v.greatestDistance[at]))));
        EXPECT_GE(there.views[0].levelMet, v.levelMet);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NonSquareBoundaries,
                         ::testing::Values(Boundary{"across_exactly", {720, 576}, 50.0, "Characterise"},
                                           Boundary{"across_just_under", {720, 576}, 49.99, "Perceive"},
                                           Boundary{"up_would_meet_but_across_does_not", {720, 576}, 47.0, "Perceive"},
                                           Boundary{"up_exactly", {720, 480}, 56.25, "Characterise"},
                                           Boundary{"up_just_under", {720, 480}, 56.24, "Perceive"},
                                           Boundary{"across_would_meet_but_up_does_not", {720, 480}, 53.0, "Perceive"},
                                           Boundary{"scrutinise_across", {720, 576}, 300.0, "Scrutinise"},
                                           Boundary{"none", {720, 576}, 3.9, "none"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, VarifocalShowsBothEnds) {
    const CameraResults r = calculateCamera(camera({1920, 1080}, format(Sensor::Type1_28), varifocal(12, 2.8)));
    ASSERT_EQ(r.viewCount, 2);
    const CameraTexts t = formatCamera(r, {});
    EXPECT_EQ(t.views[0].focalLength + " " + t.views[1].focalLength, "2.8mm 12mm");
    EXPECT_EQ(t.views[0].horizontalDensity + " " + t.views[1].horizontalDensity, "24.1 px/m 103.4 px/m");
    EXPECT_EQ(levelMet(r, r.views[0]) + " " + levelMet(r, r.views[1]), "Overview Discern");
    // Pixel 6.39 / 2202.9 = 2.9007 um: 2.8 / (500 x pixel) = 1.93 m and
    // 12 / (500 x pixel) = 8.274 m, rounded down.
    EXPECT_EQ(t.views[0].greatestDistance[kValidate] + " " + t.views[1].greatestDistance[kValidate], "1.9M 8.2M");
}

// The setting of a 2.8-12 mm lens on a 1/2.8" 16:9 camera (sensor 3.133 mm
// high), the man (1.6 m) filling the picture: the lens that frames him is
// distance x 3.133 / 1.6, 78 mm at 40 m, 3.9 mm at 2 m.
struct Setting {
    const char* name;
    std::optional<double> setting;
    Single distance;
    const char* inUse; // the focal length in use
    const char* density;
};

void PrintTo(const Setting& s, std::ostream* os) { *os << s.name; }

class VarifocalSetting : public ::testing::TestWithParam<Setting> {};

TEST_P(VarifocalSetting, IsTheLensInUse) {
    LensChoice lens = varifocal(2.8, 12);
    lens.setting = GetParam().setting;
    const CameraInputs in =
        camera({1920, 1080}, format(Sensor::Type1_28), lens, scene(3.6f, 900.0f, GetParam().distance));
    const CameraResults r = calculateCamera(in);
    const CameraTexts t = formatCamera(r, {});
    EXPECT_EQ(t.inUse.focalLength, GetParam().inUse);
    EXPECT_EQ(t.inUse.horizontalDensity, GetParam().density);
    EXPECT_EQ(r.settingGiven, GetParam().setting.has_value());
    // The same lens as a fixed one gives the very same figures.
    const CameraView fixed = calculateCamera(camera({1920, 1080}, format(Sensor::Type1_28), focal(r.inUse.focalLength),
                                                    scene(3.6f, 900.0f, GetParam().distance)))
                                 .views[0];
    EXPECT_EQ(r.inUse.horizontalDensity, fixed.horizontalDensity);
    EXPECT_EQ(r.inUse.levelMet, fixed.levelMet);
}

// At 40 m the tele end gives 103.4 px/m (VarifocalShowsBothEnds); 6 mm half
// of it; at 2 m the man is framed by 3.9 mm: 3.9 / (2 m x 2.9007 um) =
// 672.3 px/m (a pixel of 2.90068 um).
INSTANTIATE_TEST_SUITE_P(Lenses, VarifocalSetting,
                         ::testing::Values(Setting{"framing_beyond_the_tele_end", std::nullopt, 40, "12mm",
                                                   "103.4 px/m"},
                                           Setting{"framing_within_the_range", std::nullopt, 2, "3.9mm", "672.3 px/m"},
                                           Setting{"set_by_hand", 6.0, 40, "6.0mm", "51.7 px/m"},
                                           Setting{"set_beyond_the_range", 20.0, 40, "12mm", "103.4 px/m"},
                                           Setting{"set_below_the_range", 1.0, 40, "2.8mm", "24.1 px/m"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, TheMainWindowsLensBeforeItsRounding) {
    // 41.3 m over a 1.6 m field on 1/3": 92.925 mm, which the main window
    // shows, and calculates its angles with, as 93 mm.
    const LensInputs main = scene(3.6f, 900.0f, 41.3f);
    const LensResults lens = calculateLensWithoutPicture(main);
    ASSERT_EQ(lens.focalLength, 93.0f);
    const CameraResults r = calculateCamera(camera({1440, 1080}, {}, {}, main));
    EXPECT_EQ(r.views[0].focalLength, lens.rawFocalLength);
    EXPECT_NEAR(r.views[0].focalLength, 92.925, 1e-4);
    EXPECT_EQ(formatCamera(r, {}).views[0].focalLength, "93mm");
}

TEST(Camera, OutOfRangeLensesAreMarked) {
    // Extended Range: 5000 m with the man at zoom 270 needs 3375 mm on the
    // main window's 1/3"; framing him on the lower 16:9 sensor needs less.
    const CameraResults r = calculateCamera(camera({1920, 1080}, {}, {}, scene(3.6f, 270.0f, 5000.0f)));
    EXPECT_TRUE(r.views[0].outOfRange);
    const CameraTexts t = formatCamera(r, {true, true, "."});
    EXPECT_EQ(t.views[0].focalLength, "Out of Range");
    EXPECT_EQ(t.framingLens, "2758mm");
    // 20 x 5000 x 2.7237 um = 272.4 mm, rounded up.
    EXPECT_EQ(t.levelLens[0], "273mm");
    EXPECT_EQ(t.levelLens[kValidate], "Out of Range");
    // A focal length of 12.5 mm for a level rounds half to even, as the window does.
    EXPECT_EQ(roundedFocalLength(12.5).focalLength, 12.0f);
    EXPECT_EQ(roundedFocalLength(2999.6).focalLength, 3000.0f);
    EXPECT_TRUE(roundedFocalLength(3000.0).outOfRange);
}

TEST(Camera, TheMainWindowsSensorFollowsItsThreeFormats) {
    EXPECT_EQ(sensorArea({}, {1440, 1080}, 2.7f).format, Sensor::Quarter);
    EXPECT_EQ(sensorArea({}, {1440, 1080}, 2.7f).height, 2.4);
    EXPECT_EQ(sensorArea({}, {1440, 1080}, 4.8f).format, Sensor::Half);
    // A height the main window does not know is taken as it is.
    const SensorArea other = sensorArea({}, {1920, 1080}, 3.0f);
    EXPECT_EQ(other.format, std::nullopt);
    EXPECT_NEAR(other.width, 3.0 * 16 / 9, 1e-12);
}

TEST(Camera, PictureShapes) {
    EXPECT_DOUBLE_EQ(displayAspect({720, 576}), 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(displayAspect({720, 480}), 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(displayAspect({1920, 1080}), 16.0 / 9.0);
    EXPECT_DOUBLE_EQ(displayAspect({1440, 1080}), 4.0 / 3.0);
    EXPECT_FALSE(hasSquarePixels({704, 576}));
    EXPECT_TRUE(hasSquarePixels({640, 480}));
    EXPECT_TRUE(hasSquarePixels({1280, 720}));
}

TEST(Camera, KeysAndNumbers) {
    for (const SensorChoice& s :
         {SensorChoice{}, format(Sensor::Type1_28), format(Sensor::OneInch), pitch(2), custom(1, 2)}) {
        SensorChoice back;
        ASSERT_TRUE(readSensorKey(sensorKey(s), back)) << sensorKey(s);
        EXPECT_EQ(back.kind, s.kind);
        EXPECT_EQ(back.format, s.format);
    }
    EXPECT_EQ(sensorKey(format(Sensor::Type1_28)), "1/2.8");
    SensorChoice s;
    EXPECT_TRUE(readSensorKey("1/2.8\"", s));
    EXPECT_EQ(s.format, Sensor::Type1_28);
    EXPECT_TRUE(readSensorKey("PITCH", s));
    EXPECT_FALSE(readSensorKey("1/2.6", s));
    EXPECT_FALSE(readSensorKey("", s));
    EXPECT_EQ(sensorFromName("2/3\""), Sensor::TwoThirds);
    EXPECT_EQ(sensorFromName("1"), Sensor::OneInch);
    EXPECT_EQ(sensorFromName("\""), std::nullopt);
    for (const LensKind k : {LensKind::MainWindow, LensKind::Focal, LensKind::Varifocal, LensKind::Angle})
        EXPECT_EQ(lensFromKey(lensKey(k)), k);
    EXPECT_EQ(lensFromKey("zoom"), std::nullopt);

    EXPECT_EQ(readDecimal("2.8", kFocalLengthRange), 2.8);
    EXPECT_EQ(readDecimal(" .5 ", kFocalLengthRange), 0.5);
    for (const char* bad : {"", "-1", "+2", "inf", "nan", "1,5", "3000", "0.05", "2.8mm"})
        EXPECT_EQ(readDecimal(bad, kFocalLengthRange), std::nullopt) << bad;
    EXPECT_EQ(readPair("5.57x3.13", 'x', kSensorSideRange), (std::pair{5.57, 3.13}));
    EXPECT_EQ(readPair("2.8-12", '-', kFocalLengthRange), (std::pair{2.8, 12.0}));
    EXPECT_EQ(readPair("2.8", '-', kFocalLengthRange), std::nullopt);
    // The precision the inputs have: singles, seven digits.
    EXPECT_EQ(decimalText(674.9999899417163), "675");
    EXPECT_EQ(decimalText(826.0901887808619), "826.0902");
    EXPECT_EQ(decimalText(2.8), "2.8");
}

} // namespace
} // namespace vistrane
