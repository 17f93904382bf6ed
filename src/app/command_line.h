// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace vistrane::app {

// Answers --help and --version, and refuses any argument that neither the
// program nor Qt knows. It runs before QApplication exists, so it needs no
// display. Qt's own options (-platform, -style, -display ...) are left in
// place for QApplication to take. Returns the status to end the program with,
// or nothing when the window should open.
std::optional<int> handleCommandLine(int argc, char** argv);

} // namespace vistrane::app
