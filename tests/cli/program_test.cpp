// SPDX-License-Identifier: MIT
// The installed program as a shell runs it: standard input, output, error
// and the exit status, whatever the locale.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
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

} // namespace
