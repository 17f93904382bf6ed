// SPDX-License-Identifier: MIT
#include "ini_file_store.h"

#include "config_directory.h"
#include "file_lock.h"
#include "settings_file.h"

#include "settings/ini_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <variant>

namespace vistrane::settings {
namespace {

using Outcome = SettingsFileContents::Outcome;

// Creates the directory and any missing parents, private to the user.
std::optional<FileFailure> makeDirectories(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    struct stat status {};
    if (stat(path.c_str(), &status) == 0)
        return S_ISDIR(status.st_mode) ? std::nullopt : std::optional(fileFailure("use", path, ENOTDIR));
    if (errno != ENOENT) return fileFailure("use", path, errno);
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0)
        if (auto failure = makeDirectories(path.substr(0, slash))) return failure;
    if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return std::nullopt;
    return fileFailure("create the directory", path, errno);
}

constexpr int kCopies = 1000;

// Copies of files the store could not use: "<name>.damaged",
// "<name>.damaged.1" ..., so that no copy ever replaces an earlier one.
std::string copyName(const std::string& path, int n) {
    return path + ".damaged" + (n == 0 ? "" : "." + std::to_string(n));
}

// Keeps a file that is no text at all beside it before it is replaced,
// under a name no earlier copy has.
std::optional<FileFailure> keepAside(const std::string& path, const SettingsFileContents& file) {
    for (int n = 0; n < kCopies; ++n) {
        const std::string copy = copyName(path, n);
        const SettingsFileContents earlier = readSettingsFile(copy);
        if (earlier.outcome == Outcome::Read && earlier.bytes == file.bytes) return std::nullopt; // kept before
        if (earlier.outcome != Outcome::Absent) continue;
        const std::optional<FileFailure> failure = createFile(copy, file.bytes, file.ownership);
        if (!failure || failure->error != EEXIST) return failure; // EEXIST: another process took the name
    }
    return fileFailure("keep a copy of", path, EEXIST);
}

// Renames without ever replacing a file of the new name (EEXIST then).
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that kind of rename: a hard link fails on an
    // existing name just as well.
    if (link(from.c_str(), to.c_str()) != 0) return false;
    if (unlink(from.c_str()) == 0) return true;
    const int error = errno;
    unlink(to.c_str());
    errno = error;
    return false;
}

// Moves a file too large to be a settings file, which is never read and so
// cannot be copied, to a name no earlier copy has: left in place it would
// refuse every save for good. The copy's path, or why it could not be moved.
std::variant<std::string, FileFailure> moveAside(const std::string& path) {
    for (int n = 0; n < kCopies; ++n) {
        const std::string copy = copyName(path, n);
        struct stat status {};
        if (lstat(copy.c_str(), &status) == 0) continue;
        if (errno != ENOENT) return fileFailure("look at", copy, errno);
        if (renameWithoutReplacing(path, copy)) return copy;
        if (errno != EEXIST) return fileFailure("move aside", path, errno); // EEXIST: another process took the name
    }
    return fileFailure("move aside", path, EEXIST);
}

std::string tooLargeToMove(const std::string& path, const std::string& why) {
    return path + " is larger than 1 MiB, too large to be a settings file, and cannot be moved aside: " + why;
}

} // namespace

IniFileStore::IniFileStore() : directory_(userConfigDirectory()), lockLimit_(kLockLimit) {}

IniFileStore::IniFileStore(std::string directory, std::chrono::milliseconds lockLimit)
    : directory_(std::move(directory)), lockLimit_(lockLimit) {}

std::string IniFileStore::filePath(std::string_view application) const {
    if (directory_.empty()) return {};
    return directory_ + "/" + std::string(application) + ".ini";
}

void IniFileStore::tellOnce(const std::string& about, const std::string& line) {
    if (!told_.insert(about).second) return;
    std::fprintf(stderr, "vistrane: %s\n", line.c_str());
}

void IniFileStore::tellWithoutLocks(const FileLock& lock, const std::string& lockPath) {
    if (lock.withoutLocks())
        tellOnce(lockPath, *lock.withoutLocks()
                               + "; settings are stored without the lock, so two instances of the program saving "
                                 "at the same moment can lose one's choice");
}

std::optional<FileFailure> IniFileStore::moveTooLargeAside(const std::string& target) {
    const auto moved = moveAside(target);
    if (const auto* failure = std::get_if<FileFailure>(&moved)) return *failure;
    std::fprintf(stderr,
                 "vistrane: %s is larger than 1 MiB, too large to be a settings file; it has been moved to %s and "
                 "the settings in it are not used\n",
                 target.c_str(), std::get<std::string>(moved).c_str());
    return std::nullopt;
}

void IniFileStore::setAside(const std::string& path) {
    // Under the lock, and only if it is still too large: another instance
    // may have moved it and saved a new one meanwhile.
    const std::string lockPath = path + ".lock";
    const FileLock lock(lockPath, lockLimit_);
    if (lock.problem()) return tellOnce(path, tooLargeToMove(path, *lock.problem()));
    tellWithoutLocks(lock, lockPath);
    const auto resolved = fileToReplace(path);
    if (const auto* failure = std::get_if<FileFailure>(&resolved))
        return tellOnce(path, tooLargeToMove(path, failure->text));
    const std::string& target = std::get<std::string>(resolved);
    if (!readSettingsFile(target).tooLarge) return;
    if (auto failure = moveTooLargeAside(target)) tellOnce(path, tooLargeToMove(target, failure->text));
}

std::string IniFileStore::read(std::string_view application, std::string_view section, std::string_view name,
                               std::string_view fallback) {
    const std::string path = filePath(application);
    if (path.empty()) return std::string(fallback);
    SettingsFileContents file = readSettingsFile(path);
    if (file.tooLarge && !told_.contains(path)) { // once: it may wait for the lock
        setAside(path);
        file = readSettingsFile(path);
    }
    if (file.outcome == Outcome::Refused)
        tellOnce(path, path + " " + file.problem + "; the settings in it are not used");
    if (file.outcome != Outcome::Read) return std::string(fallback);
    const std::optional<IniText> text = IniText::parse(file.bytes);
    if (!text) return std::string(fallback);
    return text->value(section, name).value_or(std::string(fallback));
}

WriteResult IniFileStore::write(std::string_view application, std::string_view section,
                                std::span<const SettingValue> values) {
    const std::string path = filePath(application);
    if (path.empty()) return {"there is no home directory to keep settings in"};
    if (auto failure = makeDirectories(directory_)) return {failure->text};
    // Read, changed and replaced by one process at a time: a copy read
    // before another process's change would undo it.
    const std::string lockPath = path + ".lock";
    const FileLock lock(lockPath, lockLimit_);
    if (lock.problem()) return {*lock.problem()};
    tellWithoutLocks(lock, lockPath);
    const auto resolved = fileToReplace(path);
    if (const auto* failure = std::get_if<FileFailure>(&resolved)) return {failure->text};
    const std::string& target = std::get<std::string>(resolved);
    SettingsFileContents file = readSettingsFile(target);
    if (file.tooLarge) {
        // Grown since the start, or never read.
        if (auto failure = moveTooLargeAside(target)) return {tooLargeToMove(target, failure->text)};
        file = {};
    }
    if (file.outcome == Outcome::Refused) {
        tellOnce(path, path + " " + file.problem + "; the settings in it are not used");
        return {target + " " + file.problem};
    }
    std::optional<FileOwnership> ownership;
    std::optional<IniText> text = IniText::parse("");
    if (file.outcome == Outcome::Read) {
        // Renaming over a file needs only the directory's permission; the
        // file's own says whether the user meant it to change.
        if (access(target.c_str(), W_OK) != 0) return {fileFailure("write", target, errno).text};
        ownership = file.ownership;
        text = IniText::parse(file.bytes);
        if (!text) {
            // Nothing of it can be read, so nothing of it would be written
            // back: keep it whole beside the new one.
            if (auto failure = keepAside(target, file)) return {failure->text};
            text = IniText::parse("");
        }
    }
    const std::optional<std::string> bytes = text->withValues(section, values);
    if (!bytes) return {target + ": a value cannot be written so that it reads back the same"};
    if (file.outcome == Outcome::Read && *bytes == file.bytes) return {};
    // A file that large would be refused at the next start: the change is
    // refused now instead, and the file stays as it was.
    if (bytes->size() > kLargestSettingsFile)
        return {target
                + " would grow past 1 MiB, more than a settings file may hold, so the change was not saved "
                  "and the file is as it was; make the file smaller, or remove it, to save settings again"};
    if (auto failure = replaceFile(target, *bytes, ownership)) return {failure->text};
    return {};
}

} // namespace vistrane::settings
