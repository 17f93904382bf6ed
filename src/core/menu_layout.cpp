// SPDX-License-Identifier: MIT
#include "menu_layout.h"

#include <array>

namespace vistrane {
namespace {

constexpr std::array kMenu = {
    MenuItemLayout{1, "MnuSettings", "&Settings", false},
    MenuItemLayout{2, "MnuLanguage", "&Language", false},
    MenuItemLayout{3, "MnuEnglish", "&English", false},
    MenuItemLayout{3, "MnuFrancais", "&Français", false},
    MenuItemLayout{3, "MnuEspanol", "E&spañol ", false},
    MenuItemLayout{3, "MnuItaliano", "&Italiano ", false},
    MenuItemLayout{3, "MnuDeutsch", "&Deutsch ", false},
    MenuItemLayout{3, "MnuPortuguese", "&Portuguese ", false},
    MenuItemLayout{2, "MnuMetric", "&Metric", true},
    MenuItemLayout{2, "MnuImperial", "&Imperial", false},
    MenuItemLayout{1, "MnuPresets", "&Presets", false},
    MenuItemLayout{2, "MnuMonitoring", "&Monitoring ", false},
    MenuItemLayout{2, "MnuDetection", "&Detection ", false},
    MenuItemLayout{2, "MnuRecognition", "&Recognition", false},
    MenuItemLayout{2, "MnuIdentification", "&Identification ", false},
    MenuItemLayout{1, "MnuPrintScreen", "P&rint Screen", false},
    MenuItemLayout{1, "MnuHelp", "&Help", false},
    MenuItemLayout{2, "MnuContents", "&Contents", false},
    MenuItemLayout{2, "MnuIndex", "&Index", false},
    MenuItemLayout{2, "MnuAbout", "&About", false},
};

} // namespace

std::span<const MenuItemLayout> mainMenuLayout() { return kMenu; }

} // namespace vistrane
