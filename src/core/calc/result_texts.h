// SPDX-License-Identifier: MIT
// The texts of the results as the windows and the command line show them:
// each number formatted with its pattern and followed directly by its unit
// text. They are the same in every language.
#pragma once

#include "lens_calculation.h"

#include <optional>
#include <string>
#include <string_view>

namespace vistrane {

// What stands in place of a focal length from 3000 mm up.
inline constexpr std::string_view kOutOfRangeText = "Out of Range";

struct ResultTexts {
    std::string focalLength;            // "90mm"
    std::string verticalAngle;          // degrees, no unit: "2.3"
    std::string horizontalAngle;        // "3.0"
    std::string fieldHeight;            // "1.6M" or "5.2ft"
    std::string fieldWidth;             // "2.1M" or "7.0ft"
    std::string distance;               // "40.0M", "5000M" or "131ft"
    std::optional<std::string> percent; // "100%", for the man only
};

// The texts of an in-range calculation, in the inputs' unit system, with the
// user's decimal separator.
ResultTexts formatResults(const LensInputs& inputs, const LensResults& results, std::string_view decimalSeparator);

// A focal length as the results show it, added to the end of `out`: "##0"
// from 10 mm up, else "##0.0", then "mm".
void appendFocalLength(std::string& out, Single focalLength, std::string_view decimalSeparator);

} // namespace vistrane
