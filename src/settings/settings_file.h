// SPDX-License-Identifier: MIT
#pragma once

#include "replace_file.h"

#include <cstddef>
#include <string>

namespace vistrane::settings {

// Settings files are a few lines; anything larger is not ours to read.
inline constexpr std::size_t kLargestSettingsFile = std::size_t{1} << 20;

struct SettingsFileContents {
    enum class Outcome { Absent, Read, Refused };
    Outcome outcome = Outcome::Absent;
    std::string bytes;
    FileOwnership ownership{}; // Read: the file's mode and owner
    std::string problem;       // Refused: why, as the end of a sentence that starts with the path
    bool tooLarge = false;     // Refused: larger than kLargestSettingsFile, a regular file otherwise
};

// Reads a settings file without ever blocking and without opening anything
// but a regular file: a FIFO, a device, a directory or a socket, and a file
// larger than kLargestSettingsFile, is refused unread. A symbolic link is
// followed.
SettingsFileContents readSettingsFile(const std::string& path);

} // namespace vistrane::settings
