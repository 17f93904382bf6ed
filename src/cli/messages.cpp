// SPDX-License-Identifier: MIT
#include "messages.h"

#include "core/texts/shown_text.h"

#include <cerrno>
#include <cstring>

namespace vistrane::cli {

std::string shown(std::string_view text) { return shownText(text); }

void sendMessage(OutputStream& err, std::string_view text) {
    std::string& buffer = err.buffer();
    buffer += "vistrane-calc: ";
    buffer += text;
    buffer += '\n';
    err.flush();
}

std::string readFailure(const CsvReader& input) {
    return "cannot read standard input: " + std::string(std::strerror(input.readError()));
}

void sendWriteFailure(OutputStream& err, const OutputStream& output) {
    if (output.error() == EPIPE) return;
    sendMessage(err, "cannot write standard output: " + std::string(std::strerror(output.error())));
}

} // namespace vistrane::cli
