// SPDX-License-Identifier: MIT
#include "mounting_settings.h"

#include "setting_rows.h"

#include <array>

namespace vistrane {
namespace {

using M = MountingPlace;

// The section, in the order its values are written.
constexpr std::array kRows = {
    decimalRow<&M::cameraHeight>(kMountingCameraHeight, kMountingHeightRange),
    keywordRow<pointFromKey, pointKey, &M::point>(kMountingPoint),
    // Without a height of its own the point stands at its kind's usual one.
    decimalRow<&M::pointHeight>(kMountingPointHeight, kMountingHeightRange).defaultingBy([](M& m) {
        m.pointHeight = defaultPointHeight(m.point);
    }),
    keywordRow<distanceKindFromKey, distanceKindKey, &M::distanceKind>(kMountingDistance),
    decimalRow<&M::groundDistance>(kMountingGroundDistance, kGroundDistanceRange),
    // "auto", and anything unreadable, aims the camera at the point.
    optionalRow<&M::tilt>(kMountingTilt, kTiltRange, kMountingTiltAimed),
    optionalRow<&M::lineOfSight>(kMountingLineOfSight, kLineOfSightRange, kMountingMainDistance),
};
static_assert(wellFormed(kRows));

} // namespace

MountingPlace readMountingPlace(SettingsStore& store) { return readSection(store, kMountingSection, kRows); }

WriteResult writeMountingChanges(const MountingPlace& before, const MountingPlace& after, SettingsStore& store) {
    return writeSectionChanges(store, kMountingSection, kRows, before, after);
}

} // namespace vistrane
