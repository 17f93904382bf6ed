// SPDX-License-Identifier: MIT
// The preview's work on one change of the camera: the new figures reach the
// panel, which draws the subject at its new pixels, enlarges it into blocks
// and repaints what changed on a screen of device pixel ratio 2.
#include "pictures/subject_pictures.h"
#include "ui/density/preview_panel.h"
#include "ui/widgets/app_style.h"
#include "ui/widgets/pixel_preview.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// Paints what is due on screen, as the event loop does after a change: the
// parts of the window that changed, into its backing store.
void repaintChanged() { QCoreApplication::processEvents(); }

// Counts the paints a widget gets, to be sure the loop paints at all.
class PaintCount : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

void BM_PreviewRedrawOnAChange(benchmark::State& state) {
    const auto subject = static_cast<vistrane::Subject>(state.range(0));
    vistrane::ui::PreviewPanel panel(subject);
    panel.applyLanguage(vistrane::Language::English);
    panel.resize(460, 330);
    panel.show();
    repaintChanged();
    if (panel.devicePixelRatioF() != 2.0) state.SkipWithError("the screen is not at device pixel ratio 2");
    PaintCount count;
    panel.cameraPreview()->installEventFilter(&count);
    // Densities walking up and down between 60 and 420 px/m, as a zoom bar
    // held down moves them: each step gives the subject new pixels, and the
    // level beside it changes at the thresholds.
    double density = 60;
    double step = 7;
    for (auto _ : state) {
        density += step;
        if (density >= 420 || density <= 60) step = -step;
        const int level = density >= 250 ? 4 : density >= 125 ? 3 : density >= 80 ? 2 : 1;
        panel.showFigures({1440, density, density * 1.07, vistrane::DensityStandard::Iec2025, level});
        repaintChanged();
    }
    if (count.paints < state.iterations()) state.SkipWithError("the preview was not painted on every change");
}
BENCHMARK(BM_PreviewRedrawOnAChange)
    ->ArgName("subject")
    ->Arg(int(vistrane::Subject::Face))
    ->Arg(int(vistrane::Subject::NumberPlate))
    ->Arg(int(vistrane::Subject::TestChart))
    ->Arg(int(vistrane::Subject::Man))
    ->Unit(benchmark::kMicrosecond);

// Drawing a subject at a camera's pixels alone, 200 pixels across.
void BM_SubjectAtItsPixels(benchmark::State& state) {
    const auto subject = static_cast<vistrane::Subject>(state.range(0));
    const vistrane::SubjectSize size = vistrane::subjectSize(subject);
    const double density = 200 / size.width;
    for (auto _ : state) {
        const QImage image = vistrane::pictures::cameraImage(subject, density, density);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SubjectAtItsPixels)
    ->ArgName("subject")
    ->DenseRange(int(vistrane::Subject::Man), int(vistrane::Subject::TestChart))
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    vistrane::ui::installAppStyle();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
