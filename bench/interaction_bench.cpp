// SPDX-License-Identifier: MIT
// The work one change of the zoom bar causes at the largest zoom: the
// handler, the recalculation, the picture placement and the repaint of the
// monitor view, at device pixel ratio 1 and 2.
#include "core/calc/scene_state.h"
#include "settings/settings_store.h"
#include "ui/main/frm_main.h"
#include "ui/widgets/monitor_view.h"

#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <map>

namespace {

class MemoryStore : public vistrane::SettingsStore {
public:
    std::string read(std::string_view, std::string_view, std::string_view, std::string_view fallback) override {
        return std::string(fallback);
    }
    vistrane::WriteResult write(std::string_view, std::string_view, std::span<const vistrane::SettingValue>) override {
        return {};
    }
};

class NoCommands : public vistrane::ui::ExternalCommands {
public:
    void showHelpContents(qint16, vistrane::Language) override {}
    void showHelpIndex(qint16, vistrane::Language) override {}
    void printScreen(QWidget&) override {}
};

void BM_ZoomStepAtLargestZoom(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    vistrane::SceneState scene;
    MemoryStore store;
    NoCommands commands;
    vistrane::ui::FrmMain window(scene, store, commands);
    window.Form_Load();
    window.show();
    const auto& c = window.controls();
    c.HsbZoom->setValue(2000);

    QWidget* monitor = c.FraMon;
    QImage frame(monitor->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    bool down = true;
    for (auto _ : state) {
        // Arrow steps, as a held arrow key repeats them, walking between the
        // largest zoom and 1400: every step shows the picture at a new size.
        c.HsbZoom->triggerAction(down ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        if (c.HsbZoom->value() <= 1400 || c.HsbZoom->value() >= 2000) down = !down;
        monitor->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_ZoomStepAtLargestZoom)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
