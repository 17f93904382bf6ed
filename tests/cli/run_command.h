// SPDX-License-Identifier: MIT
// vistrane-calc run in the test's process: arguments and standard input in,
// status, standard output and standard error out.
#pragma once

#include "cli/command.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vistrane::cli::testing {

struct Run {
    int status = -1;
    std::string out;
    std::string err;
};

inline Run run(std::vector<const char*> args, std::string_view input = {}) {
    Run r;
    CsvReader in(input);
    {
        OutputStream out(r.out);
        OutputStream err(r.err);
        r.status = runCommand(args, in, out, err);
    }
    return r;
}

// The lines of a text, without their line ends.
inline std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> result;
    while (!text.empty()) {
        const auto end = text.find('\n');
        result.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return result;
}

} // namespace vistrane::cli::testing
