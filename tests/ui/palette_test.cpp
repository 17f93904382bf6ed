// SPDX-License-Identifier: MIT
// The window on the desktop's palette, light or dark: dark pictures get a
// light plate on a dark palette only, and link text stands out from either.
#include "main_window_fixture.h"

#include "ui/widgets/colours.h"

#include <QtTest>

using namespace vistrane;
using namespace vistrane::testing;

namespace {

QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3B));
    p.setColor(QPalette::WindowText, QColor(0xEF, 0xF0, 0xF1));
    p.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::Text, QColor(0xEF, 0xF0, 0xF1));
    p.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3B));
    p.setColor(QPalette::ButtonText, QColor(0xEF, 0xF0, 0xF1));
    p.setColor(QPalette::Link, QColor(0x00, 0x00, 0xFF)); // a palette that forgot its links
    return p;
}

// The most contrasting colour in the image against `background`.
double bestContrast(const QImage& image, const QColor& background) {
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, ui::contrastRatio(image.pixelColor(x, y), background));
    return best;
}

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT
private slots:
    void picturesAndLinks_data();
    void picturesAndLinks();
    void legibleColours_data();
    void legibleColours();
};

void PaletteTest::picturesAndLinks_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void PaletteTest::picturesAndLinks() {
    QFETCH(bool, dark);
    MainWindowFixture f;
    ui::FrmMain& w = f.start();
    if (dark) w.setPalette(darkPalette());
    const QColor window = w.palette().color(QPalette::Window);
    const QColor expected = dark ? ui::picturePlate() : window;

    const QImage banner = f.c().URLLblWeb->grab().toImage();
    QCOMPARE(banner.pixelColor(1, banner.height() / 2), expected);
    const QImage camera = f.c().ImgCam->grab().toImage();
    QCOMPARE(camera.pixelColor(1, camera.height() / 2), expected);

    const QImage email = f.c().URLemail->grab().toImage();
    QVERIFY(bestContrast(email, window) >= 4.5);
}

void PaletteTest::legibleColours_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::newRow("blue link on dark grey") << QColor(0, 0, 255) << QColor(0x31, 0x36, 0x3B);
    QTest::newRow("pale link on white") << QColor(0x9f, 0xc5, 0xf8) << QColor(Qt::white);
    QTest::newRow("already legible") << QColor(0, 0, 238) << QColor(0xEF, 0xEF, 0xEF);
}

void PaletteTest::legibleColours() {
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    const QColor legible = ui::legibleOn(colour, background);
    QVERIFY(ui::contrastRatio(legible, background) >= 4.5);
    if (ui::contrastRatio(colour, background) >= 4.5) QCOMPARE(legible, colour);
}

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
