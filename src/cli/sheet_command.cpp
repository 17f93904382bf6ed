// SPDX-License-Identifier: MIT
#include "sheet_command.h"

#include "messages.h"

#include "core/texts/file_problems.h"
#include "settings/replace_file.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vistrane::cli {
namespace {

// Relative to the directory of vistrane-calc; the build tree has the same
// layout.
constexpr std::string_view kFromPrefix = "/lib/vistrane/vistrane-sheet";

std::string problem(std::string_view what, std::string_view path, int error) {
    std::string text(what);
    text += ' ';
    text += path;
    text += " (";
    text += std::strerror(error);
    text += ')';
    return text;
}

// The last line of the scenes: the companion draws nothing without it, so
// that input cut short by this program's end is never taken for all.
constexpr std::string_view kEndLine = "end";

// Both ends of a pipe, closed on every way out.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() = default;
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    bool open() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return false;
        read = fds[0];
        write = fds[1];
        return true;
    }
    void closeRead() {
        if (read >= 0) close(read);
        read = -1;
    }
    void closeWrite() {
        if (write >= 0) close(write);
        write = -1;
    }
};

// The companion's status is a line; anything longer is not its status.
constexpr std::size_t kLongestStatus = 256;

// Writes `lines` to the companion while reading what it says, so that
// neither waits for the other; returns what it said, at most
// kLongestStatus bytes and one more.
std::string exchange(Pipe& input, std::string_view lines, Pipe& status) {
    std::string said;
    while (input.write >= 0 || status.read >= 0) {
        pollfd fds[2] = {{input.write, POLLOUT, 0}, {status.read, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (input.write >= 0 && fds[0].revents != 0) {
            const ssize_t n = ::write(input.write, lines.data(), std::min<std::size_t>(lines.size(), 65536));
            if (n > 0) lines.remove_prefix(static_cast<std::size_t>(n));
            if ((n < 0 && errno != EINTR && errno != EAGAIN) || lines.empty()) input.closeWrite();
        }
        if (status.read >= 0 && fds[1].revents != 0) {
            char buffer[4096];
            const ssize_t n = ::read(status.read, buffer, sizeof buffer);
            if (n > 0 && said.size() <= kLongestStatus)
                said.append(buffer,
                            std::min<std::size_t>(static_cast<std::size_t>(n), kLongestStatus + 1 - said.size()));
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) status.closeRead();
        }
    }
    return said;
}

// Whether `path` is a regular file that begins as a PDF does.
bool isPdf(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    char head[5] = {};
    const bool pdf = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && read(fd, head, sizeof head) == 5
                     && std::string_view(head, 5) == "%PDF-";
    close(fd);
    return pdf;
}

} // namespace

std::string sheetCommandPath() {
    std::vector<char> self(PATH_MAX + 1);
    const ssize_t n = readlink("/proc/self/exe", self.data(), PATH_MAX);
    if (n <= 0) return {};
    std::string path(self.data(), static_cast<std::size_t>(n));
    path.erase(path.rfind('/'));
    // The directory above bin/, without "..": the message names the file
    // where it is looked for.
    path += "/..";
    if (char* prefix = realpath(path.c_str(), nullptr)) {
        path = prefix;
        std::free(prefix);
    }
    return path + std::string(kFromPrefix);
}

std::optional<std::string> reportRefused(const std::string& pdf) {
    const std::optional<settings::FileFailure> failure = settings::checkReplaceable(pdf);
    if (!failure) return std::nullopt;
    return "cannot write the report " + shown(pdf) + ": "
           + fileProblemText(Language::English, failure->error, settings::kNotRegularFile);
}

bool writeSheets(const std::string& command, const std::string& pdf, std::string_view sceneLines, OutputStream& err) {
    const std::string what = "cannot write the report: ";
    if (command.empty()) {
        sendMessage(err, what + "the place of vistrane-calc cannot be read, so vistrane-sheet cannot be found");
        return false;
    }
    struct stat st {};
    int error = 0;
    if (stat(command.c_str(), &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode))
        error = EISDIR;
    else if (access(command.c_str(), X_OK) != 0)
        error = errno;
    if (error != 0) {
        sendMessage(err, what + problem("the sheet command is missing or cannot be run:", command, error)
                             + "; it comes with the vistrane package");
        return false;
    }

    Pipe input, status;
    if (!input.open() || !status.open()) {
        sendMessage(err, what + problem("no pipe to", command, errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.read, STDIN_FILENO);
    // Its standard output is ours to read: what it prints never reaches the
    // output that --report leaves empty.
    posix_spawn_file_actions_adddup2(&actions, status.write, STDOUT_FILENO);
    // The companion starts with the default action for a broken pipe
    // whatever this program does with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::string program = command;
    std::string outputOption = "--output";
    std::string output(pdf);
    // The companion ends with this program, by whatever signal it ends.
    std::string parentOption = "--parent";
    std::string parent = std::to_string(getpid());
    std::vector<char*> argv{program.data(),      outputOption.data(), output.data(),
                            parentOption.data(), parent.data(),       nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, command.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    input.closeRead();
    status.closeWrite();
    if (spawned != 0) {
        sendMessage(err, what + problem("cannot start", command, spawned));
        return false;
    }

    // A companion that ends early breaks the pipe: that is its own failure,
    // reported by its status, not a signal that ends this program.
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &before);
    std::string lines(sceneLines);
    lines += kEndLine;
    lines += '\n';
    const std::string said = exchange(input, lines, status);
    sigaction(SIGPIPE, &before, nullptr);

    int ended = 0;
    while (waitpid(pid, &ended, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(ended) || WEXITSTATUS(ended) != 0) {
        std::string why = what + command;
        if (WIFEXITED(ended))
            why += " ended with status " + std::to_string(WEXITSTATUS(ended));
        else
            why += " was ended by signal " + std::to_string(WTERMSIG(ended));
        sendMessage(err, why);
        return false;
    }
    // It says how many pages it wrote; the file must be there, a PDF.
    const auto pages = static_cast<std::size_t>(std::count(sceneLines.begin(), sceneLines.end(), '\n'));
    if (said != "pages " + std::to_string(pages) + "\n" || !isPdf(pdf)) {
        sendMessage(err, what + command + " ended without writing the " + std::to_string(pages) + " page(s) of "
                             + shown(pdf));
        return false;
    }
    return true;
}

} // namespace vistrane::cli
