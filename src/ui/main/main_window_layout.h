// SPDX-License-Identifier: MIT
// The main window's controls as they are created: place, container, tab
// index and caption.
#pragma once

#include "ui/widgets/control_layout.h"

#include <span>

namespace vistrane::ui {

// The client area below the title and menu bars, twips.
inline constexpr int kMainClientWidth = 8010;
inline constexpr int kMainClientHeight = 6345;

std::span<const ControlLayout> mainWindowLayout();

} // namespace vistrane::ui
