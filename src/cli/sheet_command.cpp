// SPDX-License-Identifier: MIT
#include "sheet_command.h"

#include "messages.h"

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

// Writes everything, through short writes and interruptions; false with
// errno set when the pipe breaks.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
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

bool writeSheets(const std::string& command, std::string_view pdf, std::string_view sceneLines, OutputStream& err) {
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

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        sendMessage(err, what + problem("no pipe to", command, errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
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
    std::vector<char*> argv{program.data(), outputOption.data(), output.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, command.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(pipeFds[0]);
    if (spawned != 0) {
        close(pipeFds[1]);
        sendMessage(err, what + problem("cannot start", command, spawned));
        return false;
    }

    // A companion that ends early breaks the pipe: that is its own failure,
    // reported by its status, not a signal that ends this program.
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &before);
    writeAll(pipeFds[1], sceneLines);
    close(pipeFds[1]);
    sigaction(SIGPIPE, &before, nullptr);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    std::string why = what + command;
    if (WIFEXITED(status))
        why += " ended with status " + std::to_string(WEXITSTATUS(status));
    else
        why += " was ended by signal " + std::to_string(WTERMSIG(status));
    sendMessage(err, why);
    return false;
}

} // namespace vistrane::cli
