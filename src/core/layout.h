// SPDX-License-Identifier: MIT
// Where every control of the two windows sits, in twips from the top-left
// corner of its container's inner area (15 twips to a pixel at 96 dpi), with
// its tab index and the caption it is created with.
#pragma once

#include <span>
#include <string_view>

namespace vistrane {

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

// The main window's client area, twips.
inline constexpr int kMainClientWidth = 8010;
inline constexpr int kMainClientHeight = 6345;
// The About window's client area, twips.
inline constexpr int kAboutClientWidth = 5640;
inline constexpr int kAboutClientHeight = 1995;

std::span<const ControlLayout> mainWindowLayout();
std::span<const ControlLayout> aboutWindowLayout();

// The entry of `name` in a layout; the program's own names are always there.
const ControlLayout& controlLayout(std::span<const ControlLayout> layout, std::string_view name);

} // namespace vistrane
