// SPDX-License-Identifier: MIT
// One design sheet page: its texts and figures worked out, its drawings
// made, the page painted into a PDF in memory, as vistrane-calc --report
// makes each of its pages.
#include "sheet/camera_sheet.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

void BM_SheetPage(benchmark::State& state) {
    vistrane::CameraInputs in;
    in.scene.targetSize = 1440;
    in.scene.zoomValue = 900;
    in.scene.distance = 40;
    in.scene.sensorHeight = 3.6f;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF());
    QPainter painter(&pdf);
    const QSizeF page = vistrane::pagePoints(QPageSize(QPageSize::A4));
    bool first = true;
    for (auto _ : state) {
        if (!first) pdf.newPage();
        first = false;
        // A new scene each time, so that nothing is drawn from a cache.
        in.scene.distance += 0.5f;
        vistrane::cameraSheet(in, {}, vistrane::Language::English, QStringLiteral("2026-12-13"))(painter, page);
    }
    painter.end();
    benchmark::DoNotOptimize(buffer.data().size());
}
BENCHMARK(BM_SheetPage)->Unit(benchmark::kMillisecond);

} // namespace
