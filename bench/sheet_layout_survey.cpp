// SPDX-License-Identifier: MIT
// How many texts of a design sheet have no room of their own: for a grid of
// cameras (sensor formats, resolutions, lenses from 2.8 to 300 mm,
// distances from 1 to 500 m, cameras 2 to 30 m high) in every language, the
// texts on the page that overlap another or are cut by the box they were
// given or by the page's edge, measured as painted. Prints the count for
// each language and the most frequent faults, the figures in its digits
// shown as N.
//   sheet_layout_survey [faults shown, 30 by default]
#include "print/camera_sheet.h"
#include "text_boxes.h"

#include "core/calc/controls.h"
#include "core/calc/pixel_density.h"
#include "core/texts/language.h"

#include <QGuiApplication>
#include <QMap>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>

using namespace vistrane;

namespace {

// A spread of values between `low` and `high`, evenly on a log scale.
double logSpread(double low, double high, int index, int count) {
    return low * std::pow(high / low, double(index % count) / (count - 1));
}

struct GridCamera {
    QString name;
    CameraInputs camera;
    MountingPlace place;
};

// 216 cameras: every sensor format, resolution and kind of lens comes up,
// and each spread is walked with a step prime to the others so that the
// combinations vary.
std::vector<GridCamera> cameraGrid() {
    std::vector<GridCamera> grid;
    const auto resolutions = standardResolutions();
    constexpr int kCameras = 216;
    for (int i = 0; i < kCameras; ++i) {
        GridCamera g;
        CameraInputs& in = g.camera;
        in.scene.targetSize = Int16(i % 3 == 0 ? 1440 : i % 3 == 1 ? 1260 : 9000);
        in.scene.man = i % 3 == 0;
        in.scene.zoomValue = 900;
        in.scene.distance = Single(logSpread(1, 500, i * 7, 23));
        in.scene.sensorHeight = 3.6f;
        in.scene.metric = i % 5 != 0;
        in.sensor.kind = SensorKind::Format;
        in.sensor.format = kSensorFormats[std::size_t(i) % kSensorFormats.size()].sensor;
        in.resolution = resolutions[std::size_t(i * 5) % resolutions.size()];
        in.standard = i % 2 == 0 ? DensityStandard::Iec2025 : DensityStandard::En2014;
        switch (i % 3) {
        case 0:
            in.lens.kind = LensKind::Focal;
            in.lens.focalLength = logSpread(2.8, 300, i * 11, 19);
            break;
        case 1:
            in.lens.kind = LensKind::Varifocal;
            in.lens.wide = logSpread(2.8, 30, i * 3, 7);
            in.lens.tele = in.lens.wide * logSpread(2, 10, i, 5);
            break;
        default:
            in.lens.kind = LensKind::Angle;
            in.lens.horizontalAngle = logSpread(2, 120, i * 13, 17);
            break;
        }
        g.place.cameraHeight = logSpread(2, 30, i * 17, 13);
        g.place.point = i % 4 == 1 ? PointKind::NumberPlate : PointKind::Face;
        g.place.pointHeight = defaultPointHeight(g.place.point);
        g.place.distanceKind = i % 2 ? DistanceKind::Ground : DistanceKind::LineOfSight;
        g.place.groundDistance = in.scene.distance;
        if (i % 6 == 5) g.place.tilt = logSpread(1, 60, i, 9);
        g.name = QStringLiteral("camera %1: %2 m, %3 m high").arg(i).arg(in.scene.distance).arg(g.place.cameraHeight);
        grid.push_back(g);
    }
    return grid;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int shown = argc > 1 ? std::atoi(argv[1]) : 30;
    const QSizeF page = pagePoints(QPageSize(QPageSize::A4));
    const std::vector<GridCamera> grid = cameraGrid();
    QMap<QString, int> kinds;
    int total = 0;
    for (int l = 0; l < kLanguageCount; ++l) {
        int sheets = 0, faults = 0;
        for (const GridCamera& g : grid) {
            SheetDrawing sheet;
            try {
                sheet = cameraSheet(g.camera, g.place, static_cast<Language>(l), QStringLiteral("2026-12-13"));
            } catch (...) {
                continue;
            }
            ++sheets;
            for (QString fault : testing::layoutFaults(testing::paintedTexts(page, sheet), page)) {
                ++faults;
                fault.replace(QRegularExpression(QStringLiteral(" at [0-9.]+,[0-9.]+ [0-9.]+x[0-9.]+")), QString());
                fault.replace(QRegularExpression(QStringLiteral("[0-9]+([.,][0-9]+)?")), QStringLiteral("N"));
                ++kinds[fault];
            }
        }
        total += faults;
        std::printf("%-12s %4d sheets, %5d texts without room\n", std::string(languageKey(Language(l))).c_str(), sheets,
                    faults);
    }
    std::printf("%d in all; the most frequent:\n", total);
    QList<std::pair<int, QString>> sorted;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (qsizetype i = 0; i < sorted.size() && i < shown; ++i)
        std::printf("%6d  %s\n", sorted[i].first, qPrintable(sorted[i].second));
    return 0;
}
