// SPDX-License-Identifier: MIT
// The camera behind the pixel density: a sensor, the picture it delivers and
// a lens, looking at the main window's scene. One pure function turns the
// choices into every figure the Pixel Density window, vistrane-calc and a
// design sheet show, so they all agree.
//
// The main window keeps its own calculation (a 4:3 field 1.33 times as wide
// as high, three sensor heights); the camera here is the real one: the
// picture's own shape on the sensor's true size.
#pragma once

#include "controls.h"
#include "lens_calculation.h"
#include "pixel_density.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vistrane {

// ---- The picture

// How the picture is shown: its width over its height. Most cameras have
// square pixels, so that is the pixel count's own ratio; the D1 pictures
// (720 x 576, 704 x 576, 720 x 480) are shown 4:3 with pixels wider or
// narrower than high.
double displayAspect(Resolution resolution);
bool hasSquarePixels(Resolution resolution);

// ---- The sensor

enum class SensorKind {
    MainWindow, // the main window's format, followed live
    Format,     // a format of the table, at the picture's shape
    Height,     // a sensor height in mm, which the picture fills
    Custom,     // the picture's area on the sensor in mm, width x height
    Pitch,      // a pixel pitch in um: the area is pitch x pixels
};

struct SensorChoice {
    SensorKind kind = SensorKind::MainWindow;
    Sensor format = Sensor::Type1_28; // with SensorKind::Format
    double height = 3.6;              // mm, with SensorKind::Height
    double customWidth = 5.57;        // mm, with SensorKind::Custom
    double customHeight = 3.13;
    double pitch = 2.9; // um, with SensorKind::Pitch

    friend bool operator==(const SensorChoice&, const SensorChoice&) = default;
};

// What a typed size may be: the range keeps every figure finite.
struct ValueRange {
    double minimum;
    double maximum;
    bool holds(double value) const { return value >= minimum && value <= maximum; }
};
inline constexpr ValueRange kSensorSideRange{0.1, 100.0}; // mm
inline constexpr ValueRange kPixelPitchRange{0.1, 100.0}; // um

// The picture's area on the sensor and the size of its pixels.
struct SensorArea {
    std::optional<Sensor> format; // the format it was taken from, if any
    double width = 0;             // mm
    double height = 0;
    double pixelWidth = 0; // mm
    double pixelHeight = 0;
    // The larger side of a pixel: it limits the density.
    double largerPixelSide() const { return pixelWidth > pixelHeight ? pixelWidth : pixelHeight; }
};

// A format takes the picture's shape at its diagonal. The main window's
// choice is one of its three formats at their true sizes (the true 1/4" is
// 3.2 x 2.4 mm), or the height it calculates with when that is none of them.
SensorArea sensorArea(const SensorChoice& choice, Resolution resolution, Single mainWindowSensorHeight);

// ---- The lens

enum class LensKind {
    MainWindow, // the focal length the main window computes, before its rounding
    Focal,      // a focal length of its own
    Varifocal,  // a range: the results at both ends
    Angle,      // the data sheet's horizontal angle of view
};

struct LensChoice {
    LensKind kind = LensKind::MainWindow;
    double focalLength = 8.0; // mm, with LensKind::Focal
    double wide = 2.8;        // mm, the varifocal range's ends
    double tele = 12.0;
    double horizontalAngle = 90.0; // degrees, with LensKind::Angle
    // mm, the focal length a varifocal lens is set to; none: the one that
    // frames the target, kept within the range.
    std::optional<double> setting;

    friend bool operator==(const LensChoice&, const LensChoice&) = default;
};

inline constexpr ValueRange kFocalLengthRange{0.1, 2999.0}; // mm
inline constexpr ValueRange kAngleRange{1.0, 179.0};        // degrees

// ---- The calculation

struct CameraInputs {
    LensInputs scene; // the main window's: target, zoom, distance, sensor height, units
    SensorChoice sensor;
    Resolution resolution = kDefaultResolution;
    LensChoice lens;
    DensityStandard standard = kDefaultDensityStandard;
};

// What the camera shows with one focal length. As in the main window's
// calculation, each figure is worked out in double precision and kept as a
// single: seven significant digits, the precision of the inputs.
struct CameraView {
    Single focalLength = 0; // mm; with an angle of view, the focal length that gives it
    bool outOfRange = false;
    Single fieldWidth = 0; // metres, at the target
    Single fieldHeight = 0;
    Single horizontalAngle = 0; // degrees
    Single verticalAngle = 0;
    Single horizontalDensity = 0; // pixels per metre across the field's width
    Single verticalDensity = 0;
    Single targetShare = 0; // percent of the picture height the target fills
    int levelMet = -1;      // index of the highest level met, -1 for none
    // How far this lens still meets each level, metres.
    std::array<Single, kMaxDensityLevels> greatestDistance{};

    // The lower of the two: a level is met only where both meet it.
    Single density() const { return horizontalDensity < verticalDensity ? horizontalDensity : verticalDensity; }
    bool targetCutOff() const { return targetShare > 100.0f; }
    bool meets(int level) const { return level <= levelMet; }
};

// A focal length as the window shows it: rounded as the main window rounds
// its result, out of range from 3000 mm up.
struct FocalLengthText {
    Single focalLength = 0;
    bool outOfRange = false;
};
FocalLengthText roundedFocalLength(double millimetres);

struct CameraResults {
    SensorArea sensor;
    LensKind lens = LensKind::MainWindow;
    // One view; with a varifocal lens two, wide end first.
    std::array<CameraView, 2> views{};
    int viewCount = 1;
    // The lens in use: a varifocal lens at its setting, any other lens its
    // one view. The mounting, the previews and the sheet's drawings show it.
    CameraView inUse;
    bool settingGiven = false; // a varifocal lens set by hand, not framing the target
    // The focal length that frames the target as the main window does, on
    // this camera.
    FocalLengthText framingLens;
    DensityStandard standard = kDefaultDensityStandard;
    int levelCount = 0;
    // The shortest lens that gives each level at this distance, as the
    // texts show it: typed back in, it meets the level.
    std::array<FocalLengthText, kMaxDensityLevels> levelLens{};

    std::span<const CameraView> shown() const { return {views.data(), static_cast<std::size_t>(viewCount)}; }
    std::span<const DensityLevel> levels() const { return densityLevels(standard); }
};

// The focal length a varifocal lens is set to, mm: its setting, or the lens
// that frames the target (`framing`; the tele end when none frames it),
// kept within the range.
double lensSetting(const LensChoice& lens, FocalLengthText framing);

// Raises Overflow or DivisionByZero only for inputs outside the ranges above
// and those of the main window's scene.
CameraResults calculateCamera(const CameraInputs& inputs);
// The same camera with its figures at the target worked out at `distance`
// metres, not the main window's: where the target lies on a line of sight
// that follows from the mounting. The main window's lens stays the one it
// computes at its own distance.
CameraResults calculateCameraAt(const CameraInputs& inputs, double distance);

// ---- Names, for the settings and the command line

// "main", "1/2.8", "height", "custom", "pitch"; and back, in any letter case.
std::string sensorKey(const SensorChoice& choice);
// Reads a key into `choice`'s kind and format; false when it names none.
bool readSensorKey(std::string_view key, SensorChoice& choice);
// "main", "focal", "varifocal", "angle".
std::string_view lensKey(LensKind kind);
std::optional<LensKind> lensFromKey(std::string_view key);

// A decimal number as it is stored and typed: digits and a point, whatever
// the locale; nothing for anything else or outside `range`.
std::optional<double> readDecimal(std::string_view text, ValueRange range);
// The shortest text that reads back as the same single.
std::string decimalText(double value);
// "5.57x3.13" (an "x" or "X" between two decimals) and back.
std::optional<std::pair<double, double>> readPair(std::string_view text, char separator, ValueRange range);

} // namespace vistrane
