// SPDX-License-Identifier: MIT
#include "ui/widgets/control_layout.h"

#include <stdexcept>
#include <string>

namespace vistrane::ui {

const ControlLayout& controlLayout(std::span<const ControlLayout> layout, std::string_view name) {
    for (const ControlLayout& c : layout)
        if (c.name == name) return c;
    throw std::out_of_range("no control named " + std::string(name));
}

} // namespace vistrane::ui
