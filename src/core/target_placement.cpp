// SPDX-License-Identifier: MIT
#include "target_placement.h"

#include "runtime_error.h"
#include "scene_state.h"
#include "scene_view.h"
#include "values.h"

#include <cmath>

namespace vistrane {

void PlaceTargetImage(SceneState& scene, SceneView& view) {
    scene.ImageScale = storeSingle(divide(scene.ZoomValue, 1000.0));
    scene.ImageWidth = toInt16(double{scene.ImageScale} * kPictureWidthAtScale1);
    scene.ImageHeight = toInt16(double{scene.ImageScale} * kPictureHeightAtScale1);

    TargetGeometry g;
    g.left = storeSingle(kMonitorWidthTwips / 2.0 - 2.0 * scene.ZoomValue);
    g.top = scene.ImageOffset - 1.4 * double{scene.ZoomValue};
    if (!std::isfinite(g.top)) throw RuntimeError(RuntimeError::Overflow);
    g.width = scene.ImageWidth;
    g.height = scene.ImageHeight;
    view.moveTargetImage(g);
}

} // namespace vistrane
