// SPDX-License-Identifier: MIT
// One scene computed as the main window and the Pixel Density window compute
// it, with the texts they show.
#pragma once

#include "scene_fields.h"

#include "core/calc/camera.h"
#include "core/calc/lens_calculation.h"
#include "core/calc/mounting.h"
#include "core/calc/result_texts.h"
#include "core/calc/scene.h"
#include "core/calc/solve.h"

#include <optional>
#include <string>

namespace vistrane::cli {

struct SceneResults {
    LensInputs lens;
    LensResults results;
    ResultTexts texts; // only when the focal length is in range
    CameraInputs cameraInputs;
    CameraResults camera; // at figuresDistance
    // The distance of the camera's figures at the target, metres: the line
    // of sight when the distance is given on the ground, else -d.
    double figuresDistance = 0;
    bool lineOfSightFromGround = false;
    std::optional<MountingPlace> place; // with a camera height only
    std::optional<MountingInputs> mountingInputs;
    std::optional<MountingResults> mounting;
    std::optional<SolveResults> solve; // with a level to solve for only

    Resolution resolution() const { return cameraInputs.resolution; }
    DensityStandard standard() const { return camera.standard; }
};

// The zoom that gives the scene's size: the zoom itself, the share x 9, or
// the smallest zoom at which the level is met by the camera with the main
// window's lens. `levelIndex` is the level's index in the scene's standard
// (findLevel).
Single sceneZoom(const Scene& scene, int levelIndex);

// Raises RuntimeError on a floating-point fault, which the input ranges rule
// out. The scene's distance must be set.
void computeScene(const Scene& scene, int levelIndex, SceneResults& out);

// A field of the scene, and why the scene cannot be worked out with it.
struct FieldProblem {
    Field field;
    std::string problem;
};

// Nothing when the scene's mounting, if any, has its figures; else the field
// at fault and why. Where fields only fail together, the one that decides
// the camera's view is named: its lens, or with the main window's lens the
// distance.
std::optional<FieldProblem> mountingFault(const Scene& scene, const SceneResults& results);

// Solves the computed scene for level `levelIndex` of its standard
// (resolveSolveLevel) into `results`; nothing when it is solved, else why
// not: no lens in range meets the level there.
std::optional<FieldProblem> solveScene(const Scene& scene, int levelIndex, SceneResults& results);

} // namespace vistrane::cli
