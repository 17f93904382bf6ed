// SPDX-License-Identifier: MIT
// A camera's inputs and where it hangs through a line of text: what
// vistrane-calc hands the sheet command must come back as the very same
// inputs, or not at all.
#include "core/calc/scene_line.h"

#include <gtest/gtest.h>

#include <string>

namespace vistrane {
namespace {

bool sameInputs(const CameraInputs& a, const CameraInputs& b) {
    const LensInputs& x = a.scene;
    const LensInputs& y = b.scene;
    return x.targetSize == y.targetSize && x.zoomValue == y.zoomValue && x.distance == y.distance
           && x.sensorHeight == y.sensorHeight && x.metric == y.metric && x.extendedRange == y.extendedRange
           && x.man == y.man && a.sensor == b.sensor && a.resolution == b.resolution && a.lens == b.lens
           && a.standard == b.standard;
}

struct RoundTrip {
    const char* name;
    CameraInputs inputs;
    MountingPlace place;
};

CameraInputs scene(Int16 target, Single zoom, Single distance, Single sensorHeight) {
    CameraInputs in;
    in.scene.targetSize = target;
    in.scene.zoomValue = zoom;
    in.scene.distance = distance;
    in.scene.sensorHeight = sensorHeight;
    return in;
}

RoundTrip withSensor(const char* name, SensorChoice sensor) {
    CameraInputs in = scene(1440, 900, 40, 3.6f);
    in.sensor = sensor;
    return {name, in, {}};
}

RoundTrip withLens(const char* name, LensChoice lens) {
    CameraInputs in = scene(1280, 123.456f, 0.1f, 4.8f);
    in.lens = lens;
    in.scene.metric = false;
    in.scene.extendedRange = true;
    in.scene.man = false;
    in.standard = DensityStandard::En2014;
    in.resolution = {704, 576};
    return {name, in, {}};
}

RoundTrip withPlace(const char* name, MountingPlace place) { return {name, scene(1440, 900, 40, 3.6f), place}; }

MountingPlace onTheGround() {
    return {.cameraHeight = 6.25,
            .point = PointKind::NumberPlate,
            .pointHeight = 0.5,
            .distanceKind = DistanceKind::Ground,
            .groundDistance = 12.3,
            .tilt = -7.5};
}

MountingPlace ownLineOfSight() {
    MountingPlace m;
    m.lineOfSight = 8.25;
    return m;
}

class SceneLineRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(SceneLineRoundTrip, ReadsBackTheSameInputs) {
    const CameraInputs& in = GetParam().inputs;
    const MountingPlace& place = GetParam().place;
    const std::string line = sceneLine(in, place);
    const auto back = readSceneLine(line);
    ASSERT_TRUE(back.has_value()) << line;
    EXPECT_TRUE(sameInputs(back->camera, in)) << line << "\n" << sceneLine(back->camera, back->place);
    EXPECT_EQ(back->place, place) << line << "\n" << sceneLine(back->camera, back->place);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SceneLineRoundTrip,
    ::testing::Values(RoundTrip{"main_window_camera", scene(1440, 900, 40, 3.6f), {}},
                      // Singles that no short decimal gives exactly.
                      RoundTrip{"awkward_singles", scene(7200, 0.1f + 0.2f, 99999.99f, 2.7f), {}},
                      withPlace("on_the_ground_tilted_up", onTheGround()),
                      withPlace("a_line_of_sight_of_its_own", ownLineOfSight()),
                      withSensor("format", {SensorKind::Format, Sensor::Type1_28}),
                      withSensor("height", {SensorKind::Height, Sensor::Type1_28, 1.0 / 3.0}),
                      withSensor("custom", {SensorKind::Custom, Sensor::Type1_28, 3.6, 5.57, 3.13}),
                      withSensor("pitch", {SensorKind::Pitch, Sensor::Type1_28, 3.6, 5.57, 3.13, 1.45}),
                      withLens("focal", {LensKind::Focal, 0.1}),
                      withLens("varifocal", {LensKind::Varifocal, 8, 2.8, 2999}),
                      withLens("varifocal_set", {LensKind::Varifocal, 8, 2.8, 12, 90, 6.25}),
                      withLens("angle", {LensKind::Angle, 8, 2.8, 12, 179})),
    [](const auto& info) { return std::string(info.param.name); });

struct Damaged {
    const char* name;
    std::string line;
};

class SceneLineDamaged : public ::testing::TestWithParam<Damaged> {};

TEST_P(SceneLineDamaged, IsNoScene) { EXPECT_FALSE(readSceneLine(GetParam().line).has_value()); }

std::string good() { return sceneLine(scene(1440, 900, 40, 3.6f), {}); }

std::string replaced(std::string line, const std::string& from, const std::string& to) {
    line.replace(line.find(from), from.size(), to);
    return line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SceneLineDamaged,
    ::testing::Values(Damaged{"empty", ""}, Damaged{"field_missing", replaced(good(), "zoom=900 ", "")},
                      Damaged{"field_twice", good() + " zoom=900"}, Damaged{"unknown_field", good() + " colour=red"},
                      Damaged{"no_value", replaced(good(), "distance=40", "distance")},
                      Damaged{"not_a_number", replaced(good(), "distance=40", "distance=4O")},
                      Damaged{"infinite", replaced(good(), "distance=40", "distance=inf")},
                      Damaged{"zero_distance", replaced(good(), "distance=40", "distance=0")},
                      Damaged{"negative_zoom", replaced(good(), "zoom=900", "zoom=-900")},
                      Damaged{"target_too_large", replaced(good(), "target=1440", "target=40000")},
                      Damaged{"pitch_out_of_range", replaced(good(), "pitch=2.9", "pitch=1000")},
                      Damaged{"unknown_lens", replaced(good(), "lens=main", "lens=fisheye")},
                      Damaged{"bad_resolution", replaced(good(), "resolution=1920x1080", "resolution=0x1080")},
                      Damaged{"flag_not_0_or_1", replaced(good(), "metric=1", "metric=yes")},
                      Damaged{"tilt_past_straight_down", replaced(good(), "tilt=auto", "tilt=90")},
                      Damaged{"setting_out_of_range", replaced(good(), "setting=auto", "setting=0")},
                      Damaged{"unknown_point", replaced(good(), "point=face", "point=hat")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrane
