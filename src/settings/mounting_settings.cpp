// SPDX-License-Identifier: MIT
#include "mounting_settings.h"

#include <array>
#include <string>

namespace vistrane {
namespace {

std::string read(SettingsStore& store, std::string_view name) {
    return store.read(kSettingsApplication, kMountingSection, name, "");
}

// Every value of the section as it is stored.
struct MountingTexts {
    explicit MountingTexts(const MountingPlace& c)
        : cameraHeight(decimalText(c.cameraHeight)), pointHeight(decimalText(c.pointHeight)),
          groundDistance(decimalText(c.groundDistance)),
          tilt(c.tilt ? decimalText(*c.tilt) : "auto"), values{{
                                                            {kMountingCameraHeight, cameraHeight},
                                                            {kMountingPoint, pointKey(c.point)},
                                                            {kMountingPointHeight, pointHeight},
                                                            {kMountingDistance, distanceKindKey(c.distanceKind)},
                                                            {kMountingGroundDistance, groundDistance},
                                                            {kMountingTilt, tilt},
                                                        }} {}
    MountingTexts(const MountingTexts&) = delete; // the values point into the texts

    std::string cameraHeight, pointHeight, groundDistance, tilt;
    std::array<SettingValue, 6> values;
};

} // namespace

MountingPlace readMountingPlace(SettingsStore& store) {
    MountingPlace c;
    if (const auto v = readDecimal(read(store, kMountingCameraHeight), kMountingHeightRange)) c.cameraHeight = *v;
    c.point = pointFromKey(read(store, kMountingPoint)).value_or(kDefaultPointKind);
    c.pointHeight = defaultPointHeight(c.point);
    if (const auto v = readDecimal(read(store, kMountingPointHeight), kMountingHeightRange)) c.pointHeight = *v;
    c.distanceKind = distanceKindFromKey(read(store, kMountingDistance)).value_or(DistanceKind::LineOfSight);
    if (const auto v = readDecimal(read(store, kMountingGroundDistance), kGroundDistanceRange)) c.groundDistance = *v;
    c.tilt = readTilt(read(store, kMountingTilt)); // "auto", and anything unreadable, aims at the point
    return c;
}

WriteResult writeMountingChanges(const MountingPlace& before, const MountingPlace& after, SettingsStore& store) {
    const MountingTexts old(before);
    MountingTexts now(after);
    for (SettingValue& v : now.values)
        for (const SettingValue& was : old.values)
            if (was.name == v.name) v.chosen = was.text != v.text;
    return store.write(kSettingsApplication, kMountingSection, now.values);
}

} // namespace vistrane
