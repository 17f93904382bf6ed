// SPDX-License-Identifier: MIT
#include "core/controls.h"
#include "core/lens_calculation.h"
#include "core/runtime_error.h"
#include "core/scene_state.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vistrane {
namespace {

using testing::RecordingView;

// The scene after Reset: the man, the 1/3-inch sensor, 40 m, metric.
SceneState defaultScene(float zoom = 900) {
    SceneState s;
    s.TargetSize = kDefaultTargetSize;
    s.SensorHeight = kDefaultSensorHeight;
    s.Distance = kDefaultDistance;
    s.ImageOffset = kDefaultImageOffset;
    s.ZoomValue = zoom;
    s.MetricUnits = kTrue16;
    return s;
}

struct WorkedRow {
    const char* name;
    float zoom;
    const char* fl;
    const char* vav;
    const char* hav;
    const char* obh;
    const char* obw;
    const char* distance;
    const char* percent;
};

class WorkedValues : public ::testing::TestWithParam<WorkedRow> {};

TEST_P(WorkedValues, MetricTexts) {
    const auto& r = GetParam();
    SceneState s = defaultScene(r.zoom);
    RecordingView v;
    Recalculate(s, v);
    EXPECT_EQ(v.text(ResultBox::TxtFl), r.fl);
    EXPECT_EQ(v.text(ResultBox::TxtVav), r.vav);
    EXPECT_EQ(v.text(ResultBox::TxtHav), r.hav);
    EXPECT_EQ(v.text(ResultBox::TxtObH), r.obh);
    EXPECT_EQ(v.text(ResultBox::TxtObW), r.obw);
    EXPECT_EQ(v.text(ResultBox::TxtDistance), r.distance);
    EXPECT_EQ(v.percentCaption, r.percent);
    EXPECT_EQ(v.outOfRangeVisible, false);
    EXPECT_EQ(v.percentVisible, true);
}

INSTANTIATE_TEST_SUITE_P(
    At40m, WorkedValues,
    ::testing::Values(WorkedRow{"defaults", 900, "90mm", "2.3", "3.0", "1.6M", "2.1M", "40.0M", "100%"},
                      WorkedRow{"monitoring", 45, "4.5mm", "43.6", "58.0", "32.0M", "42.6M", "40.0M", "5%"},
                      WorkedRow{"detection", 90, "9.0mm", "22.6", "30.1", "16.0M", "21.3M", "40.0M", "10%"},
                      WorkedRow{"recognition", 450, "45mm", "4.6", "6.1", "3.2M", "4.3M", "40.0M", "50%"},
                      WorkedRow{"identification", 1080, "108mm", "1.9", "2.5", "1.3M", "1.8M", "40.0M", "120%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Recalculate, DefaultsInImperialAndTheStoredFields) {
    SceneState s = defaultScene();
    s.MetricUnits = kFalse16;
    RecordingView v;
    Recalculate(s, v);
    EXPECT_EQ(v.text(ResultBox::TxtFl), "90mm");
    EXPECT_EQ(v.text(ResultBox::TxtObH), "5.2ft");
    EXPECT_EQ(v.text(ResultBox::TxtObW), "7.0ft");
    EXPECT_EQ(v.text(ResultBox::TxtDistance), "131ft");
    EXPECT_EQ(v.percentCaption, "100%");
    EXPECT_EQ(s.FieldHeight, 1.6f);
    EXPECT_EQ(s.FocalLength, 90.0f);
    EXPECT_EQ(s.FieldWidth, static_cast<float>(double{1.6f} * 1.33));
    EXPECT_EQ(s.HorizontalAngle, static_cast<float>(double{s.VerticalAngle} * 1.33));
}

// A scene whose raw focal length is `focal`: field height 1 m, sensor 1 mm.
SceneState sceneWithFocalLength(float focal) {
    SceneState s = defaultScene();
    s.TargetSize = 900;
    s.SensorHeight = 1.0f;
    s.Distance = focal;
    return s;
}

struct FocalRow {
    const char* name;
    float raw;
    const char* text;
    float stored;
};

class FocalRounding : public ::testing::TestWithParam<FocalRow> {};

TEST_P(FocalRounding, TextStoredValueAndAngles) {
    const auto& r = GetParam();
    SceneState s = sceneWithFocalLength(r.raw);
    RecordingView v;
    Recalculate(s, v);
    EXPECT_EQ(v.text(ResultBox::TxtFl), r.text);
    EXPECT_EQ(s.FocalLength, r.stored);
    // The angles belong to the stored (rounded) focal length.
    EXPECT_EQ(s.VerticalAngle, static_cast<float>(2.0 * std::atan(1.0 / (2.0 * r.stored))));
}

INSTANTIATE_TEST_SUITE_P(Table, FocalRounding,
                         ::testing::Values(FocalRow{"below_ten_keeps_fraction", 9.96f, "10.0mm", 9.96f},
                                           FocalRow{"ten", 10.0f, "10mm", 10.0f},
                                           FocalRow{"half_to_even_down", 12.5f, "12mm", 12.0f},
                                           FocalRow{"half_to_even_up", 13.5f, "14mm", 14.0f},
                                           FocalRow{"just_in_range", 2999.7f, "3000mm", 3000.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Recalculate, OutOfRangeShowsOnlyTheLabel) {
    SceneState s = defaultScene();
    RecordingView v;
    Recalculate(s, v);
    const SceneState inRange = s;
    const auto textsBefore = v.texts;
    const auto geometryBefore = v.geometry;
    v.man = false; // a change that an in-range run would show

    s.TargetSize = 900;
    s.SensorHeight = 1.0f;
    s.Distance = 3000.0f;
    Recalculate(s, v);

    EXPECT_EQ(v.outOfRangeVisible, true);
    EXPECT_EQ(v.texts, textsBefore);
    EXPECT_EQ(v.percentVisible, true);
    EXPECT_EQ(v.percentCaption, "100%");
    EXPECT_EQ(v.geometry, geometryBefore);
    EXPECT_EQ(v.placements, 1);
    EXPECT_EQ(s.FieldHeight, 1.0f);
    EXPECT_EQ(s.FocalLength, 3000.0f);
    EXPECT_EQ(s.VerticalAngle, inRange.VerticalAngle);
    EXPECT_EQ(s.HorizontalAngle, inRange.HorizontalAngle);
    EXPECT_EQ(s.FieldWidth, inRange.FieldWidth);

    // Back in range, the label hides and the texts follow again.
    s.Distance = 40.0f;
    Recalculate(s, v);
    EXPECT_EQ(v.outOfRangeVisible, false);
    EXPECT_EQ(v.text(ResultBox::TxtFl), "40mm");
}

struct SceneRow {
    const char* name;
    Int16 targetSize;
    float sensor;
    float distance;
    float zoom;
    bool metric;
    bool extendedRange;
    bool man;
    const char* fl;
    const char* vav;
    const char* hav;
    const char* obh;
    const char* obw;
    const char* distanceText;
    const char* percent; // empty: the label is hidden
};

class Scenes : public ::testing::TestWithParam<SceneRow> {};

TEST_P(Scenes, Texts) {
    const auto& r = GetParam();
    SceneState s = defaultScene(r.zoom);
    s.TargetSize = r.targetSize;
    s.SensorHeight = r.sensor;
    s.Distance = r.distance;
    s.MetricUnits = toTruth16(r.metric);
    RecordingView v;
    v.extendedRange = r.extendedRange;
    v.man = r.man;
    Recalculate(s, v);
    if (*r.fl) {
        EXPECT_EQ(v.text(ResultBox::TxtFl), r.fl);
    }
    if (*r.vav) {
        EXPECT_EQ(v.text(ResultBox::TxtVav), r.vav);
    }
    if (*r.hav) {
        EXPECT_EQ(v.text(ResultBox::TxtHav), r.hav);
    }
    if (*r.obh) {
        EXPECT_EQ(v.text(ResultBox::TxtObH), r.obh);
    }
    if (*r.obw) {
        EXPECT_EQ(v.text(ResultBox::TxtObW), r.obw);
    }
    EXPECT_EQ(v.text(ResultBox::TxtDistance), r.distanceText);
    EXPECT_EQ(v.percentVisible, r.man);
    EXPECT_EQ(v.percentCaption, r.percent);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Scenes,
    ::testing::Values(
        SceneRow{"smallest_field", 1440, 4.8f, 1.0f, 2000, true, false, true, "6.7mm", "", "", ".7M", "1.0M", "1.0M",
                 "222%"},
        SceneRow{"widest_field", 7200, 2.7f, 200.0f, 1, true, true, false, "0.1mm", "173.6", "230.9", "7200.0M",
                 "9576.0M", "200M", ""},
        SceneRow{"percent_below_half", 1440, 3.6f, 5000.0f, 4, true, true, true, "", "", "", "", "", "5000M", "%"},
        SceneRow{"percent_one", 1440, 3.6f, 5000.0f, 5, true, true, true, "", "", "", "", "", "5000M", "1%"},
        SceneRow{"extended_metric", 1440, 3.6f, 5000.0f, 90, true, true, true, "", ".2", ".2", "", "", "5000M", "10%"},
        SceneRow{"extended_imperial", 1440, 3.6f, 5000.0f, 90, false, true, true, "", ".2", ".2", "", "", "16400ft",
                 "10%"},
        SceneRow{"zoom_40", 1440, 3.6f, 40.0f, 40, true, false, true, "4.0mm", "", "", "36.0M", "", "40.0M", "4%"},
        SceneRow{"bar_13_metric", 1440, 3.6f, 1.3f, 900, true, false, true, "", "", "", "", "", "1.3M", "100%"},
        SceneRow{"imperial_bar_403", 1440, 3.6f, 40.3f, 900, false, false, true, "", "", "", "", "", "132ft", "100%"},
        SceneRow{"building_at_40m", 7200, 3.6f, 40.0f, 900, true, false, false, "18mm", "", "", "8.0M", "", "40.0M",
                 ""},
        SceneRow{"building_half_inch", 7200, 4.8f, 40.0f, 900, true, false, false, "24mm", "", "", "", "", "40.0M", ""},
        SceneRow{"man_half_inch", 1440, 4.8f, 40.0f, 900, true, false, true, "120mm", "", "", "", "", "40.0M", "100%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Recalculate, HiddenPercentKeepsItsCaption) {
    SceneState s = defaultScene(450);
    RecordingView v;
    Recalculate(s, v);
    v.man = false;
    s.TargetSize = 1280;
    Recalculate(s, v);
    EXPECT_EQ(v.percentVisible, false);
    EXPECT_EQ(v.percentCaption, "50%");
}

TEST(Recalculate, ZeroZoomIsDivisionByZero) {
    SceneState s = defaultScene(0);
    RecordingView v;
    try {
        Recalculate(s, v);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 11);
        EXPECT_STREQ(e.what(), "Division by zero");
    }
    EXPECT_TRUE(v.texts.empty());
}

TEST(Recalculate, UsesTheDecimalSeparator) {
    SceneState s = defaultScene();
    RecordingView v;
    v.separator = ",";
    Recalculate(s, v);
    EXPECT_EQ(v.text(ResultBox::TxtVav), "2,3");
    EXPECT_EQ(v.text(ResultBox::TxtDistance), "40,0M");
}

} // namespace
} // namespace vistrane
