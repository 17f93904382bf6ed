// SPDX-License-Identifier: MIT
#include "pictures/subject_pictures.h"

#include "pictures/picture_table.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstring>
#include <vector>

namespace vistrane::pictures {

SubjectDrawing subjectDrawing(Subject subject) {
    switch (subject) {
    case Subject::Man: return {Picture::Man, QRectF(217, 51, 351, 506)};
    case Subject::Car: return {Picture::Car, QRectF(64, 41, 673, 526)}; // the body; the aerial's top is cut
    case Subject::Building: return {Picture::Building, QRectF(118, 45, 580, 516)};
    case Subject::Face: return {Picture::Face, QRectF(QPointF(0, 0), QSizeF(naturalSize(Picture::Face)))};
    case Subject::NumberPlate:
        return {Picture::NumberPlate, QRectF(QPointF(0, 0), QSizeF(naturalSize(Picture::NumberPlate)))};
    case Subject::TestChart: break;
    }
    return {Picture::TestChart, QRectF(QPointF(0, 0), QSizeF(naturalSize(Picture::TestChart)))};
}

QImage subjectImage(Subject subject, QSize pixels) {
    if (pixels.isEmpty() || pixels.width() > kMaxSubjectImageSide || pixels.height() > kMaxSubjectImageSide) return {};
    const SubjectDrawing drawing = subjectDrawing(subject);
    QSvgRenderer* svg = renderer(drawing.picture, pixels);
    if (!svg) return {};
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull()) return {};
    image.fill(Qt::white);
    // The whole drawing is placed so that its subject's box fills the image.
    // Antialiasing gives each pixel the share of every shape it covers: what
    // a camera's pixel gathers from the part of the scene it sees.
    const qreal sx = pixels.width() / drawing.box.width();
    const qreal sy = pixels.height() / drawing.box.height();
    const QSizeF whole = QSizeF(naturalSize(drawing.picture));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg->render(&painter,
                QRectF(-drawing.box.x() * sx, -drawing.box.y() * sy, whole.width() * sx, whole.height() * sy));
    painter.end();
    return image;
}

QImage cameraImage(Subject subject, double horizontalDensity, double verticalDensity) {
    const PixelCount pixels = pixelsCovered(subject, horizontalDensity, verticalDensity);
    if (pixels.width > kMaxSubjectImageSide || pixels.height > kMaxSubjectImageSide) return {};
    return subjectImage(subject, QSize(int(pixels.width), int(pixels.height)));
}

QImage enlarged(const QImage& image, QSize size) {
    if (image.isNull() || size.width() < image.width() || size.height() < image.height()) return image;
    if (size == image.size()) return image;
    const QImage source = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                                  || image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(size, source.format());
    if (out.isNull()) return {};
    // Target pixel x lies in source pixel x * width / size, so source pixel i
    // covers the target pixels from i * size / width up to the next one's.
    std::vector<int> column(size_t(size.width()));
    for (int x = 0; x < size.width(); ++x)
        column[size_t(x)] = int(qint64(x) * source.width() / size.width());
    int previous = -1;
    for (int y = 0; y < size.height(); ++y) {
        const int row = int(qint64(y) * source.height() / size.height());
        auto* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        if (row == previous) {
            std::memcpy(target, out.constScanLine(y - 1), size_t(size.width()) * sizeof(QRgb));
            continue;
        }
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        for (int x = 0; x < size.width(); ++x)
            target[x] = from[column[size_t(x)]];
        previous = row;
    }
    return out;
}

} // namespace vistrane::pictures
