// SPDX-License-Identifier: MIT
// The main window's menu tree, in display order, with the captions and check
// marks it is created with.
#pragma once

#include <span>
#include <string_view>

namespace vistrane {

struct MenuItemLayout {
    int level; // 1: on the menu bar
    std::string_view name;
    std::string_view caption; // "&" marks the access key
    bool checked;
};

std::span<const MenuItemLayout> mainMenuLayout();

} // namespace vistrane
