// SPDX-License-Identifier: MIT
// One full redraw of the mounting's side and plan views with their legend,
// at device pixel ratio 1 and 2, as the camera window repaints them after a
// change; and the same with the calculation and the texts before it.
#include "pictures/mounting_view_texts.h"
#include "pictures/mounting_views.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace vistrane;

// The worked example: 4 m high, tilted 20 degrees, a face 10 m away; every
// level of the 2025 standard but the highest two in view.
MountingInputs workedExample() {
    MountingInputs in;
    in.cameraHeight = 4.0;
    in.pointHeight = 1.6;
    in.distanceKind = DistanceKind::Ground;
    in.distance = 10.0;
    in.tilt = 20.0;
    in.verticalAngle = 30;
    in.horizontalAngle = 51;
    in.horizontalDensity = 1000;
    in.verticalDensity = 1000;
    return in;
}

constexpr QSize kViewSize(640, 560);

pictures::MountingViewStyle viewStyle() {
    pictures::MountingViewStyle style;
    style.font.setPixelSize(12);
    return style;
}

void BM_RedrawBothViews(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    const MountingResults r = calculateMounting(workedExample());
    const auto texts = pictures::mountingViewTexts(Language::English, r, true, QStringLiteral("."));
    const auto style = viewStyle();
    QImage frame(kViewSize * ratio, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter p(&frame);
        pictures::paintMountingViews(p, QRectF(QPointF(0, 0), kViewSize), r, texts, style);
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_RedrawBothViews)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Each part alone at device pixel ratio 2, where the time of a redraw goes.
void BM_RedrawPart(benchmark::State& state) {
    const MountingResults r = calculateMounting(workedExample());
    const auto texts = pictures::mountingViewTexts(Language::English, r, true, QStringLiteral("."));
    const auto style = viewStyle();
    QImage frame(kViewSize * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    const auto layout = pictures::mountingViewsLayout(QRectF(QPointF(0, 0), kViewSize), r, texts, style.font);
    for (auto _ : state) {
        QPainter p(&frame);
        switch (state.range(0)) {
        case 0: pictures::MountingViews(r, texts, style).paintSideView(p, layout.side); break;
        case 1: pictures::MountingViews(r, texts, style).paintPlanView(p, layout.plan); break;
        default: pictures::MountingViews(r, texts, style).paintLegend(p, layout.legend); break;
        }
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_RedrawPart)->ArgName("side0_plan1_legend2")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_CalculateAndRedraw(benchmark::State& state) {
    MountingInputs in = workedExample();
    const auto style = viewStyle();
    QImage frame(kViewSize * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    int step = 0;
    for (auto _ : state) {
        // A new distance each time, as a held arrow key on its box gives.
        in.distance = 8.0 + (step++ % 20) * 0.1;
        const MountingResults r = calculateMounting(in);
        const auto texts = pictures::mountingViewTexts(Language::English, r, true, QStringLiteral("."));
        QPainter p(&frame);
        pictures::paintMountingViews(p, QRectF(QPointF(0, 0), kViewSize), r, texts, style);
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_CalculateAndRedraw)->Unit(benchmark::kMicrosecond);

} // namespace
