// SPDX-License-Identifier: MIT
// The preview's subjects as a camera records them: drawn at exactly the
// pixels they cover, each pixel the mean of the part of the subject it sees,
// and enlarged into blocks of one colour so that the pixels show.
#pragma once

#include "core/calc/subjects.h"
#include "pictures/pictures.h"

#include <QImage>
#include <QRectF>
#include <QSize>

namespace vistrane::pictures {

struct SubjectDrawing {
    Picture picture;
    QRectF box; // the part of the drawing the subject fills, in the drawing's units
};

// The targets are the main window's pictures, cut to the rows and columns
// their subjects fill; the others fill their drawings.
SubjectDrawing subjectDrawing(Subject subject);

// A side longer than this is not drawn: a camera image of 4096 x 4096
// pixels already holds 64 MiB.
inline constexpr int kMaxSubjectImageSide = 4096;

// The subject drawn at exactly `pixels`, opaque. Null for an empty size or
// a side over the maximum.
QImage subjectImage(Subject subject, QSize pixels);

// The subject as a camera with these densities (pixels per metre across
// and up the field) records it: pixelsCovered() pixels. With pixels that are
// not square the image is not the subject's shape: show it stretched to the
// subject's proportions. Null when a side is over the maximum.
QImage cameraImage(Subject subject, double horizontalDensity, double verticalDensity);

// `image` enlarged to `size` without smoothing: every pixel of `size` takes
// the colour of the source pixel it lies in, so each source pixel becomes a
// block, wider or higher by at most one pixel than its neighbours. A size
// smaller than the image's gives the image unchanged.
QImage enlarged(const QImage& image, QSize size);

} // namespace vistrane::pictures
