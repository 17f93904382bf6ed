// SPDX-License-Identifier: MIT
// The Pixel Density window's texts in the six languages, and the numbers of
// its table as they are shown.
#pragma once

#include "caption_catalogue.h"
#include "pixel_density.h"

#include <string>
#include <string_view>

namespace vistrane {

enum class DensityText {
    MenuItem, // the Settings menu's item, with its access key
    WindowTitle,
    Standard, // labels carry the access key of the control they name
    Resolution,
    Custom, // the resolution list's last entry
    Width,
    Height,
    DensityAtTarget,
    LevelMet,
    NoLevel,
    ColumnLevel,
    ColumnDensity,
    ColumnFocalLength,
    ColumnGreatestDistance,
    Close,
    LevelsTable, // the table's name for screen readers
    Met,         // said of the marked row
};
inline constexpr int kDensityTextCount = 17;

std::string_view densityText(Language language, DensityText which);

// A level's name: the 2025 levels keep the English names of the standard in
// every language; the older ones have names in each language, followed by
// the English one ("Identifizieren (Identify)").
std::string levelName(Language language, DensityStandard standard, int index);

// "675.0 px/m", or per foot when the window shows feet ("205.8 px/ft").
std::string formatDensity(double pixelsPerMetre, bool metric, std::string_view decimalSeparator);
// "33mm", "2.7mm", or "Out of Range" from 3000 mm up.
std::string formatLevelFocalLength(const LevelRow& row, std::string_view decimalSeparator);
// As the window writes distances: "54.0M" or "177ft".
std::string formatGreatestDistance(double metres, bool metric, std::string_view decimalSeparator);

// The same texts, added to the end of `out`.
void appendDensity(std::string& out, double pixelsPerMetre, bool metric, std::string_view decimalSeparator);
void appendLevelFocalLength(std::string& out, const LevelRow& row, std::string_view decimalSeparator);
void appendGreatestDistance(std::string& out, double metres, bool metric, std::string_view decimalSeparator);

} // namespace vistrane
