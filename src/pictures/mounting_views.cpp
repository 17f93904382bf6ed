// SPDX-License-Identifier: MIT
#include "mounting_view_parts.h"

#include "core/calc/mounting_figures.h"
#include "core/calc/number_format.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vistrane::pictures {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// Far things are cut off beyond this many times the nearest distance that
// matters, so that the near ones stay readable.
constexpr double kFarthestShown = 4.0;

// Metres in a view to the painter's units; heights and offsets go up the page.
struct Mapper {
    ViewFrame f;
    double x(double metres) const { return f.origin.x() + metres * f.pixelsPerMetre; }
    QPointF at(double metres, double up) const {
        return {f.origin.x() + metres * f.pixelsPerMetre, f.origin.y() - up * f.pixelsPerMetre};
    }
};

// Where a ray from `from`, `degreesDown` below horizontal, leaves `box`; the
// ray starts inside or on the box's edge.
QPointF rayEnd(const QPointF& from, double degreesDown, const QRectF& box) {
    const double dx = std::cos(degreesDown * kRadiansPerDegree);
    const double dy = std::sin(degreesDown * kRadiansPerDegree);
    double t = std::numeric_limits<double>::max();
    if (dx > 1e-12) t = std::min(t, (box.right() - from.x()) / dx);
    if (dx < -1e-12) t = std::min(t, (box.left() - from.x()) / dx);
    if (dy > 1e-12) t = std::min(t, (box.bottom() - from.y()) / dy);
    if (dy < -1e-12) t = std::min(t, (box.top() - from.y()) / dy);
    t = std::max(t, 0.0);
    return from + QPointF(dx * t, dy * t);
}

QPainterPath viewWedge(const QPointF& camera, double upperEdge, double lowerEdge, const QRectF& box) {
    const double reach = 4 * (box.width() + box.height());
    const auto far = [&](double degrees) {
        return camera + QPointF(std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)) * reach;
    };
    QPainterPath wedge;
    wedge.moveTo(camera);
    wedge.lineTo(far(upperEdge));
    wedge.lineTo(far(lowerEdge));
    wedge.closeSubpath();
    QPainterPath clip;
    clip.addRect(box);
    return wedge.intersected(clip);
}

// A colour half way between two opaque ones, opaque itself.
QColor between(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

void paintPointMarker(QPainter& p, const QPointF& at, PointKind kind, double size, const QColor& colour) {
    p.save();
    p.setPen(QPen(colour, 1.5));
    p.setBrush(colour);
    switch (kind) {
    case PointKind::Face: p.drawEllipse(at, size * 0.35, size * 0.35); break;
    case PointKind::NumberPlate: p.drawRect(QRectF(at.x() - size * 0.5, at.y() - size * 0.2, size, size * 0.4)); break;
    case PointKind::Other:
        p.drawLine(at + QPointF(-size * 0.35, -size * 0.35), at + QPointF(size * 0.35, size * 0.35));
        p.drawLine(at + QPointF(-size * 0.35, size * 0.35), at + QPointF(size * 0.35, -size * 0.35));
        break;
    }
    p.restore();
}

// A camera body and lens, looking `degreesDown` below horizontal (in the
// plan view, straight along the centre line).
void paintCamera(QPainter& p, const QPointF& at, double degreesDown, double size, const QColor& colour) {
    p.save();
    p.translate(at);
    p.rotate(degreesDown);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(-size * 0.55, -size * 0.3, size * 0.8, size * 0.6));
    p.drawRect(QRectF(size * 0.25, -size * 0.18, size * 0.3, size * 0.36));
    p.restore();
}

// A dimension line between two points with a tick at each end.
void paintDimension(QPainter& p, const QPointF& a, const QPointF& b, double tick, const QColor& colour) {
    p.setPen(QPen(colour, 1.0));
    p.drawLine(a, b);
    const bool across = std::abs(b.x() - a.x()) > std::abs(b.y() - a.y());
    const QPointF half = across ? QPointF(0, tick / 2) : QPointF(tick / 2, 0);
    p.drawLine(a - half, a + half);
    p.drawLine(b - half, b + half);
}

// Text keeps this far inside its view: glyphs reach a little past their
// advance on some devices.
constexpr double kInset = 1.5;

// The heights the side view shows: the higher of camera and point, and a
// little sky above.
double heightShown(const MountingResults& r) { return std::max(1.0, std::max(r.cameraHeight, r.pointHeight) * 1.25); }

// What one view measures and where its labels go, for one painting.
class ViewPainter {
public:
    ViewPainter(QPainter& p, const MountingViews& views, const QRectF& area)
        : p(p), r(views.results()), t(views.texts()), style(views.style()), fm(parts::metrics(style.font, p.device())),
          line(fm.height()), format(t), area(area),
          labels(area.adjusted(kInset, kInset, -kInset, -kInset), line * 0.15) {}

    QPainter& p;
    const MountingResults& r;
    const MountingViewTexts& t;
    const MountingViewStyle& style;
    QFontMetricsF fm;
    double line;
    parts::LengthFormat format;
    QRectF area;
    parts::Labels labels;

    QSizeF sizeOf(const QString& text) const { return {fm.horizontalAdvance(text) + 1, line}; }
    // `text` in the first free box of `candidates`, else the nearest free
    // within `reach`; on a plate of the background where it lies over a
    // hatching. False where it finds no room.
    bool label(const QString& text, const std::vector<QRectF>& candidates, const QColor& colour, double reach = 0,
               bool plate = false) {
        const auto box = labels.place(candidates, reach);
        if (!box) return false;
        if (plate) p.fillRect(*box, style.background);
        p.setPen(colour);
        p.drawText(*box, Qt::AlignLeft | Qt::AlignVCenter, text);
        return true;
    }
    void title(const QString& name, const QString& figures);
    void scale(const Mapper& m, double y);
};

// The name over the view's top left, its figures at the right of the same
// row, or under the name where the row is too short for both.
double titleHeight(const QFontMetricsF& fm, double width, const QString& name, const QString& figures) {
    const bool oneRow =
        fm.horizontalAdvance(name) + fm.horizontalAdvance(figures) + fm.height() * 1.5 + 2 * kInset <= width;
    return fm.height() * (oneRow || figures.isEmpty() ? 1.7 : 2.8);
}

void ViewPainter::title(const QString& name, const QString& figures) {
    QFont bold = style.font;
    bold.setBold(true);
    const double height = titleHeight(fm, area.width(), name, figures);
    const double rows = height > line * 2 ? 2 : 1;
    // The title's rows are its own: no label of the drawing goes there.
    labels.take(QRectF(area.left(), area.top(), area.width(), height - line * 0.2));
    const QRectF nameBox(area.left() + kInset, area.top() + line * 0.15,
                         QFontMetricsF(bold, p.device()).horizontalAdvance(name) + 1, line);
    const QSizeF figuresSize = sizeOf(figures);
    const QRectF figuresBox(area.right() - kInset - figuresSize.width(), nameBox.top() + (rows - 1) * line * 1.1,
                            figuresSize.width(), line);
    p.setPen(style.foreground);
    p.setFont(bold);
    p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, name);
    p.setFont(style.font);
    if (!figures.isEmpty()) p.drawText(figuresBox, Qt::AlignLeft | Qt::AlignVCenter, figures);
}

// Ticks every round number of metres or feet, with their figures under
// them and the unit after the last figure that has room for it.
void ViewPainter::scale(const Mapper& m, double y) {
    const double perUnit = m.f.pixelsPerMetre / inUnits(1.0, format.metric());
    const double widest = fm.horizontalAdvance(QStringLiteral("0000"));
    double step = 0.5;
    for (int i = 0; step * perUnit < widest + line && i < 40; ++i)
        step *= (i % 3 == 2) ? 2.5 : 2.0; // 0.5, 1, 2, 5, 10, 20, 50 ...
    std::vector<double> ticks;
    for (int k = 0; k * step <= inUnits(m.f.extent, format.metric()) + 1e-9; ++k)
        ticks.push_back(k * step);
    p.setPen(QPen(style.foreground, 1.0));
    for (double units : ticks) {
        const double x = m.x(metresFrom(units, format.metric()));
        p.drawLine(QPointF(x, y), QPointF(x, y + line * 0.3));
    }
    // The last figure that has room carries the unit; those after it go.
    const QString unit = QLatin1Char(' ') + format.unit();
    std::size_t last = ticks.size();
    while (last > 0) {
        const QString figure = format.scaleFigure(ticks[last - 1], step);
        const double x = m.x(metresFrom(ticks[last - 1], format.metric()));
        const double w = fm.horizontalAdvance(figure);
        if (labels.free(QRectF(x - w / 2, y + line * 0.3, w + fm.horizontalAdvance(unit) + 1, line))) break;
        --last;
    }
    for (std::size_t k = 0; k < last; ++k) {
        const QString figure = format.scaleFigure(ticks[k], step);
        const double x = m.x(metresFrom(ticks[k], format.metric()));
        const double w = fm.horizontalAdvance(figure);
        const QString text = k + 1 == last ? figure + unit : figure;
        label(text, {QRectF(x - w / 2, y + line * 0.3, sizeOf(text).width(), line)}, style.foreground);
    }
}

struct SideMargins {
    double left;
    double right;
    double top;
    double bottom; // the strip of bands, the scale and the blind zone
};

// The side view's painting, part by part.
class SidePainter : public ViewPainter {
public:
    SidePainter(QPainter& p, const MountingViews& views, const QRectF& area, double pixelsPerMetre)
        : ViewPainter(p, views, area), m{views.sideFrame(area, pixelsPerMetre)}, camera(m.at(0, r.cameraHeight)),
          point(m.at(r.groundDistance, r.pointHeight)),
          above(m.at(0, std::min(m.f.height, heightShown(r))), m.at(m.f.extent, 0)),
          upperEdge(r.tilt - r.verticalAngle / 2), lowerEdge(r.tilt + r.verticalAngle / 2),
          muted(between(style.foreground, style.background)) {}

    void scene();
    void edges();
    void farEnd();
    void pointAndSight();
    void cameraHeight();
    void blindZone();

    Mapper m;
    QPointF camera;
    QPointF point;
    QRectF above; // the sky and what stands in it
    double upperEdge;
    double lowerEdge;
    QColor muted;
};

// The view's wedge, the bands under the ground, the point's height, the
// wall and the ground.
void SidePainter::scene() {
    // Large fills go without anti-aliasing (see paintBandFill); the view's
    // edges are drawn over the wedge's.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(viewWedge(camera, upperEdge, lowerEdge, above), style.view);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF strip = m.f.bandStrip;
    for (int i = 0; i < r.levelCount; ++i) {
        const LevelBand& band = r.bands[static_cast<std::size_t>(i)];
        const double end = std::min(band.end, m.f.extent);
        if (!band.inView || end <= band.start) continue;
        const QRectF box(QPointF(m.x(band.start), strip.top()), QPointF(m.x(end), strip.bottom()));
        paintBandFill(p, QPolygonF(box), i);
        parts::paintBandNumber(p, box.center(), box.width() - 2, i, style.font, &labels);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(style.foreground, 1.0));
    p.drawRect(strip);
    labels.take(strip);
    const QLineF level(m.at(0, r.pointHeight), m.at(m.f.extent, r.pointHeight));
    p.setPen(QPen(muted, 1.0, Qt::DotLine));
    p.drawLine(level);
    labels.take(level);
    const double wall = line * 0.35;
    p.fillRect(QRectF(QPointF(above.left() - wall, above.top()), m.at(0, 0)), style.ground);
    p.setPen(QPen(style.ground, 2.0));
    p.drawLine(QPointF(m.x(0) - wall, m.f.origin.y()), QPointF(m.x(m.f.extent), m.f.origin.y()));
    labels.take(QRectF(QPointF(above.left() - wall, above.top()), m.at(0, 0)));
}

// The edges of the view and its axis, and where the upper edge meets the
// ground beyond the drawing, or never.
void SidePainter::edges() {
    p.setPen(QPen(style.foreground, 1.2));
    for (double edge : {upperEdge, lowerEdge}) {
        const QLineF ray(camera, rayEnd(camera, edge, above));
        p.drawLine(ray);
        labels.take(ray);
    }
    const QLineF axis(camera, rayEnd(camera, r.tilt, above));
    p.setPen(QPen(muted, 1.0, Qt::DashDotLine));
    p.drawLine(axis);
    labels.take(axis);
    labels.take(QRectF(camera.x() - line * 0.6, camera.y() - line * 0.6, line * 1.2, line * 1.2));
    farEnd();
}

// Where the upper edge meets the ground: under it in the drawing, or
// beyond the drawing's end, or never.
void SidePainter::farEnd() {
    if (!r.ground) return;
    const QPointF exit = rayEnd(camera, upperEdge, above);
    const bool beyond = std::abs(exit.x() - above.right()) < 0.5;
    if (!beyond && !r.ground->far) return;
    const QString far = r.ground->far ? format.length(*r.ground->far) : t.horizon;
    const QString text = beyond ? QStringLiteral("\u2192 ") + far : far;
    const QSizeF size = sizeOf(text);
    std::vector<QRectF> candidates;
    if (beyond) {
        const double right = labels.bounds().right() - size.width();
        for (double dy : {-1.2, 0.3, -2.4, 1.4})
            candidates.emplace_back(right, exit.y() + dy * line, size.width(), size.height());
    } else {
        // On the ground, before or after where the edge meets it.
        const double y = exit.y() - line * 1.15;
        candidates = {QRectF(exit.x() + line * 0.4, y, size.width(), line),
                      QRectF(exit.x() - line * 0.4 - size.width(), y, size.width(), line)};
    }
    label(text, candidates, style.foreground, line * 4);
}

// Boxes of `size` along the segment from `a` to `b`, beside it on both sides,
// from its middle outwards.
std::vector<QRectF> along(const QPointF& a, const QPointF& b, QSizeF size, double gap) {
    std::vector<QRectF> boxes;
    for (double f : {0.4, 0.5, 0.3, 0.6, 0.2, 0.7, 0.8, 0.1, 0.9})
        for (const QRectF& box : parts::around(a + (b - a) * f, size, gap))
            boxes.push_back(box);
    return boxes;
}

// The point, the line of sight to it and the angle it is seen at; a face
// seen too steeply is marked in the warning colour.
void SidePainter::pointAndSight() {
    const QLineF sight(camera, point);
    p.setPen(QPen(style.foreground, 1.0, Qt::DashLine));
    p.drawLine(sight);
    const QColor colour = r.steepFace ? style.warning : style.foreground;
    paintPointMarker(p, point, r.point, line, colour);
    labels.take(sight);
    labels.take(QRectF(point.x() - line * 0.5, point.y() - line * 0.5, line, line));
    label(t.pointLabel, parts::around(point, sizeOf(t.pointLabel), line * 0.6), style.foreground, line * 8);
    QString angle = format.angle(r.angleDown);
    if (r.steepFace) angle += QStringLiteral(" > ") + format.angle(kSteepFaceDegrees);
    QFont bold = style.font;
    bold.setBold(r.steepFace);
    const QSizeF size(QFontMetricsF(bold, p.device()).horizontalAdvance(angle) + 1, line);
    p.setFont(bold);
    label(angle, along(camera, point, size, line * 0.3), colour, std::max(area.width(), area.height()));
    p.setFont(style.font);
    paintCamera(p, camera, r.tilt, line, style.foreground);
}

// The camera's height beside the wall, in the margin kept for it.
void SidePainter::cameraHeight() {
    if (r.cameraHeight <= 0) return;
    const double x = m.x(0) - line * 0.8;
    paintDimension(p, QPointF(x, m.f.origin.y()), QPointF(x, camera.y()), line * 0.4, style.foreground);
    const QString text = format.length(r.cameraHeight);
    const QSizeF size = sizeOf(text);
    const double middle = (m.f.origin.y() + camera.y()) / 2;
    std::vector<QRectF> candidates;
    for (double dy : {0.0, -1.0, 1.0, -2.0})
        candidates.emplace_back(x - line * 0.25 - size.width(), middle - line / 2 + dy * line, size.width(), line);
    label(text, candidates, style.foreground);
}

// The scale under the bands, and the blind zone on the ground under it.
void SidePainter::blindZone() {
    const double scaleY = m.f.bandStrip.bottom() + 1;
    scale(m, scaleY);
    if (!r.ground || r.ground->near <= 0) return;
    const double y = scaleY + line * 2.1;
    const double end = m.x(std::min(r.ground->near, m.f.extent));
    paintDimension(p, QPointF(m.x(0), y), QPointF(end, y), line * 0.5, style.foreground);
    const QString text = t.blindZone + QLatin1Char(' ') + format.length(r.ground->near);
    const QSizeF size = sizeOf(text);
    label(text,
          {QRectF(end + line * 0.3, y - line / 2, size.width(), line),
           QRectF(labels.bounds().right() - size.width(), y - line / 2, size.width(), line),
           QRectF(labels.bounds().right() - size.width(), y + line * 0.3, size.width(), line)},
          style.foreground);
}

// The plan view's painting, part by part.
class PlanPainter : public ViewPainter {
public:
    PlanPainter(QPainter& p, const MountingViews& views, const QRectF& area, double pixelsPerMetre)
        : ViewPainter(p, views, area), m{views.planFrame(area, pixelsPerMetre)},
          drawing(QPointF(m.x(0), area.top() + titleHeight(fm, area.width(), t.planView, t.planFigures)),
                  QPointF(m.x(m.f.extent), area.bottom() - line * 1.8)),
          camera(m.at(0, 0)) {}

    QPolygonF stripOf(double from, double to) const {
        QPolygonF shape;
        shape << m.at(from, halfWidthAt(r, from)) << m.at(to, halfWidthAt(r, to)) << m.at(to, -halfWidthAt(r, to))
              << m.at(from, -halfWidthAt(r, from));
        return shape;
    }
    void footprint(double near, double far);
    void bands(double far);
    void farEnd();
    void centreLine();

    Mapper m;
    QRectF drawing;
    QPointF camera;
};

// What the camera sees at the point's height: a wedge cut off at the near
// and far edges of the view.
void PlanPainter::footprint(double near, double far) {
    const QPolygonF shape = stripOf(near, far);
    QPainterPath path;
    path.addPolygon(shape);
    path.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(path, style.view);
    p.setRenderHint(QPainter::Antialiasing, true);
    bands(far);
    // The outline as four separate strokes: the rasteriser draws a
    // straight segment directly, while a slanted closed outline goes
    // through its general path filler at ten times the cost. Square caps
    // close the corners.
    QPen outline(style.foreground, 1.2);
    outline.setCapStyle(Qt::SquareCap);
    p.setPen(outline);
    QList<QLineF> sides;
    for (qsizetype i = 0; i < shape.size(); ++i)
        sides << QLineF(shape[i], shape[(i + 1) % shape.size()]);
    p.drawLines(sides);
    // The view's corner rays, seen from above.
    p.setPen(QPen(between(style.foreground, style.background), 1.0, Qt::DotLine));
    p.drawLine(camera, shape[0]);
    p.drawLine(camera, shape[3]);
}

// Each level's stretch, its number half way out to the edge, clear of the
// point on the centre line; on the other side where that is cut off.
void PlanPainter::bands(double far) {
    for (int i = 0; i < r.levelCount; ++i) {
        const LevelBand& band = r.bands[static_cast<std::size_t>(i)];
        const double end = std::min(band.end, far);
        if (!band.inView || end <= band.start) continue;
        paintBandFill(p, stripOf(band.start, end), i);
        const double middle = (band.start + end) / 2;
        const double room = m.x(end) - m.x(band.start) - 2;
        const QSizeF plate = parts::bandNumberSize(i, fm);
        for (double side : {0.5, -0.5, 0.25, -0.25}) {
            const QPointF at = m.at(middle, halfWidthAt(r, middle) * side);
            if (!drawing.contains(QRectF(at - QPointF(plate.width(), plate.height()) / 2, plate))) continue;
            if (parts::paintBandNumber(p, at, room, i, style.font, &labels)) break;
        }
    }
}

// Where the view reaches beyond the drawing, at its top right.
void PlanPainter::farEnd() {
    const auto& far = r.atPointHeight->far;
    if (far && *far <= m.f.extent) return;
    const QString text = QStringLiteral("\u2192 ") + (far ? format.length(*far) : t.horizon);
    const QSizeF size = sizeOf(text);
    const double left = labels.bounds().right() - size.width();
    label(text,
          {QRectF(left, drawing.top(), size.width(), line), QRectF(left, drawing.bottom() - line, size.width(), line)},
          style.foreground, line * 3, true);
}

// The centre line, the point on it, the wall and the camera.
void PlanPainter::centreLine() {
    p.setPen(QPen(between(style.foreground, style.background), 1.0, Qt::DashDotLine));
    p.drawLine(camera, m.at(m.f.extent, 0));
    paintPointMarker(p, m.at(r.groundDistance, 0), r.point, line, r.steepFace ? style.warning : style.foreground);
    p.fillRect(QRectF(QPointF(m.x(0) - line * 0.35, drawing.top()), QPointF(m.x(0), drawing.bottom())), style.ground);
    paintCamera(p, camera, 0, line, style.foreground);
}

// A view's background and title, or the reason it shows nothing.
bool begin(ViewPainter& v, const QString& name, const QString& figures, bool reason) {
    v.p.setRenderHint(QPainter::Antialiasing);
    v.p.setClipRect(v.area, Qt::IntersectClip);
    v.p.fillRect(v.area, v.style.background);
    v.p.setFont(v.style.font);
    const bool ok = v.r.status == MountingStatus::Ok;
    v.title(name, ok ? figures : QString());
    if (!ok && reason) {
        v.p.setPen(v.style.foreground);
        v.p.drawText(v.labels.bounds(), Qt::AlignCenter | Qt::TextWordWrap, v.t.unavailable);
    }
    return ok;
}

} // namespace

double drawingExtent(const MountingResults& r) {
    if (r.status != MountingStatus::Ok) return 10.0;
    double near = std::max({r.groundDistance, r.cameraHeight, r.pointHeight, 1.0});
    if (r.ground) near = std::max(near, r.ground->near);
    if (r.atPointHeight) near = std::max(near, r.atPointHeight->near);
    double far = near;
    const auto reach = [&far](std::optional<double> v) {
        if (v && std::isfinite(*v)) far = std::max(far, *v);
    };
    if (r.ground) reach(r.ground->far);
    if (r.atPointHeight) reach(r.atPointHeight->far);
    for (const LevelBand& band : r.levelBands())
        if (band.inView) reach(band.end);
    return std::min(far, near * kFarthestShown) * 1.08;
}

MountingViews::MountingViews(const MountingResults& results, const MountingViewTexts& texts,
                             const MountingViewStyle& style, const QPaintDevice* device)
    : results_(results), texts_(texts), style_(style), device_(device) {}

namespace {

// What the views measure, without a painter.
struct Measures {
    QFontMetricsF fm;
    double line;
    parts::LengthFormat format;
    const MountingResults& r;
    const MountingViewTexts& t;
};

Measures measuresOf(const MountingViews& v) {
    const QFontMetricsF fm = parts::metrics(v.style().font, v.device());
    return {fm, fm.height(), parts::LengthFormat(v.texts()), v.results(), v.texts()};
}

SideMargins sideMargins(const Measures& m, double width) {
    const QString height = m.format.length(m.r.cameraHeight);
    return {m.fm.horizontalAdvance(height) + m.line * 1.3 + kInset, m.line * 0.5 + kInset,
            titleHeight(m.fm, width, m.t.sideView, m.t.sideFigures), m.line * (1.2 + 1.6 + 1.6)};
}

} // namespace

double MountingViews::sideHeight(double width) const {
    const Measures ms = measuresOf(*this);
    const SideMargins margins = sideMargins(ms, width);
    const double across = std::max(width - margins.left - margins.right, 1.0) / drawingExtent(results_);
    return margins.top + heightShown(results_) * across + margins.bottom;
}

ViewFrame MountingViews::sideFrame(const QRectF& area, double pixelsPerMetre) const {
    const Measures ms = measuresOf(*this);
    const SideMargins margins = sideMargins(ms, area.width());
    const double left = area.left() + margins.left;
    const double width = std::max(area.width() - margins.left - margins.right, 1.0);
    const double groundY = area.bottom() - margins.bottom;
    const double room = std::max(groundY - area.top() - margins.top, 1.0);
    ViewFrame f;
    f.pixelsPerMetre = pixelsPerMetre > 0
                           ? pixelsPerMetre
                           : std::max(std::min(width / drawingExtent(results_), room / heightShown(results_)), 1e-9);
    f.extent = width / f.pixelsPerMetre;
    f.height = room / f.pixelsPerMetre;
    f.origin = QPointF(left, groundY);
    f.bandStrip = QRectF(left, groundY + 1.5, width, ms.line * 1.2);
    return f;
}

ViewFrame MountingViews::planFrame(const QRectF& area, double pixelsPerMetre) const {
    const Measures ms = measuresOf(*this);
    // The wall in line with the side view's.
    const double left = area.left() + sideMargins(ms, area.width()).left;
    const double right = area.right() - ms.line * 0.5 - kInset;
    const double top = area.top() + titleHeight(ms.fm, area.width(), texts_.planView, texts_.planFigures);
    const double bottom = area.bottom() - ms.line * 1.8;
    const double width = std::max(right - left, 1.0);
    const double height = std::max(bottom - top, 1.0);
    const double extent = drawingExtent(results_);
    const MountingResults& r = results_;
    // As wide as the footprint gets within the extent; a very wide angle is
    // cut at the top and bottom rather than squeezed into a sliver.
    double half = 0.5;
    if (r.status == MountingStatus::Ok && r.atPointHeight) {
        const double farEnd = r.atPointHeight->far ? std::min(*r.atPointHeight->far, extent) : extent;
        half = std::max({half, halfWidthAt(r, r.atPointHeight->near), halfWidthAt(r, farEnd)});
    }
    ViewFrame f;
    const double across = width / extent;
    f.pixelsPerMetre = pixelsPerMetre > 0
                           ? pixelsPerMetre
                           : std::max(std::max(std::min(across, height / (2 * half)), across * 0.35), 1e-9);
    f.extent = width / f.pixelsPerMetre;
    f.origin = QPointF(left, (top + bottom) / 2);
    return f;
}

void MountingViews::paintSideView(QPainter& painter, const QRectF& area, double pixelsPerMetre) const {
    painter.save();
    SidePainter v(painter, *this, area, pixelsPerMetre);
    if (begin(v, texts_.sideView, texts_.sideFigures, true)) {
        // The rows under the ground first, where their labels must go; the
        // labels over the ground then find room above them.
        v.scene();
        v.blindZone();
        v.labels.take(QRectF(QPointF(v.m.x(0) - v.line * 0.35, v.m.f.origin.y()), area.bottomRight()));
        v.edges();
        v.pointAndSight();
        v.cameraHeight();
    }
    painter.restore();
}

void MountingViews::paintPlanView(QPainter& painter, const QRectF& area, double pixelsPerMetre) const {
    painter.save();
    PlanPainter v(painter, *this, area, pixelsPerMetre);
    if (begin(v, texts_.planView, texts_.planFigures, false)) {
        v.scale(v.m, v.drawing.bottom() + 2);
        v.labels.take(QRectF(QPointF(area.left(), v.drawing.bottom()), area.bottomRight()));
        painter.save();
        painter.setClipRect(v.drawing.adjusted(-v.line, 0, 0, 0), Qt::IntersectClip);
        if (results_.atPointHeight) {
            const double near = results_.atPointHeight->near;
            const double far = std::min(results_.atPointHeight->far.value_or(v.m.f.extent), v.m.f.extent);
            if (far > near) v.footprint(near, far);
        }
        v.centreLine();
        painter.restore();
        if (results_.atPointHeight && results_.atPointHeight->near < v.m.f.extent) v.farEnd();
    }
    painter.restore();
}

namespace {

// What goes under the side view: the plan view, and the legend beside it
// or under it.
struct Under {
    bool beside;
    QSizeF legend;
    double titleOffset; // the legend's top under the plan view's
    double height;
};

Under under(const MountingViews& views, double width) {
    const Measures ms = measuresOf(views);
    const double gap = ms.line;
    const QSizeF natural = views.legendSize();
    Under u;
    u.beside = width - natural.width() - gap >= width * 0.45;
    u.legend = u.beside ? natural : views.legendSize(width);
    u.titleOffset =
        titleHeight(ms.fm, width - natural.width() - gap, views.texts().planView, views.texts().planFigures) * 0.5;
    const double planLeast = ms.line * 7;
    u.height = u.beside ? std::max(u.legend.height() + u.titleOffset, planLeast) : planLeast + u.legend.height() + gap;
    return u;
}

} // namespace

double MountingViews::leastHeight(double width) const {
    if (results_.status != MountingStatus::Ok) return 0;
    const double line = measuresOf(*this).line;
    return line * 8.5 + under(*this, width).height;
}

namespace {

// The side view `height` high at the top of `area`, the plan view and the
// legend under it.
MountingViewsLayout placed(const QRectF& area, double height, const Under& u, double gap) {
    MountingViewsLayout layout;
    layout.side = QRectF(area.left(), area.top(), area.width(), height);
    const QRectF rest(QPointF(area.left(), layout.side.bottom() + gap * 0.5), area.bottomRight());
    const QSizeF legend = u.legend;
    if (u.beside) {
        layout.plan = QRectF(rest.left(), rest.top(), rest.width() - legend.width() - gap, rest.height());
        layout.legend = QRectF(layout.plan.right() + gap, rest.top() + u.titleOffset, legend.width(), legend.height());
    } else {
        layout.plan =
            QRectF(rest.left(), rest.top(), rest.width(), std::max(rest.height() - legend.height() - gap, 0.0));
        layout.legend = QRectF(rest.left(), rest.bottom() - legend.height(), legend.width(), legend.height());
    }
    return layout;
}

} // namespace

MountingViewsLayout MountingViews::layout(const QRectF& area) const {
    if (results_.status != MountingStatus::Ok) return {area, {}, {}, 0};
    const double line = measuresOf(*this).line;
    const Under u = under(*this, area.width());
    const double least = line * 8;
    double height = std::max(std::min(sideHeight(area.width()), area.height() - line * 0.5 - u.height), least);
    // At the scale both views share, the side view needs no more than its
    // heights; the plan view takes what it leaves.
    for (int round = 0; round < 2; ++round) {
        MountingViewsLayout layout = placed(area, height, u, line);
        const ViewFrame side = sideFrame(layout.side);
        layout.pixelsPerMetre = layout.plan.isEmpty()
                                    ? side.pixelsPerMetre
                                    : std::min(side.pixelsPerMetre, planFrame(layout.plan).pixelsPerMetre);
        const double needed =
            layout.side.height() - side.height * side.pixelsPerMetre + heightShown(results_) * layout.pixelsPerMetre;
        if (round == 1 || needed >= height - 1) return layout;
        height = std::max(needed, least);
    }
    return {};
}

void MountingViews::paint(QPainter& p, const QRectF& area) const {
    const MountingViewsLayout layout = this->layout(area);
    // Each view fills its own background; filling it twice costs as much as
    // the drawing itself at a high device pixel ratio.
    QRegion rest(area.toAlignedRect());
    rest -= layout.side.toAlignedRect().adjusted(1, 1, -1, -1);
    rest -= layout.plan.toAlignedRect().adjusted(1, 1, -1, -1);
    for (const QRect& part : rest)
        p.fillRect(QRectF(part).intersected(area), style_.background);
    paintSideView(p, layout.side, layout.pixelsPerMetre);
    if (layout.plan.isEmpty()) return;
    paintPlanView(p, layout.plan, layout.pixelsPerMetre);
    paintLegend(p, layout.legend);
}

MountingViewsLayout mountingViewsLayout(const QRectF& area, const MountingResults& results,
                                        const MountingViewTexts& texts, const QFont& font) {
    MountingViewStyle style;
    style.font = font;
    return MountingViews(results, texts, style).layout(area);
}

void paintMountingViews(QPainter& painter, const QRectF& area, const MountingResults& results,
                        const MountingViewTexts& texts, const MountingViewStyle& style) {
    MountingViews(results, texts, style, painter.device()).paint(painter, area);
}

} // namespace vistrane::pictures
