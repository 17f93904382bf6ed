// SPDX-License-Identifier: MIT
// One full in-range recalculation: the formulas, the six result texts, the
// percentage and the picture placement, written to a view that keeps them.
#include "core/lens_calculation.h"
#include "core/scene_state.h"
#include "core/scene_view.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

class KeepingView : public vistrane::SceneView {
public:
    std::array<std::string, 6> texts;
    std::string percent;
    vistrane::TargetGeometry geometry;
    bool extendedRangeChecked() const override { return false; }
    bool manSelected() const override { return true; }
    std::string_view decimalSeparator() const override { return "."; }
    void setResultText(vistrane::ResultBox box, const std::string& text) override {
        texts[static_cast<size_t>(box)] = text;
    }
    void setOutOfRangeVisible(bool) override {}
    void setPercentVisible(bool) override {}
    void setPercentCaption(const std::string& caption) override { percent = caption; }
    void moveTargetImage(const vistrane::TargetGeometry& g) override { geometry = g; }
};

void BM_Recalculate(benchmark::State& state) {
    vistrane::SceneState scene;
    scene.TargetSize = 1440;
    scene.SensorHeight = 3.6f;
    scene.Distance = 40.5f;
    scene.ImageOffset = 1100;
    scene.MetricUnits = vistrane::kTrue16;
    KeepingView view;
    float zoom = 40;
    for (auto _ : state) {
        scene.ZoomValue = zoom;
        vistrane::Recalculate(scene, view);
        benchmark::DoNotOptimize(view.texts);
        zoom = zoom >= 2000 ? 40 : zoom + 5;
    }
}
BENCHMARK(BM_Recalculate);

} // namespace
