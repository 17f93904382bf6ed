// SPDX-License-Identifier: MIT
#include "result_texts.h"

#include "number_format.h"

namespace vistrane {

std::string formatFocalLength(Single focalLength, std::string_view sep) {
    return formatNumber(focalLength, focalLength >= kWholeMillimetresFrom ? "##0" : "##0.0", sep) + "mm";
}

ResultTexts formatResults(const LensInputs& in, const LensResults& r, std::string_view sep) {
    ResultTexts t;
    t.focalLength = formatFocalLength(r.focalLength, sep);
    // Degrees and feet are handed over as doubles, the stored fields as
    // singles: the formatter writes 15 and 7 significant digits of them.
    t.verticalAngle = formatNumber(degrees(r.verticalAngle), "##.0", sep);
    t.horizontalAngle = formatNumber(degrees(r.horizontalAngle), "##.0", sep);
    if (in.metric) {
        t.fieldHeight = formatNumber(r.fieldHeight, "##.0", sep) + "M";
        t.fieldWidth = formatNumber(r.fieldWidth, "##.0", sep) + "M";
        t.distance = formatNumber(in.distance, in.extendedRange ? "###" : "###.0", sep) + "M";
    } else {
        t.fieldHeight = formatNumber(double{r.fieldHeight} * kFeetPerMetre, "##.0", sep) + "ft";
        t.fieldWidth = formatNumber(double{r.fieldWidth} * kFeetPerMetre, "##.0", sep) + "ft";
        t.distance = formatNumber(double{in.distance} * kFeetPerMetre, "##0", sep) + "ft";
    }
    if (r.percent) t.percent = formatNumber(*r.percent, "###", sep) + "%";
    return t;
}

} // namespace vistrane
