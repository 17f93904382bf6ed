// SPDX-License-Identifier: MIT
#pragma once

#include "settings/replace_file.h"
#include "settings/settings_store.h"

#include <chrono>
#include <optional>
#include <set>
#include <string>

namespace vistrane::settings {

class FileLock;

// The per-user store: one INI file per application, "<application>.ini" in
// the user's configuration directory, one INI section per section. Only the
// values written change in the file; everything else in it is kept byte for
// byte, and each write replaces the file in one atomic step, read, changed
// and replaced under a lock ("<application>.ini.lock" beside it) that every
// instance of the program takes; no write goes on without it, except on a
// file system that has no locks at all (one line on standard error says
// so). A file that is not a regular file is neither read nor replaced (one
// line on standard error says so); a file that is no text at all reads as
// empty and is kept aside before the first write replaces it, as
// "<name>.damaged" or, when that name is taken by an earlier copy,
// "<name>.damaged.1" and so on. A file too large to be a settings file is
// moved to such a name when it is first read or written, so that it never
// keeps settings from being saved, and a write that would make the file too
// large is refused.
class IniFileStore : public SettingsStore {
public:
    // How long a write waits for another process's lock before it gives up.
    static constexpr std::chrono::milliseconds kLockLimit{2000};

    // In the user's configuration directory (see userConfigDirectory).
    IniFileStore();
    explicit IniFileStore(std::string directory, std::chrono::milliseconds lockLimit = kLockLimit);

    std::string read(std::string_view application, std::string_view section, std::string_view name,
                     std::string_view fallback) override;
    WriteResult write(std::string_view application, std::string_view section,
                      std::span<const SettingValue> values) override;

    std::string filePath(std::string_view application) const;

private:
    // One line on standard error, once for each `about`.
    void tellOnce(const std::string& about, const std::string& line);
    void tellWithoutLocks(const FileLock& lock, const std::string& lockPath);
    // Moves a file too large to be a settings file aside and says where;
    // the caller holds the lock.
    std::optional<FileFailure> moveTooLargeAside(const std::string& target);
    // Takes the lock to do that at start, or says why it cannot.
    void setAside(const std::string& path);

    std::string directory_; // empty: no home, nothing stored
    std::chrono::milliseconds lockLimit_;
    std::set<std::string> told_;
};

} // namespace vistrane::settings
