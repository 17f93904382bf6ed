// SPDX-License-Identifier: MIT
#include "ini_file_store.h"

#include "config_directory.h"
#include "file_lock.h"
#include "settings_file.h"

#include "settings/ini_text.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <variant>

namespace vistrane::settings {
namespace {

using Outcome = SettingsFileContents::Outcome;

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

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

// The file a write replaces: a symbolic link stays and the file it leads
// to is replaced, or created when it does not exist yet (a link set up
// ahead of the program's first save). Its directory must exist then: no
// directory is made on a guess outside the configuration directory.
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

// Keeps a file that is no text at all beside it before it is replaced,
// under a name no earlier copy has: "<name>.damaged", "<name>.damaged.1" ...
std::optional<FileFailure> keepAside(const std::string& path, const SettingsFileContents& file) {
    constexpr int kCopies = 1000;
    for (int n = 0; n < kCopies; ++n) {
        const std::string copy = path + ".damaged" + (n == 0 ? "" : "." + std::to_string(n));
        const SettingsFileContents earlier = readSettingsFile(copy);
        if (earlier.outcome == Outcome::Read && earlier.bytes == file.bytes) return std::nullopt; // kept before
        if (earlier.outcome != Outcome::Absent) continue;
        const std::optional<FileFailure> failure = createFile(copy, file.bytes, file.ownership);
        if (!failure || failure->error != EEXIST) return failure; // EEXIST: another process took the name
    }
    return fileFailure("keep a copy of", path, EEXIST);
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

std::string IniFileStore::read(std::string_view application, std::string_view section, std::string_view name,
                               std::string_view fallback) {
    const std::string path = filePath(application);
    if (path.empty()) return std::string(fallback);
    const SettingsFileContents file = readSettingsFile(path);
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
    const SettingsFileContents file = readSettingsFile(target);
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
    if (auto failure = replaceFile(target, *bytes, ownership)) return {failure->text};
    return {};
}

} // namespace vistrane::settings
