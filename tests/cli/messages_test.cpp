// SPDX-License-Identifier: MIT
// What the messages show of a text the user gave: nothing that acts on a
// terminal, and never more than a line's worth.
#include "cli/messages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vistrane::cli {
namespace {

using namespace std::string_literals;

struct ShownRow {
    // Used by the name lambda at the end as the test's name, so each must be unique and made only
    // of letters, digits and underscores.
    const char* name;
    // Raw bytes as the user typed them; the "s" literal keeps an embedded NUL that a C string
    // would end at.
    std::string text;
    std::string shown;
};

// Prints only the row's name when a test fails, so the raw text, escapes included, never reaches
// the terminal.
void PrintTo(const ShownRow& r, std::ostream* os) { *os << r.name; }

class Shown : public ::testing::TestWithParam<ShownRow> {};

TEST_P(Shown, QuotedEscapedAndCut) { EXPECT_EQ(shown(GetParam().text), GetParam().shown); }

// One short of the sixty kept: after a newline the cut comes first (60 bytes), and of two ç (63
// bytes) the first is kept whole, never split.
const std::string k59(59, 'a');

// Sixty 'a' stay whole; sixty-one are cut to sixty plus an ellipsis and the byte count.
INSTANTIATE_TEST_SUITE_P(
    Table, Shown,
    ::testing::Values(
        ShownRow{"plain", "1/5", "'1/5'"}, ShownRow{"empty", "", "''"},
        ShownRow{"line_ends_and_tab", "a\nb\r\tc", R"('a\nb\r\tc')"}, ShownRow{"backslash", R"(C:\x)", R"('C:\\x')"},
        ShownRow{"escape_nul_and_delete", "\x1b[31m\0\x7f"s, R"('\x1b[31m\x00\x7f')"},
        ShownRow{"utf8_kept",
                 "Fran\xC3\xA7"
                 "ais \xE2\x80\x9C",
                 "'Fran\xC3\xA7"
                 "ais \xE2\x80\x9C'"},
        ShownRow{"c1_control",
                 "\xC2\x9B"
                 "2J",
                 R"('\u009b2J')"},
        ShownRow{"byte_that_is_no_utf8", "Jos\xE9", R"('Jos\xe9')"},
        ShownRow{"sixty_characters_whole", std::string(60, 'a'), "'" + std::string(60, 'a') + "'"},
        ShownRow{"sixty_one_cut", std::string(61, 'a'), "'" + std::string(60, 'a') + "\u2026' (61 bytes)"},
        ShownRow{"escape_never_split", k59 + "\n", "'" + k59 + "\u2026' (60 bytes)"},
        ShownRow{"character_never_split", k59 + "\xC3\xA7\xC3\xA7", "'" + k59 + "\xC3\xA7\u2026' (63 bytes)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrane::cli
