// SPDX-License-Identifier: MIT
// vistrane-calc: the calculator on the command line.
#include "command.h"

#include <csignal>
#include <unistd.h>

int main(int argc, char** argv) {
    using namespace vistrane::cli;
    // A file size limit (ulimit -f) then fails a write, as a full disk does,
    // instead of ending the program in the middle of a row: the output is
    // cut back to its last whole row. A closed pipe still ends the program
    // by SIGPIPE, as it ends every filter.
    std::signal(SIGXFSZ, SIG_IGN);
    CsvReader input(STDIN_FILENO);
    OutputStream out(STDOUT_FILENO);
    OutputStream err(STDERR_FILENO);
    return runCommand({argv + 1, static_cast<size_t>(argc > 0 ? argc - 1 : 0)}, input, out, err);
}
