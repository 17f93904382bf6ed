// SPDX-License-Identifier: MIT
#include "sheet_grid.h"

#include "core/calc/controls.h"
#include "core/calc/pixel_density.h"

#include <cmath>

namespace vistrane::testing {
namespace {

// A spread of values between `low` and `high`, evenly on a log scale.
double logSpread(double low, double high, int index, int count) {
    return low * std::pow(high / low, double(index % count) / (count - 1));
}

} // namespace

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

} // namespace vistrane::testing
