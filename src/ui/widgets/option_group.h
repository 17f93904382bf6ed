// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>

class QRadioButton;

namespace vistrane::ui {

// Tab enters a group of option buttons at its selected button, and the arrow
// keys move the selection within the group: only the selected button of the
// group is a tab stop, whether the user or the program selected it. A group
// with no selection is entered at its first button.
void enterGroupAtSelection(std::initializer_list<QRadioButton*> group);

} // namespace vistrane::ui
