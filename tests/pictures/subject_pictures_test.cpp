// SPDX-License-Identifier: MIT
// The preview's subjects at a camera's true pixels, measured on the images.
#include "pictures/subject_pictures.h"

#include <QImage>
#include <QSet>
#include <QtTest>

#include <cmath>

using vistrane::PixelCount;
using vistrane::Subject;
namespace pictures = vistrane::pictures;

Q_DECLARE_METATYPE(Subject)

namespace {

int distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// How many columns and rows hold something unlike the ground (the corner's
// colour): the subject's extent as it shows in the image.
QSize extent(const QImage& image) {
    const QRgb ground = image.pixel(0, 0);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (distance(image.pixel(x, y), ground) > 60) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QSize() : QSize(right - left + 1, bottom - top + 1);
}

// The lightest and darkest grey on a circle of the test chart's star, whose
// centre is the chart's.
QPair<int, int> greysOnCircle(const QImage& chart, double radiusShare) {
    int lightest = 0, darkest = 255;
    const double cx = chart.width() / 2.0, cy = chart.height() / 2.0;
    for (int step = 0; step < 720; ++step) {
        const double a = step * M_PI / 360;
        const int x = int(cx + radiusShare * chart.width() * std::sin(a));
        const int y = int(cy - radiusShare * chart.height() * std::cos(a));
        const int grey = qGray(chart.pixel(x, y));
        lightest = std::max(lightest, grey);
        darkest = std::min(darkest, grey);
    }
    return {lightest, darkest};
}

} // namespace

class SubjectPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void pixelsAtTheWorkedFigures_data();
    void pixelsAtTheWorkedFigures();
    void boxesKeepTheSubjectsProportions();
    void detailGoesWithThePixels();
    void enlargedIntoBlocksWithoutSmoothing();
    void sizesThatAreNotDrawn();
};

void SubjectPicturesTest::pixelsAtTheWorkedFigures_data() {
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<double>("horizontal");
    QTest::addColumn<double>("vertical");
    QTest::addColumn<QSize>("pixels");

    QTest::newRow("face at 125 px/m") << Subject::Face << 125.0 << 125.0 << QSize(20, 25);
    QTest::newRow("face at 500 px/m") << Subject::Face << 500.0 << 500.0 << QSize(80, 100);
    QTest::newRow("man at 40 px/m") << Subject::Man << 40.0 << 40.0 << QSize(44, 64);
    // 720 x 576 shown 4:3: 540 px/m across a field 1.333 m wide, 576 up 1 m.
    QTest::newRow("face on pixels wider than high") << Subject::Face << 540.0 << 576.0 << QSize(86, 115);
    QTest::newRow("plate at 125 px/m") << Subject::NumberPlate << 125.0 << 125.0 << QSize(65, 14);
    QTest::newRow("car at 20 px/m") << Subject::Car << 20.0 << 20.0 << QSize(36, 28);
}

void SubjectPicturesTest::pixelsAtTheWorkedFigures() {
    QFETCH(Subject, subject);
    QFETCH(double, horizontal);
    QFETCH(double, vertical);
    QFETCH(QSize, pixels);

    const QImage image = pictures::cameraImage(subject, horizontal, vertical);
    QCOMPARE(image.size(), pixels);
    QVERIFY(!image.hasAlphaChannel());
    // The subject reaches from edge to edge: the man from his raised hands
    // to his shoes, the face from ear to ear.
    if (subject == Subject::Man) QCOMPARE(extent(image).height(), pixels.height());
    if (subject == Subject::Face) QCOMPARE(extent(image).width(), pixels.width());
}

void SubjectPicturesTest::boxesKeepTheSubjectsProportions() {
    for (const vistrane::SubjectRow& row : vistrane::kSubjects) {
        const pictures::SubjectDrawing drawing = pictures::subjectDrawing(row.subject);
        QVERIFY(!pictures::naturalSize(drawing.picture).isEmpty());
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(pictures::naturalSize(drawing.picture))).contains(drawing.box));
        QVERIFY2(std::abs(drawing.box.width() / drawing.box.height() - row.aspect) < 1e-9, row.key.data());
    }
}

// The star's sectors stand out where the camera resolves them and run into
// grey where it does not: 0.15 m from the centre they are 13 mm apart
// (black to black), which 40 px/m cannot show and 500 px/m can.
void SubjectPicturesTest::detailGoesWithThePixels() {
    const auto coarse = greysOnCircle(pictures::cameraImage(Subject::TestChart, 40, 40), 0.3);
    const auto fine = greysOnCircle(pictures::cameraImage(Subject::TestChart, 500, 500), 0.3);
    QVERIFY2(coarse.first - coarse.second < 90,
             qPrintable(QStringLiteral("%1..%2").arg(coarse.second).arg(coarse.first)));
    QVERIFY2(fine.first > 220 && fine.second < 35,
             qPrintable(QStringLiteral("%1..%2").arg(fine.second).arg(fine.first)));
    // At the centre even the finest camera sees grey.
    const QImage finest = pictures::cameraImage(Subject::TestChart, 1500, 1500);
    QVERIFY(std::abs(qGray(finest.pixel(finest.width() / 2, finest.height() / 2)) - 128) < 60);
}

void SubjectPicturesTest::enlargedIntoBlocksWithoutSmoothing() {
    QImage source(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            source.setPixel(x, y, qRgb(40 * x, 100 * y, 7));
    const QImage blocks = pictures::enlarged(source, {7, 5});
    QCOMPARE(blocks.size(), QSize(7, 5));
    QSet<QRgb> colours;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            QCOMPARE(blocks.pixel(x, y), source.pixel(x * 3 / 7, y * 2 / 5));
            colours.insert(blocks.pixel(x, y));
        }
    QCOMPARE(colours.size(), 6);
    // Blocks 2 or 3 pixels wide, 2 or 3 high.
    QCOMPARE(blocks.pixel(2, 0), source.pixel(0, 0));
    QCOMPARE(blocks.pixel(3, 0), source.pixel(1, 0));
    QCOMPARE(blocks.pixel(0, 2), source.pixel(0, 0));
    QCOMPARE(blocks.pixel(0, 3), source.pixel(0, 1));

    QCOMPARE(pictures::enlarged(source, {3, 2}), source);
    QCOMPARE(pictures::enlarged(source, {2, 2}), source);
}

void SubjectPicturesTest::sizesThatAreNotDrawn() {
    QVERIFY(pictures::subjectImage(Subject::Face, {0, 5}).isNull());
    QVERIFY(pictures::subjectImage(Subject::Face, {pictures::kMaxSubjectImageSide + 1, 5}).isNull());
    QCOMPARE(pictures::subjectImage(Subject::Face, {1, 1}).size(), QSize(1, 1));
    // A building 8 m high at 1500 px/m: 12,000 pixels, more than is drawn.
    QVERIFY(pictures::cameraImage(Subject::Building, 1500, 1500).isNull());
    QCOMPARE(pictures::cameraImage(Subject::Face, 0, 0).size(), QSize(1, 1));
}

QTEST_MAIN(SubjectPicturesTest)
#include "subject_pictures_test.moc"
