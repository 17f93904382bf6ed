// SPDX-License-Identifier: MIT
// Reading UTF-8 one character at a time, for texts that may not be UTF-8
// at all (a settings file in Latin-1, a cell or an argument of any bytes).
#pragma once

#include <cstddef>
#include <string_view>

namespace vistrane {

struct Utf8Sequence {
    char32_t code = 0;
    std::size_t length = 0; // 0: no well-formed sequence starts here
};

// The sequence at the start of `s` (which is not empty): no overlong forms,
// nothing above U+10FFFF, and no surrogates unless `surrogatesAllowed`.
inline constexpr Utf8Sequence decodeUtf8(std::string_view s, bool surrogatesAllowed = false) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    if (s.size() < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF) return {};
    if (code >= 0xD800 && code <= 0xDFFF && !surrogatesAllowed) return {};
    return {code, length};
}

} // namespace vistrane
