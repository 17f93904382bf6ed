// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace vistrane::settings {

// An advisory lock on a file of its own, created if need be and never
// removed (removing it would let two processes lock two different files),
// held while the object lives. Every process that reads, changes and
// replaces the settings file takes it first, so that none of them replaces
// the file with a copy read before another one's change.
class FileLock {
public:
    // Waits at most `limit` for a process that holds the lock.
    FileLock(const std::string& path, std::chrono::milliseconds limit);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Why the lock is not held, naming the lock file and what to do about
    // it: another process kept it beyond the limit, or the lock file cannot
    // be used (a directory, a link, a file of another user's). Whatever the
    // lock guards must then not be done: nothing when it is held, or where
    // locks do not exist (see withoutLocks).
    const std::optional<std::string>& problem() const { return problem_; }

    // Why there is no lock although nothing is wrong with the lock file:
    // its file system offers no locks (flock fails with ENOLCK or
    // EOPNOTSUPP, as on NFS without a lock daemon). There no process can
    // ever hold the lock, so refusing would keep settings from ever being
    // stored there; the caller goes on without it, and says so.
    const std::optional<std::string>& withoutLocks() const { return withoutLocks_; }

private:
    int fd_ = -1;
    std::optional<std::string> problem_;
    std::optional<std::string> withoutLocks_;
};

} // namespace vistrane::settings
