// SPDX-License-Identifier: MIT
// The Pixel Density window's stored choices, in a section of their own
// beside the start-up values, which they never touch.
#pragma once

#include "core/calc/camera.h"
#include "core/calc/pixel_density.h"
#include "core/calc/subjects.h"
#include "settings_store.h"

#include <initializer_list>
#include <string_view>

namespace vistrane {

inline constexpr std::string_view kDensitySection = "PixelDensity";

// The section's values, for saying which of them the user chose.
inline constexpr std::string_view kDensityStandard = "Standard";
inline constexpr std::string_view kDensityResolution = "Resolution";
inline constexpr std::string_view kDensityCustom = "Custom";
inline constexpr std::string_view kDensityOpen = "Open";
inline constexpr std::string_view kDensitySensor = "Sensor";         // main, a format (1/2.8), custom or pitch
inline constexpr std::string_view kDensitySensorSize = "SensorSize"; // mm: 5.57x3.13
inline constexpr std::string_view kDensityPixelPitch = "PixelPitch"; // um
inline constexpr std::string_view kDensityLens = "Lens";             // main, focal, varifocal or angle
inline constexpr std::string_view kDensityFocalLength = "FocalLength";
inline constexpr std::string_view kDensityVarifocal = "Varifocal"; // mm: 2.8-12
inline constexpr std::string_view kDensityAngle = "Angle";         // degrees across
inline constexpr std::string_view kDensityPreview = "Preview";     // target, face, plate or chart
// mm, where a varifocal lens is set; kLensSettingFraming where it is set to
// frame the target.
inline constexpr std::string_view kDensityLensSetting = "LensSetting";
inline constexpr std::string_view kLensSettingFraming = "auto";

struct DensityChoices {
    DensityStandard standard = kDefaultDensityStandard;
    Resolution resolution = kDefaultResolution;
    bool custom = false; // the resolution was typed in, not picked from the list
    bool open = false;   // the window was open when the program last ran
    SensorChoice sensor; // the main window's format unless chosen
    LensChoice lens;     // the main window's focal length unless chosen
    // The preview's subject: none for the main window's target.
    std::optional<Subject> preview = Subject::Face;

    friend bool operator==(const DensityChoices&, const DensityChoices&) = default;
};

// Each value that is absent or cannot be read takes its default: IEC
// 62676-4:2025, 1920 x 1080 from the list, the window closed, the main
// window's sensor and focal length, a varifocal lens set to frame the
// target, a face in the preview. Files written before the window had a
// camera lack the camera's values and read as they did then.
DensityChoices readDensityChoices(SettingsStore& store);
// Whether the window was open when the program last ran; reads that value
// alone, for the start.
bool densityWindowWasOpen(SettingsStore& store);
// Stores the values named in `chosen`, in one write: for instance
// writeDensityChoices(choices, {kDensityStandard}, store) after the user
// picked a standard. Each other value is written too where the store lacks
// it, and left as it is where it holds one, so that another instance's
// choice is never undone.
WriteResult writeDensityChoices(const DensityChoices& choices, std::initializer_list<std::string_view> chosen,
                                SettingsStore& store);
// The same where the user changed `before` into `after`: the values that
// differ are the chosen ones.
WriteResult writeDensityChanges(const DensityChoices& before, const DensityChoices& after, SettingsStore& store);

} // namespace vistrane
