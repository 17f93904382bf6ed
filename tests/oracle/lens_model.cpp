// SPDX-License-Identifier: MIT
#include "lens_model.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <string>

namespace vistrane::oracle {
namespace {

// Digit strings: `digits` with the decimal point after `intDigits` digits.
struct Decimal {
    std::string digits;
    int intDigits = 0;
};

// The exact decimal expansion of a double: printf prints every digit of the
// binary value when asked for enough of them. 100 decimals hold every digit
// of any value from 2^-47 up, far below anything shown here. The decimal
// separator is the locale's, whatever character that is: the digits end
// at the first character that is not one.
Decimal exactDecimal(double v) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.100f", v);
    const std::string s = buffer;
    const auto point = s.find_first_not_of("0123456789");
    Decimal d;
    d.digits = s.substr(0, point) + s.substr(point + 1);
    d.intDigits = static_cast<int>(point);
    return d;
}

// Adds one unit at digit position `last` (0-based) and carries leftwards.
void carry(Decimal& d, int last) {
    int i = last;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9')
        d.digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
        ++d.digits[static_cast<size_t>(i)];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.intDigits;
    }
}

// Keeps `keep` digits from the front, rounding half away from zero on the
// first digit dropped; every dropped digit becomes zero.
void roundAt(Decimal& d, int keep) {
    if (keep < 0) {
        d.digits.assign(d.digits.size(), '0');
        return;
    }
    if (keep >= static_cast<int>(d.digits.size())) return;
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    for (size_t i = static_cast<size_t>(keep); i < d.digits.size(); ++i)
        d.digits[i] = '0';
    if (up) {
        if (keep == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.intDigits;
        } else {
            carry(d, keep - 1);
        }
    }
}

std::string format(double v, int significant, const std::string& pattern, char sep) {
    const auto point = pattern.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    const bool zeroBeforePoint = pattern.substr(0, point).find('0') != std::string::npos;

    Decimal d = exactDecimal(std::fabs(v));
    const auto first = d.digits.find_first_not_of('0');
    if (first != std::string::npos) roundAt(d, static_cast<int>(first) + significant);
    d.digits.append(static_cast<size_t>(decimals) + 1, '0');
    roundAt(d, d.intDigits + decimals);

    std::string integer = d.digits.substr(0, static_cast<size_t>(d.intDigits));
    const auto nonZero = integer.find_first_not_of('0');
    integer = nonZero == std::string::npos ? std::string() : integer.substr(nonZero);
    std::string out = integer.empty() && zeroBeforePoint ? "0" : integer;
    if (decimals > 0) out += sep + d.digits.substr(static_cast<size_t>(d.intDigits), static_cast<size_t>(decimals));
    return out;
}

// Half to even by the floating-point environment's own rounding.
float wholeHalfEven(float v) {
    std::fesetround(FE_TONEAREST);
    return static_cast<float>(std::nearbyint(static_cast<double>(v)));
}

} // namespace

std::string formatSingle(float value, const std::string& pattern, char sep) { return format(value, 7, pattern, sep); }
std::string formatDouble(double value, const std::string& pattern, char sep) { return format(value, 15, pattern, sep); }

Texts expectedTexts(const Scene& s, char sep) {
    // Stored fields are singles; each formula is worked in double from them.
    const float fieldHeight = static_cast<float>(static_cast<double>(static_cast<float>(s.targetSize)) / s.zoom);
    float focal = static_cast<float>(static_cast<double>(s.distance) / fieldHeight * s.sensorHeight);
    Texts t;
    if (focal >= 3000.0f) {
        t.outOfRange = true;
        return t;
    }
    if (focal >= 10.0f) focal = wholeHalfEven(focal);
    const float vertical = static_cast<float>(2.0 * std::atan(static_cast<double>(s.sensorHeight) / (2.0 * focal)));
    const float horizontal = static_cast<float>(static_cast<double>(vertical) * 1.33);
    const float fieldWidth = static_cast<float>(static_cast<double>(fieldHeight) * 1.33);
    auto degrees = [](float radians) { return static_cast<double>(radians) * 180.0 / 3.142; };

    t.focalLength = formatSingle(focal, focal >= 10.0f ? "##0" : "##0.0", sep) + "mm";
    t.verticalAngle = formatDouble(degrees(vertical), "##.0", sep);
    t.horizontalAngle = formatDouble(degrees(horizontal), "##.0", sep);
    if (s.metric) {
        t.fieldHeight = formatSingle(fieldHeight, "##.0", sep) + "M";
        t.fieldWidth = formatSingle(fieldWidth, "##.0", sep) + "M";
        t.distance = formatSingle(s.distance, s.extendedRange ? "###" : "###.0", sep) + "M";
    } else {
        t.fieldHeight = formatDouble(static_cast<double>(fieldHeight) * 3.28, "##.0", sep) + "ft";
        t.fieldWidth = formatDouble(static_cast<double>(fieldWidth) * 3.28, "##.0", sep) + "ft";
        t.distance = formatDouble(static_cast<double>(s.distance) * 3.28, "##0", sep) + "ft";
    }
    if (s.man) t.percent = formatSingle(static_cast<float>(160.0 / fieldHeight), "###", sep) + "%";
    return t;
}

} // namespace vistrane::oracle
