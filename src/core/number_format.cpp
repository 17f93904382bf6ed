// SPDX-License-Identifier: MIT
#include "number_format.h"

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
    if (point != std::string_view::npos)
        p.decimals = static_cast<int>(pattern.size() - point - 1);
    return p;
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

struct Scientific {
    std::string digits; // significant digits, the point after the first
    int exponent = 0;
};

Scientific splitScientific(const char* first, const char* last) {
    Scientific s;
    const char* e = first;
    while (e != last && *e != 'e') ++e;
    for (const char* c = first; c != e; ++c)
        if (*c >= '0' && *c <= '9') s.digits.push_back(*c);
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), last, s.exponent);
    return s;
}

// The value's decimal form with `significant` digits, rounded half away from
// zero from the value's exact binary expansion.
Scientific significantDigits(double magnitude, int significant) {
    std::array<char, 160> buf{};
    // One digit more than needed, correctly rounded, settles every case but a
    // trailing 5, which may stand for a tie or for a value just beside one.
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                           std::chars_format::scientific, significant);
    Scientific s = splitScientific(buf.data(), r.ptr);
    const char guard = s.digits.back();
    bool roundUp = guard > '5';
    if (guard == '5') {
        // 120 digits after the point hold the exact expansion of every value
        // this program formats; a longer tail cannot bring it back under half.
        r = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                          std::chars_format::scientific, 120);
        const Scientific exact = splitScientific(buf.data(), r.ptr);
        if (exact.exponent == s.exponent) {
            roundUp = exact.digits[significant] >= '5';
        } else {
            roundUp = true; // the guard digit came from a carry: above half
        }
    }
    s.digits.pop_back();
    if (roundUp) {
        incrementDigits(s.digits);
        if (s.digits.size() > static_cast<size_t>(significant)) {
            s.digits.pop_back();
            ++s.exponent;
        }
    }
    return s;
}

std::string format(double value, int significant, std::string_view pattern,
                   std::string_view decimalSeparator) {
    const Pattern p = parsePattern(pattern);
    const bool negative = std::signbit(value) && value != 0.0;
    const double magnitude = std::fabs(value);

    std::string integerDigits;
    std::string fraction;
    if (magnitude != 0.0 && std::isfinite(magnitude)) {
        const Scientific s = significantDigits(magnitude, significant);
        const int pointPos = s.exponent + 1; // digits before the point
        if (pointPos <= 0) {
            fraction.assign(static_cast<size_t>(-pointPos), '0');
            fraction += s.digits;
        } else if (pointPos >= static_cast<int>(s.digits.size())) {
            integerDigits = s.digits;
            integerDigits.append(static_cast<size_t>(pointPos) - s.digits.size(), '0');
        } else {
            integerDigits = s.digits.substr(0, static_cast<size_t>(pointPos));
            fraction = s.digits.substr(static_cast<size_t>(pointPos));
        }
    }

    const auto decimals = static_cast<size_t>(p.decimals);
    if (fraction.size() > decimals) {
        const bool roundUp = fraction[decimals] >= '5';
        fraction.resize(decimals);
        if (roundUp) {
            std::string all = integerDigits + fraction;
            incrementDigits(all);
            integerDigits = all.substr(0, all.size() - decimals);
            fraction = all.substr(all.size() - decimals);
        }
    }
    fraction.resize(decimals, '0');

    const auto firstNonZero = integerDigits.find_first_not_of('0');
    integerDigits = firstNonZero == std::string::npos ? std::string() : integerDigits.substr(firstNonZero);
    if (integerDigits.empty() && p.zeroBeforePoint)
        integerDigits = "0";

    std::string out;
    const bool allZero = integerDigits.find_first_not_of('0') == std::string::npos
                         && fraction.find_first_not_of('0') == std::string::npos;
    if (negative && !allZero)
        out += '-';
    out += integerDigits;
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
