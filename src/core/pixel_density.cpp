// SPDX-License-Identifier: MIT
#include "pixel_density.h"

#include "ascii_text.h"
#include "lens_calculation.h"

#include <charconv>

namespace vistrane {
namespace {

constexpr std::array<DensityLevel, 7> kIec2025 = {{
    {"Overview", 20},
    {"Outline", 40},
    {"Discern", 80},
    {"Perceive", 125},
    {"Characterise", 250},
    {"Validate", 500},
    {"Scrutinise", 1500},
}};

constexpr std::array<DensityLevel, 6> kEn2014 = {{
    {"Monitor", 12.5},
    {"Detect", 25},
    {"Observe", 62.5},
    {"Recognise", 125},
    {"Identify", 250},
    {"Inspect", 1000},
}};

constexpr std::array<Resolution, 6> kResolutions = {{
    {720, 576},
    {1280, 720},
    {1920, 1080},
    {2560, 1440},
    {2688, 1520},
    {3840, 2160},
}};

std::optional<int> pixelCount(std::string_view digits) {
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() || digits.front() == '+')
        return std::nullopt;
    if (value < 1 || value > kMaxResolutionPixels) return std::nullopt;
    return value;
}

} // namespace

std::span<const DensityLevel> densityLevels(DensityStandard standard) {
    if (standard == DensityStandard::En2014) return kEn2014;
    return kIec2025;
}

std::string_view standardName(DensityStandard standard) {
    return standard == DensityStandard::En2014 ? "EN 62676-4:2014/2015 (DORI)" : "IEC 62676-4:2025";
}

std::string_view standardKey(DensityStandard standard) {
    return standard == DensityStandard::En2014 ? "en2014" : "iec2025";
}

std::optional<DensityStandard> standardFromKey(std::string_view key) {
    for (DensityStandard s : {DensityStandard::Iec2025, DensityStandard::En2014})
        if (equalsIgnoringCase(key, standardKey(s))) return s;
    return std::nullopt;
}

std::span<const Resolution> standardResolutions() { return kResolutions; }

std::string resolutionKey(Resolution r) { return std::to_string(r.width) + 'x' + std::to_string(r.height); }

std::optional<Resolution> resolutionFromKey(std::string_view key) {
    const auto x = key.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = pixelCount(key.substr(0, x));
    const auto height = pixelCount(key.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return Resolution{*width, *height};
}

DensityResults calculateDensity(const DensityInputs& in) {
    DensityResults r;
    r.pixelsPerMetre = divide(static_cast<double>(in.verticalPixels), in.fieldHeight);
    const auto levels = densityLevels(in.standard);
    r.levelCount = static_cast<int>(levels.size());
    for (int i = 0; i < r.levelCount; ++i) {
        const DensityLevel& level = levels[static_cast<size_t>(i)];
        LevelRow& row = r.levels[static_cast<size_t>(i)];
        row.level = &level;
        // The lens whose field height gives the level: focal length =
        // distance x density x sensor height / picture height.
        const Single raw = storeSingle(divide(double{in.distance} * level.pixelsPerMetre * double{in.sensorHeight},
                                              static_cast<double>(in.verticalPixels)));
        row.focalOutOfRange = raw >= kOutOfRangeFocalLength;
        row.focalLength = row.focalOutOfRange ? raw : roundFocalLength(raw);
        row.greatestDistance = divide(double{in.distance} * r.pixelsPerMetre, level.pixelsPerMetre);
        row.met = r.pixelsPerMetre >= level.pixelsPerMetre;
        if (row.met) r.levelMet = i;
    }
    return r;
}

} // namespace vistrane
