// SPDX-License-Identifier: MIT
#include "scene_results.h"

#include "core/texts/mounting_texts.h"

#include <cmath>
#include <string>

namespace vistrane::cli {
namespace {

CameraInputs cameraInputs(const Scene& s, Single zoom) {
    CameraInputs in;
    in.scene.targetSize = s.targetSize;
    in.scene.zoomValue = zoom;
    in.scene.distance = *s.distance;
    in.scene.sensorHeight = mainWindowSensorHeight(s);
    in.scene.metric = s.metric;
    in.scene.extendedRange = s.extendedRange;
    in.scene.man = s.man;
    in.sensor = s.sensor;
    in.resolution = s.resolution;
    in.lens = s.lens;
    in.standard = s.standard;
    return in;
}

// Whether the level is met at this zoom, by the very calculation that shows it.
bool meetsLevel(const Scene& s, int levelIndex, Single zoom) {
    return calculateCamera(cameraInputs(s, zoom)).views[0].meets(levelIndex);
}

} // namespace

Single sceneZoom(const Scene& s, int levelIndex) {
    switch (s.sizeKind) {
    case SizeKind::Zoom: return storeSingle(s.sizeValue);
    case SizeKind::Share: return storeSingle(s.sizeValue * kZoomPerPercent);
    case SizeKind::Level: break;
    }
    // With the main window's lens the density grows with the zoom: the lens
    // is distance x zoom x main window's sensor height / target code, and the
    // density that lens over distance x the larger side of a pixel. The
    // level's zoom is its density x code x pixel / sensor height. Its single
    // may fall a hair short of the level, and the one below may still meet
    // it: step to the smallest single zoom that meets it.
    const CameraInputs at = cameraInputs(s, 1.0f);
    const double pixel = sensorArea(s.sensor, s.resolution, at.scene.sensorHeight).largerPixelSide();
    const double exact = double{static_cast<Single>(s.targetSize)}
                         * densityLevels(s.standard)[static_cast<size_t>(levelIndex)].pixelsPerMetre * pixel
                         / double{at.scene.sensorHeight};
    Single zoom = storeSingle(exact);
    constexpr int kMaxSteps = 64; // a few steps settle it; this only bounds a fault
    if (meetsLevel(s, levelIndex, zoom)) {
        for (int i = 0; i < kMaxSteps; ++i) {
            const Single below = std::nextafter(zoom, 0.0f);
            if (!meetsLevel(s, levelIndex, below)) break;
            zoom = below;
        }
    } else {
        for (int i = 0; i < kMaxSteps && !meetsLevel(s, levelIndex, zoom); ++i)
            zoom = std::nextafter(zoom, HUGE_VALF);
    }
    return zoom;
}

void computeScene(const Scene& s, int levelIndex, SceneResults& out) {
    out.cameraInputs = cameraInputs(s, sceneZoom(s, levelIndex));
    out.lens = out.cameraInputs.scene;
    out.results = calculateLensWithoutPicture(out.lens);
    if (!out.results.outOfRange) out.texts = formatResults(out.lens, out.results, ".");
    out.camera = calculateCamera(out.cameraInputs);
    out.mounting.reset();
    if (s.cameraHeight) {
        // As the Pixel Density window's panel takes it: the lens in use (a
        // varifocal lens's wide end) at the main window's distance.
        MountingInputs in = mountingInputs(s);
        takeCamera(in, out.camera.views[0], double{out.lens.distance});
        in.standard = out.camera.standard;
        out.mounting = calculateMounting(in);
    }
}

std::string mountingFailure(const SceneResults& r) {
    if (!r.mounting || r.mounting->status == MountingStatus::Ok) return {};
    return "no mounting figures: " + std::string(mountingProblem(Language::English, r.mounting->status));
}

MountingInputs mountingPlace(const SceneResults& r) {
    MountingInputs place;
    if (!r.mounting) return place;
    const MountingResults& m = *r.mounting;
    place.cameraHeight = m.cameraHeight;
    place.point = m.point;
    place.pointHeight = m.pointHeight;
    place.distanceKind = m.distanceKind;
    place.distance = m.distanceKind == DistanceKind::Ground ? m.groundDistance : m.lineOfSight;
    if (!m.automaticTilt) place.tilt = m.tilt;
    return place;
}

} // namespace vistrane::cli
