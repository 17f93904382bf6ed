// SPDX-License-Identifier: MIT
// The mounting's stored choices, in a section of their own: where the camera
// hangs and what it looks at. Lengths are stored in metres, whatever the
// window shows.
#pragma once

#include "core/calc/mounting.h"
#include "settings_store.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace vistrane {

inline constexpr std::string_view kMountingSection = "Mounting";

inline constexpr std::string_view kMountingCameraHeight = "CameraHeight";     // metres
inline constexpr std::string_view kMountingPoint = "Point";                   // face, plate or other
inline constexpr std::string_view kMountingPointHeight = "PointHeight";       // metres
inline constexpr std::string_view kMountingDistance = "Distance";             // line or ground
inline constexpr std::string_view kMountingGroundDistance = "GroundDistance"; // metres
inline constexpr std::string_view kMountingTilt = "Tilt";                     // auto, or degrees below horizontal
inline constexpr std::string_view kMountingTiltAimed = "auto";
// metres, or kMountingMainDistance: the line of sight is the main window's distance
inline constexpr std::string_view kMountingLineOfSight = "LineOfSight";
inline constexpr std::string_view kMountingMainDistance = "main";

// Each value that is absent or cannot be read takes its default: a camera
// 4 m high aimed at a face 1.6 m high, the main window's distance taken as
// the line of sight (and 5 m on the ground when that is chosen).
MountingPlace readMountingPlace(SettingsStore& store);
// Stores the values that differ between `before` and `after`, and the others
// only where the store lacks them.
WriteResult writeMountingChanges(const MountingPlace& before, const MountingPlace& after, SettingsStore& store);

} // namespace vistrane
