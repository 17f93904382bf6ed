// SPDX-License-Identifier: MIT
#include "memory_store.h"
#include "settings/ini_file_store.h"
#include "settings/mounting_settings.h"
#include "settings_test_support.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vistrane {
namespace {

MountingPlace plateOnTheGround() {
    MountingPlace c;
    c.cameraHeight = 6.5;
    c.point = PointKind::NumberPlate;
    c.pointHeight = 0.8; // its own, not a plate's usual 0.5 m
    c.distanceKind = DistanceKind::Ground;
    c.groundDistance = 12.25;
    c.tilt = -7.5; // above the horizon
    return c;
}

TEST(MountingPlace, RoundTripInTheirOwnSection) {
    MemoryStore store;
    store.values["Quellor/STARTUP/Metric"] = "False";
    store.values["Quellor/PixelDensity/Standard"] = "en2014";
    ASSERT_TRUE(writeMountingChanges(MountingPlace{}, plateOnTheGround(), store));
    EXPECT_EQ(readMountingPlace(store), plateOnTheGround());
    EXPECT_EQ(store.values["Quellor/Mounting/Point"], "plate");
    EXPECT_EQ(store.values["Quellor/Mounting/Distance"], "ground");
    EXPECT_EQ(store.values["Quellor/Mounting/Tilt"], "-7.5");
    EXPECT_EQ(store.values["Quellor/STARTUP/Metric"], "False");
    EXPECT_EQ(store.values["Quellor/PixelDensity/Standard"], "en2014");

    MountingPlace aimed = plateOnTheGround();
    aimed.tilt.reset();
    ASSERT_TRUE(writeMountingChanges(plateOnTheGround(), aimed, store));
    EXPECT_EQ(store.values["Quellor/Mounting/Tilt"], "auto");
    EXPECT_EQ(readMountingPlace(store), aimed);
}

// A first start's file holds every value at its default, in this order and
// this form, and reads back as the defaults.
TEST(MountingPlace, DefaultsInAFreshFile) {
    testing::TempDir dir;
    settings::IniFileStore store(dir.path());
    MountingPlace higher;
    higher.cameraHeight = 4.5;
    ASSERT_TRUE(writeMountingChanges(MountingPlace{}, higher, store));
    ASSERT_TRUE(writeMountingChanges(higher, MountingPlace{}, store));
    EXPECT_EQ(testing::readFile(dir.file("Quellor.ini")), "[Mounting]\n"
                                                          "CameraHeight=4\n"
                                                          "Point=face\n"
                                                          "PointHeight=1.6\n"
                                                          "Distance=line\n"
                                                          "GroundDistance=5\n"
                                                          "Tilt=auto\n"
                                                          "LineOfSight=main\n");
    EXPECT_EQ(readMountingPlace(store), MountingPlace{});
}

// A change stores what changed: another window's choices of the other
// values stand.
TEST(MountingPlace, AChangeStoresWhatChanged) {
    MemoryStore store;
    MountingPlace after;
    after.cameraHeight = 3.0;
    ASSERT_TRUE(writeMountingChanges(MountingPlace{}, after, store));
    EXPECT_EQ(store.writes.back(), (std::vector<std::string>{"CameraHeight*", "Point", "PointHeight", "Distance",
                                                             "GroundDistance", "Tilt", "LineOfSight"}));
    EXPECT_EQ(readMountingPlace(store), after);
}

struct DamagedRow {
    const char* name;
    const char* value;
    const char* text;
    MountingPlace expected;
};
void PrintTo(const DamagedRow& r, std::ostream* os) { *os << r.name; }

class DamagedMounting : public ::testing::TestWithParam<DamagedRow> {};

// A value reads up to the ends of its range; beyond them, and when it
// cannot be read at all, it takes its default.
TEST_P(DamagedMounting, EachBadValueTakesItsDefault) {
    const DamagedRow& r = GetParam();
    MemoryStore store;
    store.values[std::string("Quellor/Mounting/") + r.value] = r.text;
    EXPECT_EQ(readMountingPlace(store), r.expected);
}

MountingPlace with(void (*change)(MountingPlace&)) {
    MountingPlace c;
    change(c);
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedMounting,
    ::testing::Values(
        DamagedRow{"height_negative", "CameraHeight", "-4", {}},
        DamagedRow{"height_in_a_comma_locale", "CameraHeight", "4,5", {}},
        DamagedRow{"height_too_high", "CameraHeight", "1001", {}},
        DamagedRow{"height_on_the_ground", "CameraHeight", "0", with([](MountingPlace& c) { c.cameraHeight = 0; })},
        DamagedRow{"height_highest", "CameraHeight", "1000", with([](MountingPlace& c) { c.cameraHeight = 1000; })},
        DamagedRow{"point_height_highest", "PointHeight", "1000", with([](MountingPlace& c) { c.pointHeight = 1000; })},
        DamagedRow{"point_height_negative", "PointHeight", "-0.5", {}}, DamagedRow{"point_unknown", "Point", "hat", {}},
        // Any other point lies on the ground until its height is given.
        DamagedRow{"other_point", "Point", "other",
                   with([](MountingPlace& c) { c.point = PointKind::Other, c.pointHeight = 0; })},
        // A plate without its own height stands at a plate's height.
        DamagedRow{"plate_in_other_case", "Point", "PLATE",
                   with([](MountingPlace& c) { c.point = PointKind::NumberPlate, c.pointHeight = 0.5; })},
        DamagedRow{"distance_unknown", "Distance", "diagonal", {}},
        DamagedRow{"ground_distance_nan", "GroundDistance", "nan", {}},
        DamagedRow{"ground_distance_at_the_wall", "GroundDistance", "0",
                   with([](MountingPlace& c) { c.groundDistance = 0; })},
        DamagedRow{"ground_distance_farthest", "GroundDistance", "100000",
                   with([](MountingPlace& c) { c.groundDistance = 100000; })},
        DamagedRow{"ground_distance_too_far", "GroundDistance", "100000.5", {}},
        DamagedRow{"tilt_steepest_down", "Tilt", "89", with([](MountingPlace& c) { c.tilt = 89.0; })},
        DamagedRow{"tilt_beyond_up", "Tilt", "-89.5", {}}, DamagedRow{"tilt_auto_in_other_case", "Tilt", "AUTO", {}},
        DamagedRow{"tilt_straight_down", "Tilt", "90", {}}, DamagedRow{"tilt_double_sign", "Tilt", "--5", {}},
        DamagedRow{"tilt_up", "Tilt", " -89 ", with([](MountingPlace& c) { c.tilt = -89.0; })},
        // A line of sight of its own from 1 cm to 100 km; "main" and
        // anything else take the main window's distance.
        DamagedRow{"line_of_sight_shortest", "LineOfSight", "0.01",
                   with([](MountingPlace& c) { c.lineOfSight = 0.01; })},
        DamagedRow{"line_of_sight_own", "LineOfSight", "8.25", with([](MountingPlace& c) { c.lineOfSight = 8.25; })},
        DamagedRow{"line_of_sight_zero", "LineOfSight", "0", {}},
        DamagedRow{"line_of_sight_too_far", "LineOfSight", "100001", {}},
        DamagedRow{"line_of_sight_main", "LineOfSight", "main", {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrane
