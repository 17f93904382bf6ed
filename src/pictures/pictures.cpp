// SPDX-License-Identifier: MIT
#include "pictures/pictures.h"

#include "pictures/picture_icon_engine.h"
#include "pictures/picture_table.h"
#include "pictures/render_cache.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace vistrane::pictures {
namespace {

// Renders the part `part` of the picture drawn at `fullSize` device pixels.
// Pictures with a ground of their own are rendered without an alpha channel,
// which is both quicker to draw into and quicker to copy to the screen.
QImage renderPart(Picture p, QSize fullSize, const QRect& part) {
    const PictureInfo* info = pictureInfo(p);
    QSvgRenderer* svg = renderer(p, fullSize);
    if (!info || !svg) return {};
    const QImage::Format format = info->opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    QImage image(part.size(), format);
    if (image.isNull()) return {};
    image.fill(info->opaque ? Qt::black : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-part.topLeft());
    svg->render(&painter, QRectF(QPointF(0, 0), QSizeF(fullSize)));
    painter.end();
    return image;
}

// Snaps a device rectangle to whole pixels, so that the cached pixmap is
// copied one to one and stays sharp.
QRect snapped(const QRectF& r) {
    const auto left = static_cast<int>(std::lround(r.left()));
    const auto top = static_cast<int>(std::lround(r.top()));
    const auto right = static_cast<int>(std::lround(r.right()));
    const auto bottom = static_cast<int>(std::lround(r.bottom()));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Larger than any screen, small enough that the device coordinates below stay
// far from integer overflow however far the view zooms in.
constexpr qreal kMaxDeviceExtent = 1.0e7;

} // namespace

QSize naturalSize(Picture p) {
    const PictureInfo* info = pictureInfo(p);
    return info ? info->size : QSize();
}

void paint(Picture p, QPainter& painter, const QRectF& target) {
    if (!painter.isActive() || !target.isValid() || target.isEmpty() || !pictureInfo(p)) return;
    const QTransform toDevice = painter.deviceTransform();
    const QRectF deviceTarget = toDevice.mapRect(target);
    if (!(std::abs(deviceTarget.left()) < kMaxDeviceExtent && std::abs(deviceTarget.top()) < kMaxDeviceExtent
          && deviceTarget.width() < kMaxDeviceExtent && deviceTarget.height() < kMaxDeviceExtent))
        return;

    // Printers and vector devices get the drawing itself.
    if (painter.paintEngine()->type() != QPaintEngine::Raster || toDevice.type() > QTransform::TxScale
        || toDevice.m11() <= 0 || toDevice.m22() <= 0) {
        if (QSvgRenderer* svg = renderer(p, deviceTarget.size().toSize())) svg->render(&painter, target);
        return;
    }

    const QRect full = snapped(deviceTarget);
    if (full.isEmpty()) return;

    // What the device can show: the paint device clipped by the painter's
    // clip. The system clip of a partial repaint is left out on purpose, so
    // that small repaints reuse the frame's pixmap instead of making new ones.
    painter.save();
    painter.resetTransform();
    const QTransform base = painter.deviceTransform();
    const QPaintDevice* device = painter.device();
    QRectF visible = base.mapRect(QRectF(0, 0, device->width(), device->height()));
    painter.restore();
    if (painter.hasClipping()) visible &= toDevice.mapRect(painter.clipBoundingRect());
    const QRect part = full.intersected(visible.toAlignedRect()).translated(-full.topLeft());
    if (part.isEmpty()) return;

    auto& cache = paintCache();
    auto hit = cache.find(p, full.size(), part);
    if (hit.image.isNull()) {
        hit = {renderPart(p, full.size(), part), part.topLeft()};
        if (hit.image.isNull()) return;
        cache.insert(p, full.size(), part, hit.image);
    }

    painter.save();
    painter.setWorldTransform(base.inverted());
    painter.drawImage(QRectF(full.topLeft() + part.topLeft(), QSizeF(part.size())), hit.image,
                      QRectF(part.translated(-hit.origin)));
    painter.restore();
}

QPixmap pixmap(Picture p, QSize logicalSize, qreal devicePixelRatio) {
    if (logicalSize.isEmpty() || !(devicePixelRatio > 0) || !pictureInfo(p)) return {};
    const QSize deviceSize = (QSizeF(logicalSize) * devicePixelRatio).toSize();
    if (deviceSize.isEmpty() || deviceSize.width() > kMaxDeviceExtent / 1000
        || deviceSize.height() > kMaxDeviceExtent / 1000)
        return {};
    const QRect whole(QPoint(0, 0), deviceSize);

    auto& cache = pixmapCache();
    QPixmap pm = cache.find(p, deviceSize, whole).image;
    if (pm.isNull()) {
        pm = QPixmap::fromImage(renderPart(p, deviceSize, whole));
        if (pm.isNull()) return {};
        pm.setDevicePixelRatio(devicePixelRatio);
        cache.insert(p, deviceSize, whole, pm);
    }
    pm.setDevicePixelRatio(devicePixelRatio);
    return pm;
}

QIcon icon(Picture p) {
    if (!pictureInfo(p)) return {};
    return QIcon(new PictureIconEngine(p));
}

QCursor cursor(Picture p) {
    const QSize size = naturalSize(p);
    if (size.isEmpty()) return {};
    const QPoint hotSpot = p == Picture::HandCursor ? kHandHotSpot : QPoint(size.width() / 2, size.height() / 2);
    return QCursor(pixmap(p, size), hotSpot.x(), hotSpot.y());
}

} // namespace vistrane::pictures
