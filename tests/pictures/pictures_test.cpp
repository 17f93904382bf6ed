// SPDX-License-Identifier: MIT
#include "pictures/pictures.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include <cmath>

using vistrane::pictures::Picture;
namespace pictures = vistrane::pictures;

// Registers Picture as a metatype so that QTest data columns can hold it and QFETCH can read it
// back out.
Q_DECLARE_METATYPE(Picture)

namespace {

// Sums the absolute red, green and blue differences and ignores alpha, so the result runs from 0
// to 765; black against the building's green (0,128,0) gives 128.
int colourDistance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Converts to non-premultiplied ARGB32 so that pixel() returns colours that can be compared
// straight with the qRgb and QColor values in the test data.
QImage render(Picture p, QSize size, qreal dpr = 1.0) {
    return pictures::pixmap(p, size, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Rows (or columns) holding at least `minCount` pixels unlike the background.
// The count threshold leaves out thin strokes such as the car's aerial.
QPair<int, int> subjectExtent(const QImage& image, QRgb background, Qt::Orientation along, int minCount) {
    // With Vertical each line is a row (i is y) and length is the row's width; with Horizontal
    // each line is a column, so the same loop finds the subject's top and bottom or its left and
    // right.
    const int lines = along == Qt::Vertical ? image.height() : image.width();
    const int length = along == Qt::Vertical ? image.width() : image.height();
    // Both stay -1 when no line reaches minCount, so an image that is all background returns {-1,
    // -1}.
    int first = -1;
    int last = -1;
    for (int i = 0; i < lines; ++i) {
        int count = 0;
        for (int j = 0; j < length; ++j) {
            const QRgb c = along == Qt::Vertical ? image.pixel(j, i) : image.pixel(i, j);
            // A pixel counts only when its channels differ from the background by more than 60 in
            // total, so faint antialiased fringes near the background colour are ignored.
            count += colourDistance(c, background) > 60 ? 1 : 0;
        }
        // With minCount 12, a line crossed by a 3-pixel stroke never qualifies, but a line through
        // the subject's body does; lines that fail between two qualifying ones are allowed.
        if (count >= minCount) {
            if (first < 0) first = i;
            last = i;
        }
    }
    // Both indexes are inclusive, matching the inclusive QRect corners in the test data.
    return {first, last};
}

// Mean difference per channel between two images of the same size.
double meanDifference(const QImage& a, const QImage& b) {
    // Loops over a's size only, so b must be at least as large; every caller passes images of the
    // same size.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Adds the alpha difference to the RGB distance so that a transparent pixel against an
            // opaque black one still differs: 0 + 255 for that pixel.
            sum += colourDistance(p, q) + std::abs(qAlpha(p) - qAlpha(q));
        }
    // Divides by four channels per pixel; a 1x1 image, transparent against opaque black, gives 255
    // / 4 = 63.75.
    return sum / (4.0 * a.width() * a.height());
}

// Names the SVG resource that paintMatchesDirectRendering renders without going through pictures;
// any picture other than the three listed falls to the banner path.
const char* resourceOf(Picture p) {
    switch (p) {
    case Picture::Man: return ":/vistrane/pictures/man.svg";
    case Picture::Car: return ":/vistrane/pictures/car.svg";
    case Picture::Building: return ":/vistrane/pictures/building.svg";
    default: return ":/vistrane/pictures/banner.svg";
    }
}

} // namespace

// Each slot named with _data fills a table, and QtTest runs the slot of the same name without the
// suffix once for each row of it.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void targetProportions_data();
    void targetProportions();
    void staysInsideItsFrame_data();
    void staysInsideItsFrame();
    void transparentCorners_data();
    void transparentCorners();
    void bannerKeepsNameAboveLowerLine_data();
    void bannerKeepsNameAboveLowerLine();
    void pixmapAtDevicePixelRatio_data();
    void pixmapAtDevicePixelRatio();
    void paintMatchesDirectRendering_data();
    void paintMatchesDirectRendering();
    void paintFollowsMovedPicture();
    void iconServesEverySize();
    void handCursorHotSpotIsFingerTip();
    void badInputDrawsNothing();
    void installedIconFiles();
};

void PicturesTest::targetProportions_data() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QRect>("subject"); // the rows and columns the subject is drawn to fill, inclusive

    // The man is drawn on a black ground, so all four corners must be black and any pixel far from
    // black counts as subject.
    QTest::newRow("man") << Picture::Man << QColor(0, 0, 0) << QRect(QPoint(217, 51), QPoint(567, 556));
    QTest::newRow("car") << Picture::Car << QColor(255, 255, 255) << QRect(QPoint(64, 41), QPoint(736, 566));
    // The building's ground is the monitor's own green so that the two merge.
    QTest::newRow("building") << Picture::Building << QColor(0, 128, 0) << QRect(QPoint(118, 45), QPoint(697, 560));
}

void PicturesTest::targetProportions() {
    QFETCH(Picture, picture);
    QFETCH(QColor, background);
    QFETCH(QRect, subject);

    // All three targets share an 800 by 600 natural size, and the subject boxes in the data are
    // given in that grid.
    QCOMPARE(pictures::naturalSize(picture), QSize(800, 600));
    const QImage image = render(picture, {800, 600});
    // The corners must match the background exactly; any tint there would shift every extent,
    // because the extents are measured against this colour.
    for (QPoint corner : {QPoint(0, 0), QPoint(799, 0), QPoint(0, 599), QPoint(799, 599)})
        QCOMPARE(QColor(image.pixel(corner)), background);

    constexpr int kTolerance = 4;
    // Rows come from the Vertical scan and columns from the Horizontal one; each must land within
    // 4 pixels of the expected box, and a failure message shows the measured value.
    const auto rows = subjectExtent(image, background.rgb(), Qt::Vertical, 12);
    const auto columns = subjectExtent(image, background.rgb(), Qt::Horizontal, 12);
    QVERIFY2(std::abs(rows.first - subject.top()) <= kTolerance, qPrintable(QString::number(rows.first)));
    QVERIFY2(std::abs(rows.second - subject.bottom()) <= kTolerance, qPrintable(QString::number(rows.second)));
    QVERIFY2(std::abs(columns.first - subject.left()) <= kTolerance, qPrintable(QString::number(columns.first)));
    QVERIFY2(std::abs(columns.second - subject.right()) <= kTolerance, qPrintable(QString::number(columns.second)));
}

void PicturesTest::staysInsideItsFrame_data() {
    QTest::addColumn<Picture>("picture");
    const char* const names[] = {"main icon", "about icon", "target icon",  "camera",        "man",
                                 "car",       "building",   "banner",       "active banner", "hand cursor",
                                 "up arrow",  "face",       "number plate", "test chart"};
    // Adding a picture without adding its name here stops compilation, so every picture gets a
    // row.
    static_assert(std::size(names) == pictures::kPictureCount);
    // Rows are made by casting 0 to kPictureCount - 1 to Picture, so the names only label the
    // rows; the check itself covers every index.
    for (int i = 0; i < pictures::kPictureCount; ++i)
        QTest::newRow(names[i]) << static_cast<Picture>(i);
}

void PicturesTest::staysInsideItsFrame() {
    QFETCH(Picture, picture);
    const QSize size = pictures::naturalSize(picture);
    constexpr int kMargin = 60;
    // Leaves a 60-pixel transparent margin on every side so that any drawing that spills outside
    // the target rectangle can be caught.
    QImage canvas(size + QSize(2 * kMargin, 2 * kMargin), QImage::Format_ARGB32);
    // The image starts uninitialised, so it must be cleared before any non-zero alpha can mean
    // that something was drawn.
    canvas.fill(Qt::transparent);
    {
        // The painter sits in its own block so that it finishes and releases the canvas before the
        // pixels are read.
        QPainter painter(&canvas);
        pictures::paint(picture, painter, QRectF(QPointF(kMargin, kMargin), QSizeF(size)));
    }
    const QRect frame(QPoint(kMargin, kMargin), size);
    int painted = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const bool inside = frame.contains(x, y);
            const int alpha = qAlpha(canvas.pixel(x, y));
            // Any visible pixel in the margin fails the row and reports where it was drawn.
            if (!inside) QVERIFY2(alpha == 0, qPrintable(QStringLiteral("drawn at %1,%2").arg(x).arg(y)));
            painted += inside && alpha > 0 ? 1 : 0;
        }
    // Also requires more than a twentieth of the frame to be painted, so a picture that draws
    // nothing cannot pass; at 800 by 600 that means over 24000 pixels.
    QVERIFY(painted > frame.width() * frame.height() / 20);
}

// Only pictures meant to have clear corners are listed; the three targets fill theirs with a
// background.
void PicturesTest::transparentCorners_data() {
    QTest::addColumn<Picture>("picture");
    QTest::newRow("main icon") << Picture::MainIcon;
    QTest::newRow("about icon") << Picture::AboutIcon;
    QTest::newRow("target icon") << Picture::TargetIcon;
    QTest::newRow("camera") << Picture::Camera;
    QTest::newRow("banner") << Picture::BannerInactive;
    QTest::newRow("active banner") << Picture::BannerActive;
    QTest::newRow("hand cursor") << Picture::HandCursor;
    QTest::newRow("up arrow") << Picture::UpArrow;
}

void PicturesTest::transparentCorners() {
    QFETCH(Picture, picture);
    const QSize size = pictures::naturalSize(picture);
    // The small icons are shown at half size too; the corners must stay clear there.
    for (QSize s : {size, size / 2, size * 2}) {
        const QImage image = render(picture, s);
        // The pixmap must come back at exactly the requested size, or the corner coordinates below
        // would miss the real corners.
        QCOMPARE(image.size(), s);
        for (QPoint corner :
             {QPoint(0, 0), QPoint(s.width() - 1, 0), QPoint(0, s.height() - 1), QPoint(s.width() - 1, s.height() - 1)})
            QVERIFY2(
                qAlpha(image.pixel(corner)) == 0,
                qPrintable(
                    QStringLiteral("%1x%2 at %3,%4").arg(s.width()).arg(s.height()).arg(corner.x()).arg(corner.y())));
    }
}

void PicturesTest::bannerKeepsNameAboveLowerLine_data() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QColor>("lowerColour");
    QTest::newRow("inactive") << Picture::BannerInactive << QColor(24, 0, 157);
    QTest::newRow("active") << Picture::BannerActive << QColor(0, 0, 255);
}

void PicturesTest::bannerKeepsNameAboveLowerLine() {
    QFETCH(Picture, picture);
    QFETCH(QColor, lowerColour);
    // The banner has a fixed 243 by 58 natural size, and the row bands below are measured in that
    // grid.
    QCOMPARE(pictures::naturalSize(picture), QSize(243, 58));
    const QImage image = render(picture, {243, 58});
    constexpr QRgb kNameBlue = qRgb(24, 0, 157);

    int nameBlue = 0;
    int lowerLine = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Pixels under half opacity are skipped, so soft antialiased edges neither add to a
            // count nor fail the gap check.
            if (qAlpha(c) < 128) continue;
            // Rows 0 to 35 hold the name, rows 36 to 39 must stay clear, and rows from 40 down
            // hold the lower line; any opaque pixel in the gap fails at once.
            if (y < 36)
                nameBlue += colourDistance(c, kNameBlue) < 20 ? 1 : 0;
            else if (y >= 40)
                lowerLine += colourDistance(c, lowerColour.rgb()) < 20 ? 1 : 0;
            else
                QFAIL(qPrintable(QStringLiteral("the gap between the lines is drawn at %1,%2").arg(x).arg(y)));
        }
    // The counts make sure both the name and the lower line were actually drawn in their expected
    // colours; in the inactive row the lower line uses the name's own blue.
    QVERIFY(nameBlue > 500);
    QVERIFY(lowerLine > 100);
}

void PicturesTest::pixmapAtDevicePixelRatio_data() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("monitor at 1") << Picture::Man << QSize(213, 160) << 1.0;
    QTest::newRow("monitor at 2") << Picture::Car << QSize(213, 160) << 2.0;
    QTest::newRow("banner at 1.5") << Picture::BannerActive << QSize(243, 58) << 1.5;
    QTest::newRow("icon at 2") << Picture::AboutIcon << QSize(16, 16) << 2.0;
}

void PicturesTest::pixmapAtDevicePixelRatio() {
    QFETCH(Picture, picture);
    QFETCH(QSize, logical);
    QFETCH(qreal, dpr);
    const QPixmap pm = pictures::pixmap(picture, logical, dpr);
    // Device pixels are the logical size times the ratio, rounded: 243 by 58 at 1.5 gives 364.5 by
    // 87, which rounds to 365 by 87.
    QCOMPARE(pm.size(), (QSizeF(logical) * dpr).toSize());
    QCOMPARE(pm.devicePixelRatio(), dpr);
    // Dividing back, 365 / 1.5 is 243.33, which rounds to 243, so the logical size survives a
    // fractional ratio.
    QCOMPARE(pm.deviceIndependentSize().toSize(), logical);
    // The same request again is served the same pixels.
    QCOMPARE(pictures::pixmap(picture, logical, dpr).cacheKey(), pm.cacheKey());
}

void PicturesTest::paintMatchesDirectRendering_data() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("canvas"); // logical size of the paint device
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QRectF>("target");

    QTest::newRow("fits the monitor") << Picture::Man << QSize(213, 160) << 1.0 << QRectF(0, 0, 213, 160);
    QTest::newRow("fits the monitor at 2") << Picture::Car << QSize(213, 160) << 2.0 << QRectF(0, 0, 213, 160);
    QTest::newRow("small and off centre") << Picture::Building << QSize(213, 160) << 1.0 << QRectF(90, 70, 40, 30);
    QTest::newRow("zoomed far beyond the monitor")
        << Picture::Man << QSize(213, 160) << 2.0 << QRectF(-160, -20, 533.33, 400);
    QTest::newRow("fractional place") << Picture::Car << QSize(213, 160) << 1.0 << QRectF(10.4, 7.6, 120.5, 90.375);
    // An 8000 by 6000 target on a 213 by 160 device leaves only a small middle part visible.
    QTest::newRow("huge zoom") << Picture::Building << QSize(213, 160) << 1.0 << QRectF(-4000, -3000, 8000, 6000);
}

void PicturesTest::paintMatchesDirectRendering() {
    QFETCH(Picture, picture);
    QFETCH(QSize, canvas);
    QFETCH(qreal, dpr);
    QFETCH(QRectF, target);

    // Each image carries the ratio, so the target rectangle is in logical coordinates for both
    // painters.
    auto blank = [&] {
        QImage image((QSizeF(canvas) * dpr).toSize(), QImage::Format_ARGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        return image;
    };
    QImage viaLoader = blank();
    {
        QPainter painter(&viaLoader);
        pictures::paint(picture, painter, target);
    }
    QImage direct = blank();
    {
        QPainter painter(&direct);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer svg(QString::fromLatin1(resourceOf(picture)));
        // Stretches the drawing to fill the target exactly, and paint is expected to do the same,
        // as the fractional target of 120.5 by 90.375 shows.
        svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
        svg.render(&painter, target);
    }
    // Snapping to whole device pixels moves edges by up to half a pixel.
    QVERIFY2(meanDifference(viaLoader, direct) < 3.0, qPrintable(QString::number(meanDifference(viaLoader, direct))));
}

void PicturesTest::paintFollowsMovedPicture() {
    // The Up and Down buttons move a zoomed picture under the same size: a
    // cached rendering must not be shown at the old place.
    const QRectF first(-100, -200, 533, 400);
    // Same size as first, 60 pixels lower, so any rendering cached by size alone would be reused
    // at the old place.
    const QRectF moved = first.translated(0, 60);
    QImage image(213, 160, QImage::Format_ARGB32);
    QImage expected = image;
    // The painter is made inside the loop, so it ends each pass; clearing first leaves only the
    // moved painting in the image.
    for (const QRectF& target : {first, moved}) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        pictures::paint(Picture::Man, painter, target);
    }
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        // The reference draws a pixmap of the rounded 533 by 400 size at the moved corner (-100,
        // -140).
        painter.drawPixmap(moved.topLeft(), pictures::pixmap(Picture::Man, moved.size().toSize()));
    }
    // The threshold is tighter than in paintMatchesDirectRendering because the reference comes
    // from the same pictures module.
    QVERIFY(meanDifference(image, expected) < 1.0);
}

void PicturesTest::iconServesEverySize() {
    const QIcon icon = pictures::icon(Picture::MainIcon);
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int s : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Sizes up to 64 must be listed as available, while 128 and 256 must not be listed yet
        // must still come back at their exact size.
        QCOMPARE(sizes.contains(QSize(s, s)), s <= 64);
        const QPixmap pm = icon.pixmap(QSize(s, s));
        QCOMPARE(pm.size(), QSize(s, s));
    }
    // A 16-pixel request at ratio 2 must give 32 device pixels, not an upscaled 16-pixel image.
    const QPixmap sharp = icon.pixmap(QSize(16, 16), 2.0);
    QCOMPARE(sharp.size(), QSize(32, 32));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    // The monitor's one-pixel grey frame stays crisp at both drawn sizes.
    QCOMPARE(QColor(icon.pixmap(QSize(32, 32)).toImage().pixel(0, 10)), QColor(128, 128, 128));
    // At 16 pixels the frame's left column must still be exact grey at row 5, not blurred by
    // scaling down from a larger rendering.
    QCOMPARE(QColor(icon.pixmap(QSize(16, 16)).toImage().pixel(0, 5)), QColor(128, 128, 128));
    // A disabled icon still shows, greyed.
    QVERIFY(!icon.pixmap(QSize(32, 32), QIcon::Disabled).isNull());
}

void PicturesTest::handCursorHotSpotIsFingerTip() {
    const QCursor cursor = pictures::cursor(Picture::HandCursor);
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    // The hot spot must be the finger tip, at column 12 of row 1 in a 32 by 32 image.
    QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
    const QImage image = cursor.pixmap().toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    QVERIFY(qAlpha(image.pixel(12, 1)) > 128);    // the finger tip's outline
    // Thirty rows below the tip must be clear, so the drawing stops above the bottom of the image.
    QCOMPARE(qAlpha(image.pixel(12, 1 + 30)), 0); // below the cuff
    // On row 1 only columns 10 to 15 may be opaque; every other column there must be transparent.
    for (int x = 0; x < 32; ++x)
        QVERIFY(x >= 10 && x <= 15 ? true : qAlpha(image.pixel(x, 1)) == 0); // only the finger reaches row 1
}

void PicturesTest::badInputDrawsNothing() {
    // A value past the last picture must give empty results rather than any picture's drawing.
    const auto unknown = static_cast<Picture>(pictures::kPictureCount + 3);
    QVERIFY(pictures::naturalSize(unknown).isEmpty());
    QVERIFY(pictures::pixmap(unknown, {32, 32}).isNull());
    QVERIFY(pictures::icon(unknown).isNull());
    QVERIFY(pictures::pixmap(Picture::Man, {0, 0}).isNull());
    QVERIFY(pictures::pixmap(Picture::Man, {-5, 10}).isNull());
    // A ratio of zero or NaN must give a null pixmap, just like an empty size.
    QVERIFY(pictures::pixmap(Picture::Man, {80, 60}, 0.0).isNull());
    QVERIFY(pictures::pixmap(Picture::Man, {80, 60}, std::nan("")).isNull());

    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        pictures::paint(unknown, painter, QRectF(0, 0, 64, 48));
        pictures::paint(Picture::Man, painter, QRectF(10, 10, 0, 0));
        pictures::paint(Picture::Man, painter, QRectF(10, 10, -40, -30));
        pictures::paint(Picture::Man, painter, QRectF(2000, 2000, 80, 60)); // off the device
        // This target covers the device, but its vast size must still leave the image untouched.
        pictures::paint(Picture::Man, painter, QRectF(-1e12, -1e12, 4e12, 3e12));
        pictures::paint(Picture::Man, painter, QRectF(0, 0, std::nan(""), 48));
    }
    // A painter with no device is not active, and paint must return without drawing through it.
    QPainter inactive;
    pictures::paint(Picture::Man, inactive, QRectF(0, 0, 64, 48));
    // None of the calls above may leave a visible pixel anywhere in the image.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

void PicturesTest::installedIconFiles() {
    const QString dir = qEnvironmentVariable("VISTRANE_ICON_DIR");
    // Without the directory the test is skipped rather than failed.
    if (dir.isEmpty()) QSKIP("VISTRANE_ICON_DIR names the built icon files; ctest sets it");
    for (int s : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Each file is read from the directory as vistrane-<size>.png and must be square at that
        // size, with an alpha channel.
        const QImage image(QStringLiteral("%1/vistrane-%2.png").arg(dir).arg(s));
        QCOMPARE(image.size(), QSize(s, s));
        QVERIFY(image.hasAlphaChannel());
    }
}

// Creates the application object that pixmaps and icons need, then runs the private slots.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
