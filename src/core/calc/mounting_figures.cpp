// SPDX-License-Identifier: MIT
#include "mounting_figures.h"

#include "lens_calculation.h"
#include "number_format.h"

#include <cmath>

namespace vistrane {

double metresFrom(double value, bool metric) { return metric ? value : value / kFeetPerMetre; }
double inUnits(double metres, bool metric) { return metric ? metres : metres * kFeetPerMetre; }

void appendMountingLength(std::string& out, double metres, bool metric, std::string_view sep) {
    const double value = inUnits(metres, metric);
    const double size = std::abs(value);
    appendNumber(out, value, size < 10 ? "##0.00" : size < 1000 ? "##0.0" : "##0", sep);
    out += metric ? "M" : "ft";
}

std::string mountingLength(double metres, bool metric, std::string_view sep) {
    std::string out;
    appendMountingLength(out, metres, metric, sep);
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
