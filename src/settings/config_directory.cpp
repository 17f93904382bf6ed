// SPDX-License-Identifier: MIT
#include "config_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace vistrane::settings {
namespace {

bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string homeFromPasswordDatabase() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    for (;;) {
        const int error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error != ERANGE || buffer.size() >= (1u << 20)) break;
        buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr || !isAbsolute(found->pw_dir)) return {};
    return found->pw_dir;
}

} // namespace

std::string userConfigDirectory() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); isAbsolute(xdg)) return xdg;
    const char* homeVariable = std::getenv("HOME");
    const std::string home = isAbsolute(homeVariable) ? std::string(homeVariable) : homeFromPasswordDatabase();
    if (home.empty()) return {};
    return home + (home.back() == '/' ? ".config" : "/.config");
}

} // namespace vistrane::settings
