// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string_view>

namespace vistrane::ui {

// The core keeps its texts as UTF-8.
inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace vistrane::ui
