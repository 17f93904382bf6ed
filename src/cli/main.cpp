// SPDX-License-Identifier: MIT
// vistrane-calc: the calculator on the command line.
#include "command.h"

#include <unistd.h>

int main(int argc, char** argv) {
    using namespace vistrane::cli;
    CsvReader input(STDIN_FILENO);
    OutputStream out(STDOUT_FILENO);
    OutputStream err(STDERR_FILENO);
    return runCommand({argv + 1, static_cast<size_t>(argc > 0 ? argc - 1 : 0)}, input, out, err);
}
