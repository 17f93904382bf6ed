// SPDX-License-Identifier: MIT
// The mounting's figures as the camera window, its drawings and
// vistrane-calc write them: numbers with their units, the same in every
// language. Lengths follow the main window's units, metres ("M") or feet
// ("ft", 3.28 to the metre).
#pragma once

#include <string>
#include <string_view>

namespace vistrane {

// Three significant digits where a mounting needs them, whole units far
// away: "5.55M", "45.7M", "1250M", "18.2ft".
void appendMountingLength(std::string& out, double metres, bool metric, std::string_view decimalSeparator);
std::string mountingLength(double metres, bool metric, std::string_view decimalSeparator);

// Degrees to a tenth: "25.6°", "-9.1°".
void appendMountingAngle(std::string& out, double degrees, std::string_view decimalSeparator);
std::string mountingAngle(double degrees, std::string_view decimalSeparator);

// A length typed or stored in the window's units, in metres, and back.
double metresFrom(double value, bool metric);
double inUnits(double metres, bool metric);

} // namespace vistrane
