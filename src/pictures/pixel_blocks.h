// SPDX-License-Identifier: MIT
// A camera's own pixels shown as blocks of one colour each, the one way the
// window and the design sheet enlarge a preview.
#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

namespace vistrane::pictures {

// Blocks up to this many pixels across are handed to devices that keep
// pictures (PDF, SVG, printers): no reader smooths blocks that large.
inline constexpr int kMostBlockPixels = 600;

// `pixels` stretched over `target` (in the painter's units), each pixel a
// block. On a raster device the blocks are laid out on the device's own
// pixels, crisp at any scale and pixel ratio; on any other device they are
// enlarged here by a whole factor, lossless and unsmoothed.
void paintPixelBlocks(QPainter& painter, const QRectF& target, const QImage& pixels);

} // namespace vistrane::pictures
