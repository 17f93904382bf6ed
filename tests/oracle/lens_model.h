// SPDX-License-Identifier: MIT
// An independent model of the calculator's numbers, written from the rules
// and not from the program's code: the formulas with their single and double
// precision, and the number patterns with their rounding. Tests compare the
// program with it; it shares nothing with the program but the rules.
#pragma once

#include <optional>
#include <string>

namespace vistrane::oracle {

struct Scene {
    int targetSize = 1440; // metres x 900
    float zoom = 900;
    float distance = 40; // metres, range factor applied
    float sensorHeight = 3.6f;
    bool metric = true;
    bool extendedRange = false;
    bool man = true;
};

// What the result boxes and the percentage label show; out of range, only
// that it is.
struct Texts {
    bool outOfRange = false;
    std::string focalLength, verticalAngle, horizontalAngle, fieldHeight, fieldWidth, distance;
    std::optional<std::string> percent;
};

Texts expectedTexts(const Scene& scene, char decimalSeparator = '.');

// The number patterns "##0", "##0.0", "##.0", "###" and "###.0": the value's
// decimal form with 7 significant digits when it is a single, 15 when it is
// a double, rounded half away from zero, then rounded half away from zero to
// the pattern's decimals.
std::string formatSingle(float value, const std::string& pattern, char decimalSeparator = '.');
std::string formatDouble(double value, const std::string& pattern, char decimalSeparator = '.');

} // namespace vistrane::oracle
