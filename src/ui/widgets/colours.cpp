// SPDX-License-Identifier: MIT
#include "ui/widgets/colours.h"

#include <QAbstractItemView>
#include <QEvent>

#include <algorithm>
#include <cmath>
#include <functional>

namespace vistrane::ui {
namespace {

double linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

constexpr double kBodyTextContrast = 4.5;

QColor mixed(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
                            float(a.greenF() + (b.greenF() - a.greenF()) * share),
                            float(a.blueF() + (b.blueF() - a.blueF()) * share));
}

// Sets the colours `widget` must have over the palette it would inherit,
// again whenever that palette changes. Its own roles hide the inherited ones,
// so they are worked out from its parent's palette, never its own.
class PaletteFollower : public QObject {
public:
    PaletteFollower(QWidget* widget, std::function<void(QPalette&)> adjust)
        : QObject(widget), widget_(widget), adjust_(std::move(adjust)) {
        widget->installEventFilter(this);
        follow();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (!busy_
            && (type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange
                || type == QEvent::ParentChange))
            follow();
        return false;
    }

private:
    void follow() {
        QPalette inherited = widget_->parentWidget() ? widget_->parentWidget()->palette() : QPalette();
        adjust_(inherited);
        busy_ = true;
        QPalette own = widget_->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (const auto role : {QPalette::AlternateBase, QPalette::Highlight, QPalette::HighlightedText,
                                    QPalette::WindowText, QPalette::Text})
                own.setColor(group, role, inherited.color(group, role));
        if (own != widget_->palette()) widget_->setPalette(own);
        busy_ = false;
    }

    QWidget* widget_;
    std::function<void(QPalette&)> adjust_;
    bool busy_ = false;
};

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

QPalette legibleRows(QPalette p) {
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor base = p.color(group, QPalette::Base);
        const QColor text = p.color(group, QPalette::Text);
        const QColor alternate = p.color(group, QPalette::AlternateBase);
        // Rows a shade apart from the others, the way light palettes have them.
        if (isDark(alternate) != isDark(base) || contrastRatio(text, alternate) < kBodyTextContrast)
            p.setColor(group, QPalette::AlternateBase, mixed(base, text, 0.07));
        const QColor selected = p.color(group, QPalette::HighlightedText);
        p.setColor(group, QPalette::Highlight, legibleOn(p.color(group, QPalette::Highlight), selected));
    }
    return p;
}

void keepRowsLegible(QAbstractItemView* view) {
    new PaletteFollower(view, [](QPalette& p) { p = legibleRows(p); });
}

void keepTextIn(QWidget* widget, const QColor& colour) {
    new PaletteFollower(widget, [colour](QPalette& p) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor legible = legibleOn(colour, p.color(group, QPalette::Window));
            p.setColor(group, QPalette::WindowText, legible);
            p.setColor(group, QPalette::Text, legible);
        }
    });
}

QColor picturePlate() { return QColor(0xF4, 0xF4, 0xF4); }

} // namespace vistrane::ui
