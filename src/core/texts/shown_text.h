// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace vistrane {

// A text from the user (an argument, a cell, a file name) as a message on a
// terminal shows it: in single quotes, with line ends, other control
// characters, backslashes and bytes that are no UTF-8 escaped (\n, \x1b,
// \\), so that nothing in it acts on the terminal, and cut after 60
// characters with "…" and its full length: 'xxx…' (600000 bytes).
std::string shownText(std::string_view text);

} // namespace vistrane
