// SPDX-License-Identifier: MIT
// The pixel-true preview on its own, fed with given densities: the pixels
// it shows, measured on what it paints, the camera's pixel shape, the level
// beside it, the subject list, the keyboard and what a screen reader hears.
#include "ui/density/preview_panel.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/app_style.h"
#include "ui/widgets/pixel_preview.h"

#include "pictures/subject_pictures.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

using namespace vistrane;
using Figures = ui::PreviewPanel::Figures;

Q_DECLARE_METATYPE(Subject)

namespace {

constexpr Int16 kMan = 1440;
constexpr Int16 kCar = 1280;
constexpr int kPerceive = 3; // IEC 62676-4:2025: 125 px/m
constexpr int kValidate = 5; // 500 px/m

Figures at(double horizontal, double vertical, int levelMet = -1, Int16 target = kMan) {
    return {target, horizontal, vertical, DensityStandard::Iec2025, levelMet};
}

// The preview as the screen shows it at `ratio` device pixels to a logical one.
QImage painted(QWidget* w, qreal ratio) {
    QImage image(w->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(w->palette().color(QPalette::Window));
    w->render(&image);
    return image;
}

// The part of `image` unlike its corner: where the subject is painted.
QRect paintedPicture(const QImage& image) {
    const QRgb ground = image.pixel(0, 0);
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground) r |= QRect(x, y, 1, 1);
    return r;
}

// The camera pixels counted on what is painted: the blocks along one side
// are told apart where any line across the picture changes colour. Across
// the face from ear to ear and up the man from his hands to his shoes every
// camera pixel differs from its neighbour somewhere.
int blocksAlong(const QImage& image, const QRect& picture, Qt::Orientation along) {
    const bool across = along == Qt::Horizontal;
    const int n = across ? picture.width() : picture.height();
    const int lines = across ? picture.height() : picture.width();
    int blocks = 1;
    for (int i = 1; i < n; ++i)
        for (int line = 0; line < lines; ++line) {
            const QPoint p = across ? QPoint(picture.left() + i, picture.top() + line)
                                    : QPoint(picture.left() + line, picture.top() + i);
            const QPoint q = across ? p - QPoint(1, 0) : p - QPoint(0, 1);
            if (image.pixel(p) != image.pixel(q)) {
                ++blocks;
                break;
            }
        }
    return blocks;
}

// How many blocks of one colour a line of the picture crosses.
int runs(const QImage& image, const QRect& picture, int at, Qt::Orientation along) {
    int count = 1;
    const int n = along == Qt::Horizontal ? picture.width() : picture.height();
    for (int i = 1; i < n; ++i) {
        const QPoint p = along == Qt::Horizontal ? QPoint(picture.left() + i, at) : QPoint(at, picture.top() + i);
        const QPoint q = along == Qt::Horizontal ? p - QPoint(1, 0) : p - QPoint(0, 1);
        count += image.pixel(p) != image.pixel(q) ? 1 : 0;
    }
    return count;
}

} // namespace

class PreviewPanelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pixelsShownAtTheWorkedFigures_data();
    void pixelsShownAtTheWorkedFigures();
    void blocksTakeTheCamerasPixelShape();
    void levelBesideIt();
    void subjectsToChooseFrom();
    void followsEveryChange();
    void moreThanTheScreenShows();
    void keyboardFocusAndNames();
    void speaksTheWindowsLanguage();
};

void PreviewPanelTest::initTestCase() {
    ui::installAppStyle();
    ui::installAccessibleWidgets();
}

void PreviewPanelTest::pixelsShownAtTheWorkedFigures_data() {
    QTest::addColumn<int>("subject"); // the list's row
    QTest::addColumn<double>("density");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QString>("label");
    // The side the figure names, whose blocks are counted on the painting.
    QTest::addColumn<Qt::Orientation>("named");

    QTest::newRow("face at 125 px/m") << 1 << 125.0 << QSize(20, 25) << "20 × 25 pixels" << Qt::Horizontal;
    QTest::newRow("face at 500 px/m") << 1 << 500.0 << QSize(80, 100) << "80 × 100 pixels" << Qt::Horizontal;
    QTest::newRow("man at 40 px/m") << 0 << 40.0 << QSize(44, 64) << "44 × 64 pixels" << Qt::Vertical;
}

// The figures, and the blocks counted on what is painted at twice the
// logical pixels: one block for each camera pixel, no colour that smoothing
// would make.
void PreviewPanelTest::pixelsShownAtTheWorkedFigures() {
    QFETCH(int, subject);
    QFETCH(double, density);
    QFETCH(QSize, pixels);
    QFETCH(QString, label);
    QFETCH(Qt::Orientation, named);

    ui::PreviewPanel panel;
    panel.applyLanguage(Language::English);
    panel.subjectList()->setCurrentIndex(subject);
    panel.showFigures(at(density, density));
    panel.resize(520, 420);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    ui::PixelPreview* preview = panel.cameraPreview();
    QCOMPARE(QSize(int(preview->pixels().width), int(preview->pixels().height)), pixels);
    QCOMPARE(panel.cameraPixels()->text(), label);
    QVERIFY(!preview->reduced());

    const QImage image = painted(preview, 2.0);
    const QRect picture = paintedPicture(image);
    QVERIFY(picture.width() >= 2 * pixels.width());
    // A camera pixel's block is the same size as its neighbours', give or
    // take one device pixel.
    QVERIFY(picture.width() / pixels.width() >= 2);
    const QImage camera = pictures::cameraImage(panel.subject(), density, density);
    QSet<QRgb> cameraColours;
    for (int y = 0; y < camera.height(); ++y)
        for (int x = 0; x < camera.width(); ++x)
            cameraColours.insert(camera.pixel(x, y));
    for (int y = picture.top(); y <= picture.bottom(); ++y)
        for (int x = picture.left(); x <= picture.right(); ++x)
            QVERIFY2(cameraColours.contains(image.pixel(x, y)), "a colour no camera pixel has");
    QCOMPARE(blocksAlong(image, picture, named), named == Qt::Horizontal ? pixels.width() : pixels.height());
    // Across the middle no more blocks than pixels.
    QVERIFY(runs(image, picture, picture.center().y(), Qt::Horizontal) <= pixels.width());
    QVERIFY(runs(image, picture, picture.center().x(), Qt::Vertical) <= pixels.height());
}

// 720 x 576 shown 4:3: pixels a fifteenth wider than high. The face keeps
// its shape on screen, 4 wide to 5 high, in 86 x 115 blocks, each as wide
// and high as the part of the face its pixel sees.
void PreviewPanelTest::blocksTakeTheCamerasPixelShape() {
    ui::PreviewPanel panel;
    panel.applyLanguage(Language::English);
    panel.subjectList()->setCurrentIndex(1);
    panel.showFigures(at(540, 576));
    panel.resize(700, 560);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.cameraPixels()->text(), QStringLiteral("86 × 115 pixels"));
    const QImage image = painted(panel.cameraPreview(), 2.0);
    const QRect picture = paintedPicture(image);
    QVERIFY2(std::abs(double(picture.width()) / picture.height() - 0.8) < 0.01,
             qPrintable(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height())));
    const double blockWidth = double(picture.width()) / 86;
    const double blockHeight = double(picture.height()) / 115;
    QVERIFY(std::abs(blockHeight / blockWidth - (0.20 / 115) / (0.16 / 86)) < 0.01);
    QVERIFY(blockWidth > blockHeight);
}

void PreviewPanelTest::levelBesideIt() {
    ui::PreviewPanel panel;
    panel.applyLanguage(Language::English);
    panel.subjectList()->setCurrentIndex(1);
    // A camera of 720 x 576 that meets Perceive: beside it, square pixels
    // at exactly 125 px/m.
    panel.showFigures(at(180, 192, kPerceive));
    QCOMPARE(panel.levelPreview()->pixels(), (PixelCount{20, 25}));
    QCOMPARE(panel.levelPixels()->text(), QStringLiteral("20 × 25 pixels"));
    QCOMPARE(panel.levelPreview()->accessibleName(), QStringLiteral("face, 20 × 25 pixels"));
    QCOMPARE(panel.levelPreview()->accessibleDescription(), QStringLiteral("At the threshold of Perceive"));

    panel.showFigures(at(10, 10));
    QVERIFY(!panel.levelPreview()->subject());
    QCOMPARE(panel.levelPixels()->text(), QString());
    QCOMPARE(panel.levelPreview()->accessibleName(), QStringLiteral("No level met"));
}

void PreviewPanelTest::subjectsToChooseFrom() {
    ui::PreviewPanel panel(std::nullopt);
    panel.applyLanguage(Language::English);
    panel.showFigures(at(125, 125, kPerceive, kCar));
    QStringList entries;
    for (int i = 0; i < panel.subjectList()->count(); ++i)
        entries << panel.subjectList()->itemText(i);
    QCOMPARE(entries, (QStringList{"Target: Car", "Face", "Number plate", "Test chart (star)"}));
    QCOMPARE(panel.subject(), Subject::Car);
    QCOMPARE(panel.chosenSubject(), std::nullopt);
    // The target's entry follows the main window.
    panel.showFigures(at(125, 125, kPerceive, kMan));
    QCOMPARE(panel.subjectList()->itemText(0), QStringLiteral("Target: Man"));
    QCOMPARE(panel.cameraPreview()->subject(), Subject::Man);

    QSignalSpy changed(&panel, &ui::PreviewPanel::changed);
    panel.subjectList()->setCurrentIndex(3);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(panel.chosenSubject(), Subject::TestChart);
    QCOMPARE(panel.cameraPreview()->subject(), Subject::TestChart);
    QCOMPARE(panel.levelPreview()->subject(), Subject::TestChart);
    // 0.5 m at 125 px/m is 62.5 pixels, rounded half to even.
    QCOMPARE(panel.cameraPixels()->text(), QStringLiteral("62 × 62 pixels"));

    ui::PreviewPanel chosen(Subject::NumberPlate);
    QCOMPARE(chosen.subjectList()->currentIndex(), 2);
    QCOMPARE(ui::PreviewPanel().chosenSubject(), Subject::Face);
}

void PreviewPanelTest::followsEveryChange() {
    ui::PreviewPanel panel;
    panel.applyLanguage(Language::English);
    panel.subjectList()->setCurrentIndex(1);
    panel.resize(520, 420);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QRect previous;
    for (double density : {20.0, 40.0, 80.0, 125.0, 250.0}) {
        panel.showFigures(at(density, density));
        const PixelCount expected = pixelsCovered(Subject::Face, density, density);
        QCOMPARE(panel.cameraPreview()->pixels(), expected);
        QCOMPARE(panel.cameraPreview()->accessibleName(),
                 QStringLiteral("face, %1 × %2 pixels").arg(expected.width).arg(expected.height));
        const QImage image = painted(panel.cameraPreview(), 1.0);
        const QRect picture = paintedPicture(image);
        // The face stays the same size on screen; only its pixels change.
        if (!previous.isNull()) QVERIFY(std::abs(picture.width() - previous.width()) <= 1);
        previous = picture;
        QVERIFY(runs(image, picture, picture.center().y(), Qt::Horizontal) <= int(expected.width));
    }
}

void PreviewPanelTest::moreThanTheScreenShows() {
    ui::PreviewPanel panel;
    panel.applyLanguage(Language::English);
    panel.subjectList()->setCurrentIndex(1);
    panel.showFigures(at(1500, 1500));
    panel.resize(300, 260);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.cameraPreview()->reduced());
    QCOMPARE(panel.cameraPixels()->text(), QStringLiteral("240 × 300 pixels (more than the screen shows)"));
    // Drawn at the screen's own pixels then, never larger than the preview.
    const QImage image = painted(panel.cameraPreview(), 1.0);
    QVERIFY(panel.cameraPreview()->rect().contains(paintedPicture(image)));
    // Given room enough, it shows every pixel again.
    panel.resize(900, 1100);
    QTRY_VERIFY(!panel.cameraPreview()->reduced());
    QCOMPARE(panel.cameraPixels()->text(), QStringLiteral("240 × 300 pixels"));
}

void PreviewPanelTest::keyboardFocusAndNames() {
    ui::PreviewPanel panel(std::nullopt);
    panel.applyLanguage(Language::English);
    panel.showFigures(at(125, 125, kPerceive));
    panel.resize(520, 420);
    panel.show();
    QApplication::setActiveWindow(&panel);
    QVERIFY(QTest::qWaitForWindowActive(&panel));

    QTest::keyClick(&panel, Qt::Key_B, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), panel.subjectList());
    QTest::keyClick(panel.subjectList(), Qt::Key_Down);
    QCOMPARE(panel.chosenSubject(), Subject::Face);
    QCOMPARE(panel.cameraPreview()->accessibleName(), QStringLiteral("face, 20 × 25 pixels"));
    QCOMPARE(panel.cameraPreview()->accessibleDescription(), QStringLiteral("This camera"));

    // Tab goes on to the previews, and the focused one is marked.
    const QImage before = painted(panel.cameraPreview(), 1.0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel.cameraPreview());
    const QImage focused = painted(panel.cameraPreview(), 1.0);
    const QRgb highlight = panel.palette().color(QPalette::Highlight).rgb();
    int marked = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            marked += focused.pixel(x, y) == highlight && before.pixel(x, y) != highlight ? 1 : 0;
    QVERIFY(marked > 100);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel.levelPreview());

    QAccessibleInterface* graphic = QAccessible::queryAccessibleInterface(panel.cameraPreview());
    QVERIFY(graphic);
    QCOMPARE(graphic->role(), QAccessible::Graphic);
    QCOMPARE(graphic->text(QAccessible::Name), QStringLiteral("face, 20 × 25 pixels"));
    QCOMPARE(panel.subjectList()->accessibleName(), QStringLiteral("Subject:"));
}

void PreviewPanelTest::speaksTheWindowsLanguage() {
    ui::PreviewPanel panel;
    panel.applyLanguage(Language::Deutsch);
    panel.subjectList()->setCurrentIndex(1);
    panel.showFigures({kMan, 500, 500, DensityStandard::En2014, 4});
    QCOMPARE(panel.title(), QStringLiteral("Vorschau"));
    QCOMPARE(panel.subjectList()->itemText(0), QStringLiteral("Zielobjekt: Mann"));
    QCOMPARE(panel.cameraPixels()->text(), QStringLiteral("80 × 100 Pixel"));
    QCOMPARE(panel.cameraPreview()->accessibleName(), QStringLiteral("Gesicht, 80 × 100 Pixel"));
    QCOMPARE(panel.levelPreview()->accessibleDescription(),
             QStringLiteral("An der Schwelle zu Identifizieren (Identify)"));
    QCOMPARE(panel.levelPreview()->pixels(), (PixelCount{40, 50}));
    panel.applyLanguage(Language::Francais);
    QCOMPARE(panel.subjectList()->itemText(1), QStringLiteral("Visage"));
    QCOMPARE(panel.cameraPreview()->accessibleName(), QStringLiteral("visage, 80 × 100 pixels"));
}

QTEST_MAIN(PreviewPanelTest)
#include "preview_panel_test.moc"
