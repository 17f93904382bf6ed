// SPDX-License-Identifier: MIT
// The bands' colours and hatchings, and the legend that names them.
#include "mounting_view_parts.h"

#include "core/calc/mounting_figures.h"
#include "core/calc/number_format.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace vistrane::pictures {
namespace {

// Light tints of a palette that readers with any common colour vision
// deficiency can still tell apart, lowest level first.
constexpr std::array<QRgb, kMaxDensityLevels> kFills = {
    0xF6EEA2, // yellow
    0xB9DDF2, // sky blue
    0xF3CF8A, // orange
    0x9FD8C5, // bluish green
    0xE8B9D4, // reddish purple
    0xEBB38F, // vermillion
    0x9DBFE0, // blue
};

enum HatchLines : unsigned {
    Dots = 1,
    Rising = 2,  // "/"
    Falling = 4, // "\"
    Across = 8,  // "-"
};

// No hatching runs straight up and down: a band's edges are vertical, and
// lines along them would hide where a band ends.
struct Hatch {
    unsigned lines;
    double spacing; // pixels between lines
};
constexpr std::array<Hatch, kMaxDensityLevels> kHatches = {{
    {Dots, 5.0},
    {Rising, 6.0},
    {Falling, 6.0},
    {Across, 4.5},
    {Rising | Falling, 7.0},
    {Across | Rising, 6.0},
    {Rising | Falling, 3.5},
}};

std::size_t slot(int level) { return static_cast<std::size_t>(level) % kFills.size(); }

// The part of the segment a-b inside a convex polygon, if any.
std::optional<QLineF> insideOf(const QPolygonF& shape, double orientation, const QPointF& a, const QPointF& b) {
    double t0 = 0;
    double t1 = 1;
    const QPointF d = b - a;
    for (qsizetype i = 0; i < shape.size(); ++i) {
        const QPointF edge = shape[(i + 1) % shape.size()] - shape[i];
        const QPointF inward = QPointF(-edge.y(), edge.x()) * orientation;
        const double start = QPointF::dotProduct(inward, a - shape[i]);
        const double along = QPointF::dotProduct(inward, d);
        if (std::abs(along) < 1e-12) {
            if (start < 0) return std::nullopt;
            continue;
        }
        const double t = -start / along;
        if (along > 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1) return std::nullopt;
    }
    return QLineF(a + d * t0, a + d * t1);
}

// A convex shape's edges as inward unit normals and a point on each, so
// that testing many points against it takes no square roots.
struct InwardEdges {
    std::vector<std::pair<QPointF, QPointF>> edges; // (point on the edge, inward unit normal)

    InwardEdges(const QPolygonF& shape, double orientation) {
        for (qsizetype i = 0; i < shape.size(); ++i) {
            const QPointF edge = shape[(i + 1) % shape.size()] - shape[i];
            const double length = std::hypot(edge.x(), edge.y());
            if (length == 0) continue;
            edges.emplace_back(shape[i], QPointF(-edge.y(), edge.x()) * (orientation / length));
        }
    }

    // Whether `point` lies inside, at least `margin` from every edge.
    bool hold(const QPointF& point, double margin) const {
        for (const auto& [on, inward] : edges)
            if (QPointF::dotProduct(inward, point - on) < margin) return false;
        return true;
    }
};

// +1 or -1, so that (-dy, dx) times it points into the shape from each edge.
double orientationOf(const QPolygonF& shape) {
    double area = 0;
    for (qsizetype i = 0; i < shape.size(); ++i) {
        const QPointF& a = shape[i];
        const QPointF& b = shape[(i + 1) % shape.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area >= 0 ? 1.0 : -1.0;
}

// Parallel lines through a convex shape at `spacing`, anchored on the
// painter's origin so that neighbouring bands' lines meet. `slope` is the
// rise per pixel across: 0 across, 1 rising, -1 falling. The lines are cut
// at the shape's edges here rather than by a clip, which printers and the
// screen both draw far faster.
void addLines(QList<QLineF>& lines, const QPolygonF& shape, double orientation, double spacing, double slope) {
    const QRectF box = shape.boundingRect();
    const auto add = [&](const QPointF& a, const QPointF& b) {
        if (const auto line = insideOf(shape, orientation, a, b)) lines.append(*line);
    };
    if (slope == 0.0) {
        for (double y = std::ceil(box.top() / spacing) * spacing; y <= box.bottom(); y += spacing)
            add(QPointF(box.left(), y), QPointF(box.right(), y));
        return;
    }
    // Lines y = -slope * x + c; c runs over the values that cross the box.
    const double step = spacing * std::sqrt(2.0);
    const double c0 = slope > 0 ? box.top() + box.left() : box.top() - box.right();
    const double c1 = slope > 0 ? box.bottom() + box.right() : box.bottom() - box.left();
    for (double c = std::ceil(c0 / step) * step; c <= c1; c += step) {
        const double xTop = slope > 0 ? c - box.top() : box.top() - c;
        const double xBottom = slope > 0 ? c - box.bottom() : box.bottom() - c;
        add(QPointF(xTop, box.top()), QPointF(xBottom, box.bottom()));
    }
}

// Dots on a grid, every other row shifted by half a step, each wholly
// inside the shape.
QList<QPointF> dotsIn(const QPolygonF& shape, double orientation, double spacing, double radius) {
    QList<QPointF> dots;
    const QRectF box = shape.boundingRect();
    const InwardEdges inside(shape, orientation);
    for (auto row = static_cast<long long>(std::ceil(box.top() / spacing)); row * spacing <= box.bottom(); ++row) {
        const double y = static_cast<double>(row) * spacing;
        const double shift = row % 2 != 0 ? spacing / 2 : 0.0;
        for (double x = std::ceil((box.left() - shift) / spacing) * spacing + shift; x <= box.right(); x += spacing)
            if (inside.hold(QPointF(x, y), radius)) dots.append(QPointF(x, y));
    }
    return dots;
}

void paintHatching(QPainter& p, const QPolygonF& shape, int level) {
    const Hatch& h = kHatches[slot(level)];
    const double orientation = orientationOf(shape);
    QPen pen(bandHatchColour(level), 0.9);
    pen.setCapStyle(Qt::FlatCap);
    if (h.lines & Dots) {
        pen.setWidthF(1.5);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawPoints(dotsIn(shape, orientation, h.spacing, 1.0));
        return;
    }
    QList<QLineF> lines;
    if (h.lines & Across) addLines(lines, shape, orientation, h.spacing, 0.0);
    if (h.lines & Rising) addLines(lines, shape, orientation, h.spacing, 1.0);
    if (h.lines & Falling) addLines(lines, shape, orientation, h.spacing, -1.0);
    p.setPen(pen);
    p.drawLines(lines);
}

} // namespace

QColor bandColour(int level) { return QColor::fromRgb(kFills[slot(level)]); }

QColor bandHatchColour(int level) { return bandColour(level).darker(175); }

void paintBandFill(QPainter& p, const QPolygonF& region, int level) {
    p.save();
    // Filled without anti-aliasing, several times faster on screen: the
    // edges fall on whole pixels, and where they slant, the outlines drawn
    // over them smooth them.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(bandColour(level));
    p.drawPolygon(region);
    paintHatching(p, region, level);
    p.restore();
}

namespace parts {

QString LengthFormat::length(double metres) const {
    return QString::fromStdString(mountingLength(metres, metric_, separator_.toStdString()));
}

QString LengthFormat::stretch(double from, std::optional<double> to, const QString& horizon) const {
    return length(from) + QStringLiteral(" \u2013 ") + (to ? length(*to) : horizon);
}

QString LengthFormat::angle(double degrees) const {
    return QString::fromStdString(mountingAngle(degrees, separator_.toStdString()));
}

QString LengthFormat::scaleFigure(double units, double step) const {
    return QString::fromStdString(formatNumber(units, step < 1 ? "##0.0" : "##0", separator_.toStdString()));
}

namespace {

// Whether a segment crosses a box, cut against it edge by edge.
bool crosses(const QLineF& line, const QRectF& box) {
    double t0 = 0;
    double t1 = 1;
    const double dx = line.dx();
    const double dy = line.dy();
    const auto cut = [&](double p, double q) {
        if (std::abs(p) < 1e-12) return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    return cut(-dx, line.x1() - box.left()) && cut(dx, box.right() - line.x1()) && cut(-dy, line.y1() - box.top())
           && cut(dy, box.bottom() - line.y1());
}

} // namespace

bool Labels::free(const QRectF& box) const {
    if (box.left() < bounds_.left() || box.right() > bounds_.right() || box.top() < bounds_.top()
        || box.bottom() > bounds_.bottom())
        return false;
    const QRectF clear = box.adjusted(-margin_, -margin_, margin_, margin_);
    for (const QRectF& taken : boxes_)
        if (clear.intersects(taken)) return false;
    for (const QLineF& line : lines_)
        if (crosses(line, box)) return false;
    return true;
}

std::optional<QRectF> Labels::place(const std::vector<QRectF>& candidates, double reach) {
    for (const QRectF& box : candidates)
        if (free(box)) {
            take(box);
            return box;
        }
    if (candidates.empty() || reach <= 0) return std::nullopt;
    // The nearest free box around the first wish, ring by ring in steps of
    // a quarter of its height, the nearest of each ring first.
    const QRectF first = candidates.front();
    const double step = std::max(first.height() / 4, 1.0);
    const int steps = static_cast<int>(reach / step);
    std::vector<QPoint> ring;
    for (int k = 1; k <= steps; ++k) {
        ring.clear();
        for (int i = -k; i <= k; ++i)
            ring.insert(ring.end(), {QPoint(i, -k), QPoint(i, k)});
        for (int i = -k + 1; i <= k - 1; ++i)
            ring.insert(ring.end(), {QPoint(-k, i), QPoint(k, i)});
        std::sort(ring.begin(), ring.end(), [](const QPoint& a, const QPoint& b) {
            return a.x() * a.x() + a.y() * a.y() < b.x() * b.x() + b.y() * b.y();
        });
        for (const QPoint& o : ring) {
            const QRectF box = first.translated(o.x() * step, o.y() * step);
            if (free(box)) {
                take(box);
                return box;
            }
        }
    }
    return std::nullopt;
}

std::vector<QRectF> around(const QPointF& at, QSizeF size, double gap) {
    const double w = size.width();
    const double h = size.height();
    return {QRectF(at.x() + gap, at.y() - h / 2, w, h),       QRectF(at.x() + gap, at.y() - gap - h, w, h),
            QRectF(at.x() - gap - w, at.y() - gap - h, w, h), QRectF(at.x() + gap, at.y() + gap, w, h),
            QRectF(at.x() - gap - w, at.y() + gap, w, h),     QRectF(at.x() - gap - w, at.y() - h / 2, w, h)};
}

bool paintBandNumber(QPainter& p, const QPointF& centre, double room, int level, const QFont& font, Labels* labels) {
    const QString number = QString::number(level + 1);
    const QFontMetricsF fm = metrics(font, p.device());
    const double w = bandNumberSize(level, fm).width();
    if (w > room) return false;
    const QRectF plate(centre.x() - w / 2, centre.y() - fm.height() / 2, w, fm.height());
    if (labels && !labels->place({plate})) return false;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(bandColour(level));
    p.drawRect(plate);
    p.setPen(Qt::black);
    p.setFont(font);
    p.drawText(plate, Qt::AlignCenter, number);
    p.restore();
    return true;
}

} // namespace parts

namespace {

struct LegendRow {
    int level; // -1: no level met
    QString name;
    QString stretch;
};

// Nearest first, as the bands lie along the ground: the highest level, down
// to where none is met.
std::vector<LegendRow> legendRows(const MountingResults& r, const MountingViewTexts& t) {
    const parts::LengthFormat format(t);
    std::vector<LegendRow> rows;
    for (int i = r.levelCount - 1; i >= 0; --i) {
        const LevelBand& band = r.bands[static_cast<std::size_t>(i)];
        rows.push_back({i, t.levelNames[static_cast<std::size_t>(i)],
                        band.inView ? format.stretch(band.start, band.end, t.horizon) : t.notInView});
    }
    QString below = t.notInView;
    if (r.belowLowestLevelFrom)
        below =
            format.stretch(*r.belowLowestLevelFrom, r.atPointHeight ? r.atPointHeight->far : std::nullopt, t.horizon);
    rows.push_back({-1, t.noLevelMet, below});
    return rows;
}

// The legend's columns; where the name and the stretch do not fit side by
// side, the stretch goes under the name.
struct LegendColumns {
    double swatch;
    double gap;
    double name;
    double stretch;
    double line;
    bool stacked = false;
    double width() const { return swatch + gap + (stacked ? std::max(name, stretch) : name + gap + stretch); }
    double row() const { return line * (stacked ? 2.2 : 1.3); }
};

LegendColumns legendColumns(const std::vector<LegendRow>& rows, const QFontMetricsF& fm, double width) {
    LegendColumns c{fm.height() * 2.4, fm.height() * 0.8, 0, 0, fm.height()};
    for (const LegendRow& row : rows) {
        c.name = std::max(c.name, fm.horizontalAdvance(row.name) + 1);
        c.stretch = std::max(c.stretch, fm.horizontalAdvance(row.stretch) + 1);
    }
    c.stacked = c.width() > width;
    return c;
}

// The heading over the rows, wrapped at `width`.
QRectF legendHeading(const QFontMetricsF& fm, double width, const QString& text) {
    return fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignLeft | Qt::TextWordWrap, text);
}

} // namespace

QSizeF MountingViews::legendSize(double width) const {
    const auto rows = legendRows(results_, texts_);
    const QFontMetricsF fm = parts::metrics(style_.font, device_);
    const LegendColumns c = legendColumns(rows, fm, width);
    const double w = std::max(c.width(), std::min(fm.horizontalAdvance(texts_.levelsAtHeight) + 1, width));
    const double heading = legendHeading(fm, w, texts_.levelsAtHeight).height() + fm.height() * 0.3;
    return {w, heading + c.row() * static_cast<double>(rows.size())};
}

void MountingViews::paintLegend(QPainter& p, const QRectF& area) const {
    if (results_.status != MountingStatus::Ok) return;
    const auto rows = legendRows(results_, texts_);
    const QFontMetricsF fm = parts::metrics(style_.font, p.device());
    const LegendColumns c = legendColumns(rows, fm, area.width());
    p.save();
    p.setFont(style_.font);
    p.setPen(style_.foreground);
    const QRectF heading = legendHeading(fm, area.width(), texts_.levelsAtHeight).translated(area.topLeft());
    p.drawText(heading, Qt::AlignLeft | Qt::TextWordWrap, texts_.levelsAtHeight);
    double y = heading.bottom() + fm.height() * 0.3;
    for (const LegendRow& row : rows) {
        const QRectF swatch(area.left(), y + c.row() / 2 - c.line * 0.5, c.swatch, c.line);
        if (row.level >= 0) {
            paintBandFill(p, QPolygonF(swatch), row.level);
            parts::paintBandNumber(p, swatch.center(), swatch.width(), row.level, style_.font);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(style_.foreground, 1.0));
        p.drawRect(swatch);
        const double nameLeft = area.left() + c.swatch + c.gap;
        const double textHeight = c.line * (c.stacked ? 2 : 1);
        const QRectF text(nameLeft, y + (c.row() - textHeight) / 2, c.name, c.line);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, row.name);
        const QRectF stretch = c.stacked ? QRectF(nameLeft, text.bottom(), c.stretch, c.line)
                                         : QRectF(text.right() + c.gap, text.top(), c.stretch, c.line);
        p.drawText(stretch, Qt::AlignLeft | Qt::AlignVCenter, row.stretch);
        y += c.row();
    }
    p.restore();
}

} // namespace vistrane::pictures
