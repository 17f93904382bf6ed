// SPDX-License-Identifier: MIT
#include "replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace vistrane::settings {
namespace {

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
        if (written <= 0) return false;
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

} // namespace

bool replaceFile(const std::string& path, std::string_view bytes, const std::optional<FileOwnership>& keep) {
    ignoreFileSizeSignal();
    const std::size_t slash = path.rfind('/');
    const std::string directoryPath = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    Descriptor directory(open(directoryPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0) return false;
    removeLeftovers(directory.get(), name);

    const std::string temporary = temporaryName(name, getpid());
    // Private until it has the old file's mode; a new file gets the usual one.
    Descriptor file(openat(directory.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           keep ? 0600 : 0666));
    if (file.get() < 0) return false;
    bool written = writeAll(file.get(), bytes) && (!keep || takeOver(file.get(), *keep)) && fsync(file.get()) == 0;
    written = file.close() && written;
    if (!written || renameat(directory.get(), temporary.c_str(), directory.get(), name.c_str()) != 0) {
        unlinkat(directory.get(), temporary.c_str(), 0);
        return false;
    }
    // The rename itself lasts only once the directory is on disk. Some file
    // systems cannot sync a directory; that is no failure of the save.
    return fsync(directory.get()) == 0 || errno == EINVAL || errno == EROFS;
}

} // namespace vistrane::settings
