// SPDX-License-Identifier: MIT
#include "subjects.h"

#include "ascii_text.h"
#include "values.h"

namespace vistrane {
namespace {

std::int64_t pixelsAcross(double metres, double density) {
    const double pixels = metres * density;
    if (!(pixels > 1.0)) return 1; // also NaN
    if (pixels >= static_cast<double>(kMaxPixelsAcross)) return kMaxPixelsAcross;
    return static_cast<std::int64_t>(roundHalfEven(pixels));
}

} // namespace

SubjectSize subjectSize(Subject subject) {
    const SubjectRow& row = subjectRow(subject);
    return {row.height * row.aspect, row.height};
}

std::optional<Subject> targetSubject(Int16 targetCode) {
    for (Target target : {Target::Man, Target::Car, Target::Building})
        if (targetSpec(target).targetSize == targetCode) return subjectOf(target);
    return std::nullopt;
}

Subject subjectOf(Target target) {
    switch (target) {
    case Target::Car: return Subject::Car;
    case Target::Building: return Subject::Building;
    case Target::Man: break;
    }
    return Subject::Man;
}

std::optional<Subject> subjectFromKey(std::string_view key) {
    for (const SubjectRow& row : kSubjects)
        if (equalsIgnoringCase(row.key, key)) return row.subject;
    return std::nullopt;
}

PixelCount pixelsCovered(SubjectSize size, double horizontalDensity, double verticalDensity) {
    return {pixelsAcross(size.width, horizontalDensity), pixelsAcross(size.height, verticalDensity)};
}

PixelCount pixelsCovered(Subject subject, double horizontalDensity, double verticalDensity) {
    return pixelsCovered(subjectSize(subject), horizontalDensity, verticalDensity);
}

} // namespace vistrane
