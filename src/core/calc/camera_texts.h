// SPDX-License-Identifier: MIT
// The camera's figures as the Pixel Density window and vistrane-calc write
// them: numbers with the program's patterns and unit texts, the same in
// every language. Lengths follow the main window's units: metres ("M") or
// feet ("ft", 3.28 to the metre), densities per metre or per foot.
#pragma once

#include "camera.h"

#include <array>
#include <string>
#include <string_view>

namespace vistrane {

struct TextUnits {
    bool metric = true;
    bool extendedRange = false; // distances in whole metres, as the main window writes them then
    std::string_view decimalSeparator = ".";
};

struct CameraViewTexts {
    std::string focalLength;       // "90mm", "2.8mm" or "Out of Range"
    std::string fieldWidth;        // "2.32M"
    std::string fieldHeight;       // "1.31M"
    std::string horizontalAngle;   // "3.3°"
    std::string verticalAngle;     // "1.9°"
    std::string horizontalDensity; // "826.1 px/m"
    std::string verticalDensity;
    std::string targetShare; // "122%"
    std::array<std::string, kMaxDensityLevels> greatestDistance;
};

struct CameraTexts {
    std::string sensorWidth; // "5.23mm"
    std::string sensorHeight;
    std::string pixelWidth; // "2.72µm"
    std::string pixelHeight;
    std::string framingLens; // "72mm"
    std::array<CameraViewTexts, 2> views;
    CameraViewTexts inUse;                                   // the lens in use: a varifocal lens at its setting
    std::array<std::string, kMaxDensityLevels> levelDensity; // "500.0 px/m"
    std::array<std::string, kMaxDensityLevels> levelLens;    // "54mm"
};

CameraTexts formatCamera(const CameraResults& results, const TextUnits& units);

// Each text added to the end of `out`.
// "826.1 px/m", or per foot with feet ("251.9 px/ft").
void appendDensity(std::string& out, Single pixelsPerMetre, const TextUnits& units);
// "54mm", "2.7mm", or "Out of Range" from 3000 mm up.
void appendFocalLengthText(std::string& out, const FocalLengthText& focalLength, const TextUnits& units);
// A distance as the main window writes it: "66.1M", "66M" with Extended
// Range, "217ft".
void appendDistance(std::string& out, Single metres, const TextUnits& units);
// The greatest distance at which the view meets level `level`, rounded down
// to what appendDistance shows: typed back in as the distance, it still
// meets the level.
Single shownGreatestDistance(const CameraResults& results, const CameraView& view, std::size_t level,
                             const TextUnits& units);
// A field's side: "2.32M", "7.62ft".
void appendFieldSide(std::string& out, Single metres, const TextUnits& units);

} // namespace vistrane
