// SPDX-License-Identifier: MIT
#include "core/calc/mounting.h"
#include "core/calc/mounting_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace vistrane {
namespace {

// A 1080p camera on a 1/2.8" sensor with a 4 mm lens, roughly: 30 x 51
// degrees, 1000 px/m at 1 m both ways.
MountingInputs cameraAt(double cameraHeight, double pointHeight, double groundDistance) {
    MountingInputs in;
    in.cameraHeight = cameraHeight;
    in.pointHeight = pointHeight;
    in.distanceKind = DistanceKind::Ground;
    in.distance = groundDistance;
    in.verticalAngle = 30;
    in.horizontalAngle = 51;
    in.horizontalDensity = 1000;
    in.verticalDensity = 1000;
    return in;
}

bool finite(const std::optional<double>& v) { return !v || std::isfinite(*v); }

// Every figure is a number, whatever the inputs.
void expectNoNaN(const MountingResults& r) {
    for (double v : {r.cameraHeight, r.pointHeight, r.unitDensity, r.tilt, r.groundDistance, r.lineOfSight, r.angleDown,
                     r.groundDistanceFor15, r.cameraHeightFor15})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(finite(r.pointDensity) && finite(r.nearDensity) && finite(r.farDensity));
    EXPECT_TRUE(finite(r.belowLowestLevelFrom));
    for (const std::optional<Stretch>& s : {r.ground, r.atPointHeight})
        if (s) {
            EXPECT_TRUE(std::isfinite(s->near) && finite(s->far));
        }
    for (const LevelBand& b : r.levelBands())
        EXPECT_TRUE(std::isfinite(b.start) && std::isfinite(b.end));
}

TEST(Mounting, FaceSeenTooSteeply) {
    // 4 m high, a face at 1.6 m, 5 m away on the ground.
    const MountingResults r = calculateMounting(cameraAt(4.0, 1.6, 5.0));
    ASSERT_EQ(r.status, MountingStatus::Ok);
    EXPECT_NEAR(r.lineOfSight, 5.55, 0.005);
    EXPECT_NEAR(r.angleDown, 25.6, 0.05);
    EXPECT_DOUBLE_EQ(r.tilt, r.angleDown);
    EXPECT_TRUE(r.pointInView);
    EXPECT_TRUE(r.steepFace);
    EXPECT_NEAR(r.groundDistanceFor15, 8.96, 0.005);
    EXPECT_NEAR(r.cameraHeightFor15, 2.94, 0.005);
    // Aimed at, the point lies on the optical axis: its depth is the line of sight.
    EXPECT_NEAR(*r.pointDensity, 1000 / r.lineOfSight, 1e-9);
}

// The worked examples, as the window and vistrane-calc write them.
struct WorkedRow {
    const char* name;
    std::optional<double> tilt;
    double (*figure)(const MountingResults&);
    bool metric;
    const char* text;
};

void PrintTo(const WorkedRow& row, std::ostream* os) { *os << row.name; }

class MountingWorkedValues : public ::testing::TestWithParam<WorkedRow> {};

TEST_P(MountingWorkedValues, AsWritten) {
    const WorkedRow& w = GetParam();
    MountingInputs in = cameraAt(4.0, 1.6, 5.0);
    in.tilt = w.tilt;
    const MountingResults r = calculateMounting(in);
    const double value = w.figure(r);
    const std::string text =
        std::string(w.name).starts_with("angle") ? mountingAngle(value, ".") : mountingLength(value, w.metric, ".");
    EXPECT_EQ(text, w.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MountingWorkedValues,
    ::testing::Values(
        WorkedRow{"line_of_sight", std::nullopt, [](const MountingResults& r) { return r.lineOfSight; }, true, "5.55M"},
        WorkedRow{"line_of_sight_in_feet", std::nullopt, [](const MountingResults& r) { return r.lineOfSight; }, false,
                  "18.2ft"},
        WorkedRow{"angle_down", std::nullopt, [](const MountingResults& r) { return r.angleDown; }, true, "25.6\u00B0"},
        WorkedRow{"distance_for_15_degrees", std::nullopt,
                  [](const MountingResults& r) { return r.groundDistanceFor15; }, true, "8.96M"},
        WorkedRow{"camera_height_for_15_degrees", std::nullopt,
                  [](const MountingResults& r) { return r.cameraHeightFor15; }, true, "2.94M"},
        WorkedRow{"blind_zone", 20.0, [](const MountingResults& r) { return r.ground->near; }, true, "5.71M"},
        WorkedRow{"upper_edge_on_the_ground", 20.0, [](const MountingResults& r) { return *r.ground->far; }, true,
                  "45.7M"},
        WorkedRow{"angle_up_to_a_point_above", -9.09, [](const MountingResults& r) { return -r.tilt; }, true,
                  "9.1\u00B0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mounting, OnlyFacesAreWarnedAbout) {
    MountingInputs in = cameraAt(4.0, 1.6, 5.0);
    in.point = PointKind::NumberPlate;
    EXPECT_FALSE(calculateMounting(in).steepFace);
    // 15 degrees exactly is still fine.
    in = cameraAt(4.0, 1.6, 2.4 / std::tan(15.0 * std::numbers::pi / 180) + 1e-9);
    EXPECT_FALSE(calculateMounting(in).steepFace);
}

TEST(Mounting, BlindZoneAndUpperEdgeOnTheGround) {
    MountingInputs in = cameraAt(4.0, 1.6, 10.0);
    in.tilt = 20.0;
    const MountingResults r = calculateMounting(in);
    ASSERT_TRUE(r.ground && r.ground->far);
    EXPECT_NEAR(r.ground->near, 5.71, 0.005);
    EXPECT_NEAR(*r.ground->far, 45.7, 0.05);
    EXPECT_FALSE(r.automaticTilt);
    // At the face's height the view begins and ends nearer: 2.4 / tan 35 and 2.4 / tan 5.
    ASSERT_TRUE(r.atPointHeight && r.atPointHeight->far);
    EXPECT_NEAR(r.atPointHeight->near, 2.4 / std::tan(35 * std::numbers::pi / 180), 1e-9);
    EXPECT_NEAR(*r.atPointHeight->far, 2.4 / std::tan(5 * std::numbers::pi / 180), 1e-9);
}

TEST(Mounting, TheMainWindowsDistanceIsTheLineOfSight) {
    MountingInputs in = cameraAt(4.0, 1.6, 0);
    in.distanceKind = DistanceKind::LineOfSight;
    in.distance = 5.0;
    MountingResults r = calculateMounting(in);
    ASSERT_EQ(r.status, MountingStatus::Ok);
    EXPECT_NEAR(r.groundDistance, std::sqrt(25 - 2.4 * 2.4), 1e-12);
    EXPECT_DOUBLE_EQ(r.lineOfSight, 5.0);
    // The density at the point is the camera's at that distance.
    EXPECT_NEAR(*r.pointDensity, 200.0, 1e-9);

    in.distance = 2.4; // straight below: aimed as steeply as a tilt may be
    r = calculateMounting(in);
    EXPECT_EQ(r.groundDistance, 0.0);
    EXPECT_DOUBLE_EQ(r.angleDown, 90.0);
    EXPECT_EQ(r.tilt, kTiltRange.maximum);
    EXPECT_TRUE(r.pointInView);

    in.distance = 2.39;
    r = calculateMounting(in);
    EXPECT_EQ(r.status, MountingStatus::LineOfSightTooShort);
    expectNoNaN(r);
}

struct EdgeRow {
    const char* name;
    double cameraHeight;
    double pointHeight;
    double groundDistance;
    std::optional<double> tilt;
    // Expected:
    bool groundSeen;
    bool groundToHorizon;
    bool pointHeightSeen;
    bool pointHeightToHorizon;
    bool steep;
};

void PrintTo(const EdgeRow& row, std::ostream* os) { *os << row.name; }

class MountingEdges : public ::testing::TestWithParam<EdgeRow> {};

TEST_P(MountingEdges, FiguresStayNumbers) {
    const EdgeRow& e = GetParam();
    MountingInputs in = cameraAt(e.cameraHeight, e.pointHeight, e.groundDistance);
    in.tilt = e.tilt;
    const MountingResults r = calculateMounting(in);
    ASSERT_EQ(r.status, MountingStatus::Ok);
    expectNoNaN(r);
    EXPECT_EQ(r.ground.has_value(), e.groundSeen);
    if (r.ground) {
        EXPECT_EQ(!r.ground->far, e.groundToHorizon);
    }
    EXPECT_EQ(r.atPointHeight.has_value(), e.pointHeightSeen);
    if (r.atPointHeight) {
        EXPECT_EQ(!r.atPointHeight->far, e.pointHeightToHorizon);
    }
    EXPECT_EQ(r.steepFace, e.steep);
    EXPECT_EQ(r.angleDown < 0, e.cameraHeight < e.pointHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MountingEdges,
    ::testing::Values(
        // Level with the face: the camera looks straight at it, and sees its
        // height all the way to the horizon.
        EdgeRow{"camera_level_with_the_point", 1.6, 1.6, 6.0, std::nullopt, true, true, true, true, false},
        // Looking above the horizon: no ground in view at all.
        EdgeRow{"tilt_above_the_horizon", 4.0, 1.6, 6.0, -20.0, false, false, false, false, true},
        // Tilted down less than half the angle: the upper edge never meets the ground.
        EdgeRow{"upper_edge_above_the_horizon", 4.0, 1.6, 6.0, 10.0, true, true, true, true, true},
        // A face on a balcony above a camera 2 m high.
        EdgeRow{"point_higher_than_the_camera", 2.0, 5.0, 6.0, std::nullopt, false, false, true, false, false},
        EdgeRow{"camera_on_the_ground", 0.0, 1.6, 6.0, std::nullopt, true, true, true, true, false},
        EdgeRow{"camera_and_point_on_the_ground", 0.0, 0.0, 6.0, std::nullopt, true, true, true, true, false},
        EdgeRow{"point_at_the_wall", 4.0, 1.6, 0.0, std::nullopt, true, false, true, false, true},
        EdgeRow{"point_at_the_camera", 4.0, 4.0, 0.0, std::nullopt, true, true, true, true, false},
        EdgeRow{"steepest_tilt", 4.0, 1.6, 6.0, 89.0, true, false, true, false, true},
        EdgeRow{"far_away", 1000.0, 0.0, 100000.0, 0.001, true, true, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mounting, InputsOutOfRangeGiveNoFigures) {
    for (auto spoil : std::initializer_list<void (*)(MountingInputs&)>{
             [](MountingInputs& in) { in.cameraHeight = -0.1; },
             [](MountingInputs& in) { in.pointHeight = std::nan(""); },
             [](MountingInputs& in) { in.tilt = 90.0; },
             [](MountingInputs& in) { in.verticalAngle = 0.0; },
             [](MountingInputs& in) { in.horizontalAngle = 180.0; },
             [](MountingInputs& in) { in.verticalDensity = 0.0; },
             [](MountingInputs& in) { in.distance = HUGE_VAL; },
         }) {
        MountingInputs in = cameraAt(4.0, 1.6, 5.0);
        spoil(in);
        const MountingResults r = calculateMounting(in);
        EXPECT_EQ(r.status, MountingStatus::OutOfRange);
        expectNoNaN(r);
    }
}

// Camera level with the point and looking straight ahead: the depth is the
// distance, so each level ends where 1000 px/m at 1 m thins to it, less the
// millionth that still meets it: 1000 / 20 = 50 m, x 1 / (1 - 1e-6).
TEST(Mounting, LevelBandsLevelWithThePoint) {
    MountingInputs in = cameraAt(1.6, 1.6, 10.0);
    const MountingResults r = calculateMounting(in);
    ASSERT_EQ(r.levelCount, 7);
    const double ends[] = {50, 25, 12.5, 8, 4, 2, 1000.0 / 1500};
    for (int i = 0; i < 7; ++i) {
        const LevelBand& band = r.bands[static_cast<std::size_t>(i)];
        EXPECT_TRUE(band.inView);
        EXPECT_NEAR(band.end, ends[i] / (1 - 1e-6), 1e-9) << i;
        EXPECT_NEAR(band.start, i == 6 ? 0.0 : ends[i + 1] / (1 - 1e-6), 1e-9) << i;
    }
    EXPECT_NEAR(*r.belowLowestLevelFrom, 50 / (1 - 1e-6), 1e-9);
    EXPECT_EQ(r.pointLevel, 2); // 100 px/m at 10 m: Discern
    EXPECT_FALSE(r.nearDensity);
    EXPECT_FALSE(r.farDensity);
}

struct BandRow {
    const char* name;
    double cameraHeight;
    double pointHeight;
    std::optional<double> tilt;
    double unitDensity;
    DensityStandard standard;
};

void PrintTo(const BandRow& row, std::ostream* os) { *os << row.name; }

class MountingBands : public ::testing::TestWithParam<BandRow> {};

// A band ends where the density falls to its level (less the millionth that
// still meets it) and starts where it falls to the next one, unless an edge of the view cuts it first; bands
// follow each other without gaps.
TEST_P(MountingBands, EdgesAreWhereTheDensityReachesTheLevels) {
    const BandRow& b = GetParam();
    MountingInputs in = cameraAt(b.cameraHeight, b.pointHeight, 8.0);
    in.tilt = b.tilt;
    in.horizontalDensity = b.unitDensity;
    in.verticalDensity = b.unitDensity * 1.5; // the lower one counts
    in.standard = b.standard;
    const MountingResults r = calculateMounting(in);
    ASSERT_TRUE(r.atPointHeight);
    const Stretch seen = *r.atPointHeight;
    const auto levels = densityLevels(b.standard);
    std::optional<double> previousEnd;
    int shown = 0;
    for (int i = r.levelCount - 1; i >= 0; --i) {
        const LevelBand& band = r.bands[static_cast<std::size_t>(i)];
        if (!band.inView) continue;
        ++shown;
        const double level = levels[static_cast<std::size_t>(i)].pixelsPerMetre * (1 - 1e-6);
        if (!seen.far || band.end < *seen.far - 1e-9) {
            EXPECT_NEAR(*densityAt(r, band.end), level, level * 1e-9);
        }
        if (band.start > seen.near + 1e-9) {
            const double next = levels[static_cast<std::size_t>(i) + 1].pixelsPerMetre * (1 - 1e-6);
            EXPECT_NEAR(*densityAt(r, band.start), next, next * 1e-9);
        }
        if (previousEnd) {
            EXPECT_NEAR(band.start, *previousEnd, 1e-9) << "band " << i << " meets the one above";
        }
        EXPECT_GE(band.start, seen.near - 1e-9);
        if (seen.far) {
            EXPECT_LE(band.end, *seen.far + 1e-9);
        }
        previousEnd = band.end;
    }
    EXPECT_GT(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, MountingBands,
                         ::testing::Values(BandRow{"face_aimed_at", 4.0, 1.6, std::nullopt, 1000,
                                                   DensityStandard::Iec2025},
                                           BandRow{"face_tilted_20", 4.0, 1.6, 20.0, 1000, DensityStandard::Iec2025},
                                           BandRow{"plate_tilted_5", 6.0, 0.5, 5.0, 3000, DensityStandard::En2014},
                                           BandRow{"point_above", 2.0, 5.0, std::nullopt, 500, DensityStandard::En2014},
                                           BandRow{"looking_up", 2.0, 1.6, -10.0, 800, DensityStandard::Iec2025}),
                         [](const auto& info) { return std::string(info.param.name); });

// The camera window's worked camera: 1/3" 16:9, 1920 x 1080, 90 mm, 826
// px/m at 40 m. Its densities brought back to 1 m give the same 826 px/m at
// the point 40 m away along the line of sight, however high the camera.
TEST(Mounting, TakesTheCamerasDensityAtItsDistance) {
    CameraInputs camera;
    camera.scene.targetSize = 1440;
    camera.scene.zoomValue = 900;
    camera.scene.distance = 40;
    camera.scene.sensorHeight = 3.6f;
    camera.sensor.kind = SensorKind::Format;
    camera.sensor.format = Sensor::Third;
    camera.resolution = {1920, 1080};
    camera.lens.kind = LensKind::Focal;
    camera.lens.focalLength = 90;
    const CameraResults results = calculateCamera(camera);
    const CameraView& view = results.views[0];
    MountingInputs in = cameraAt(6.0, 1.6, 0);
    in.distanceKind = DistanceKind::LineOfSight;
    in.distance = 40;
    takeCamera(in, view, 40);
    EXPECT_DOUBLE_EQ(in.verticalAngle, view.verticalAngle);
    const MountingResults r = calculateMounting(in);
    ASSERT_TRUE(r.pointDensity);
    EXPECT_NEAR(*r.pointDensity, view.density(), 0.01);
    EXPECT_NEAR(*r.pointDensity, 826.0, 0.5);
}

struct TiltRow {
    const char* name;
    const char* text;
    std::optional<double> tilt;
};
void PrintTo(const TiltRow& row, std::ostream* os) { *os << row.name; }

class MountingTiltText : public ::testing::TestWithParam<TiltRow> {};

TEST_P(MountingTiltText, ReadsAsDegreesBelowHorizontal) { EXPECT_EQ(readTilt(GetParam().text), GetParam().tilt); }

INSTANTIATE_TEST_SUITE_P(Table, MountingTiltText,
                         ::testing::Values(TiltRow{"down", "20", 20.0}, TiltRow{"up", "-7.5", -7.5},
                                           TiltRow{"blanks", " 12.5 ", 12.5}, TiltRow{"steepest", "89", 89.0},
                                           TiltRow{"straight_down", "90", std::nullopt},
                                           TiltRow{"straight_up", "-90", std::nullopt},
                                           TiltRow{"auto", "auto", std::nullopt}, TiltRow{"comma", "2,5", std::nullopt},
                                           TiltRow{"plus", "+5", std::nullopt}, TiltRow{"empty", "", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mounting, KeysReadBackInAnyCase) {
    for (PointKind kind : {PointKind::Face, PointKind::NumberPlate, PointKind::Other})
        EXPECT_EQ(pointFromKey(pointKey(kind)), kind);
    EXPECT_EQ(pointFromKey("PLATE"), PointKind::NumberPlate);
    EXPECT_EQ(distanceKindFromKey("Ground"), DistanceKind::Ground);
    EXPECT_EQ(distanceKindFromKey("line"), DistanceKind::LineOfSight);
    EXPECT_FALSE(distanceKindFromKey("air"));
}

struct EdgeOfLevel {
    const char* name;
    double unitDensity; // px/m at 1 m; the point is 10 m away, level with the camera
    int pointLevel;     // by the one rule: a millionth under a level still meets it
};
void PrintTo(const EdgeOfLevel& row, std::ostream* os) { *os << row.name; }

class PointOnAZoneEdge : public ::testing::TestWithParam<EdgeOfLevel> {};

// The point's level, the zone it lies in and the rule for "meets" agree
// where the point's density is the level itself or a hair from it: the zone
// of the point's level holds the point, and no other zone does.
TEST_P(PointOnAZoneEdge, LiesInTheZoneOfItsOwnLevel) {
    const EdgeOfLevel& e = GetParam();
    MountingInputs in = cameraAt(1.6, 1.6, 10.0);
    in.horizontalDensity = in.verticalDensity = e.unitDensity;
    const MountingResults r = calculateMounting(in);
    ASSERT_TRUE(r.pointDensity);
    EXPECT_EQ(r.pointLevel, e.pointLevel);
    EXPECT_EQ(r.pointLevel, highestLevelMet(*r.pointDensity, kIec2025Levels));
    for (int i = 0; i < r.levelCount; ++i) {
        const LevelBand& band = r.bands[static_cast<std::size_t>(i)];
        const bool holds = band.inView && band.start <= r.groundDistance && r.groundDistance <= band.end;
        const bool strictlyInside = band.inView && band.start < r.groundDistance && r.groundDistance < band.end;
        if (i == e.pointLevel)
            EXPECT_TRUE(holds) << i;
        else
            EXPECT_FALSE(strictlyInside) << i;
    }
}

// 10 m away the density is a tenth of the density at 1 m: 5000 px/m at 1 m
// gives Validate's 500 px/m. Down to 500 x (1 - 1e-6) = 499.9995 still meets it
// (the trial's -l Validate at 12 m gave 499.9995 px/m); 499.999 does not.
INSTANTIATE_TEST_SUITE_P(Table, PointOnAZoneEdge,
                         ::testing::Values(EdgeOfLevel{"validate_exactly", 5000.0, 5},
                                           EdgeOfLevel{"validate_nine_tenths_of_a_millionth_under", 4999.9955, 5},
                                           EdgeOfLevel{"validate_half_a_millionth_under", 4999.9975, 5},
                                           EdgeOfLevel{"validate_two_millionths_under", 4999.99, 4},
                                           EdgeOfLevel{"perceive_nine_tenths_of_a_millionth_under", 1249.998875, 3},
                                           EdgeOfLevel{"overview_just_under", 199.99, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrane
