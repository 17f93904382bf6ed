// SPDX-License-Identifier: MIT
// What to set to meet a level of detail where the camera is: the focal
// length, how far the level then reaches, how high a face may be seen from,
// and the ground the camera leaves unseen. The answer is the scene's own
// (calculateScene), so that typed back in, it meets the level by the one
// rule every other figure follows; each length is rounded to its safe side
// on the step the texts show it with.
#pragma once

#include "camera.h"
#include "mounting.h"

#include <optional>

namespace vistrane {

// How the focal length to set relates to the lens the camera has.
enum class LensFit {
    Within,     // a varifocal lens set to the level's lens
    WideEnd,    // the level's lens is shorter than the wide end, which meets the level as well
    BeyondTele, // the tele end falls short: the level's lens would meet it
    InUseMeets, // a lens of one focal length (or an angle, or the main window's) that meets it
    InUseShort, // one that does not: the level's lens would
};

struct SolveResults {
    int level = 0; // in the scene's standard
    // The distance the figures at the target are worked out at: the line of
    // sight with a distance on the ground.
    double distance = 0;
    // The shortest lens the texts show that meets the level there.
    FocalLengthText levelLens;
    LensFit fit = LensFit::Within;
    // The focal length to set, mm; every figure below is worked out with it.
    Single focalLength = 0;
    Single lensInUse = 0; // the camera's own, mm: its tele end for a varifocal lens
    // The farthest distance at which the level is met with that focal
    // length, metres, on the step it is shown with, rounded down: given as
    // the scene's distance is, along the line of sight or on the ground.
    DistanceKind metUpToKind = DistanceKind::LineOfSight;
    double metUpTo = 0;
    // With a camera height and a face: the highest mounting that keeps the
    // face within 15 degrees at the point's distance on the ground, metres,
    // rounded down.
    std::optional<double> highestFaceMounting;
    // With a camera height: where the blind zone ends with that focal
    // length, metres, rounded up; none when the camera sees no ground.
    bool mounted = false;
    std::optional<double> blindZone;
};

// The answer for level `level` of the scene's standard, lengths on the steps
// of the scene's units; none when no focal length up to kFocalLengthRange
// meets it there. The scene must be one calculateScene works out, with its
// mounting, if any, in its ranges.
std::optional<SolveResults> solveLevel(const CameraInputs& inputs, const std::optional<MountingPlace>& place,
                                       int level);

} // namespace vistrane
