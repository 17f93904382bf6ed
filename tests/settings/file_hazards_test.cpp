// SPDX-License-Identifier: MIT
// What the file system can do to a settings file: odd file types, a full
// disk, a file size limit, a save cut short, permissions, owners, links and
// a missing HOME. Steps that could hang or kill the program run in a child
// process with a time limit.
#include "settings_test_support.h"

#include "core/calc/scene_state.h"
#include "settings/config_directory.h"
#include "settings/ini_file_store.h"
#include "settings/mounting_settings.h"
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vistrane {
namespace {

using testing::ChildOutcome;
using testing::namesIn;
using testing::readFile;
using testing::runInChild;
using testing::TempDir;
using testing::writeFile;

constexpr uid_t kNobody = 65534;

SceneState start(SettingsStore& store) {
    SceneState scene;
    readSettings(scene, store);
    return scene;
}

// The user chooses imperial units, then German: stored, or the first
// reason why not.
WriteResult chooseImperialGerman(SettingsStore& store) {
    SceneState scene = start(store);
    scene.MetricUnits = kFalse16;
    WriteResult units = writeSettings(scene, StartupValue::Metric, store);
    scene.LanguageName = "Deutsch";
    const WriteResult language = writeSettings(scene, StartupValue::Language, store);
    return units ? language : units;
}

// A failure says why, in the system's words.
std::string withoutReason(const WriteResult& result, const char* reason) {
    if (result) return "a save reported success";
    if (result.problem.find(reason) == std::string::npos) return "no reason given: " + result.problem;
    return "";
}

std::string describe(const ChildOutcome& outcome) {
    if (outcome.signal == SIGALRM) return "hung";
    if (outcome.signal != 0) return "killed by signal " + std::to_string(outcome.signal);
    return outcome.complaint;
}

std::string errnoText() { return std::strerror(errno); }

struct OddFileRow {
    const char* name;
    bool needsRoot;
    void (*make)(const std::string& path);
};

void PrintTo(const OddFileRow& r, std::ostream* out) { *out << r.name; }

class OddFile : public ::testing::TestWithParam<OddFileRow> {};

// Neither read (the defaults, one line on standard error) nor replaced, and
// no hang, at start-up, on a choice and on Reset.
TEST_P(OddFile, IsNeitherReadNorReplaced) {
    const OddFileRow& r = GetParam();
    if (r.needsRoot && geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
    TempDir dir;
    TempDir output;
    const std::string ini = dir.file("Quellor.ini");
    r.make(ini);
    struct stat before {};
    ASSERT_EQ(lstat(ini.c_str(), &before), 0);
    const std::string bytesBefore = S_ISREG(before.st_mode) ? readFile(ini) : "";
    const std::string errors = output.file("stderr");

    const ChildOutcome outcome = runInChild([&]() -> std::string {
        const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) return "no stderr file";
        settings::IniFileStore store(dir.path());
        const SceneState started = start(store);
        if (!isTrue(started.MetricUnits) || started.LanguageName != "English") return "start used the file";
        if (chooseImperialGerman(store)) return "a save reported success";
        start(store); // Reset reads again
        return "";
    });
    EXPECT_TRUE(outcome.finished && outcome.complaint.empty()) << describe(outcome);

    struct stat after {};
    ASSERT_EQ(lstat(ini.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    if (S_ISREG(before.st_mode)) {
        EXPECT_EQ(readFile(ini), bytesBefore);
    }
    struct stat null {};
    ASSERT_EQ(stat("/dev/null", &null), 0);
    EXPECT_TRUE(S_ISCHR(null.st_mode));
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"Quellor.ini", "Quellor.ini.lock"}));
    const std::string said = readFile(errors);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(ini), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Table, OddFile,
    ::testing::Values(
        OddFileRow{"fifo", false, [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        OddFileRow{"link_to_dev_null", false,
                   [](const std::string& p) { ASSERT_EQ(symlink("/dev/null", p.c_str()), 0); }},
        OddFileRow{"device", true,
                   [](const std::string& p) { ASSERT_EQ(mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 5)), 0); }},
        OddFileRow{"directory", false, [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0700), 0); }},
        OddFileRow{"socket", false,
                   [](const std::string& p) {
                       sockaddr_un address{};
                       address.sun_family = AF_UNIX;
                       ASSERT_LT(p.size(), sizeof address.sun_path);
                       std::memcpy(address.sun_path, p.c_str(), p.size() + 1);
                       const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                       ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                       close(fd);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr std::size_t kMiB = std::size_t{1} << 20;

// `head`, then comment lines up to exactly `size` bytes.
std::string fileOfSize(std::string bytes, std::size_t size) {
    while (size - bytes.size() > 128)
        bytes += ";" + std::string(62, 'x') + "\n";
    return bytes + ";" + std::string(size - bytes.size() - 2, 'x') + "\n";
}

// Whether a file holds `bytes`; unlike EXPECT_EQ, a mismatch of a megabyte
// is told in a line, not in a diff that takes seconds to make.
::testing::AssertionResult holds(const std::string& path, const std::string& bytes) {
    const std::string got = readFile(path);
    if (got == bytes) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " holds " << got.size() << " bytes, not the " << bytes.size()
                                         << " expected";
}

// Runs `step` in a child whose standard error goes to `errors`.
ChildOutcome runSaying(const std::string& errors, const std::function<std::string()>& step) {
    return runInChild([&]() -> std::string {
        const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) return "no stderr file";
        return step();
    });
}

enum class Change { Units, CameraHeight };

struct GrowthRow {
    const char* name;
    std::size_t size; // of the file before the change
    Change change;
    bool saved; // false: the file would grow past 1 MiB
};

void PrintTo(const GrowthRow& r, std::ostream* out) { *out << r.name; }

class GrowthPastTheLimit : public ::testing::TestWithParam<GrowthRow> {};

// A save that would make the file larger than the store reads back at the
// next start fails, saying why, and leaves the file as it was, so the next
// start still reads it. Metric=True becoming False adds one byte; the
// mounting section, absent, adds its six values.
TEST_P(GrowthPastTheLimit, FailsTheSaveAndKeepsTheFile) {
    const GrowthRow& r = GetParam();
    TempDir dir;
    TempDir output;
    const std::string ini = dir.file("Quellor.ini");
    const std::string before = fileOfSize("[STARTUP]\nMetric=True\nLanguage=Deutsch\n", r.size);
    ASSERT_EQ(before.size(), r.size);
    writeFile(ini, before);
    const std::string errors = output.file("stderr");
    const ChildOutcome outcome = runSaying(errors, [&]() -> std::string {
        settings::IniFileStore store(dir.path());
        SceneState scene = start(store);
        if (scene.LanguageName != "Deutsch") return "the file was not read at start";
        WriteResult saved;
        if (r.change == Change::Units) {
            scene.MetricUnits = kFalse16;
            saved = writeSettings(scene, StartupValue::Metric, store);
        } else {
            const MountingPlace was = readMountingPlace(store);
            MountingPlace now = was;
            now.cameraHeight = 5.5;
            saved = writeMountingChanges(was, now, store);
        }
        if (r.saved) return saved ? "" : "not saved: " + saved.problem;
        if (saved) return "a save past 1 MiB reported success";
        if (saved.problem.find(ini + " would grow past 1 MiB") != 0) return "unclear: " + saved.problem;
        if (start(store).LanguageName != "Deutsch") return "the next start did not read the file";
        return "";
    });
    EXPECT_TRUE(outcome.finished && outcome.complaint.empty()) << describe(outcome);
    if (r.saved) {
        std::string after = before;
        after.replace(after.find("Metric=True"), 11, "Metric=False");
        EXPECT_TRUE(holds(ini, after));
        EXPECT_EQ(after.size(), kMiB);
    } else {
        EXPECT_TRUE(holds(ini, before));
    }
    EXPECT_EQ(readFile(errors), "");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"Quellor.ini", "Quellor.ini.lock"}));
}

INSTANTIATE_TEST_SUITE_P(Table, GrowthPastTheLimit,
                         ::testing::Values(GrowthRow{"to_exactly_1_MiB", kMiB - 1, Change::Units, true},
                                           GrowthRow{"one_byte_past", kMiB, Change::Units, false},
                                           GrowthRow{"camera_height", 1048536, Change::CameraHeight, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TooLargeRow {
    const char* name;
    bool earlierCopy; // Quellor.ini.damaged is taken by a copy of an earlier run
    bool grownLater;  // the file passes 1 MiB after the start has read it
    bool behindALink; // Quellor.ini leads to a file in another directory
};

void PrintTo(const TooLargeRow& r, std::ostream* out) { *out << r.name; }

class TooLargeFile : public ::testing::TestWithParam<TooLargeRow> {};

// A file larger than 1 MiB, however it came about, is moved aside whole,
// under a name no earlier copy has, and one line on standard error says
// where; the start takes the defaults and the next save starts a new file.
TEST_P(TooLargeFile, IsMovedAsideAndSavesWorkAgain) {
    const TooLargeRow& r = GetParam();
    TempDir dir;
    TempDir other;
    TempDir output;
    const std::string ini = dir.file("Quellor.ini");
    const std::string real = r.behindALink ? other.file("shared.ini") : ini;
    if (r.behindALink) {
        ASSERT_EQ(symlink(real.c_str(), ini.c_str()), 0);
    }
    const std::string large = fileOfSize("[STARTUP]\nMetric=False\nLanguage=Deutsch\n", kMiB + 1);
    const std::string earlier = "kept by an earlier run";
    if (r.earlierCopy) writeFile(real + ".damaged", earlier);
    writeFile(real, r.grownLater ? "[STARTUP]\nMetric=True\n" : large);
    const std::string copy = real + (r.earlierCopy ? ".damaged.1" : ".damaged");
    const std::string errors = output.file("stderr");

    const ChildOutcome outcome = runSaying(errors, [&]() -> std::string {
        settings::IniFileStore store(dir.path());
        SceneState scene = start(store);
        if (!isTrue(scene.MetricUnits) || scene.LanguageName != "English") return "start did not take the defaults";
        if (r.grownLater) writeFile(real, large);
        scene.LanguageName = "Italiano";
        if (const WriteResult saved = writeSettings(scene, StartupValue::Language, store); !saved)
            return "not saved: " + saved.problem;
        return "";
    });
    EXPECT_TRUE(outcome.finished && outcome.complaint.empty()) << describe(outcome);

    EXPECT_TRUE(holds(copy, large));
    EXPECT_EQ(readFile(real), "[STARTUP]\nMetric=True\nLanguage=Italiano\n");
    if (r.earlierCopy) {
        EXPECT_EQ(readFile(real + ".damaged"), earlier);
    }
    const std::string said = readFile(errors);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.find("vistrane: " + real + " is larger than 1 MiB"), 0u) << said;
    EXPECT_NE(said.find("moved to " + copy + " "), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::is_symlink(ini) == r.behindALink);
}

INSTANTIATE_TEST_SUITE_P(Table, TooLargeFile,
                         ::testing::Values(TooLargeRow{"at_start", false, false, false},
                                           TooLargeRow{"earlier_copy_kept", true, false, false},
                                           TooLargeRow{"grown_after_the_start", false, true, false},
                                           TooLargeRow{"behind_a_link", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class DiskFull : public ::testing::TestWithParam<int> {};

// On a 16 KiB file system with no page free, the save fails and the old
// file stays whole; with one page free the new file is complete. Either way
// the stored feet stay feet.
TEST_P(DiskFull, OldFileStaysWholeOrNewOneIsComplete) {
    const unsigned long freePages = static_cast<unsigned long>(GetParam());
    if (geteuid() != 0) GTEST_SKIP() << "a small file system of the test's own needs root (a private mount namespace)";
    TempDir dir;
    const std::string ini = dir.file("Quellor.ini");
    const ChildOutcome outcome = runInChild([&]() -> std::string {
        if (unshare(CLONE_NEWNS) != 0) return "skip: no private mount namespace: " + errnoText();
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "skip: mount: " + errnoText();
        if (mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=16k") != 0) return "skip: tmpfs: " + errnoText();
        const std::string before = "[STARTUP]\nMetric=False\nLanguage=English\n";
        writeFile(ini, before);
        struct statvfs fs {};
        if (statvfs(dir.path().c_str(), &fs) != 0) return "statvfs";
        writeFile(dir.file("filler"), std::string((fs.f_bavail - freePages) * fs.f_bsize, 'x'));
        if (statvfs(dir.path().c_str(), &fs) != 0 || fs.f_bavail != freePages) return "could not fill the disk";

        settings::IniFileStore store(dir.path());
        const WriteResult saved = chooseImperialGerman(store);
        const std::string after = readFile(ini);
        if (freePages == 0 && saved) return "a save on a full disk reported success";
        if (freePages == 0 && !withoutReason(saved, "No space left on device").empty())
            return withoutReason(saved, "No space left on device");
        if (freePages == 0 && after != before) return "the old file changed: " + after;
        if (freePages > 0 && !saved) return "the save failed with a page free";
        if (freePages > 0 && after != "[STARTUP]\nMetric=False\nLanguage=Deutsch\n") return "new file: " + after;
        if (namesIn(dir.path()) != std::set<std::string>{"Quellor.ini", "Quellor.ini.lock", "filler"})
            return "a temporary file is left";
        if (isTrue(start(store).MetricUnits)) return "the stored feet became metres";
        return "";
    });
    if (outcome.complaint.starts_with("skip: ")) GTEST_SKIP() << outcome.complaint;
    EXPECT_TRUE(outcome.finished && outcome.complaint.empty()) << describe(outcome);
}

INSTANTIATE_TEST_SUITE_P(FreePages, DiskFull, ::testing::Values(0, 1));

TEST(FileSizeLimit, FailsTheSaveWithoutEndingTheProgram) {
    TempDir dir;
    const std::string ini = dir.file("Quellor.ini");
    std::string before = "[STARTUP]\nMetric=True\nLanguage=English\n[Vendor]\n";
    for (int i = 0; i < 100; ++i)
        before += "key" + std::to_string(i) + "=0123456789012345678901234567890\n";
    writeFile(ini, before);
    const ChildOutcome outcome = runInChild([&]() -> std::string {
        std::signal(SIGXFSZ, SIG_DFL); // as a new process has it
        const rlimit limit{1024, 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return "setrlimit";
        settings::IniFileStore store(dir.path());
        return withoutReason(chooseImperialGerman(store), "File too large");
    });
    EXPECT_TRUE(outcome.finished && outcome.complaint.empty()) << describe(outcome);
    EXPECT_EQ(readFile(ini), before);
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"Quellor.ini", "Quellor.ini.lock"}));
}

TEST(InterruptedSave, LeftoverIsRemovedByTheNextSave) {
    TempDir dir;
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const std::string leftover = "Quellor.ini." + std::to_string(gone) + ".tmp";
    const std::string live = "Quellor.ini." + std::to_string(getppid()) + ".tmp"; // another instance saving
    const std::string foreign = "Quellor.ini.backup.tmp";
    for (const std::string& name : {leftover, live, foreign})
        writeFile(dir.file(name), "[STARTUP]\nMetric=Fa");
    settings::IniFileStore store(dir.path());
    EXPECT_TRUE(chooseImperialGerman(store));
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"Quellor.ini", "Quellor.ini.lock", live, foreign}));
}

struct OwnershipRow {
    const char* name;
    mode_t mode;
    bool otherOwner;
};

void PrintTo(const OwnershipRow& r, std::ostream* out) { *out << r.name; }

class Ownership : public ::testing::TestWithParam<OwnershipRow> {};

TEST_P(Ownership, ModeAndOwnerSurviveASave) {
    const OwnershipRow& r = GetParam();
    if (r.otherOwner && geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    TempDir dir;
    const std::string ini = dir.file("Quellor.ini");
    writeFile(ini, "[STARTUP]\nMetric=True\n");
    ASSERT_EQ(chmod(ini.c_str(), r.mode), 0);
    if (r.otherOwner) {
        ASSERT_EQ(chown(ini.c_str(), kNobody, kNobody), 0);
    }
    struct stat before {};
    ASSERT_EQ(stat(ini.c_str(), &before), 0);
    settings::IniFileStore store(dir.path());
    EXPECT_TRUE(chooseImperialGerman(store));
    struct stat after {};
    ASSERT_EQ(stat(ini.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, r.mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(readFile(ini), "[STARTUP]\nMetric=False\nLanguage=Deutsch\n");
}

INSTANTIATE_TEST_SUITE_P(Table, Ownership,
                         ::testing::Values(OwnershipRow{"group_readable", 0640, false},
                                           OwnershipRow{"read_only_of_another_user_saved_by_root", 0444, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SymbolicLink, StaysAndItsTargetIsReplaced) {
    TempDir dir;
    TempDir elsewhere;
    const std::string ini = dir.file("Quellor.ini");
    const std::string target = elsewhere.file("shared.ini");
    writeFile(target, "[STARTUP]\nMetric=True\n");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(symlink(target.c_str(), ini.c_str()), 0);
    settings::IniFileStore store(dir.path());
    EXPECT_TRUE(chooseImperialGerman(store));
    struct stat link {};
    ASSERT_EQ(lstat(ini.c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(std::filesystem::read_symlink(ini), target);
    EXPECT_EQ(readFile(target), "[STARTUP]\nMetric=False\nLanguage=Deutsch\n");
    struct stat replaced {};
    ASSERT_EQ(stat(target.c_str(), &replaced), 0);
    EXPECT_EQ(replaced.st_mode & 07777, 0640u);
    EXPECT_EQ(namesIn(elsewhere.path()), std::set<std::string>{"shared.ini"});
}

struct DanglingRow {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links; // name in the configuration directory, where it leads
    std::string created;          // the file the save creates, under the other directory; empty: none
    const char* reason = nullptr; // the failure's reason, when the save fails
};

void PrintTo(const DanglingRow& r, std::ostream* out) { *out << r.name; }

class DanglingLink : public ::testing::TestWithParam<DanglingRow> {};

// A settings file set up as a link before the program first saved (a
// dotfiles setup): the file it leads to is created, in a directory that
// exists; a directory is never made on a guess, and a failure says why.
TEST_P(DanglingLink, TargetIsCreatedWhereItsDirectoryExists) {
    const DanglingRow& r = GetParam();
    TempDir dir;
    TempDir dotfiles;
    const auto expand = [&](std::string text) {
        if (const std::size_t at = text.find("@"); at != std::string::npos) text.replace(at, 1, dotfiles.path());
        return text;
    };
    for (const auto& [name, to] : r.links)
        ASSERT_EQ(symlink(expand(to).c_str(), dir.file(name).c_str()), 0);
    settings::IniFileStore store(dir.path());
    const WriteResult saved = chooseImperialGerman(store);
    if (r.reason) {
        EXPECT_EQ(withoutReason(saved, r.reason), "");
        EXPECT_EQ(namesIn(dotfiles.path()), std::set<std::string>{});
        return;
    }
    EXPECT_TRUE(saved) << saved.problem;
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("Quellor.ini")));
    EXPECT_EQ(readFile(dotfiles.file(r.created)), "[STARTUP]\nMetric=False\nLanguage=Deutsch\n");
    SceneState again = start(store);
    EXPECT_FALSE(isTrue(again.MetricUnits));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DanglingLink,
    ::testing::Values(
        DanglingRow{"absolute", {{"Quellor.ini", "@/Quellor.ini"}}, "Quellor.ini"},
        DanglingRow{"relative", {{"dots", "@"}, {"Quellor.ini", "dots/settings.ini"}}, "settings.ini"},
        DanglingRow{"chain", {{"Quellor.ini", "next"}, {"next", "@/last.ini"}}, "last.ini"},
        DanglingRow{"missing_directory", {{"Quellor.ini", "@/sub/Quellor.ini"}}, "", "No such file or directory"},
        DanglingRow{"loop", {{"Quellor.ini", "a"}, {"a", "Quellor.ini"}}, "", "Too many levels of symbolic links"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NoHome, SaveSaysWhy) {
    settings::IniFileStore store("");
    EXPECT_EQ(withoutReason(chooseImperialGerman(store), "no home directory"), "");
}

// A read-only file in a directory the user may write: renaming over it
// would work, but the user said it is not to change.
TEST(ReadOnlyFile, IsNotReplaced) {
    TempDir dir;
    const std::string ini = dir.file("Quellor.ini");
    const std::string before = "[STARTUP]\nMetric=True\nLanguage=English\n";
    writeFile(ini, before);
    ASSERT_EQ(chmod(ini.c_str(), 0444), 0);
    const ChildOutcome outcome = runInChild([&]() -> std::string {
        if (geteuid() == 0) { // root may write anything: be a normal user who owns both
            if (chown(dir.path().c_str(), kNobody, kNobody) != 0 || chown(ini.c_str(), kNobody, kNobody) != 0)
                return "chown";
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) return "setuid";
        }
        settings::IniFileStore store(dir.path());
        return withoutReason(chooseImperialGerman(store), "Permission denied");
    });
    EXPECT_TRUE(outcome.finished && outcome.complaint.empty()) << describe(outcome);
    EXPECT_EQ(readFile(ini), before);
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"Quellor.ini", "Quellor.ini.lock"}));
}

TEST(ConfigDirectory, IsCreatedPrivateWhenMissing) {
    TempDir dir;
    const std::string nested = dir.file("config/sub");
    settings::IniFileStore store(nested);
    EXPECT_TRUE(chooseImperialGerman(store));
    for (const std::string& d : {dir.file("config"), nested}) {
        struct stat status {};
        ASSERT_EQ(stat(d.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << d;
    }
    EXPECT_EQ(readFile(nested + "/Quellor.ini"), "[STARTUP]\nMetric=False\nLanguage=Deutsch\n");
}

// Sets or unsets environment variables for one test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct LocationRow {
    const char* name;
    std::optional<std::string> xdgConfigHome;
    std::optional<std::string> home;
    std::optional<std::string> directory; // nothing: .config in the password database's home
};

void PrintTo(const LocationRow& r, std::ostream* out) { *out << r.name; }

class Location : public ::testing::TestWithParam<LocationRow> {};

TEST_P(Location, OfTheSettingsFile) {
    const LocationRow& r = GetParam();
    const ScopedVariable xdg("XDG_CONFIG_HOME", r.xdgConfigHome);
    const ScopedVariable home("HOME", r.home);
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string userHome = user->pw_dir;
    const std::string expected = r.directory.value_or(userHome == "/" ? "/.config" : userHome + "/.config");
    EXPECT_EQ(settings::userConfigDirectory(), expected);
    EXPECT_EQ(settings::IniFileStore().filePath("Quellor"), expected + "/Quellor.ini");
}

INSTANTIATE_TEST_SUITE_P(Table, Location,
                         ::testing::Values(LocationRow{"xdg", "/x/config", "/h", "/x/config"},
                                           LocationRow{"xdg_relative", "config", "/h", "/h/.config"},
                                           LocationRow{"home", std::nullopt, "/h", "/h/.config"},
                                           LocationRow{"home_unset", std::nullopt, std::nullopt, std::nullopt},
                                           LocationRow{"home_empty", "", "", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrane
