// SPDX-License-Identifier: MIT
// The levels of detail of the surveillance standards, in pixels per metre at
// the target, and the camera resolutions the windows offer.
#pragma once

#include "values.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vistrane {

enum class DensityStandard { Iec2025, En2014 };
inline constexpr DensityStandard kDefaultDensityStandard = DensityStandard::Iec2025;

struct DensityLevel {
    std::string_view name; // as the standard writes it in English: "Characterise"
    double pixelsPerMetre;
};

inline constexpr std::array<DensityLevel, 7> kIec2025Levels = {{
    {"Overview", 20},
    {"Outline", 40},
    {"Discern", 80},
    {"Perceive", 125},
    {"Characterise", 250},
    {"Validate", 500},
    {"Scrutinise", 1500},
}};

inline constexpr std::array<DensityLevel, 6> kEn2014Levels = {{
    {"Monitor", 12.5},
    {"Detect", 25},
    {"Observe", 62.5},
    {"Recognise", 125},
    {"Identify", 250},
    {"Inspect", 1000},
}};

struct DensityStandardRow {
    DensityStandard standard;
    std::string_view key;                 // "iec2025": what the settings file and the command line use
    std::string_view name;                // as the windows show it
    std::span<const DensityLevel> levels; // lowest first
};

// In the order the windows list them.
inline constexpr std::array kDensityStandards = {
    DensityStandardRow{DensityStandard::Iec2025, "iec2025", "IEC 62676-4:2025", kIec2025Levels},
    DensityStandardRow{DensityStandard::En2014, "en2014", "EN 62676-4:2014/2015 (DORI)", kEn2014Levels},
};

static_assert(
    [] {
        for (std::size_t i = 0; i < kDensityStandards.size(); ++i)
            if (kDensityStandards[i].standard != static_cast<DensityStandard>(i)) return false;
        return true;
    }(),
    "a row for each standard, in the order of DensityStandard");

constexpr const DensityStandardRow& densityStandard(DensityStandard standard) {
    return kDensityStandards[static_cast<std::size_t>(standard)];
}

// The levels of a standard, lowest first.
constexpr std::span<const DensityLevel> densityLevels(DensityStandard standard) {
    return densityStandard(standard).levels;
}
// "IEC 62676-4:2025", "EN 62676-4:2014/2015 (DORI)".
constexpr std::string_view standardName(DensityStandard standard) { return densityStandard(standard).name; }
// "iec2025", "en2014".
constexpr std::string_view standardKey(DensityStandard standard) { return densityStandard(standard).key; }
// A key in any letter case.
std::optional<DensityStandard> standardFromKey(std::string_view key);

// The most levels a standard has.
inline constexpr int kMaxDensityLevels = [] {
    std::size_t most = 0;
    for (const DensityStandardRow& row : kDensityStandards)
        most = row.levels.size() > most ? row.levels.size() : most;
    return static_cast<int>(most);
}();

struct Resolution {
    int width = 0;
    int height = 0;
    friend bool operator==(const Resolution&, const Resolution&) = default;
};
inline constexpr int kMaxResolutionPixels = 20000;
inline constexpr Resolution kDefaultResolution{1920, 1080};
// The usual camera resolutions, from the D1 pictures up to 3840 x 2160.
std::span<const Resolution> standardResolutions();
// "1920x1080"; reading takes 1 to 20,000 pixels each way, an "x" or "X"
// between, nothing else.
std::string resolutionKey(Resolution resolution);
std::optional<Resolution> resolutionFromKey(std::string_view key);

// Whether a density meets a level: the one rule for the level met, the
// level at a point, the edges of the zones and every figure offered for a
// level. The figures come from inputs of seven significant digits
// (singles): a density less than a millionth under the level, which shows
// as the level itself, meets it.
bool meetsLevel(double pixelsPerMetre, const DensityLevel& level);
// The lowest density that meets the level: where a zone of the level ends.
double levelThreshold(const DensityLevel& level);
// The index of the highest level met, -1 for none.
int highestLevelMet(double pixelsPerMetre, std::span<const DensityLevel> levels);

} // namespace vistrane
