// SPDX-License-Identifier: MIT
// What to set to meet a level: worked by hand, and checked against the
// camera's own calculation (the focal length set meets the level, one shown
// step shorter does not; the farthest distance meets it, one step farther
// does not).
//
// The camera throughout: 1/2.8" at 1920 x 1080, its 16:9 picture
// 5.568665 mm wide, a pixel 5.568665 / 1920 = 2.900346 um. A level of L px/m
// at D m needs L x D x 2.900346 um of focal length, and a focal length F
// meets it up to F / (L x 2.900346 um).
#include "camera_choices.h"
#include "core/calc/scene.h"
#include "core/calc/solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>

namespace vistrane {
namespace {

constexpr int kPerceive = 3;
constexpr int kValidate = 5;
constexpr int kScrutinise = 6;

using namespace testing;

// The camera of every case: 1/2.8" at 1920 x 1080, the man `distance` away.
CameraInputs camera(LensChoice lens, Single distance = 6.0f) {
    return testing::camera({1920, 1080}, format(Sensor::Type1_28), lens, scene(3.6f, 900.0f, distance));
}

bool meetsWith(const CameraInputs& in, double focalLength, double distance, int level) {
    CameraInputs set = in;
    set.lens = focal(focalLength);
    return calculateCameraAt(set, storeSingle(distance)).views[0].meets(level);
}

// One step shorter on the steps the texts show focal lengths with.
double shorterLens(double mm) { return mm <= 10.0 ? mm - 0.1 : mm - 1.0; }

struct LensCase {
    const char* name;
    LensChoice lens;
    int level;
    LensFit fit;
    float focalLength;
    double metUpTo; // metres along the line of sight, 6 m being the scene's distance
};

class SolveLens : public ::testing::TestWithParam<LensCase> {};

TEST_P(SolveLens, SetsTheLensAndReachesAsFarAsItMeets) {
    const LensCase& c = GetParam();
    const CameraInputs in = camera(c.lens);
    const std::optional<SolveResults> s = solveLevel(in, std::nullopt, c.level);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->fit, c.fit);
    EXPECT_FLOAT_EQ(s->focalLength, c.focalLength);
    EXPECT_EQ(s->metUpToKind, DistanceKind::LineOfSight);
    EXPECT_NEAR(s->metUpTo, c.metUpTo, 1e-9);
    EXPECT_FALSE(s->mounted);
    // The oracle: the camera's own calculation.
    EXPECT_TRUE(meetsWith(in, s->focalLength, 6.0, c.level));
    EXPECT_FALSE(meetsWith(in, shorterLens(s->levelLens.focalLength), 6.0, c.level));
    EXPECT_TRUE(meetsWith(in, s->focalLength, s->metUpTo, c.level));
    EXPECT_FALSE(meetsWith(in, s->focalLength, s->metUpTo + 0.01, c.level));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SolveLens,
    ::testing::Values(
        // Validate at 6 m: 500 x 6 x 2.900346 um = 8.701 mm; 8.7 mm gives
        // 8.7 / (6 x 2.900346 um) = 499.94 px/m, short of 500, so 8.8 mm,
        // which reaches 8.8 / (500 x 2.900346 um) = 6.0683 m: 6.06 m.
        LensCase{"varifocal_within", varifocal(2.8, 12), kValidate, LensFit::Within, 8.8f, 6.06},
        // The range's ends on the level's lens: both are within.
        LensCase{"varifocal_tele_end_is_the_lens", varifocal(2.8, 8.8), kValidate, LensFit::Within, 8.8f, 6.06},
        LensCase{"varifocal_wide_end_is_the_lens", varifocal(8.8, 12), kValidate, LensFit::Within, 8.8f, 6.06},
        // One step short at the tele end: 8.7 mm gives 499.94 px/m.
        LensCase{"varifocal_tele_end_short", varifocal(2.8, 8.7), kValidate, LensFit::BeyondTele, 8.8f, 6.06},
        // Perceive: 125 x 6 x 2.900346 um = 2.175 mm, so 2.2 mm; the wide
        // end, 2.8 mm, meets it too and reaches 2.8 / (125 x 2.900346 um)
        // = 7.7232 m: 7.72 m.
        LensCase{"varifocal_wide_end", varifocal(2.8, 12), kPerceive, LensFit::WideEnd, 2.8f, 7.72},
        // Scrutinise: 1500 x 6 x 2.900346 um = 26.10 mm; 26 mm gives
        // 1494.1 px/m, so 27 mm, beyond 12 mm; 27 mm reaches
        // 27 / (1500 x 2.900346 um) = 6.2062 m: 6.20 m.
        LensCase{"varifocal_beyond_tele", varifocal(2.8, 12), kScrutinise, LensFit::BeyondTele, 27.0f, 6.20},
        // A fixed 9 mm meets Validate (517.2 px/m) and reaches
        // 9 / (500 x 2.900346 um) = 6.2062 m; a fixed 8 mm does not.
        LensCase{"fixed_meets", focal(9), kValidate, LensFit::InUseMeets, 9.0f, 6.20},
        LensCase{"fixed_short", focal(8), kValidate, LensFit::InUseShort, 8.8f, 6.06}),
    [](const auto& info) { return std::string(info.param.name); });

// A camera 4 m up, a face 1.6 m high 6 m from the wall, a 2.8-12 mm lens.
TEST(Solve, FaceOnTheGround) {
    const MountingPlace place{.cameraHeight = 4.0,
                              .point = PointKind::Face,
                              .pointHeight = 1.6,
                              .distanceKind = DistanceKind::Ground,
                              .groundDistance = 6.0,
                              .tilt = std::nullopt};
    const std::optional<SolveResults> s = solveLevel(camera(varifocal(2.8, 12)), place, kValidate);
    ASSERT_TRUE(s);
    // Line of sight sqrt(6^2 + 2.4^2) = 6.4622 m; Validate needs
    // 500 x 6.4622 x 2.900346 um = 9.371 mm: 9.4 mm (9.3 mm gives 496.2 px/m).
    EXPECT_NEAR(s->distance, std::sqrt(41.76), 1e-12);
    EXPECT_EQ(s->fit, LensFit::Within);
    EXPECT_FLOAT_EQ(s->focalLength, 9.4f);
    // 9.4 mm reaches 9.4 / (500 x 2.900346 um) = 6.4820 m along the line of
    // sight, sqrt(6.4820^2 - 2.4^2) = 6.0213 m on the ground: 6.02 m.
    EXPECT_EQ(s->metUpToKind, DistanceKind::Ground);
    EXPECT_NEAR(s->metUpTo, 6.02, 1e-9);
    // 15 degrees at 6 m: 1.6 + 6 x tan 15 = 3.2077 m, rounded down 3.20 m.
    ASSERT_TRUE(s->highestFaceMounting);
    EXPECT_NEAR(*s->highestFaceMounting, 3.20, 1e-9);
    // 9.4 mm sees 2 x atan(3.13237 / 2 / 9.4) = 18.919 degrees up and down,
    // aimed atan(2.4 / 6) = 21.801 degrees down: its lower edge, 31.261
    // degrees down, meets the ground 4 / tan 31.261 = 6.5890 m out: 6.59 m.
    EXPECT_TRUE(s->mounted);
    ASSERT_TRUE(s->blindZone);
    EXPECT_NEAR(*s->blindZone, 6.59, 1e-9);

    // Typed back: the ground distance meets the level, a step farther not.
    const CameraInputs set = camera(focal(9.4));
    const auto metAt = [&](double ground) {
        MountingPlace at = place;
        at.groundDistance = ground;
        return calculateScene(set, at).camera.views[0].meets(kValidate);
    };
    EXPECT_TRUE(metAt(6.02));
    EXPECT_FALSE(metAt(6.03));
    // The height: within 15 degrees, and a step higher not.
    const auto steepAt = [&](double height) {
        MountingPlace at = place;
        at.cameraHeight = height;
        return calculateScene(set, at).mounting->steepFace;
    };
    EXPECT_FALSE(steepAt(3.20));
    EXPECT_TRUE(steepAt(3.21));
}

// No face, no 15 degrees; a camera that sees no ground, no blind zone.
TEST(Solve, PlateTiltedUpHasNeitherAdviceNorBlindZone) {
    const MountingPlace place{.cameraHeight = 4.0,
                              .point = PointKind::NumberPlate,
                              .pointHeight = 0.5,
                              .distanceKind = DistanceKind::LineOfSight,
                              .tilt = -20.0};
    const std::optional<SolveResults> s = solveLevel(camera(focal(9)), place, kValidate);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->mounted);
    EXPECT_FALSE(s->highestFaceMounting);
    EXPECT_FALSE(s->blindZone);
}

// The longest lens there is, 2999 mm: with a 2 um pixel Validate needs
// 500 x D x 2 um = D mm at D m.
struct LimitCase {
    const char* name;
    Single distance;
    bool solved;
};

class SolveLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SolveLimit, NoLensPast2999mm) {
    CameraInputs in = camera(focal(8), GetParam().distance);
    in.sensor.kind = SensorKind::Pitch;
    in.sensor.pitch = 2.0;
    const std::optional<SolveResults> s = solveLevel(in, std::nullopt, kValidate);
    EXPECT_EQ(s.has_value(), GetParam().solved);
    if (s) EXPECT_FLOAT_EQ(s->focalLength, GetParam().distance);
}

INSTANTIATE_TEST_SUITE_P(Table, SolveLimit,
                         ::testing::Values(LimitCase{"needs_2999mm", 2999.0f, true},
                                           LimitCase{"needs_3000mm", 3000.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrane
