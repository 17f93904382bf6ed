// SPDX-License-Identifier: MIT
// A camera's pixels painted as blocks: on a raster device each block is one
// colour, on the device's own pixels, at any scale; a PDF gets the blocks
// enlarged by a whole factor, never the camera's few pixels to smooth.
#include "pdf_check.h"
#include "pictures/pixel_blocks.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace pictures = vistrane::pictures;

namespace {

// Three by two camera pixels, no two alike.
QImage cameraPixels() {
    QImage image(3, 2, QImage::Format_RGB32);
    const QRgb colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF};
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, colours[i] | 0xFF000000);
    return image;
}

} // namespace

class PixelBlocksTest : public QObject {
    Q_OBJECT
private slots:
    void rasterBlocksAreWholeAndInPlace_data();
    void rasterBlocksAreWholeAndInPlace();
    void pdfGetsBlocksEnlargedByAWholeFactor();
};

void PixelBlocksTest::rasterBlocksAreWholeAndInPlace_data() {
    QTest::addColumn<double>("scale"); // device pixels to the painter's unit
    QTest::addColumn<QRectF>("target");
    QTest::newRow("unscaled") << 1.0 << QRectF(10, 20, 90, 60);
    QTest::newRow("ratio_2.5") << 2.5 << QRectF(4.2, 3.6, 30, 20);
    QTest::newRow("uneven_blocks") << 1.0 << QRectF(0, 0, 100, 50);
}

// Every device pixel inside the target takes the colour of the camera pixel
// it lies in, but for the one column or row where two blocks meet; nothing
// is painted outside the target.
void PixelBlocksTest::rasterBlocksAreWholeAndInPlace() {
    QFETCH(double, scale);
    QFETCH(QRectF, target);
    const QImage pixels = cameraPixels();
    QImage device(300, 200, QImage::Format_RGB32);
    device.fill(Qt::white);
    {
        QPainter p(&device);
        p.scale(scale, scale);
        pictures::paintPixelBlocks(p, target, pixels);
    }
    const QRectF onDevice(target.topLeft() * scale, target.size() * scale);
    int unlike = 0;
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            const QRgb painted = device.pixel(x, y) & 0xFFFFFF;
            if (!onDevice.adjusted(-1, -1, 1, 1).contains(centre)) {
                QCOMPARE(painted, QRgb(0xFFFFFF));
                continue;
            }
            if (!onDevice.contains(centre)) continue;
            const double u = (centre.x() - onDevice.left()) / onDevice.width() * pixels.width();
            const double v = (centre.y() - onDevice.top()) / onDevice.height() * pixels.height();
            // Within a device pixel of a block's edge either colour will do.
            const double slack = 1.0 / std::min(onDevice.width() / 3, onDevice.height() / 2);
            const bool nearEdge = std::abs(u - std::round(u)) < slack || std::abs(v - std::round(v)) < slack;
            if (nearEdge) continue;
            if (painted != (pixels.pixel(int(u), int(v)) & 0xFFFFFF)) ++unlike;
        }
    QCOMPARE(unlike, 0);
}

void PixelBlocksTest::pdfGetsBlocksEnlargedByAWholeFactor() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("blocks.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        QPainter p(&writer);
        p.scale(300 / 72.0, 300 / 72.0);
        pictures::paintPixelBlocks(p, QRectF(40, 40, 90, 60), cameraPixels());
    }
    // pdfimages -list: two heading lines, then "page num type width height ...".
    const QStringList rows =
        pdfcheck::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).trimmed().split('\n');
    QCOMPARE(rows.size(), 3);
    const QStringList columns = rows[2].simplified().split(' ');
    QCOMPARE(columns[3].toInt(), 3 * (pictures::kMostBlockPixels / 3));
    QCOMPARE(columns[4].toInt(), 2 * (pictures::kMostBlockPixels / 3));
}

QTEST_MAIN(PixelBlocksTest)
#include "pixel_blocks_test.moc"
