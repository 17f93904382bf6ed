// SPDX-License-Identifier: MIT
#pragma once

#include "core/settings_store.h"

namespace vistrane::settings {

// The per-user store: an INI file named after the application in the user's
// configuration directory ($XDG_CONFIG_HOME or ~/.config), one section a
// group. Writes replace the file atomically; a file too damaged to read is
// first kept aside as "<name>.damaged".
class QSettingsStore : public SettingsStore {
public:
    std::string read(std::string_view application, std::string_view section, std::string_view name,
                     std::string_view fallback) override;
    bool write(std::string_view application, std::string_view section, std::string_view name,
               std::string_view text) override;
};

} // namespace vistrane::settings
