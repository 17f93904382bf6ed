// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace vistrane::settings {

// What a replaced file keeps of the one it replaces.
struct FileOwnership {
    mode_t mode;
    uid_t owner;
    gid_t group;
};

// Replaces the regular file at `path`, or creates it, with `bytes` so that
// the file is either the old one or the new one whatever happens: a
// temporary file beside it is written, given the old file's mode and owner
// (`keep`; without it the process's usual mode for new files), and synced,
// then renamed over `path` only when all of that succeeded. False, with the
// old file untouched and the temporary file gone, on any failure: a full
// disk, a file size limit, an I/O error. Temporary files that an interrupted
// save of a process that is gone left behind are removed first.
bool replaceFile(const std::string& path, std::string_view bytes, const std::optional<FileOwnership>& keep);

} // namespace vistrane::settings
