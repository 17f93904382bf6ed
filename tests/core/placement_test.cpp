// SPDX-License-Identifier: MIT
#include "core/runtime_error.h"
#include "core/scene_state.h"
#include "core/target_placement.h"
#include "recording_view.h"

#include <gtest/gtest.h>

namespace vistrane {
namespace {

struct PlacementRow {
    const char* name;
    float zoom;
    Int16 offset;
    float left;
    double top;
    int width;
    int height;
};

class Placement : public ::testing::TestWithParam<PlacementRow> {};

TEST_P(Placement, Geometry) {
    const auto& r = GetParam();
    SceneState s;
    s.ZoomValue = r.zoom;
    s.ImageOffset = r.offset;
    testing::RecordingView v;
    PlaceTargetImage(s, v);
    ASSERT_TRUE(v.geometry);
    EXPECT_EQ(v.geometry->left, r.left);
    EXPECT_DOUBLE_EQ(v.geometry->top, r.top);
    EXPECT_EQ(v.geometry->width, r.width);
    EXPECT_EQ(v.geometry->height, r.height);
    EXPECT_EQ(s.ImageWidth, r.width);
    EXPECT_EQ(s.ImageHeight, r.height);
    EXPECT_EQ(s.ImageScale, r.zoom / 1000.0f);
    // The picture's centre stays on the frame's centre line.
    EXPECT_EQ(v.geometry->left + v.geometry->width / 2.0, 1600.0);
}

INSTANTIATE_TEST_SUITE_P(Table, Placement,
                         ::testing::Values(PlacementRow{"defaults", 900, 1100, -200, -160, 3600, 2700},
                                           PlacementRow{"monitoring", 45, 1100, 1510, 1037, 180, 135},
                                           PlacementRow{"detection", 90, 1100, 1420, 974, 360, 270},
                                           PlacementRow{"recognition", 450, 1100, 700, 470, 1800, 1350},
                                           PlacementRow{"zoom_1_top_not_whole", 1, 1100, 1598, 1098.6, 4, 3},
                                           PlacementRow{"zoom_2000", 2000, 1100, -2400, -1700, 8000, 6000},
                                           PlacementRow{"identification", 1080, 1500, -560, -12, 4320, 3240},
                                           PlacementRow{"offset_far_down", 900, 32700, -200, 31440, 3600, 2700},
                                           PlacementRow{"offset_far_up", 900, -32700, -200, -33960, 3600, 2700}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Placement, SizeBeyondSixteenBitsOverflows) {
    SceneState s;
    s.ZoomValue = 9000; // 36000 twips wide
    testing::RecordingView v;
    try {
        PlaceTargetImage(s, v);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), RuntimeError::Overflow);
    }
    EXPECT_FALSE(v.geometry);
}

} // namespace
} // namespace vistrane
