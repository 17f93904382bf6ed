// SPDX-License-Identifier: MIT
// Why a file could not be written, in the window's language: the system's
// own reasons come in the language of the process's locale, or in English,
// and a window in another language would show them untranslated.
#pragma once

#include "language.h"

#include <string>
#include <string_view>

namespace vistrane {

// The reasons a user can act on; any other comes from the system in English.
enum class FileProblem {
    NoSpace,
    QuotaExceeded,
    TooLarge,
    ReadOnly,
    Denied,
    Missing,
    NotADirectory,
    IsADirectory,
    NotRegularFile,
    LinkLoop,
    NameTooLong,
    InputOutput,
    Other,
};
inline constexpr int kFileProblemCount = static_cast<int>(FileProblem::Other) + 1;

// The problem behind an errno value; `notRegularFile` is the value that
// stands for a device, FIFO, socket or directory where a file was meant.
FileProblem fileProblemOf(int error, int notRegularFile);

// The reason as a sentence's end ("no space is left on the device"); for
// Other, the system's own text of `error`.
std::string fileProblemText(Language language, int error, int notRegularFile);

} // namespace vistrane
