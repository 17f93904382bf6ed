// SPDX-License-Identifier: MIT
// The mounting's figures as the camera window, its drawings and
// vistrane-calc write them: numbers with their units, the same in every
// language. Lengths follow the main window's units, metres ("M") or feet
// ("ft", 3.28 to the metre).
#pragma once

#include <string>
#include <string_view>

namespace vistrane {

// How a length is rounded to what is shown. Advice is rounded to its safe
// side, so that the length typed back in keeps the promise: "at least"
// and where a blind zone ends up, "at most" and where a level ends down.
enum class Rounding { Nearest, Down, Up };

// Three significant digits where a mounting needs them, whole units far
// away: "5.55M", "45.7M", "1250M", "18.2ft".
void appendMountingLength(std::string& out, double metres, bool metric, std::string_view decimalSeparator,
                          Rounding rounding = Rounding::Nearest);
std::string mountingLength(double metres, bool metric, std::string_view decimalSeparator,
                           Rounding rounding = Rounding::Nearest);
// The length shown, in metres: what a reader typing it back in gets.
double shownMountingLength(double metres, bool metric, Rounding rounding);

// Degrees to a tenth: "25.6°", "-9.1°".
void appendMountingAngle(std::string& out, double degrees, std::string_view decimalSeparator);
std::string mountingAngle(double degrees, std::string_view decimalSeparator);

// A length typed or stored in the window's units, in metres, and back.
double metresFrom(double value, bool metric);
double inUnits(double metres, bool metric);

} // namespace vistrane
