// SPDX-License-Identifier: MIT
// The installed program as a shell runs it: standard input, output, error
// and the exit status, whatever the locale.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readAll(int fd) {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<size_t>(n));
    return text;
}

// Runs the program with `input` on its standard input; its output goes to
// `outputPath` when given, else it is collected.
Result runProgram(std::vector<std::string> args, const std::string& input, const char* outputPath = nullptr) {
    char inPath[] = "/tmp/program_test_in_XXXXXX";
    char errPath[] = "/tmp/program_test_err_XXXXXX";
    char outPath[] = "/tmp/program_test_out_XXXXXX";
    const int in = mkstemp(inPath);
    const int err = mkstemp(errPath);
    const int out = outputPath ? open(outputPath, O_WRONLY) : mkstemp(outPath);
    EXPECT_EQ(write(in, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    lseek(in, 0, SEEK_SET);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    args.insert(args.begin(), VISTRANE_CALC);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // A locale whose decimal separator is a comma must not show.
    std::vector<std::string> env{"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8"};
    std::vector<char*> envp{env[0].data(), env[1].data(), nullptr};
    pid_t pid = 0;
    Result r;
    if (posix_spawn(&pid, VISTRANE_CALC, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    lseek(err, 0, SEEK_SET);
    r.err = readAll(err);
    if (!outputPath) {
        lseek(out, 0, SEEK_SET);
        r.out = readAll(out);
        unlink(outPath);
    }
    for (int fd : {in, out, err})
        close(fd);
    unlink(inPath);
    unlink(errPath);
    return r;
}

TEST(Program, OneScene) {
    const Result r = runProgram({"-d", "40.5", "-f", "csv"}, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("\n3.6,1440,40.5,900,1920x1080,iec2025,metric,false,91mm,2.3,3.0,1.6M,2.1M,40.5M,100%,"),
              std::string::npos)
        << r.out;
}

TEST(Program, BatchFromStandardInput) {
    std::string input = "distance,share\n";
    for (int i = 1; i <= 5000; ++i)
        input += std::to_string(i % 100 + 1) + (i == 2500 ? ",x\n" : ",50\n");
    const Result r = runProgram({"--batch"}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "vistrane-calc: line 2501: share: invalid value 'x': expected a share of the screen height from "
                     "0.01 to 10000 (percent)\n"
                     "vistrane-calc: 1 of 5000 rows rejected\n");
    size_t rows = 0;
    for (char c : r.out)
        rows += c == '\n';
    EXPECT_EQ(rows, 5000u); // the header and 4999 rows
}

TEST(Program, AFullOutputIsAnError) {
    const Result r = runProgram({"-d", "40"}, "", "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "vistrane-calc: cannot write standard output: No space left on device\n");
}

TEST(Program, BadArgument) {
    const Result r = runProgram({"-d", "40", "--zoom=x"}, "");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("vistrane-calc: invalid value 'x' for option '--zoom': expected")) << r.err;
}

// A batch of `rows` scenes, and the arguments that read it in a format.
std::string manyScenes(int rows) {
    std::string input = "distance,share\n";
    for (int i = 1; i <= rows; ++i)
        input += std::to_string(i % 100 + 1) + ",50\n";
    return input;
}

// Starts the program on `input` with standard output on `out`, after
// `prepare` has run in the child (limits, signal dispositions).
pid_t start(std::vector<std::string> args, const std::string& input, int out, int err,
            const std::function<void()>& prepare) {
    char inPath[] = "/tmp/program_test_in_XXXXXX";
    const int in = mkstemp(inPath);
    unlink(inPath);
    if (write(in, input.data(), input.size()) != static_cast<ssize_t>(input.size())) return -1;
    lseek(in, 0, SEEK_SET);
    args.insert(args.begin(), VISTRANE_CALC);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        prepare();
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(VISTRANE_CALC, argv.data());
        _exit(127);
    }
    close(in);
    return pid;
}

std::string fileText(const char* path) {
    const int fd = open(path, O_RDONLY);
    std::string text = readAll(fd);
    close(fd);
    return text;
}

struct FullFileRow {
    const char* name;
    const char* format;
    bool ignoredByParent; // SIGXFSZ ignored when the program starts
};

void PrintTo(const FullFileRow& r, std::ostream* os) { *os << r.name; }

class FullFile : public ::testing::TestWithParam<FullFileRow> {};

// The output file reaches its size limit (as a full disk would end it)
// in the middle of a row: the program cuts the file back to its last
// whole row, says why, and ends with status 1.
TEST_P(FullFile, KeepsOnlyWholeRows) {
    const FullFileRow& r = GetParam();
    const std::string input = manyScenes(2000);
    const Result whole = runProgram({"-b", "-f", r.format}, input);
    ASSERT_EQ(whole.status, 0);
    constexpr rlim_t kLimit = 100001; // no row ends there
    ASSERT_GT(whole.out.size(), kLimit);

    char outPath[] = "/tmp/program_test_out_XXXXXX";
    char errPath[] = "/tmp/program_test_err_XXXXXX";
    const int out = mkstemp(outPath);
    const int err = mkstemp(errPath);
    const pid_t pid = start({"-b", "-f", r.format}, input, out, err, [&] {
        std::signal(SIGXFSZ, r.ignoredByParent ? SIG_IGN : SIG_DFL);
        const rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(out);
    close(err);
    const std::string cut = fileText(outPath);
    const std::string said = fileText(errPath);
    unlink(outPath);
    unlink(errPath);

    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(said, "vistrane-calc: cannot write standard output: File too large\n");
    ASSERT_GT(cut.size(), kLimit / 2);
    EXPECT_EQ(cut, whole.out.substr(0, cut.size()));
    // It ends where a row ends: the next one begins right after it.
    const std::string next = whole.out.substr(cut.size(), 40);
    if (std::string(r.format) == "text")
        EXPECT_TRUE(next.starts_with("\nMain window\nFocal length:")) << next;
    else if (std::string(r.format) == "json")
        EXPECT_TRUE(cut.ends_with("}\n") && next.starts_with("{\"inputs\":")) << next;
    else
        EXPECT_TRUE(cut.ends_with("\n") && next.starts_with("3.6,1440,")) << next;
}

INSTANTIATE_TEST_SUITE_P(Table, FullFile,
                         ::testing::Values(FullFileRow{"csv", "csv", false}, FullFileRow{"json", "json", false},
                                           FullFileRow{"text", "text", false},
                                           FullFileRow{"csv_with_the_signal_ignored", "csv", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// vistrane-calc -b | head -1: once the reader has gone, the program ends
// quietly, by SIGPIPE as every filter does, or with status 1 and still
// without a word where the signal is ignored.
TEST(ClosedPipe, EndsQuietly) {
    const std::string input = manyScenes(20000);
    for (const bool ignored : {false, true}) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        char errPath[] = "/tmp/program_test_err_XXXXXX";
        const int err = mkstemp(errPath);
        const pid_t pid = start({"-b"}, input, pipeFds[1], err, [&] {
            close(pipeFds[0]);
            std::signal(SIGPIPE, ignored ? SIG_IGN : SIG_DFL);
        });
        close(pipeFds[1]);
        char c = 0;
        while (read(pipeFds[0], &c, 1) == 1 && c != '\n') {
        }
        close(pipeFds[0]); // as head does after its line
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        close(err);
        EXPECT_EQ(fileText(errPath), "") << (ignored ? "SIGPIPE ignored" : "SIGPIPE");
        unlink(errPath);
        if (ignored) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
        }
    }
}

} // namespace
