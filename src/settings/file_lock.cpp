// SPDX-License-Identifier: MIT
#include "file_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <system_error>
#include <vector>

namespace vistrane::settings {
namespace {

void pause(std::chrono::milliseconds interval) {
    const timespec wait{static_cast<time_t>(interval.count() / 1000),
                        static_cast<long>(interval.count() % 1000) * 1000000L};
    nanosleep(&wait, nullptr);
}

std::string secondsText(std::chrono::milliseconds limit) {
    const long long ms = limit.count();
    if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
    return std::to_string(ms) + " ms";
}

std::string reason(int error) { return " (" + std::generic_category().message(error) + ")"; }

std::string userName(uid_t uid) {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return std::string(found->pw_name) + ", uid " + std::to_string(uid);
    return "uid " + std::to_string(uid);
}

// The lock file holds nothing, so removing a broken one loses nothing.
constexpr const char* kRemoveIt = "; remove it (it holds no settings) and save again";

// Why what is at `path` cannot serve as the lock file. Nothing that is not
// a regular file is ever opened: a link could lead anywhere, and opening a
// device can have effects of its own.
std::optional<std::string> unusable(const std::string& path, const struct stat& status) {
    if (S_ISLNK(status.st_mode)) return path + " is a symbolic link, which is never followed to a lock" + kRemoveIt;
    if (S_ISDIR(status.st_mode)) return path + " is a directory where the settings' lock file belongs" + kRemoveIt;
    if (!S_ISREG(status.st_mode))
        return path + " is not a regular file, as the settings' lock file must be" + kRemoveIt;
    return std::nullopt;
}

std::string cannotOpen(const std::string& path, int error) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return "cannot create the lock file " + path + reason(error);
    if (auto problem = unusable(path, status)) return *problem;
    // Typically left by one run of the program under sudo.
    if (status.st_uid != geteuid())
        return path + " is a stale lock file of another user (" + userName(status.st_uid) + ") and cannot be opened"
               + reason(error) + kRemoveIt;
    return "cannot open the lock file " + path + reason(error) + kRemoveIt;
}

} // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds limit) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0) {
        if (auto problem = unusable(path, status)) {
            problem_ = std::move(problem);
            return;
        }
    }
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    if (fd_ < 0 && errno == EACCES) {
        // flock needs no right to write: a lock file readable to all that
        // another user made serves as well.
        const int error = errno;
        fd_ = open(path.c_str(), O_RDONLY | kFlags);
        if (fd_ < 0) errno = error;
    }
    if (fd_ < 0) {
        problem_ = cannotOpen(path, errno);
        return;
    }
    if (fstat(fd_, &status) != 0)
        problem_ = "cannot use the lock file " + path + reason(errno);
    else
        problem_ = unusable(path, status); // replaced since it was looked at
    if (problem_) {
        close(fd_);
        fd_ = -1;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // A save holds the lock for a few milliseconds, or for as long as a
    // slow disk takes to sync; polling keeps the wait bounded, which a
    // blocking lock cannot be.
    std::chrono::milliseconds interval{2};
    for (;;) {
        if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
        if (errno == EINTR) continue;
        if (errno == ENOLCK || errno == EOPNOTSUPP) {
            withoutLocks_ = path + " cannot be locked on its file system" + reason(errno);
            break;
        }
        if (errno != EWOULDBLOCK) {
            problem_ = "cannot lock " + path + reason(errno);
            break;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            problem_ = path + " has been locked by another process for more than " + secondsText(limit);
            break;
        }
        pause(std::min(interval, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now)
                                     + std::chrono::milliseconds{1}));
        interval = std::min(interval * 2, std::chrono::milliseconds{50});
    }
    close(fd_);
    fd_ = -1;
}

FileLock::~FileLock() {
    if (fd_ >= 0) close(fd_); // closing the last descriptor releases the lock
}

} // namespace vistrane::settings
