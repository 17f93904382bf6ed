// SPDX-License-Identifier: MIT
// The camera's mounting drawn: a side view (wall, camera, the edges of its
// view, the ground, the point of interest) and a plan view (the horizontal
// angle of view over the ground), each with the levels of detail as bands,
// and a legend that names them.
//
// Everything is painted from the results onto any QPainter: a widget, an
// image, a PDF or a printer. The painter's units are the window's logical
// pixels (scale the painter for other devices); lines and text are drawn as
// shapes and text, never as pictures, and every colour is opaque, so print
// queues keep the page as vectors. Bands carry a number and a hatching of
// their own besides their colour, for readers who cannot tell the colours
// apart and for grey printers.
#pragma once

#include "core/calc/mounting.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>

class QPainter;
class QPaintDevice;

namespace vistrane::pictures {

struct MountingViewTexts {
    QString sideView;
    QString planView;
    QString blindZone;
    QString horizon;
    QString noLevelMet;
    QString levelsAtHeight; // with the point's height in it
    QString pointLabel;     // "Face 1.60M"
    QString sideFigures;    // "Tilt 20.0° · vertical angle of view 30.0°"
    QString planFigures;    // "Horizontal angle of view 51.0°"
    QString notInView;
    QString unavailable; // why there is nothing to draw, when there is not
    std::array<QString, kMaxDensityLevels> levelNames;
    bool metric = true;
    QString decimalSeparator = QStringLiteral(".");
};

struct MountingViewStyle {
    QFont font; // its pixel size sets the size of every label
    QColor background = Qt::white;
    QColor foreground = Qt::black;
    QColor view{0xE4, 0xEC, 0xF4};   // what the camera sees
    QColor ground{0x8A, 0x7A, 0x66}; // the ground and the wall
    QColor warning{0xB0, 0x1E, 0x1E};
};

// Where a view puts its distances: a ground distance x metres from the wall
// is drawn at origin.x() + x * pixelsPerMetre, up to `extent` metres.
struct ViewFrame {
    QPointF origin; // the foot of the wall; in the plan view, on the centre line
    double pixelsPerMetre = 1;
    double extent = 1;
    double height = 0; // metres shown above the ground, in the side view
    QRectF bandStrip;  // the side view's strip of bands under the ground
};

// How far along the ground the views reach, metres: the point, the edges of
// the view and the bands, but not so far that the near things shrink away.
double drawingExtent(const MountingResults& results);

// The side view on top, as high as it needs to be; the plan view under it,
// with the legend beside it where there is room, else under it. Both views
// are drawn at one scale, their walls one above the other.
struct MountingViewsLayout {
    QRectF side;
    QRectF plan;
    QRectF legend;
    double pixelsPerMetre = 0; // the scale of both views
};

// The mounting's drawings of one set of results in one language and style,
// each a copy of its own. Every text is measured on `device` (none: the
// screen), which should be the one painted on, and placed where it has
// room of its own.
class MountingViews {
public:
    MountingViews(const MountingResults& results, const MountingViewTexts& texts, const MountingViewStyle& style,
                  const QPaintDevice* device = nullptr);

    MountingViewsLayout layout(const QRectF& area) const;
    void paint(QPainter& painter, const QRectF& area) const;

    // Each part on its own, in an area of the layout; `pixelsPerMetre` is
    // the layout's, 0 for the view's own.
    void paintSideView(QPainter& painter, const QRectF& area, double pixelsPerMetre = 0) const;
    void paintPlanView(QPainter& painter, const QRectF& area, double pixelsPerMetre = 0) const;
    void paintLegend(QPainter& painter, const QRectF& area) const;

    ViewFrame sideFrame(const QRectF& area, double pixelsPerMetre = 0) const;
    ViewFrame planFrame(const QRectF& area, double pixelsPerMetre = 0) const;
    // The height the side view needs at `width` to show its whole extent.
    double sideHeight(double width) const;
    // The fewest pixels high the views can be at `width` with every text
    // of theirs whole.
    double leastHeight(double width) const;
    // The legend at its natural width, or as narrow as `width` lets it.
    QSizeF legendSize(double width = 1e9) const;

    const MountingResults& results() const { return results_; }
    const MountingViewTexts& texts() const { return texts_; }
    const MountingViewStyle& style() const { return style_; }
    const QPaintDevice* device() const { return device_; }

private:
    MountingResults results_;
    MountingViewTexts texts_;
    MountingViewStyle style_;
    const QPaintDevice* device_;
};

// The views laid out in `area` as measured on the screen, and the views
// painted, measured on the painter's device.
MountingViewsLayout mountingViewsLayout(const QRectF& area, const MountingResults& results,
                                        const MountingViewTexts& texts, const QFont& font);
void paintMountingViews(QPainter& painter, const QRectF& area, const MountingResults& results,
                        const MountingViewTexts& texts, const MountingViewStyle& style);

// A level's fill, the colour of its hatching, and the hatching itself,
// lowest level first; the tests and the legend read the same table.
QColor bandColour(int level);
QColor bandHatchColour(int level);
// `region` is convex: a rectangle, a trapezoid.
void paintBandFill(QPainter& painter, const QPolygonF& region, int level);

} // namespace vistrane::pictures
