// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vistrane::settings {

// What a replaced file keeps of the one it replaces.
struct FileOwnership {
    mode_t mode;
    uid_t owner;
    gid_t group;
};

// Why a file operation failed.
struct FileFailure {
    int error = 0;    // errno of the call that failed
    std::string text; // "cannot <step> <path> (<the system's reason>)"
};

FileFailure fileFailure(std::string_view step, std::string_view path, int error);

// The error of a failure whose path leads to something other than a
// regular file (a device, a FIFO, a socket, a directory): no errno says so.
inline constexpr int kNotRegularFile = -1;

// Replaces the regular file at `path`, or creates it, with `bytes` so that
// the file is either the old one or the new one whatever happens: a
// temporary file beside it is written, given the old file's mode and owner
// (`keep`; without it the process's usual mode for new files), and synced,
// then renamed over `path` only when all of that succeeded. On any failure
// (a full disk, a file size limit, an I/O error) the old file is untouched,
// the temporary file is gone and the failure names the step. Temporary
// files that an interrupted save of a process that is gone left behind are
// removed first.
[[nodiscard]] std::optional<FileFailure> replaceFile(const std::string& path, std::string_view bytes,
                                                     const std::optional<FileOwnership>& keep);

// Like replaceFile, but never over an existing file: that fails with EEXIST
// ("File exists") and stays as it was.
[[nodiscard]] std::optional<FileFailure> createFile(const std::string& path, std::string_view bytes,
                                                    const std::optional<FileOwnership>& keep);

// The file that writing to `path` replaces: a symbolic link stays and the
// file it leads to is replaced, or created when it does not exist yet (a
// link set up ahead of time). The directory it goes into must exist. A
// chain of links that never ends, or one too long to read, fails.
[[nodiscard]] std::variant<std::string, FileFailure> fileToReplace(const std::string& path);

// What `path` is when it is neither a regular file nor absent: "a
// directory", "a device", "a FIFO", "a socket"; nothing otherwise.
std::optional<std::string> notARegularFile(mode_t mode);

// Whether a file written to `path` could replace what is there: the name
// leads to a regular file or to nothing yet, in a directory that exists,
// may be written and has space left. It changes nothing; the write itself
// checks every step again.
[[nodiscard]] std::optional<FileFailure> checkReplaceable(const std::string& path);

// A file written piece by piece that appears whole or not at all, for
// documents too large to hold in memory: like replaceFile, the pieces go
// into a temporary file beside the one that `path` leads to
// (fileToReplace), which commit() syncs and renames over it. Devices,
// FIFOs, sockets and directories are refused, never opened. Every write is
// checked; the first failure is kept with its errno, and writes after it
// do nothing. Destroyed without a successful commit, the temporary file is
// removed and the old file stays as it was.
class ReplacementFile {
public:
    static std::variant<std::unique_ptr<ReplacementFile>, FileFailure> begin(const std::string& path);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();

    // False once any write has failed.
    bool write(std::string_view bytes);
    const std::optional<FileFailure>& failure() const { return failure_; }
    // Syncs, closes and renames; the failure of the first step that failed.
    [[nodiscard]] std::optional<FileFailure> commit();

    // The file that commit() replaces, and the temporary one until then
    // (for a signal handler that must remove it).
    const std::string& target() const { return target_; }
    const std::string& temporaryPath() const { return temporaryPath_; }

private:
    ReplacementFile() = default;
    int directory_ = -1;
    int fd_ = -1;
    std::string target_;
    std::string temporaryName_;
    std::string temporaryPath_;
    std::string name_;
    std::optional<FileOwnership> keep_;
    std::optional<FileFailure> failure_;
    bool committed_ = false;
};

} // namespace vistrane::settings
