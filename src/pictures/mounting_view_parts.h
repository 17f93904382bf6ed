// SPDX-License-Identifier: MIT
// What the mounting's views and legend draw alike.
#pragma once

#include "mounting_views.h"

#include <QFontMetricsF>

#include <optional>

namespace vistrane::pictures::parts {

// A length in the texts' units: "5.55M".
QString length(double metres, const MountingViewTexts& texts);
// A stretch along the ground: "2.00M – 4.00M", "12.5M – Horizon".
QString stretch(double from, std::optional<double> to, const MountingViewTexts& texts);

// The height of a line of text, the unit every margin is measured in.
inline double lineHeight(const QFont& font) { return QFontMetricsF(font).height(); }

// A level's number (the lowest is 1) on a plate of its colour, centred on
// `centre`, when it fits into `room` pixels across; false when it does not.
bool paintBandNumber(QPainter& painter, const QPointF& centre, double room, int level, const QFont& font);

} // namespace vistrane::pictures::parts
