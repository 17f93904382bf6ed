// SPDX-License-Identifier: MIT
// One row of a window's layout table: where a control sits, in twips from the
// top-left corner of its container's inner area (15 twips to a pixel at 96
// dpi), with its tab index and the caption it is created with.
#pragma once

#include <span>
#include <string_view>

namespace vistrane::ui {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kNoTabIndex = -1;

struct ControlLayout {
    std::string_view name;
    std::string_view container; // "window" or the frame's name
    int left;
    int top;
    int width;
    int height;
    int tabIndex;
    std::string_view text;
};

// The row of `name`; the program's own names are always there.
const ControlLayout& controlLayout(std::span<const ControlLayout> layout, std::string_view name);

} // namespace vistrane::ui
