// SPDX-License-Identifier: MIT
#pragma once

namespace vistrane {

struct SceneState;
class SceneView;

// Out of range from this focal length up, mm.
inline constexpr double kOutOfRangeFocalLength = 3000.0;

// Computes field of view, focal length and angles of view from the scene's
// inputs, writes the result texts in the scene's unit system, and re-places
// the target picture. A focal length out of range only shows the
// out-of-range label and changes nothing else.
void Recalculate(SceneState& scene, SceneView& view);

} // namespace vistrane
