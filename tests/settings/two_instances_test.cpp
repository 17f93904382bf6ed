// SPDX-License-Identifier: MIT
// Two instances of the program share one settings file: neither undoes the
// other's choices, saves at the same moment lose none, a process that holds
// the file's lock and is stuck does not hang a save, and no save goes on
// without the lock because its file cannot be used.
#include "settings_test_support.h"

#include "core/calc/scene_state.h"
#include "settings/density_settings.h"
#include "settings/ini_file_store.h"
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <set>

// This test program's fsync: the settings writer's calls land here, so a
// test can make the disk slow, which widens the moment between reading the
// file and replacing it.
namespace {
std::atomic<unsigned> fsyncDelayMicroseconds{0};
}

extern "C" int fsync(int fd) {
    if (const unsigned delay = fsyncDelayMicroseconds.load()) usleep(delay);
    return static_cast<int>(syscall(SYS_fsync, fd));
}

// And its flock, so that a test can have a file system without locks.
namespace {
std::atomic<int> flockError{0};
}

extern "C" int flock(int fd, int operation) {
    if (const int error = flockError.load()) {
        errno = error;
        return -1;
    }
    return static_cast<int>(syscall(SYS_flock, fd, operation));
}

namespace vistrane {
namespace {

using namespace std::chrono_literals;
using testing::ChildOutcome;
using testing::namesIn;
using testing::readFile;
using testing::runInChild;
using testing::TempDir;
using testing::writeFile;

SceneState start(SettingsStore& store) {
    SceneState scene;
    readSettings(scene, store);
    return scene;
}

TEST(TwoInstances, NeitherUndoesTheOthersChoices) {
    TempDir dir;
    writeFile(dir.file("Quellor.ini"), "[STARTUP]\nMetric=True\nLanguage=English\n");
    settings::IniFileStore first(dir.path());
    settings::IniFileStore second(dir.path());
    SceneState a = start(first);
    SceneState b = start(second);
    DensityChoices densityA = readDensityChoices(first);
    DensityChoices densityB = readDensityChoices(second);

    a.LanguageName = "Deutsch";
    ASSERT_TRUE(writeSettings(a, StartupValue::Language, first));
    b.MetricUnits = kFalse16;
    ASSERT_TRUE(writeSettings(b, StartupValue::Metric, second));
    densityA.standard = DensityStandard::En2014;
    ASSERT_TRUE(writeDensityChoices(densityA, {kDensityStandard}, first));
    densityB.resolution = {2688, 1520};
    densityB.custom = true;
    ASSERT_TRUE(writeDensityChoices(densityB, {kDensityResolution, kDensityCustom}, second));
    densityA.open = true;
    ASSERT_TRUE(writeDensityChoices(densityA, {kDensityOpen}, first));

    settings::IniFileStore next(dir.path());
    const SceneState started = start(next);
    EXPECT_EQ(started.LanguageName, "Deutsch");
    EXPECT_FALSE(isTrue(started.MetricUnits));
    DensityChoices both = densityA;
    both.resolution = densityB.resolution;
    both.custom = true;
    EXPECT_EQ(readDensityChoices(next), both);
}

struct Chooser {
    StartupValue value;
    const char* texts[2]; // chosen in turn
};

// One instance choosing `rounds` times in turn. Since the other instance
// never chooses this value, it must read back as this one's last choice
// every time: the exit status counts the times it did not (255: a save
// failed).
int chooseInTurn(const std::string& directory, const Chooser& chooser, int rounds) {
    settings::IniFileStore store(directory, 30s);
    SceneState scene = start(store);
    const std::string_view name = chooser.value == StartupValue::Metric ? kMetricValue : kLanguageValue;
    const char* last = nullptr;
    int lost = 0;
    for (int i = 0; i <= rounds; ++i) {
        if (last && store.read(kSettingsApplication, kSettingsSection, name, "") != last) ++lost;
        if (i == rounds) break;
        last = chooser.texts[i % 2];
        if (chooser.value == StartupValue::Metric)
            scene.MetricUnits = toTruth16(std::string_view(last) == "True");
        else
            scene.LanguageName = last;
        if (!writeSettings(scene, chooser.value, store)) return 255;
    }
    return lost;
}

// Two processes choose a hundred times each at the same moment, on a slow
// disk: every choice survives the other process's saves.
TEST(TwoInstances, SavesAtTheSameMomentLoseNothing) {
    constexpr int kRounds = 100;
    TempDir dir;
    const Chooser choosers[] = {{StartupValue::Metric, {"False", "True"}},
                                {StartupValue::Language, {"Deutsch", "Italiano"}}};
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            alarm(60);
            close(go[1]);
            char start = 0;
            if (read(go[0], &start, 1) != 1) _exit(254);
            fsyncDelayMicroseconds = 2000;
            _exit(chooseInTurn(dir.path(), choosers[c], kRounds));
        }
    }
    close(go[0]);
    ASSERT_EQ(write(go[1], "go", 2), 2); // both start together
    close(go[1]);
    for (int c = 0; c < 2; ++c) {
        int status = 0;
        ASSERT_EQ(waitpid(children[c], &status, 0), children[c]);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0) << "choices of value " << c << " undone by the other process";
    }
    settings::IniFileStore store(dir.path());
    const SceneState last = start(store);
    EXPECT_TRUE(isTrue(last.MetricUnits)); // the last of each process's choices
    EXPECT_EQ(last.LanguageName, "Italiano");
}

// A process that took the lock and never lets it go (stopped, or hung on a
// dead network file system): a save waits for the limit, then fails with
// a reason and changes nothing. Once the process is gone, saves work again.
TEST(Lock, HeldByAStuckProcessDoesNotHangASave) {
    TempDir dir;
    const std::string ini = dir.file("Quellor.ini");
    const std::string before = "[STARTUP]\nMetric=True\nLanguage=English\n";
    writeFile(ini, before);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        alarm(60);
        const int fd = open((ini + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
        if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
        if (write(ready[1], "x", 1) != 1) _exit(1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);

    const ChildOutcome outcome = runInChild([&]() -> std::string {
        settings::IniFileStore store(dir.path(), 300ms);
        SceneState scene = start(store);
        scene.MetricUnits = kFalse16;
        const WriteResult saved = writeSettings(scene, StartupValue::Metric, store);
        if (saved) return "saved without the lock";
        if (saved.problem.find(ini + ".lock has been locked by another process") == std::string::npos)
            return "unclear: " + saved.problem;
        return "";
    });
    EXPECT_TRUE(outcome.finished) << (outcome.signal == SIGALRM ? "hung" : "ended by a signal");
    EXPECT_EQ(outcome.complaint, "");
    EXPECT_EQ(readFile(ini), before);

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    settings::IniFileStore store(dir.path(), 300ms);
    SceneState scene = start(store);
    scene.MetricUnits = kFalse16;
    EXPECT_TRUE(writeSettings(scene, StartupValue::Metric, store));
}

constexpr uid_t kNobody = 65534;

// Chooses imperial units: empty when stored, else why not.
std::string chooseImperial(const std::string& directory) {
    settings::IniFileStore store(directory, 300ms);
    SceneState scene = start(store);
    scene.MetricUnits = kFalse16;
    return writeSettings(scene, StartupValue::Metric, store).problem;
}

struct UnusableLockRow {
    const char* name;
    // Puts something at the lock file's path; `elsewhere` is another directory.
    void (*make)(const std::string& lock, const std::string& elsewhere);
    const char* says;         // what the failure says the lock file is; nothing: the save works
    bool anotherUser = false; // the save runs as a user who does not own the lock file
};

void PrintTo(const UnusableLockRow& r, std::ostream* out) { *out << r.name; }

class UnusableLock : public ::testing::TestWithParam<UnusableLockRow> {};

// Whatever is where the lock file belongs, no save goes on without the
// lock: it fails, naming the lock file, what is wrong with it and what to
// do, and changes nothing, neither the settings nor what a link leads to.
TEST_P(UnusableLock, NoSaveGoesOnWithoutIt) {
    const UnusableLockRow& r = GetParam();
    if (r.anotherUser && geteuid() != 0) GTEST_SKIP() << "a lock file of another user needs root to make";
    TempDir dir;
    TempDir elsewhere;
    const std::string ini = dir.file("Quellor.ini");
    const std::string lock = ini + ".lock";
    const std::string before = "[STARTUP]\nMetric=True\nLanguage=English\n";
    writeFile(ini, before);
    r.make(lock, elsewhere.path());
    struct stat made {};
    ASSERT_EQ(lstat(lock.c_str(), &made), 0);
    const std::set<std::string> elsewhereBefore = namesIn(elsewhere.path());

    const ChildOutcome outcome = runInChild([&]() -> std::string {
        if (r.anotherUser) { // a user of its own, who owns the directory and the settings file
            if (chown(dir.path().c_str(), kNobody, kNobody) != 0 || chown(ini.c_str(), kNobody, kNobody) != 0)
                return "chown";
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) return "setuid";
        }
        const std::string problem = chooseImperial(dir.path());
        if (!r.says) return problem;
        if (problem.empty()) return "saved without the lock";
        for (const std::string& part : {lock, std::string(r.says), std::string("remove it")})
            if (problem.find(part) == std::string::npos) return "does not say \"" + part + "\": " + problem;
        return "";
    });
    EXPECT_TRUE(outcome.finished && outcome.complaint.empty())
        << (outcome.signal == SIGALRM ? "hung" : outcome.complaint);

    EXPECT_EQ(readFile(ini), r.says ? before : "[STARTUP]\nMetric=False\nLanguage=English\n");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"Quellor.ini", "Quellor.ini.lock"}));
    EXPECT_EQ(namesIn(elsewhere.path()), elsewhereBefore);
    struct stat after {};
    ASSERT_EQ(lstat(lock.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, made.st_ino);
    EXPECT_EQ(after.st_mode, made.st_mode);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnusableLock,
    ::testing::Values(
        UnusableLockRow{"directory",
                        [](const std::string& lock, const std::string&) { ASSERT_EQ(mkdir(lock.c_str(), 0700), 0); },
                        "is a directory"},
        UnusableLockRow{"link_to_a_file",
                        [](const std::string& lock, const std::string& elsewhere) {
                            writeFile(elsewhere + "/lock", "");
                            ASSERT_EQ(symlink((elsewhere + "/lock").c_str(), lock.c_str()), 0);
                        },
                        "is a symbolic link"},
        UnusableLockRow{"dangling_link",
                        [](const std::string& lock, const std::string& elsewhere) {
                            ASSERT_EQ(symlink((elsewhere + "/lock").c_str(), lock.c_str()), 0);
                        },
                        "is a symbolic link"},
        UnusableLockRow{"fifo",
                        [](const std::string& lock, const std::string&) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); },
                        "is not a regular file"},
        // Left by one run with sudo: root's, private.
        UnusableLockRow{"private_file_of_root",
                        [](const std::string& lock, const std::string&) {
                            writeFile(lock, "");
                            ASSERT_EQ(chmod(lock.c_str(), 0600), 0);
                        },
                        "is a stale lock file of another user (", true},
        // The same readable to all: a lock needs no right to write.
        UnusableLockRow{"readable_file_of_root",
                        [](const std::string& lock, const std::string&) {
                            writeFile(lock, "");
                            ASSERT_EQ(chmod(lock.c_str(), 0644), 0);
                        },
                        nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoLocksRow {
    const char* name;
    int error;  // what flock fails with
    bool saved; // false: the save fails, saying why
};

void PrintTo(const NoLocksRow& r, std::ostream* out) { *out << r.name; }

class FileSystemLocks : public ::testing::TestWithParam<NoLocksRow> {};

// Where the file system has no locks at all (NFS without its lock daemon),
// no instance can ever hold one: saves go on without it and one line on
// standard error says so. Any other failure to lock fails the save.
TEST_P(FileSystemLocks, FailingFlock) {
    const NoLocksRow& r = GetParam();
    TempDir dir;
    TempDir output;
    const std::string ini = dir.file("Quellor.ini");
    const std::string errors = output.file("stderr");
    const ChildOutcome outcome = runInChild([&]() -> std::string {
        const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) return "no stderr file";
        flockError = r.error;
        settings::IniFileStore store(dir.path(), 300ms);
        SceneState scene = start(store);
        scene.MetricUnits = kFalse16;
        const WriteResult units = writeSettings(scene, StartupValue::Metric, store);
        scene.LanguageName = "Deutsch";
        const WriteResult language = writeSettings(scene, StartupValue::Language, store);
        if (r.saved) return units && language ? "" : "not saved: " + units.problem + language.problem;
        if (units || language) return "saved without the lock";
        if (units.problem.find("cannot lock " + ini + ".lock (") != 0) return "unclear: " + units.problem;
        return "";
    });
    EXPECT_TRUE(outcome.finished && outcome.complaint.empty()) << outcome.complaint;
    const std::string said = readFile(errors);
    if (r.saved) {
        EXPECT_EQ(readFile(ini), "[STARTUP]\nMetric=False\nLanguage=Deutsch\n");
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("vistrane: " + ini + ".lock cannot be locked on its file system"), std::string::npos)
            << said;
        EXPECT_NE(said.find("without the lock"), std::string::npos) << said;
    } else {
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"Quellor.ini.lock"});
        EXPECT_EQ(said, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FileSystemLocks,
                         ::testing::Values(NoLocksRow{"no_lock_daemon", ENOLCK, true},
                                           NoLocksRow{"not_supported", EOPNOTSUPP, true},
                                           NoLocksRow{"input_output_error", EIO, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrane
