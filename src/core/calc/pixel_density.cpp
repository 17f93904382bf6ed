// SPDX-License-Identifier: MIT
#include "pixel_density.h"

#include "ascii_text.h"

#include <charconv>

namespace vistrane {
namespace {

// Smallest first; the D1 pictures are shown 4:3 (camera.h).
constexpr std::array<Resolution, 11> kResolutions = {{
    {704, 576},
    {720, 480},
    {720, 576},
    {1280, 720},
    {1440, 1080},
    {1920, 1080},
    {2048, 1536},
    {2560, 1440},
    {2592, 1944},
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

std::optional<DensityStandard> standardFromKey(std::string_view key) {
    for (const DensityStandardRow& row : kDensityStandards)
        if (equalsIgnoringCase(key, row.key)) return row.standard;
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

double levelThreshold(const DensityLevel& level) {
    constexpr double kRelativeTolerance = 1e-6;
    return level.pixelsPerMetre * (1.0 - kRelativeTolerance);
}

bool meetsLevel(double pixelsPerMetre, const DensityLevel& level) { return pixelsPerMetre >= levelThreshold(level); }

int highestLevelMet(double pixelsPerMetre, std::span<const DensityLevel> levels) {
    int met = -1;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (meetsLevel(pixelsPerMetre, levels[i])) met = static_cast<int>(i);
    return met;
}

} // namespace vistrane
