// SPDX-License-Identifier: MIT
#include "result_texts.h"

#include "number_format.h"

namespace vistrane {

void appendFocalLength(std::string& out, Single focalLength, std::string_view sep) {
    appendNumber(out, focalLength, focalLength >= kWholeMillimetresFrom ? "##0" : "##0.0", sep);
    out += "mm";
}

ResultTexts formatResults(const LensInputs& in, const LensResults& r, std::string_view sep) {
    ResultTexts t;
    appendFocalLength(t.focalLength, r.focalLength, sep);
    // Degrees and feet are handed over as doubles, the stored fields as
    // singles: the formatter writes 15 and 7 significant digits of them.
    appendNumber(t.verticalAngle, degrees(r.verticalAngle), "##.0", sep);
    appendNumber(t.horizontalAngle, degrees(r.horizontalAngle), "##.0", sep);
    if (in.metric) {
        appendNumber(t.fieldHeight, r.fieldHeight, "##.0", sep);
        appendNumber(t.fieldWidth, r.fieldWidth, "##.0", sep);
        appendNumber(t.distance, in.distance, in.extendedRange ? "###" : "###.0", sep);
    } else {
        appendNumber(t.fieldHeight, double{r.fieldHeight} * kFeetPerMetre, "##.0", sep);
        appendNumber(t.fieldWidth, double{r.fieldWidth} * kFeetPerMetre, "##.0", sep);
        appendNumber(t.distance, double{in.distance} * kFeetPerMetre, "##0", sep);
    }
    const std::string_view unit = in.metric ? "M" : "ft";
    for (std::string* length : {&t.fieldHeight, &t.fieldWidth, &t.distance})
        *length += unit;
    if (r.percent) {
        appendNumber(t.percent.emplace(), *r.percent, "###", sep);
        *t.percent += '%';
    }
    return t;
}

} // namespace vistrane
