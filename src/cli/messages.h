// SPDX-License-Identifier: MIT
// What vistrane-calc says on standard error.
#pragma once

#include "csv.h"
#include "output_stream.h"

#include <string>
#include <string_view>

namespace vistrane::cli {

// A text from the user (an argument, a cell) as a message shows it: in
// single quotes, with line ends, other control characters, backslashes and
// bytes that are no UTF-8 escaped (\n, \x1b, \\), so that nothing in it
// acts on the terminal, and cut after 60 characters with "…" and its full
// length: 'xxx…' (600000 bytes).
std::string shown(std::string_view text);

// "vistrane-calc: " and the text, on a line of its own, written at once.
void sendMessage(OutputStream& err, std::string_view text);

// "cannot read standard input: " and why, from the failed call's own errno.
std::string readFailure(const CsvReader& input);

// Says "cannot write standard output: " and why, from the failed call's own
// errno; nothing for a pipe whose reader has gone (head -1), which ends a
// program quietly.
void sendWriteFailure(OutputStream& err, const OutputStream& output);

} // namespace vistrane::cli
