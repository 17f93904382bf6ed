// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vistrane::ui {

// Tells assistive technology what the program's own widgets are: a link
// label is a link that can be pressed, a picture is a graphic, a window of
// its own is a window, and a menu item is named as its caption reads. Safe
// to call more than once.
void installAccessibleWidgets();

// A label's caption as the name of the control it labels: without the
// access key's mark, the colon and the blanks around them ("Se&t to:"
// reads "Set to", French "Réglée &sur :" "Réglée sur").
QString labelName(const QString& caption);

} // namespace vistrane::ui
