// SPDX-License-Identifier: MIT
// The monitor view repaints its target picture on every change of the zoom
// and distance bars. The view is 213 by 160 logical pixels; zoomed in, the
// picture is 533 by 400 or more and only its middle shows.
#include "pictures/pictures.h"
#include "pictures/render_cache.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <benchmark/benchmark.h>

using vistrane::pictures::Picture;
namespace pictures = vistrane::pictures;

namespace {

constexpr QSize kMonitor(213, 160);

QImage monitorDevice(qreal dpr) {
    QImage image((QSizeF(kMonitor) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    return image;
}

// The picture at the largest zoom: 8000 by 6000 twips, centred on the
// monitor's middle line.
void BM_PaintZoomedRepeated(benchmark::State& state) {
    const qreal dpr = static_cast<qreal>(state.range(0));
    QImage device = monitorDevice(dpr);
    const QRectF target(-160, -113.3, 533.33, 400);
    for (auto _ : state) {
        QPainter painter(&device);
        pictures::paint(Picture::Man, painter, target);
    }
}
BENCHMARK(BM_PaintZoomedRepeated)->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Every bar step changes the size, so every paint renders afresh.
void BM_PaintZoomedEachStepNewSize(benchmark::State& state) {
    const qreal dpr = static_cast<qreal>(state.range(0));
    const auto picture = static_cast<Picture>(state.range(1));
    QImage device = monitorDevice(dpr);
    int zoom = 1000;
    for (auto _ : state) {
        zoom = zoom >= 2000 ? 1000 : zoom + 10;
        const qreal width = zoom * 4 / 15.0;
        const qreal height = zoom * 3 / 15.0;
        const QRectF target(106.67 - width / 2, 73.3 - height * 7 / 15, width, height);
        QPainter painter(&device);
        pictures::paint(picture, painter, target);
    }
}
BENCHMARK(BM_PaintZoomedEachStepNewSize)
    ->ArgNames({"dpr", "picture"})
    ->ArgsProduct({{1, 2}, {int(Picture::Man), int(Picture::Car), int(Picture::Building)}})
    ->Unit(benchmark::kMicrosecond);

// What the window needs at start: the icon object, with nothing rendered yet.
void BM_MainIconCreation(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(pictures::icon(Picture::MainIcon));
}
BENCHMARK(BM_MainIconCreation);

// Setting the window icon on X11 renders every size the icon offers.
void BM_WindowIconAllSizesUncached(benchmark::State& state) {
    const QIcon icon = pictures::icon(Picture::MainIcon);
    for (auto _ : state) {
        vistrane::pictures::pixmapCache().clear();
        for (QSize size : icon.availableSizes())
            benchmark::DoNotOptimize(icon.pixmap(size));
    }
}
BENCHMARK(BM_WindowIconAllSizesUncached)->Unit(benchmark::kMicrosecond);

// The one-time cost of reading a drawing, paid the first time it is shown.
void BM_ParseDrawing(benchmark::State& state) {
    const QString names[] = {QStringLiteral(":/vistrane/pictures/main-icon.svg"),
                             QStringLiteral(":/vistrane/pictures/car.svg")};
    const QString& name = names[state.range(0)];
    for (auto _ : state) {
        QSvgRenderer svg(name);
        benchmark::DoNotOptimize(svg.isValid());
    }
}
BENCHMARK(BM_ParseDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
