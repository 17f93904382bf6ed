// SPDX-License-Identifier: MIT
#include "setting_rows.h"

#include <algorithm>

namespace vistrane {

std::optional<double> readNumber(std::string_view text, ValueRange range) {
    const std::string_view t = trimBlanks(text);
    if (range.minimum >= 0.0 || t.empty() || t.front() != '-') return readDecimal(t, range);
    // Below zero: the digits after the sign, as far from zero as the range
    // lets them be.
    const auto size = readDecimal(t.substr(1), {std::max(0.0, -range.maximum), -range.minimum});
    if (!size) return std::nullopt;
    return -*size;
}

} // namespace vistrane
