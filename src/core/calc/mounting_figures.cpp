// SPDX-License-Identifier: MIT
#include "mounting_figures.h"

#include "lens_calculation.h"
#include "number_format.h"

#include <cmath>

namespace vistrane {

double metresFrom(double value, bool metric) { return metric ? value : value / kFeetPerMetre; }
double inUnits(double metres, bool metric) { return metric ? metres : metres * kFeetPerMetre; }

namespace {

const char* patternFor(double shown) {
    const double size = std::abs(shown);
    return size < 10 ? "##0.00" : size < 1000 ? "##0.0" : "##0";
}

// The value in the window's units on the step its size is shown with, to
// the side asked for; exact in metres: no binary digit crosses the length.
double onStep(double metres, bool metric, Rounding rounding) {
    const double value = inUnits(metres, metric);
    const double size = std::abs(value);
    const double steps = size < 10 ? 100.0 : size < 1000 ? 10.0 : 1.0;
    const bool down = rounding == Rounding::Down;
    double n = down ? std::floor(value * steps) : std::ceil(value * steps);
    if (down && metresFrom(n / steps, metric) > metres) n -= 1;
    if (!down && metresFrom(n / steps, metric) < metres) n += 1;
    return n / steps;
}

} // namespace

double shownMountingLength(double metres, bool metric, Rounding rounding) {
    if (rounding == Rounding::Nearest) return metres;
    return metresFrom(onStep(metres, metric, rounding), metric);
}

void appendMountingLength(std::string& out, double metres, bool metric, std::string_view sep, Rounding rounding) {
    const double value = rounding == Rounding::Nearest ? inUnits(metres, metric) : onStep(metres, metric, rounding);
    appendNumber(out, value, patternFor(value), sep);
    out += metric ? "M" : "ft";
}

std::string mountingLength(double metres, bool metric, std::string_view sep, Rounding rounding) {
    std::string out;
    appendMountingLength(out, metres, metric, sep, rounding);
    return out;
}

void appendMountingAngle(std::string& out, double degrees, std::string_view sep) {
    appendNumber(out, degrees, "##0.0", sep);
    out += "\u00B0";
}

std::string mountingAngle(double degrees, std::string_view sep) {
    std::string out;
    appendMountingAngle(out, degrees, sep);
    return out;
}

} // namespace vistrane
