// SPDX-License-Identifier: MIT
#include "settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>

namespace vistrane::settings {
namespace {

using Outcome = SettingsFileContents::Outcome;

SettingsFileContents refused(std::string problem) { return {Outcome::Refused, {}, {}, std::move(problem)}; }

SettingsFileContents tooLarge() {
    SettingsFileContents contents = refused("is larger than 1 MiB");
    contents.tooLarge = true;
    return contents;
}

SettingsFileContents failed(const char* what, int error) {
    return refused(std::string(what) + " (" + std::generic_category().message(error) + ")");
}

std::optional<SettingsFileContents> unusable(const struct stat& status) {
    if (!S_ISREG(status.st_mode)) return refused("is not a regular file");
    if (static_cast<unsigned long long>(status.st_size) > kLargestSettingsFile) return tooLarge();
    return std::nullopt;
}

} // namespace

SettingsFileContents readSettingsFile(const std::string& path) {
    struct stat status {};
    // Looked at before it is opened: opening a device can have effects of
    // its own (a tape rewinds, a watchdog starts).
    if (stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return failed("cannot be read", errno);
    }
    if (auto problem = unusable(status)) return *problem;

    // Without blocking, in case it became a FIFO since.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        return failed("cannot be read", errno);
    }
    SettingsFileContents contents = [&] {
        if (fstat(fd, &status) != 0) return failed("cannot be read", errno);
        if (auto problem = unusable(status)) return *problem;
        std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
        std::size_t filled = 0;
        for (;;) {
            if (filled == bytes.size()) {
                if (bytes.size() > kLargestSettingsFile) return tooLarge();
                bytes.resize(std::min(bytes.size() * 2, kLargestSettingsFile + 1));
            }
            const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return failed("cannot be read", errno);
            if (got == 0) break;
            filled += static_cast<std::size_t>(got);
        }
        bytes.resize(filled);
        return SettingsFileContents{
            Outcome::Read, std::move(bytes), {status.st_mode, status.st_uid, status.st_gid}, {}};
    }();
    close(fd);
    return contents;
}

} // namespace vistrane::settings
