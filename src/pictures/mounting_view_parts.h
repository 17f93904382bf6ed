// SPDX-License-Identifier: MIT
// What the mounting's views and legend draw alike.
#pragma once

#include "mounting_views.h"

#include <QFontMetricsF>
#include <QLineF>

#include <optional>
#include <vector>

namespace vistrane::pictures::parts {

// Every length, angle and scale figure of the drawings, in the texts' units
// and with their decimal separator, as the window shows them.
class LengthFormat {
public:
    explicit LengthFormat(const MountingViewTexts& texts) : metric_(texts.metric), separator_(texts.decimalSeparator) {}

    // "5.55M", "18.2ft".
    QString length(double metres) const;
    // "2.00M – 4.00M", "12.5M – Horizon".
    QString stretch(double from, std::optional<double> to, const QString& horizon) const;
    // "21.8°".
    QString angle(double degrees) const;
    // A scale's figure, in the units, to a tenth where the steps are that fine.
    QString scaleFigure(double units, double step) const;
    QString unit() const { return metric_ ? QStringLiteral("M") : QStringLiteral("ft"); }
    bool metric() const { return metric_; }

private:
    bool metric_;
    QString separator_;
};

// Text measured as the device it is painted on sets it.
inline QFontMetricsF metrics(const QFont& font, const QPaintDevice* device) {
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

// Where the labels of one drawing go: each where it lies inside the drawing's
// bounds, clear of every label placed before it and of the marks and lines
// noted as taken.
class Labels {
public:
    Labels(const QRectF& bounds, double margin) : bounds_(bounds), margin_(margin) {}

    void take(const QRectF& box) { boxes_.push_back(box); }
    void take(const QLineF& line) { lines_.push_back(line); }
    bool free(const QRectF& box) const;
    // The first of `candidates` that is free, now taken; else the free box
    // nearest the first within `reach` pixels; none when none is.
    std::optional<QRectF> place(const std::vector<QRectF>& candidates, double reach = 0);
    const QRectF& bounds() const { return bounds_; }

private:
    QRectF bounds_;
    double margin_;
    std::vector<QRectF> boxes_;
    std::vector<QLineF> lines_;
};

// Boxes of `size` around `at`: right, above right, above left, below right,
// below left, left, `gap` away from it.
std::vector<QRectF> around(const QPointF& at, QSizeF size, double gap);

// The plate of a level's number.
inline QSizeF bandNumberSize(int level, const QFontMetricsF& fm) {
    return {fm.horizontalAdvance(QString::number(level + 1)) + fm.height() * 0.4, fm.height()};
}

// A level's number (the lowest is 1) on a plate of its colour, centred on
// `centre`, when it fits into `room` pixels across and into `labels`; false
// when it does not.
bool paintBandNumber(QPainter& painter, const QPointF& centre, double room, int level, const QFont& font,
                     Labels* labels = nullptr);

} // namespace vistrane::pictures::parts
