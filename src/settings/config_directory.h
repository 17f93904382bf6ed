// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace vistrane::settings {

// Where the user's settings files live: $XDG_CONFIG_HOME when it is an
// absolute path, else .config in the home directory, which is $HOME or,
// when that is unset, empty or relative, the one of the password database.
// Empty when there is no home directory at all.
std::string userConfigDirectory();

} // namespace vistrane::settings
