// SPDX-License-Identifier: MIT
#include "replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <system_error>

namespace vistrane::settings {

FileFailure fileFailure(std::string_view step, std::string_view path, int error) {
    std::string text = "cannot ";
    text.append(step).append(" ").append(path).append(" (").append(std::generic_category().message(error)).append(")");
    return {error, std::move(text)};
}

namespace {

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now; false when closing reports an error (a write that failed late).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// With SIGXFSZ at its default, a file size limit (ulimit -f) would end the
// program in the middle of a save; ignored, write() reports EFBIG instead.
void ignoreFileSizeSignal() {
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, nullptr);
    }
}

// Temporary files are "<name>.<process id>.tmp": one of a process that is
// gone is what an interrupted save left behind, one of a running process
// may be a save in progress in another instance.
std::string temporaryName(const std::string& name, pid_t pid) { return name + "." + std::to_string(pid) + ".tmp"; }

void removeLeftovers(int directory, const std::string& name) {
    const int listing = dup(directory);
    if (listing < 0) return;
    DIR* entries = fdopendir(listing);
    if (entries == nullptr) {
        close(listing);
        return;
    }
    const std::string prefix = name + ".";
    const std::string_view suffix = ".tmp";
    while (const dirent* entry = readdir(entries)) {
        std::string_view candidate = entry->d_name;
        if (!candidate.starts_with(prefix) || !candidate.ends_with(suffix)) continue;
        const std::string_view digits =
            candidate.substr(prefix.size(), candidate.size() - prefix.size() - suffix.size());
        pid_t pid = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || pid <= 0) continue;
        const bool gone = pid == getpid() || (kill(pid, 0) != 0 && errno == ESRCH);
        if (gone) unlinkat(directory, entry->d_name, 0);
    }
    closedir(entries);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool takeOver(int fd, const FileOwnership& keep) {
    struct stat status {};
    if (fstat(fd, &status) != 0) return false;
    // Only a change of owner needs the right to make it.
    if ((status.st_uid != keep.owner || status.st_gid != keep.group) && fchown(fd, keep.owner, keep.group) != 0)
        return false;
    return fchmod(fd, keep.mode & 07777) == 0;
}

// Puts the finished temporary file in place. Without replacing, the file
// system itself refuses a name that exists, so two processes that race for
// one name cannot both have it.
bool putInPlace(int directory, const std::string& temporary, const std::string& name, bool replace) {
    if (replace) return renameat(directory, temporary.c_str(), directory, name.c_str()) == 0;
    if (renameat2(directory, temporary.c_str(), directory, name.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that kind of rename: a hard link fails on an
    // existing name just as well.
    if (linkat(directory, temporary.c_str(), directory, name.c_str(), 0) != 0) return false;
    unlinkat(directory, temporary.c_str(), 0);
    return true;
}

std::optional<FileFailure> writeFile(const std::string& path, std::string_view bytes,
                                     const std::optional<FileOwnership>& keep, bool replace) {
    ignoreFileSizeSignal();
    const std::string directoryPath = parentOf(path);
    const std::string name = nameOf(path);
    Descriptor directory(open(directoryPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0) return fileFailure("open the directory", directoryPath, errno);
    removeLeftovers(directory.get(), name);

    const std::string temporary = temporaryName(name, getpid());
    const std::string temporaryPath = directoryPath + "/" + temporary;
    // Private until it has the old file's mode; a new file gets the usual one.
    Descriptor file(openat(directory.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           keep ? 0600 : 0666));
    if (file.get() < 0) return fileFailure("create", temporaryPath, errno);
    const auto fail = [&](std::string_view step, const std::string& what) {
        const int error = errno;
        unlinkat(directory.get(), temporary.c_str(), 0);
        return fileFailure(step, what, error);
    };
    if (!writeAll(file.get(), bytes)) return fail("write", temporaryPath);
    if (keep && !takeOver(file.get(), *keep)) return fail("give the mode and owner of " + name + " to", temporaryPath);
    if (fsync(file.get()) != 0) return fail("sync", temporaryPath);
    if (!file.close()) return fail("write", temporaryPath);
    if (!putInPlace(directory.get(), temporary, name, replace))
        return fail(replace ? "rename " + temporary + " to" : "create", path);
    // The rename itself lasts only once the directory is on disk. Some file
    // systems cannot sync a directory; that is no failure of the save.
    if (fsync(directory.get()) != 0 && errno != EINVAL && errno != EROFS)
        return fileFailure("sync the directory", directoryPath, errno);
    return std::nullopt;
}

FileFailure notRegular(const std::string& path, const std::string& what) {
    return {kNotRegularFile, "cannot write " + path + " (it is " + what + ", not a regular file)"};
}

} // namespace

std::optional<FileFailure> replaceFile(const std::string& path, std::string_view bytes,
                                       const std::optional<FileOwnership>& keep) {
    return writeFile(path, bytes, keep, true);
}

std::optional<FileFailure> createFile(const std::string& path, std::string_view bytes,
                                      const std::optional<FileOwnership>& keep) {
    return writeFile(path, bytes, keep, false);
}

std::variant<std::string, FileFailure> fileToReplace(const std::string& path) {
    std::string current = path;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (lstat(current.c_str(), &status) != 0) {
            if (errno != ENOENT) return fileFailure("look at", current, errno);
            struct stat directory {};
            if (stat(parentOf(current).c_str(), &directory) != 0) return fileFailure("create", current, errno);
            if (!S_ISDIR(directory.st_mode)) return fileFailure("create", current, ENOTDIR);
            return current;
        }
        if (!S_ISLNK(status.st_mode)) return current;
        if (links == 40) return fileFailure("follow the links of", path, ELOOP);
        char target[PATH_MAX];
        const ssize_t length = readlink(current.c_str(), target, sizeof target);
        if (length < 0) return fileFailure("read the link", current, errno);
        if (static_cast<std::size_t>(length) == sizeof target)
            return fileFailure("read the link", current, ENAMETOOLONG);
        const std::string next(target, static_cast<std::size_t>(length));
        current = next.starts_with('/') ? next : parentOf(current) + "/" + next;
    }
}

std::optional<std::string> notARegularFile(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

std::optional<FileFailure> checkReplaceable(const std::string& path) {
    const auto resolved = fileToReplace(path);
    if (const auto* failure = std::get_if<FileFailure>(&resolved)) return *failure;
    const std::string& target = std::get<std::string>(resolved);
    struct stat status {};
    if (lstat(target.c_str(), &status) == 0) {
        if (auto what = notARegularFile(status.st_mode)) return notRegular(target, *what);
    } else if (errno != ENOENT) {
        return fileFailure("look at", target, errno);
    }
    // Renaming into the directory needs the right to write and search it.
    const std::string directory = parentOf(target);
    if (access(directory.c_str(), W_OK | X_OK) != 0) return fileFailure("write", target, errno);
    // A file system with no block left for this user takes no file at all:
    // said now rather than after the work of making one.
    struct statvfs space {};
    if (statvfs(directory.c_str(), &space) == 0 && space.f_bavail == 0) return fileFailure("write", target, ENOSPC);
    return std::nullopt;
}

std::variant<std::unique_ptr<ReplacementFile>, FileFailure> ReplacementFile::begin(const std::string& path) {
    ignoreFileSizeSignal();
    const auto resolved = fileToReplace(path);
    if (const auto* failure = std::get_if<FileFailure>(&resolved)) return *failure;
    std::unique_ptr<ReplacementFile> file(new ReplacementFile);
    file->target_ = std::get<std::string>(resolved);
    file->name_ = nameOf(file->target_);
    const std::string directoryPath = parentOf(file->target_);
    file->directory_ = open(directoryPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file->directory_ < 0) return fileFailure("open the directory", directoryPath, errno);
    struct stat status {};
    if (fstatat(file->directory_, file->name_.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (auto what = notARegularFile(status.st_mode)) return notRegular(file->target_, *what);
        file->keep_ = FileOwnership{status.st_mode, status.st_uid, status.st_gid};
    } else if (errno != ENOENT) {
        return fileFailure("look at", file->target_, errno);
    }
    removeLeftovers(file->directory_, file->name_);
    file->temporaryName_ = temporaryName(file->name_, getpid());
    file->temporaryPath_ = directoryPath + "/" + file->temporaryName_;
    file->fd_ = openat(file->directory_, file->temporaryName_.c_str(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, file->keep_ ? 0600 : 0666);
    if (file->fd_ < 0) return fileFailure("create", file->temporaryPath_, errno);
    return file;
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !temporaryName_.empty()) unlinkat(directory_, temporaryName_.c_str(), 0);
    if (directory_ >= 0) ::close(directory_);
}

bool ReplacementFile::write(std::string_view bytes) {
    if (failure_) return false;
    if (writeAll(fd_, bytes)) return true;
    failure_ = fileFailure("write", temporaryPath_, errno);
    return false;
}

std::optional<FileFailure> ReplacementFile::commit() {
    if (failure_) return failure_;
    const auto fail = [&](std::string_view step, const std::string& what) {
        failure_ = fileFailure(step, what, errno);
        return failure_;
    };
    if (keep_ && !takeOver(fd_, *keep_)) return fail("give the mode and owner of " + name_ + " to", temporaryPath_);
    if (fsync(fd_) != 0) return fail("sync", temporaryPath_);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return fail("write", temporaryPath_);
    if (!putInPlace(directory_, temporaryName_, name_, true)) return fail("rename " + temporaryName_ + " to", target_);
    committed_ = true;
    if (fsync(directory_) != 0 && errno != EINVAL && errno != EROFS)
        return fileFailure("sync the directory", parentOf(target_), errno);
    return std::nullopt;
}

} // namespace vistrane::settings
