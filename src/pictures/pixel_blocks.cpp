// SPDX-License-Identifier: MIT
#include "pictures/pixel_blocks.h"

#include "pictures/subject_pictures.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace vistrane::pictures {

void paintPixelBlocks(QPainter& painter, const QRectF& target, const QImage& pixels) {
    if (pixels.isNull() || target.isEmpty()) return;
    painter.save();
    const QTransform toDevice = painter.deviceTransform();
    // Block layout on device pixels needs a raster engine and a transform made only of translation
    // and positive scaling. Rotation, mirroring, a missing engine and vector devices take the
    // other branch.
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster
                        && toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0;
    if (raster) {
        const QRect onDevice = toDevice.mapRect(target).toRect();
        painter.resetTransform();
        // After the reset, the device transform holds only what the device itself adds, such as
        // its pixel ratio. Inverting it makes painter units equal device pixels for the draws
        // below.
        painter.setWorldTransform(painter.deviceTransform().inverted());
        // If either side has more source pixels than device pixels, the image is scaled down
        // smoothly. Otherwise it is enlarged to exactly the device rectangle.
        if (pixels.width() > onDevice.width() || pixels.height() > onDevice.height()) {
            // More pixels than the device shows: each device pixel their mean.
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(onDevice, pixels);
        } else {
            painter.drawImage(onDevice.topLeft(), enlarged(pixels, onDevice.size()));
        }
    } else {
        // Whole factor from the longer side: a 100x50 image gives 600 / 100 = 6, drawn from
        // 600x300; a 900-wide image gives 0, raised to 1.
        const int factor = std::max(1, kMostBlockPixels / std::max(pixels.width(), pixels.height()));
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(target, enlarged(pixels, pixels.size() * factor));
    }
    painter.restore();
}

} // namespace vistrane::pictures
