// SPDX-License-Identifier: MIT
#pragma once

namespace vistrane::ui {

// Tells assistive technology what the program's own widgets are: a link
// label is a link that can be pressed, a picture is a graphic. Safe to call
// more than once.
void installAccessibleWidgets();

} // namespace vistrane::ui
