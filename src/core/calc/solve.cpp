// SPDX-License-Identifier: MIT
#include "solve.h"

#include "mounting_figures.h"
#include "scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrane {
namespace {

constexpr int kMaxSteps = 64; // a step or two settles each length; this only bounds a fault

CameraInputs withFocalLength(CameraInputs in, Single focalLength) {
    in.lens = LensChoice{};
    in.lens.kind = LensKind::Focal;
    in.lens.focalLength = focalLength;
    return in;
}

// The longest length on the shown steps, up to `limit`, that `holds`,
// searched from `estimate`: the estimate's last digits may fall either side
// of the step the calculation itself draws.
template <class Holds>
double longestShown(double estimate, double limit, bool metric, Holds holds) {
    double n = shownMountingLength(std::clamp(estimate, 0.0, limit), metric, Rounding::Down);
    for (int i = 0; i < kMaxSteps && n > 0 && !holds(n); ++i)
        n = shownMountingLength(std::nextafter(n, 0.0), metric, Rounding::Down);
    for (int i = 0; i < kMaxSteps; ++i) {
        const double up = shownMountingLength(std::nextafter(n, HUGE_VAL), metric, Rounding::Up);
        if (up > limit || !holds(up)) break;
        n = up;
    }
    return n;
}

} // namespace

std::optional<SolveResults> solveLevel(const CameraInputs& in, const std::optional<MountingPlace>& place, int level) {
    const SceneFigures scene = calculateScene(in, place);
    const CameraResults& camera = scene.camera;
    const auto index = static_cast<std::size_t>(level);
    SolveResults r;
    r.level = level;
    r.distance = scene.distance;
    r.levelLens = camera.levelLens[index];
    if (r.levelLens.outOfRange) return std::nullopt;
    const Single offered = r.levelLens.focalLength;
    const auto meetsWith = [&](Single focalLength) {
        return calculateCameraAt(withFocalLength(in, focalLength), scene.distance).views[0].meets(level);
    };

    r.lensInUse = camera.views[static_cast<std::size_t>(camera.viewCount - 1)].focalLength;
    if (in.lens.kind == LensKind::Varifocal) {
        // The level's lens within the range; at an end only where that end
        // still meets the level.
        const Single wide = camera.views[0].focalLength;
        const Single tele = camera.views[1].focalLength;
        const Single clamped = std::clamp(offered, wide, tele);
        if (meetsWith(clamped)) {
            r.fit = offered < wide ? LensFit::WideEnd : LensFit::Within;
            r.focalLength = clamped;
        } else {
            r.fit = LensFit::BeyondTele;
            r.focalLength = offered;
        }
    } else if (camera.views[0].meets(level)) {
        r.fit = LensFit::InUseMeets;
        r.focalLength = camera.views[0].focalLength;
    } else {
        r.fit = LensFit::InUseShort;
        r.focalLength = offered;
    }

    const CameraInputs set = withFocalLength(in, r.focalLength);
    const bool metric = in.scene.metric;
    const DensityLevel& wanted = densityLevels(in.standard)[index];
    // Density falls as one over the distance: the level's threshold marks
    // its reach along the line of sight.
    const double reach = r.focalLength / (levelThreshold(wanted) * camera.sensor.largerPixelSide());
    if (!scene.lineOfSightFromGround) {
        r.metUpToKind = DistanceKind::LineOfSight;
        r.metUpTo = longestShown(reach, kLineOfSightRange.maximum, metric, [&](double lineOfSight) {
            return calculateCameraAt(set, storeSingle(lineOfSight)).views[0].meets(level);
        });
    } else {
        r.metUpToKind = DistanceKind::Ground;
        const double drop = place->cameraHeight - place->pointHeight;
        const double ground = std::sqrt(std::max(0.0, (reach - std::abs(drop)) * (reach + std::abs(drop))));
        r.metUpTo = longestShown(ground, kGroundDistanceRange.maximum, metric, [&](double groundDistance) {
            MountingPlace at = *place;
            at.groundDistance = groundDistance;
            return calculateScene(set, at).camera.views[0].meets(level);
        });
    }

    if (!place || !scene.mounting || scene.mounting->status != MountingStatus::Ok) return r;
    const MountingResults& mounting = *scene.mounting;
    r.mounted = true;
    const MountingResults withSetting = *calculateScene(set, place).mounting;
    if (withSetting.status == MountingStatus::Ok && withSetting.ground)
        r.blindZone = shownMountingLength(withSetting.ground->near, metric, Rounding::Up);
    if (mounting.point == PointKind::Face) {
        // At the point's distance on the ground, as the figures have it.
        const double slope = std::tan(kSteepFaceDegrees * std::numbers::pi / 180.0);
        MountingPlace at = *place;
        at.distanceKind = DistanceKind::Ground;
        at.groundDistance = mounting.groundDistance;
        r.highestFaceMounting = longestShown(mounting.pointHeight + mounting.groundDistance * slope,
                                             kMountingHeightRange.maximum, metric, [&](double height) {
                                                 at.cameraHeight = height;
                                                 const std::optional<MountingResults> m =
                                                     calculateScene(set, at).mounting;
                                                 return m->status == MountingStatus::Ok && !m->steepFace;
                                             });
    }
    return r;
}

} // namespace vistrane
