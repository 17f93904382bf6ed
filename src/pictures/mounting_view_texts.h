// SPDX-License-Identifier: MIT
// The words of the mounting's drawings in the window's language.
#pragma once

#include "mounting_views.h"

#include "core/texts/language.h"

namespace vistrane::pictures {

MountingViewTexts mountingViewTexts(Language language, const MountingResults& results, bool metric,
                                    const QString& decimalSeparator);

} // namespace vistrane::pictures
