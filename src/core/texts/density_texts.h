// SPDX-License-Identifier: MIT
// The Pixel Density window's texts in every language, and the names of the
// levels of detail.
#pragma once

#include "language.h"

#include "core/calc/pixel_density.h"

#include <string>
#include <string_view>

namespace vistrane {

enum class DensityText {
    MenuItem,       // the Settings menu's item, with its access key
    MenuItemTip,    // what the item opens, shown over it
    FirstStartHint, // once, on the first start: %1 the menu, %2 the item
    WindowTitle,
    // The camera. Labels carry the access key of the control they name.
    CameraGroup,
    Sensor,
    AsMainWindow, // the first choice of the sensor and of the lens
    CustomSize,   // sensor choices after the formats
    FromPixelPitch,
    SensorSize,  // the custom size's label
    SensorWidth, // names of the custom size's two boxes
    SensorHeight,
    PixelPitch,
    Resolution,
    Custom, // the resolution list's last entry
    Width,
    Height,
    Lens,
    FixedFocalLength, // lens choices after AsMainWindow
    Varifocal,
    DataSheetAngle,
    FocalLength,
    To, // before a varifocal lens's tele end
    Angle,
    SetTo,          // the focal length a varifocal lens is set to
    FramesTarget,   // the setting follows the lens that frames the target
    SettingOfRange, // "%1 of %2": a setting and its lens's range
    // What the camera gives at the target.
    ResultsGroup,
    ResultsKey, // how the keyboard reaches the figures
    WideEnd,
    TeleEnd,
    LensInUse,
    Equivalent, // said of the focal length that gives a data sheet's angle
    SensorArea,
    PixelSize,
    FieldOfView,
    AngleOfView,
    HorizontalDensity,
    VerticalDensity,
    TargetShare,
    CutOff, // said of a target taller than the picture
    FramingLens,
    LevelMet,
    NoLevel,
    // The levels of detail.
    LevelsTable, // the group's title and the table's name
    Standard,
    ColumnLevel,
    ColumnDensity,
    ColumnFocalLength,
    ColumnGreatestDistance,
    ColumnGreatestDistanceWide,
    ColumnGreatestDistanceTele,
    ColumnGreatestDistanceBothEnds, // "wide / tele"
    Met,                            // said of a marked row
    MetAtWideEnd,
    MetAtTeleEnd,
    MetAtBothEnds,
    MetAtSetting,
    Close,
};
inline constexpr int kDensityTextCount = static_cast<int>(DensityText::Close) + 1;

std::string_view densityText(Language language, DensityText which);

// A level's name: the 2025 levels keep the English names of the standard in
// every language; the older ones have names in each language, followed by
// the English one ("Identifizieren (Identify)").
std::string levelName(Language language, DensityStandard standard, int index);

} // namespace vistrane
