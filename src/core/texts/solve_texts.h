// SPDX-License-Identifier: MIT
// What to set to meet a level, in every language: the rows the Pixel
// Density window lists and vistrane-calc prints.
#pragma once

#include "language.h"
#include "mounting_texts.h"

#include "core/calc/camera_texts.h"
#include "core/calc/solve.h"

#include <string_view>
#include <vector>

namespace vistrane {

enum class SolveText {
    Group,            // the window's group
    Level,            // the level list's label
    Apply,            // the button that sets the lens
    NoLens,           // "%1": the longest lens there is, "%2": the lens the level needs
    FocalLengthToSet, // the rows' names
    MetUpTo,
    HighestFaceMounting,
    BlindZone,
    Setting,          // "%1 (%2)": the focal length and how it fits the lens
    Within,           // "%1": the varifocal range
    WideEnd,          // "%1": the range, "%2": the level's lens
    BeyondTele,       // "%1": the range, "%2": the focal length to set
    InUseMeets,       // "%1": the level's lens
    InUseShort,       // "%1": the lens in use, "%2": the focal length to set
    OnTheGround,      // "%1": the distance, "%2": the focal length
    AlongLineOfSight, // "%1": the distance, "%2": the focal length
};
inline constexpr int kSolveTextCount = static_cast<int>(SolveText::AlongLineOfSight) + 1;

std::string_view solveText(Language language, SolveText which);

// The answer as rows: the focal length to set and how it fits the camera's
// lens, how far the level then reaches, and with a mounting how high a face
// may be seen from and where the blind zone ends. `camera` is the scene's.
std::vector<MountingFigure> solveFigures(Language language, const SolveResults& solve, const CameraResults& camera,
                                         const TextUnits& units);

} // namespace vistrane
