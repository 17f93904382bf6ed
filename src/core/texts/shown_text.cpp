// SPDX-License-Identifier: MIT
#include "shown_text.h"

#include "core/calc/utf8_sequence.h"

namespace vistrane {
namespace {

constexpr std::size_t kShownCharacters = 60;

void appendHex(std::string& out, const char* prefix, unsigned value, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kDigits[(value >> shift) & 0xF];
}

// The next character of `text` as shown, and the bytes it takes.
std::size_t shownCharacter(std::string_view text, std::string& piece) {
    const auto c = static_cast<unsigned char>(text.front());
    piece.clear();
    switch (c) {
    case '\n': piece = "\\n"; return 1;
    case '\r': piece = "\\r"; return 1;
    case '\t': piece = "\\t"; return 1;
    case '\\': piece = "\\\\"; return 1;
    default: break;
    }
    if (c < 0x20 || c == 0x7F) {
        appendHex(piece, "\\x", c, 2);
        return 1;
    }
    if (c < 0x80) {
        piece += static_cast<char>(c);
        return 1;
    }
    const Utf8Sequence character = decodeUtf8(text);
    if (character.length == 0) {
        appendHex(piece, "\\x", c, 2);
        return 1;
    }
    // The C1 controls: some terminals take U+009B as the start of an escape.
    if (character.code < 0xA0)
        appendHex(piece, "\\u", static_cast<unsigned>(character.code), 4);
    else
        piece.assign(text.substr(0, character.length));
    return character.length;
}

} // namespace

std::string shownText(std::string_view text) {
    std::string out = "'";
    std::string piece;
    std::size_t characters = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t taken = shownCharacter(rest, piece);
        // An escape counts for as many characters as it shows.
        const std::size_t width = piece.size() > 1 && piece.front() == '\\' ? piece.size() : 1;
        if (characters + width > kShownCharacters) return out + "\u2026' (" + std::to_string(text.size()) + " bytes)";
        characters += width;
        out += piece;
        rest.remove_prefix(taken);
    }
    return out + "'";
}

} // namespace vistrane
