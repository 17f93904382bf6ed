// SPDX-License-Identifier: MIT
// A camera's inputs as one line of text, and back: how vistrane-calc hands
// its scenes to the command that draws their design sheets. Every number is
// written so that it reads back as the same value, so both programs compute
// the very same figures.
#pragma once

#include "camera.h"
#include "mounting.h"

#include <optional>
#include <string>
#include <string_view>

namespace vistrane {

struct SceneLine {
    CameraInputs camera;
    // Where the camera hangs; the line of sight, where the place takes it,
    // is the camera's distance.
    MountingPlace place;
};

// "target=1440 zoom=900 distance=40 ... standard=iec2025 ... tilt=auto",
// without a line end.
std::string sceneLine(const CameraInputs& camera, const MountingPlace& place);
// Nothing for a line that lacks a value, holds a value out of its range or
// names an unknown field.
std::optional<SceneLine> readSceneLine(std::string_view line);

} // namespace vistrane
