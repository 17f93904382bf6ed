// SPDX-License-Identifier: MIT
// vistrane-calc --report: the design sheets are drawn by vistrane-sheet, a
// companion that shares the window's drawing code, so that vistrane-calc
// itself needs no Qt. It is run from the program's directory, without a
// shell, with the scenes on its standard input through a pipe.
#pragma once

#include "output_stream.h"

#include <optional>
#include <string>
#include <string_view>

namespace vistrane::cli {

// Where the companion is installed, found from this program's own place:
// bin/vistrane-calc runs lib/vistrane/vistrane-sheet. Empty when this
// program's place cannot be read.
std::string sheetCommandPath();

// Why a report cannot be written to `pdf`, before anything is computed:
// the name leads to a device, a FIFO, a socket, a directory or a loop of
// links, or into a folder that is missing or may not be written.
std::optional<std::string> reportRefused(const std::string& pdf);

// Runs `command` to write `pdf` from `sceneLines` (one scene line each).
// Says on `err` why it failed: the companion missing, failing to start,
// failing itself (its own message comes first), or ending without the
// whole file. Returns whether it wrote.
bool writeSheets(const std::string& command, const std::string& pdf, std::string_view sceneLines, OutputStream& err);

} // namespace vistrane::cli
