// SPDX-License-Identifier: MIT
#include "ui/widgets/colours.h"

#include <algorithm>
#include <cmath>

namespace vistrane::ui {
namespace {

double linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

constexpr double kBodyTextContrast = 4.5;

} // namespace

double luminance(const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDark(const QColor& background) { return luminance(background) < 0.18; }

QColor legibleOn(const QColor& colour, const QColor& background) {
    if (contrastRatio(colour, background) >= kBodyTextContrast) return colour;
    // Towards white on a dark ground, towards black on a light one, keeping
    // the hue.
    const bool lighten = isDark(background);
    QColor c = colour.toHsl();
    for (int step = 0; step < 20; ++step) {
        const int lightness = c.lightness() + (lighten ? 12 : -12);
        c.setHsl(c.hslHue(), c.hslSaturation(), std::clamp(lightness, 0, 255), c.alpha());
        if (contrastRatio(c, background) >= kBodyTextContrast) break;
    }
    return c.toRgb();
}

QColor picturePlate() { return QColor(0xF4, 0xF4, 0xF4); }

} // namespace vistrane::ui
