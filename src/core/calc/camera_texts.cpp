// SPDX-License-Identifier: MIT
#include "camera_texts.h"

#include "number_format.h"
#include "result_texts.h"

#include <cmath>

namespace vistrane {
namespace {

std::string lengthInMillimetres(double millimetres, std::string_view sep) {
    std::string out;
    appendNumber(out, millimetres, "##0.00", sep);
    out += "mm";
    return out;
}

std::string micrometres(double millimetres, std::string_view sep) {
    std::string out;
    appendNumber(out, millimetres * 1000.0, "##0.00", sep);
    out += "µm";
    return out;
}

std::string angle(Single degrees, std::string_view sep) {
    std::string out;
    appendNumber(out, degrees, "##0.0", sep);
    out += "°";
    return out;
}

CameraViewTexts viewTexts(const CameraResults& r, const CameraView& v, const TextUnits& u) {
    CameraViewTexts t;
    appendFocalLengthText(t.focalLength, roundedFocalLength(v.focalLength), u);
    appendFieldSide(t.fieldWidth, v.fieldWidth, u);
    appendFieldSide(t.fieldHeight, v.fieldHeight, u);
    t.horizontalAngle = angle(v.horizontalAngle, u.decimalSeparator);
    t.verticalAngle = angle(v.verticalAngle, u.decimalSeparator);
    appendDensity(t.horizontalDensity, v.horizontalDensity, u);
    appendDensity(t.verticalDensity, v.verticalDensity, u);
    appendNumber(t.targetShare, v.targetShare, "##0", u.decimalSeparator);
    t.targetShare += '%';
    for (std::size_t i = 0; i < static_cast<std::size_t>(r.levelCount); ++i)
        appendDistance(t.greatestDistance[i], shownGreatestDistance(r, v, i, u), u);
    return t;
}

} // namespace

// Figures in feet are worked out from the stored single and handed over as
// doubles, as the main window's are.
void appendDensity(std::string& out, Single pixelsPerMetre, const TextUnits& u) {
    if (u.metric)
        appendNumber(out, pixelsPerMetre, "##0.0", u.decimalSeparator);
    else
        appendNumber(out, double{pixelsPerMetre} / kFeetPerMetre, "##0.0", u.decimalSeparator);
    out += u.metric ? " px/m" : " px/ft";
}

void appendFocalLengthText(std::string& out, const FocalLengthText& f, const TextUnits& u) {
    if (f.outOfRange)
        out += kOutOfRangeText;
    else
        appendFocalLength(out, f.focalLength, u.decimalSeparator);
}

void appendDistance(std::string& out, Single metres, const TextUnits& u) {
    if (u.metric) {
        appendNumber(out, metres, u.extendedRange ? "###" : "###.0", u.decimalSeparator);
        out += 'M';
    } else {
        appendNumber(out, double{metres} * kFeetPerMetre, "##0", u.decimalSeparator);
        out += "ft";
    }
}

Single shownGreatestDistance(const CameraResults& r, const CameraView& v, std::size_t level, const TextUnits& u) {
    const DensityLevel& l = r.levels()[level];
    // The distance counted in the steps shown: tenths of a metre, whole
    // metres with Extended Range, whole feet.
    const double stepsPerUnit = u.metric && !u.extendedRange ? 10.0 : 1.0;
    const auto metres = [&](long long n) {
        const double shown = double(n) / stepsPerUnit;
        return storeSingle(u.metric ? shown : shown / kFeetPerMetre);
    };
    const double pixel = r.sensor.largerPixelSide();
    const auto meets = [&](long long n) {
        return n > 0 && meetsLevel(storeSingle(divide(double{v.focalLength}, double{metres(n)} * pixel)), l);
    };
    const double exact = double{v.greatestDistance[level]} * (u.metric ? 1.0 : kFeetPerMetre) * stepsPerUnit;
    long long n = static_cast<long long>(std::floor(exact));
    constexpr int kMaxSteps = 64; // a step or two settles it; this only bounds a fault
    for (int i = 0; i < kMaxSteps && n > 0 && !meets(n); ++i)
        --n;
    for (int i = 0; i < kMaxSteps && meets(n + 1); ++i)
        ++n;
    return n > 0 ? metres(n) : 0.0f;
}

void appendFieldSide(std::string& out, Single metres, const TextUnits& u) {
    if (u.metric)
        appendNumber(out, metres, "##0.00", u.decimalSeparator);
    else
        appendNumber(out, double{metres} * kFeetPerMetre, "##0.00", u.decimalSeparator);
    out += u.metric ? "M" : "ft";
}

CameraTexts formatCamera(const CameraResults& r, const TextUnits& u) {
    CameraTexts t;
    t.sensorWidth = lengthInMillimetres(r.sensor.width, u.decimalSeparator);
    t.sensorHeight = lengthInMillimetres(r.sensor.height, u.decimalSeparator);
    t.pixelWidth = micrometres(r.sensor.pixelWidth, u.decimalSeparator);
    t.pixelHeight = micrometres(r.sensor.pixelHeight, u.decimalSeparator);
    appendFocalLengthText(t.framingLens, r.framingLens, u);
    for (int i = 0; i < r.viewCount; ++i)
        t.views[static_cast<std::size_t>(i)] = viewTexts(r, r.views[static_cast<std::size_t>(i)], u);
    t.inUse = viewTexts(r, r.inUse, u);
    const auto levels = r.levels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        appendDensity(t.levelDensity[i], storeSingle(levels[i].pixelsPerMetre), u);
        appendFocalLengthText(t.levelLens[i], r.levelLens[i], u);
    }
    return t;
}

} // namespace vistrane
