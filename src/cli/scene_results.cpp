// SPDX-License-Identifier: MIT
#include "scene_results.h"

#include <cmath>

namespace vistrane::cli {
namespace {

LensInputs lensInputs(const Scene& s, Single zoom) {
    LensInputs in;
    in.targetSize = s.targetSize;
    in.zoomValue = zoom;
    in.distance = *s.distance;
    in.sensorHeight = s.sensorHeight;
    in.metric = s.metric;
    in.extendedRange = s.extendedRange;
    in.man = s.man;
    return in;
}

DensityInputs densityInputs(const Scene& s, Single fieldHeight) {
    return {fieldHeight, *s.distance, s.sensorHeight, s.resolution.height, s.standard};
}

// Whether the level is met at this zoom, by the very calculations that show it.
bool meetsLevel(const Scene& s, int levelIndex, Single zoom) {
    LensInputs in;
    in.targetSize = s.targetSize;
    in.zoomValue = zoom;
    in.distance = 1.0f; // the field height depends on the target and zoom alone
    in.sensorHeight = s.sensorHeight;
    const DensityInputs d{calculateLensWithoutPicture(in).fieldHeight, 1.0f, s.sensorHeight, s.resolution.height,
                          s.standard};
    return calculateDensity(d).levels[static_cast<size_t>(levelIndex)].met;
}

} // namespace

Single sceneZoom(const Scene& s, int levelIndex) {
    switch (s.sizeKind) {
    case SizeKind::Zoom: return storeSingle(s.sizeValue);
    case SizeKind::Share: return storeSingle(s.sizeValue * kZoomPerPercent);
    case SizeKind::Level: break;
    }
    // The density is the picture height over the field height, and the field
    // height the target's code over the zoom: the level's zoom is code x
    // level density / picture height. Its single may fall a hair short of the
    // level, and the one below may still meet it: step to the smallest single
    // zoom that meets it.
    const double exact = double{static_cast<Single>(s.targetSize)}
                         * densityLevels(s.standard)[static_cast<size_t>(levelIndex)].pixelsPerMetre
                         / s.resolution.height;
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
    out.lens = lensInputs(s, sceneZoom(s, levelIndex));
    out.results = calculateLensWithoutPicture(out.lens);
    if (!out.results.outOfRange) out.texts = formatResults(out.lens, out.results, ".");
    out.resolution = s.resolution;
    out.standard = s.standard;
    out.density = calculateDensity(densityInputs(s, out.results.fieldHeight));
}

} // namespace vistrane::cli
