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

QFont boldOf(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// The view's name on the left, its angles on the right.
void paintTitle(QPainter& p, const QRectF& area, const QString& title, const QString& figures,
                const MountingViewStyle& style) {
    const QRectF row(area.left(), area.top(), area.width(), parts::lineHeight(style.font) * 1.3);
    p.setFont(boldOf(style.font));
    p.setPen(style.foreground);
    p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(style.font);
    p.drawText(row, Qt::AlignRight | Qt::AlignVCenter, figures);
}

void paintUnavailable(QPainter& p, const QRectF& area, const MountingViewTexts& t, const MountingViewStyle& style) {
    p.setPen(style.foreground);
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, t.unavailable);
}

// What a drawing's top margin holds: the title.
double titleHeight(const QFont& font) { return parts::lineHeight(font) * 1.7; }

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

// Ticks every round number of metres or feet along `baseline`, with their
// figures under them and the unit after the last one.
void paintScale(QPainter& p, const Mapper& m, double y, const MountingViewTexts& t, const MountingViewStyle& style) {
    const QFontMetricsF fm(style.font);
    const double extentInUnits = inUnits(m.f.extent, t.metric);
    const double widest = fm.horizontalAdvance(QStringLiteral("0000"));
    double step = 0.5;
    for (int i = 0; step * m.f.pixelsPerMetre / inUnits(1.0, t.metric) < widest + fm.height() && i < 40; ++i)
        step *= (i % 3 == 2) ? 2.5 : 2.0; // 0.5, 1, 2, 5, 10, 20, 50 ...
    const std::string sep = t.decimalSeparator.toStdString();
    p.setPen(QPen(style.foreground, 1.0));
    QRectF last;
    for (int k = 0; k * step <= extentInUnits + 1e-9; ++k) {
        const double x = m.x(metresFrom(k * step, t.metric));
        p.drawLine(QPointF(x, y), QPointF(x, y + fm.height() * 0.3));
        const QString label = QString::fromStdString(formatNumber(k * step, step < 1 ? "##0.0" : "##0", sep));
        const double w = fm.horizontalAdvance(label);
        last = QRectF(x - w / 2, y + fm.height() * 0.3, w, fm.height());
        p.drawText(last, Qt::AlignCenter, label);
    }
    const QString unit = t.metric ? QStringLiteral("M") : QStringLiteral("ft");
    p.drawText(QRectF(last.right() + fm.height() * 0.2, last.top(), fm.horizontalAdvance(unit) + 2, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, unit);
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

void paintSideBands(QPainter& p, const Mapper& m, const MountingResults& r, const MountingViewStyle& style) {
    const QRectF strip = m.f.bandStrip;
    for (int i = 0; i < r.levelCount; ++i) {
        const LevelBand& band = r.bands[static_cast<std::size_t>(i)];
        const double end = std::min(band.end, m.f.extent);
        if (!band.inView || end <= band.start) continue;
        const QRectF box(QPointF(m.x(band.start), strip.top()), QPointF(m.x(end), strip.bottom()));
        paintBandFill(p, QPolygonF(box), i);
        parts::paintBandNumber(p, box.center(), box.width() - 2, i, style.font);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(style.foreground, 1.0));
    p.drawRect(strip);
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

namespace {

struct SideMargins {
    double left;
    double right;
    double top;
    double bottom; // the strip of bands, the scale and the blind zone
};

SideMargins sideMargins(const QFont& font) {
    const QFontMetricsF fm(font);
    const double line = fm.height();
    // Room for the camera's height on the left.
    return {fm.horizontalAdvance(QStringLiteral("000.00ft")) + line * 1.2, line * 0.5, titleHeight(font),
            line * (1.2 + 1.6 + 1.6)};
}

// The heights the side view shows: the higher of camera and point, and a
// little sky above.
double heightShown(const MountingResults& r) { return std::max(1.0, std::max(r.cameraHeight, r.pointHeight) * 1.25); }

} // namespace

double sideViewHeight(double width, const MountingResults& r, const QFont& font) {
    const SideMargins margins = sideMargins(font);
    const double across = std::max(width - margins.left - margins.right, 1.0) / drawingExtent(r);
    return margins.top + heightShown(r) * across + margins.bottom;
}

ViewFrame sideViewFrame(const QRectF& area, const MountingResults& r, const QFont& font) {
    const SideMargins margins = sideMargins(font);
    const double line = parts::lineHeight(font);
    const double left = area.left() + margins.left;
    const double width = std::max(area.width() - margins.left - margins.right, 1.0);
    const double groundY = area.bottom() - margins.bottom;
    const double room = std::max(groundY - area.top() - margins.top, 1.0);

    ViewFrame f;
    f.pixelsPerMetre = std::max(std::min(width / drawingExtent(r), room / heightShown(r)), 1e-9);
    f.extent = width / f.pixelsPerMetre;
    f.height = room / f.pixelsPerMetre;
    f.origin = QPointF(left, groundY);
    f.bandStrip = QRectF(left, groundY + 1.5, width, line * 1.2);
    return f;
}

ViewFrame planViewFrame(const QRectF& area, const MountingResults& r, const QFont& font) {
    const double line = parts::lineHeight(font);
    const double left = area.left() + line * 1.2;
    const double right = area.right() - line * 0.5;
    const double top = area.top() + titleHeight(font);
    const double bottom = area.bottom() - line * 1.8;
    const double width = std::max(right - left, 1.0);
    const double height = std::max(bottom - top, 1.0);
    const double extent = drawingExtent(r);

    // As wide as the footprint gets within the extent; a very wide angle is
    // cut at the top and bottom rather than squeezed into a sliver.
    double half = 0.5;
    if (r.status == MountingStatus::Ok && r.atPointHeight) {
        const double farEnd = r.atPointHeight->far ? std::min(*r.atPointHeight->far, extent) : extent;
        half = std::max({half, halfWidthAt(r, r.atPointHeight->near), halfWidthAt(r, farEnd)});
    }
    ViewFrame f;
    const double across = width / extent;
    f.pixelsPerMetre = std::max(std::max(std::min(across, height / (2 * half)), across * 0.35), 1e-9);
    f.extent = width / f.pixelsPerMetre;
    f.origin = QPointF(left, (top + bottom) / 2);
    return f;
}

void paintSideView(QPainter& p, const QRectF& area, const MountingResults& r, const MountingViewTexts& t,
                   const MountingViewStyle& style) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(area, Qt::IntersectClip);
    p.fillRect(area, style.background);
    paintTitle(p, area, t.sideView, r.status == MountingStatus::Ok ? t.sideFigures : QString(), style);
    if (r.status != MountingStatus::Ok) {
        paintUnavailable(p, area, t, style);
        p.restore();
        return;
    }
    const Mapper m{sideViewFrame(area, r, style.font)};
    const double line = parts::lineHeight(style.font);
    const QFontMetricsF fm(style.font);
    const QPointF camera = m.at(0, r.cameraHeight);
    const QRectF above(m.at(0, std::min(m.f.height, heightShown(r))), m.at(m.f.extent, 0));
    const double upperEdge = r.tilt - r.verticalAngle / 2;
    const double lowerEdge = r.tilt + r.verticalAngle / 2;
    const QColor muted = between(style.foreground, style.background);

    // Large fills go without anti-aliasing (see paintBandFill); the view's
    // edges are drawn over the wedge's.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(viewWedge(camera, upperEdge, lowerEdge, above), style.view);
    p.setRenderHint(QPainter::Antialiasing, true);
    paintSideBands(p, m, r, style);

    // The point's height, where the bands are measured.
    QPen dotted(muted, 1.0, Qt::DotLine);
    p.setPen(dotted);
    p.drawLine(m.at(0, r.pointHeight), m.at(m.f.extent, r.pointHeight));

    // Wall and ground.
    p.fillRect(QRectF(m.at(0, std::min(m.f.height, heightShown(r))) - QPointF(line * 0.35, 0), m.at(0, 0)),
               style.ground);
    p.setPen(QPen(style.ground, 2.0));
    p.drawLine(QPointF(m.x(0) - line * 0.35, m.f.origin.y()), QPointF(m.x(m.f.extent), m.f.origin.y()));

    // The edges of the view and its axis.
    p.setPen(QPen(style.foreground, 1.2));
    for (double edge : {upperEdge, lowerEdge})
        p.drawLine(camera, rayEnd(camera, edge, above));
    p.setPen(QPen(muted, 1.0, Qt::DashDotLine));
    p.drawLine(camera, rayEnd(camera, r.tilt, above));

    // Where the upper edge meets the ground beyond the drawing, or never.
    const QPointF exit = rayEnd(camera, upperEdge, above);
    if (r.ground && std::abs(exit.x() - above.right()) < 0.5) {
        const QString text = r.ground->far ? QStringLiteral("\u2192 ") + parts::length(*r.ground->far, t)
                                           : QStringLiteral("\u2192 ") + t.horizon;
        const double w = fm.horizontalAdvance(text);
        const double y = std::max(exit.y() - line * 1.2, above.top());
        p.setPen(style.foreground);
        p.drawText(QRectF(above.right() - w, y, w, line), Qt::AlignRight | Qt::AlignVCenter, text);
    }

    // The point and the line of sight, with the angle it is seen at.
    const QPointF point = m.at(r.groundDistance, r.pointHeight);
    p.setPen(QPen(style.foreground, 1.0, Qt::DashLine));
    p.drawLine(camera, point);
    const QColor pointColour = r.steepFace ? style.warning : style.foreground;
    paintPointMarker(p, point, r.point, line, pointColour);
    QString angle = QString::fromStdString(mountingAngle(r.angleDown, t.decimalSeparator.toStdString()));
    if (r.steepFace) angle += QStringLiteral(" > 15\u00B0");
    // Nearer the camera than the point, clear of the point's own label.
    const QPointF middle = camera + (point - camera) * 0.4;
    const double angleWidth = fm.horizontalAdvance(angle);
    p.setFont(r.steepFace ? boldOf(style.font) : style.font);
    p.setPen(pointColour);
    p.drawText(QRectF(middle.x() + line * 0.3, middle.y() + line * 0.1, angleWidth + line, line),
               Qt::AlignLeft | Qt::AlignVCenter, angle);
    p.setFont(style.font);
    const double labelWidth = fm.horizontalAdvance(t.pointLabel);
    const double labelLeft = std::min(point.x() + line * 0.5, above.right() - labelWidth);
    p.setPen(style.foreground);
    p.drawText(QRectF(labelLeft, point.y() - line * 1.3, labelWidth + 1, line), Qt::AlignLeft | Qt::AlignVCenter,
               t.pointLabel);

    paintCamera(p, camera, r.tilt, line, style.foreground);

    // The camera's height beside the wall.
    if (r.cameraHeight > 0) {
        const double x = m.x(0) - line * 0.8;
        paintDimension(p, QPointF(x, m.f.origin.y()), QPointF(x, camera.y()), line * 0.4, style.foreground);
        const QString text = parts::length(r.cameraHeight, t);
        const double w = fm.horizontalAdvance(text);
        p.drawText(QRectF(x - line * 0.25 - w, (m.f.origin.y() + camera.y()) / 2 - line / 2, w, line),
                   Qt::AlignRight | Qt::AlignVCenter, text);
    }

    const double scaleY = m.f.bandStrip.bottom() + 1;
    paintScale(p, m, scaleY, t, style);

    // The blind zone on the ground.
    if (r.ground && r.ground->near > 0) {
        const double y = scaleY + line * 1.3 + line * 0.8;
        const double end = m.x(std::min(r.ground->near, m.f.extent));
        paintDimension(p, QPointF(m.x(0), y), QPointF(end, y), line * 0.5, style.foreground);
        const QString text = t.blindZone + QLatin1Char(' ') + parts::length(r.ground->near, t);
        const double w = fm.horizontalAdvance(text);
        const double left = std::min(end + line * 0.3, above.right() - w);
        p.setPen(style.foreground);
        p.drawText(QRectF(left, y - line / 2, w + 1, line), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    p.restore();
}

void paintPlanView(QPainter& p, const QRectF& area, const MountingResults& r, const MountingViewTexts& t,
                   const MountingViewStyle& style) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(area, Qt::IntersectClip);
    p.fillRect(area, style.background);
    paintTitle(p, area, t.planView, r.status == MountingStatus::Ok ? t.planFigures : QString(), style);
    if (r.status != MountingStatus::Ok) {
        p.restore();
        return;
    }
    const Mapper m{planViewFrame(area, r, style.font)};
    const double line = parts::lineHeight(style.font);
    const QFontMetricsF fm(style.font);
    const QRectF drawing(QPointF(m.x(0), area.top() + titleHeight(style.font)),
                         QPointF(m.x(m.f.extent), area.bottom() - line * 1.8));
    const QColor muted = between(style.foreground, style.background);
    const QPointF camera = m.at(0, 0);
    p.setClipRect(drawing.adjusted(-line, 0, 0, 0), Qt::IntersectClip);

    // What the camera sees at the point's height: a wedge cut off at the
    // near and far edges of the view.
    const auto stripOf = [&](double from, double to) {
        QPolygonF shape;
        shape << m.at(from, halfWidthAt(r, from)) << m.at(to, halfWidthAt(r, to)) << m.at(to, -halfWidthAt(r, to))
              << m.at(from, -halfWidthAt(r, from));
        return shape;
    };
    if (r.atPointHeight) {
        const double near = r.atPointHeight->near;
        const double far = std::min(r.atPointHeight->far.value_or(m.f.extent), m.f.extent);
        if (far > near) {
            const QPolygonF footprint = stripOf(near, far);
            QPainterPath path;
            path.addPolygon(footprint);
            path.closeSubpath();
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillPath(path, style.view);
            p.setRenderHint(QPainter::Antialiasing, true);
            for (int i = 0; i < r.levelCount; ++i) {
                const LevelBand& band = r.bands[static_cast<std::size_t>(i)];
                const double end = std::min(band.end, far);
                if (!band.inView || end <= band.start) continue;
                paintBandFill(p, stripOf(band.start, end), i);
                const double middle = (band.start + end) / 2;
                // Half way out to the edge, clear of the point on the centre line.
                parts::paintBandNumber(p, m.at(middle, halfWidthAt(r, middle) * 0.5), m.x(end) - m.x(band.start) - 2, i,
                                       style.font);
            }
            // The outline as four separate strokes: the rasteriser draws a
            // straight segment directly, while a slanted closed outline
            // goes through its general path filler at ten times the cost.
            // Square caps close the corners.
            QPen outline(style.foreground, 1.2);
            outline.setCapStyle(Qt::SquareCap);
            p.setPen(outline);
            QList<QLineF> sides;
            for (qsizetype i = 0; i < footprint.size(); ++i)
                sides << QLineF(footprint[i], footprint[(i + 1) % footprint.size()]);
            p.drawLines(sides);
            // The view's corner rays, seen from above.
            p.setPen(QPen(muted, 1.0, Qt::DotLine));
            p.drawLine(camera, footprint[0]);
            p.drawLine(camera, footprint[3]);
            if (!r.atPointHeight->far || *r.atPointHeight->far > m.f.extent) {
                const QString text = r.atPointHeight->far
                                         ? QStringLiteral("\u2192 ") + parts::length(*r.atPointHeight->far, t)
                                         : QStringLiteral("\u2192 ") + t.horizon;
                const double w = fm.horizontalAdvance(text);
                p.setPen(style.foreground);
                p.drawText(QRectF(drawing.right() - w, drawing.top(), w, line), Qt::AlignRight | Qt::AlignVCenter,
                           text);
            }
        }
    }

    // The centre line, the point on it, the wall and the camera.
    p.setPen(QPen(muted, 1.0, Qt::DashDotLine));
    p.drawLine(camera, m.at(m.f.extent, 0));
    paintPointMarker(p, m.at(r.groundDistance, 0), r.point, line, r.steepFace ? style.warning : style.foreground);
    p.fillRect(QRectF(QPointF(m.x(0) - line * 0.35, drawing.top()), QPointF(m.x(0), drawing.bottom())), style.ground);
    paintCamera(p, camera, 0, line, style.foreground);

    p.setClipRect(area);
    paintScale(p, m, drawing.bottom() + 2, t, style);
    p.restore();
}

MountingViewsLayout mountingViewsLayout(const QRectF& area, const MountingResults& r, const MountingViewTexts& t,
                                        const QFont& font) {
    MountingViewsLayout layout;
    if (r.status != MountingStatus::Ok) {
        layout.side = area;
        return layout;
    }
    const QSizeF legend = legendSize(r, t, font);
    const double gap = parts::lineHeight(font);
    const double sideHeight = std::min(sideViewHeight(area.width(), r, font), area.height() * 0.5);
    layout.side = QRectF(area.left(), area.top(), area.width(), sideHeight);
    const QRectF rest(QPointF(area.left(), layout.side.bottom() + gap * 0.5), area.bottomRight());
    if (rest.width() - legend.width() - gap >= rest.width() * 0.45) {
        layout.plan = QRectF(rest.left(), rest.top(), rest.width() - legend.width() - gap, rest.height());
        layout.legend =
            QRectF(layout.plan.right() + gap, rest.top() + titleHeight(font) * 0.5, legend.width(), legend.height());
    } else {
        layout.plan =
            QRectF(rest.left(), rest.top(), rest.width(), std::max(rest.height() - legend.height() - gap, 0.0));
        layout.legend = QRectF(rest.left(), rest.bottom() - legend.height(), rest.width(), legend.height());
    }
    return layout;
}

void paintMountingViews(QPainter& p, const QRectF& area, const MountingResults& r, const MountingViewTexts& t,
                        const MountingViewStyle& style) {
    const MountingViewsLayout layout = mountingViewsLayout(area, r, t, style.font);
    // Each view fills its own background; filling it twice costs as much as
    // the drawing itself at a high device pixel ratio.
    QRegion rest(area.toAlignedRect());
    rest -= layout.side.toAlignedRect().adjusted(1, 1, -1, -1);
    rest -= layout.plan.toAlignedRect().adjusted(1, 1, -1, -1);
    for (const QRect& part : rest)
        p.fillRect(QRectF(part).intersected(area), style.background);
    paintSideView(p, layout.side, r, t, style);
    if (layout.plan.isEmpty()) return;
    paintPlanView(p, layout.plan, r, t, style);
    paintLegend(p, layout.legend, r, t, style);
}

} // namespace vistrane::pictures
