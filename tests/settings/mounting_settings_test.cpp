// SPDX-License-Identifier: MIT
#include "memory_store.h"
#include "settings/mounting_settings.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vistrane {
namespace {

MountingPlace plateOnTheGround() {
    MountingPlace c;
    c.cameraHeight = 6.5;
    c.point = PointKind::NumberPlate;
    c.pointHeight = 0.5;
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

// A change stores what changed: another window's choices of the other
// values stand.
TEST(MountingPlace, AChangeStoresWhatChanged) {
    MemoryStore store;
    MountingPlace after;
    after.cameraHeight = 3.0;
    ASSERT_TRUE(writeMountingChanges(MountingPlace{}, after, store));
    EXPECT_EQ(store.writes.back(), (std::vector<std::string>{"CameraHeight*", "Point", "PointHeight", "Distance",
                                                             "GroundDistance", "Tilt"}));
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
    ::testing::Values(DamagedRow{"height_negative", "CameraHeight", "-4", {}},
                      DamagedRow{"height_in_a_comma_locale", "CameraHeight", "4,5", {}},
                      DamagedRow{"height_too_high", "CameraHeight", "1001", {}},
                      DamagedRow{"point_unknown", "Point", "hat", {}},
                      // A plate without its own height stands at a plate's height.
                      DamagedRow{"plate_in_other_case", "Point", "PLATE", with([](MountingPlace& c) {
                                     c.point = PointKind::NumberPlate, c.pointHeight = 0.5;
                                 })},
                      DamagedRow{"distance_unknown", "Distance", "diagonal", {}},
                      DamagedRow{"ground_distance_nan", "GroundDistance", "nan", {}},
                      DamagedRow{"tilt_straight_down", "Tilt", "90", {}},
                      DamagedRow{"tilt_double_sign", "Tilt", "--5", {}},
                      DamagedRow{"tilt_up", "Tilt", " -89 ", with([](MountingPlace& c) { c.tilt = -89.0; })}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrane
