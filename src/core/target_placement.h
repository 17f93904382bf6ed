// SPDX-License-Identifier: MIT
#pragma once

namespace vistrane {

struct SceneState;
class SceneView;

// Width of the monitor frame, and the target picture's size at scale 1, twips.
inline constexpr int kMonitorWidthTwips = 3200;
inline constexpr int kMonitorHeightTwips = 2400;
inline constexpr int kPictureWidthAtScale1 = 4000;
inline constexpr int kPictureHeightAtScale1 = 3000;

// Sizes the target picture for the zoom and anchors it at ImageOffset: its
// centre stays on the frame's centre line, and the point 1.4 x ZoomValue below
// its top edge stays at ImageOffset.
void PlaceTargetImage(SceneState& scene, SceneView& view);

} // namespace vistrane
