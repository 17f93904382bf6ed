// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace vistrane::ui {

// The windows name "MS Sans Serif" and "Microsoft Sans Serif"; where they are
// missing, a metric-close sans serif stands in so captions fit as designed.
void installFontSubstitutes();

QFont msSansSerif(qreal pointSize, bool bold = false, bool underline = false);
QFont microsoftSansSerif(qreal pointSize);

inline constexpr qreal kDefaultPointSize = 8.25;
inline constexpr qreal kResultPointSize = 9.75;

} // namespace vistrane::ui
