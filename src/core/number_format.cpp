// SPDX-License-Identifier: MIT
#include "number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vistrane {
namespace {

struct Pattern {
    bool zeroBeforePoint = false;
    int decimals = 0;
};

Pattern parsePattern(std::string_view pattern) {
    Pattern p;
    const auto point = pattern.find('.');
    const auto integerPart = pattern.substr(0, point);
    p.zeroBeforePoint = integerPart.find('0') != std::string_view::npos;
    if (point != std::string_view::npos) p.decimals = static_cast<int>(pattern.size() - point - 1);
    return p;
}

// A value's significant digits, the point after the first, and its power of
// ten; long enough for the exact expansion of every value formatted here.
struct Scientific {
    std::array<char, 128> digits{};
    int count = 0;
    int exponent = 0;

    std::string_view view() const { return {digits.data(), static_cast<size_t>(count)}; }
};

Scientific splitScientific(const char* first, const char* last) {
    Scientific s;
    const char* c = first;
    for (; c != last && *c != 'e'; ++c)
        if (*c != '.' && s.count < static_cast<int>(s.digits.size())) s.digits[static_cast<size_t>(s.count++)] = *c;
    if (c != last) {
        ++c;
        if (c != last && *c == '+') ++c;
        std::from_chars(c, last, s.exponent);
    }
    return s;
}

// The value's decimal form with `significant` digits, rounded half away from
// zero from the value's exact binary expansion.
Scientific significantDigits(double magnitude, int significant) {
    std::array<char, 160> buf{};
    // One digit more than needed, correctly rounded, settles every case but a
    // trailing 5, which may stand for a tie or for a value just beside one.
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific, significant);
    Scientific s = splitScientific(buf.data(), r.ptr);
    const char guard = s.digits[static_cast<size_t>(s.count - 1)];
    bool roundUp = guard > '5';
    if (guard == '5') {
        // 120 digits after the point hold the exact expansion of every value
        // this program formats; a longer tail cannot bring it back under half.
        r = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific, 120);
        const Scientific exact = splitScientific(buf.data(), r.ptr);
        // A different power of ten means the guard digit came from a carry.
        roundUp = exact.exponent != s.exponent || exact.digits[static_cast<size_t>(significant)] >= '5';
    }
    --s.count;
    if (roundUp) {
        int i = s.count - 1;
        for (; i >= 0 && s.digits[static_cast<size_t>(i)] == '9'; --i)
            s.digits[static_cast<size_t>(i)] = '0';
        if (i >= 0) {
            ++s.digits[static_cast<size_t>(i)];
        } else {
            // 9.99... became 10.0...: one digit, one power of ten more.
            s.digits[0] = '1';
            ++s.exponent;
        }
    }
    return s;
}

std::string format(double value, int significant, std::string_view pattern, std::string_view decimalSeparator) {
    const Pattern p = parsePattern(pattern);
    const bool negative = std::signbit(value) && value != 0.0;
    const double magnitude = std::fabs(value);

    Scientific s;
    if (magnitude != 0.0 && std::isfinite(magnitude))
        s = significantDigits(magnitude, significant);
    else
        s.exponent = -1; // zero: no digits at all
    const std::string_view digits = s.view();
    const int pointPos = s.exponent + 1; // digits before the point
    auto digitAt = [&](int index) {      // counted from the first significant digit
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(index)] : '0';
    };

    // The integer digits and the pattern's decimals, then rounded half away
    // from zero on the first digit the pattern drops.
    const int integerCount = std::max(pointPos, 0);
    const int decimals = std::min(p.decimals, 20);
    std::array<char, 360> fixed{};
    int length = 1; // fixed[0] takes a carry out of the first digit
    for (int i = 0; i < integerCount; ++i)
        fixed[static_cast<size_t>(length++)] = digitAt(i);
    for (int k = 0; k < decimals; ++k)
        fixed[static_cast<size_t>(length++)] = digitAt(pointPos + k);
    fixed[0] = '0';
    if (digitAt(pointPos + decimals) >= '5') {
        int i = length - 1;
        for (; fixed[static_cast<size_t>(i)] == '9'; --i)
            fixed[static_cast<size_t>(i)] = '0';
        ++fixed[static_cast<size_t>(i)];
    }

    const std::string_view all(fixed.data(), static_cast<size_t>(length));
    std::string_view integerPart = all.substr(0, static_cast<size_t>(integerCount + 1));
    const std::string_view fraction = all.substr(static_cast<size_t>(integerCount + 1));
    const auto firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string_view::npos ? std::string_view() : integerPart.substr(firstNonZero);

    std::string out;
    out.reserve(integerPart.size() + decimalSeparator.size() + fraction.size() + 2);
    if (negative && all.find_first_not_of('0') != std::string_view::npos) out += '-';
    if (!integerPart.empty())
        out += integerPart;
    else if (p.zeroBeforePoint)
        out += '0';
    if (decimals > 0) {
        out += decimalSeparator;
        out += fraction;
    }
    return out;
}

} // namespace

std::string formatNumber(float value, std::string_view pattern, std::string_view decimalSeparator) {
    return format(static_cast<double>(value), 7, pattern, decimalSeparator);
}

std::string formatNumber(double value, std::string_view pattern, std::string_view decimalSeparator) {
    return format(value, 15, pattern, decimalSeparator);
}

} // namespace vistrane
