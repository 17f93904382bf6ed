// SPDX-License-Identifier: MIT
// The design sheet's own texts in every language, and the Pixel Density
// window's command that exports it. The sheet also uses the window's texts
// (density_texts.h) where it shows the same figures.
#pragma once

#include "language.h"

#include <string_view>

namespace vistrane {

enum class SheetText {
    Title,
    Inputs,
    Target,
    Distance,
    Sensor,
    Resolution,
    Lens,
    Standard,
    Mounting,
    Man,
    Car,
    Building,
    OtherTarget,
    MainResults,
    FocalLength,
    OutOfRange,
    VerticalAngle,
    HorizontalAngle,
    FieldHeight,
    FieldWidth,
    ManShare,
    Density,
    FiguresDistance, // before the line of sight the figures are worked out at
    LevelMetIn,      // before a standard's name
    Views,
    Previews,
    ShownReduced, // after the pixels of a preview with more than the page shows
    Assumptions,
    IdealLight,
    NoCompression,
    PinholeLens,
    // The Pixel Density window's command and its file dialog.
    Export,
    Print,
    ExportTitle,
    PdfFiles,
    SvgFiles,
    ExportFailed, // before the file's name and the reason
    NotComputed,  // the reason when the camera's figures cannot be computed
};
inline constexpr int kSheetTextCount = static_cast<int>(SheetText::NotComputed) + 1;

std::string_view sheetText(Language language, SheetText which);

} // namespace vistrane
