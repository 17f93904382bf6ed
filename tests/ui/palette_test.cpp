// SPDX-License-Identifier: MIT
// The window on the desktop's palette, light or dark: dark pictures get a
// light plate on a dark palette only, and link text stands out from either.
#include "main_window_fixture.h"

#include "ui/density/levels_panel.h"
#include "ui/density/mounting_panel.h"
#include "ui/widgets/colours.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHash>
#include <QTabWidget>
#include <QTreeWidget>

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

// The colour most of the area has: what the text stands on.
QColor background(const QImage& image, const QRect& area) {
    QHash<QRgb, int> count;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++count[image.pixel(x, y)];
    QRgb most = 0;
    int best = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > best) std::tie(most, best) = std::pair(it.key(), it.value());
    return QColor::fromRgb(most);
}

// The contrast of the text drawn in `area` of `image` with what it stands
// on, as measured on the pixels: the text's stems reach its full colour.
double textContrast(const QImage& image, const QRect& area) {
    return bestContrast(image.copy(area), background(image, area));
}

// Puts the desktop's palette back after a test that changed it.
struct DesktopPalette {
    QPalette saved = QApplication::palette();
    ~DesktopPalette() { QApplication::setPalette(saved); }
};

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT
private slots:
    void picturesAndLinks_data();
    void picturesAndLinks();
    void legibleColours_data();
    void legibleColours();
    void densityTextsStandOut_data();
    void densityTextsStandOut();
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

void PaletteTest::densityTextsStandOut_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("page");
    QTest::newRow("light levels") << false << 0;
    QTest::newRow("light mounting") << false << 1;
    QTest::newRow("dark levels") << true << 0;
    QTest::newRow("dark mounting") << true << 1;
}

// Every text of the Pixel Density window's views, the rows of its tables
// (plain, alternate and selected) and the warning among them, stands out
// from what it is drawn on by at least 4.5 : 1 on the desktop's palette.
void PaletteTest::densityTextsStandOut() {
    QFETCH(bool, dark);
    QFETCH(int, page);
    DesktopPalette restore;
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    w.viewTabs()->setCurrentIndex(page);
    // 4 m high, a face 5 m away on the ground: seen from too steep above.
    ui::MountingPanel& m = *w.mounting();
    m.cameraHeightBox()->setValue(4);
    m.distanceList()->setCurrentIndex(1);
    m.groundDistanceBox()->setValue(5);
    QVERIFY(!m.warning()->isHidden());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QStringList faults;
    const auto check = [&](const QString& what, const QImage& image, const QRect& area) {
        const double ratio = textContrast(image, area);
        if (ratio < 4.5) faults << QStringLiteral("%1: %2 : 1").arg(what).arg(ratio, 0, 'f', 2);
    };
    for (auto* table : w.viewTabs()->currentWidget()->findChildren<QTreeWidget*>()) {
        QVERIFY(table->topLevelItemCount() >= 3);
        table->setCurrentItem(table->topLevelItem(1));
        const QImage rows = table->viewport()->grab().toImage();
        for (int i = 0; i < table->topLevelItemCount(); ++i) {
            const QRect row = table->visualItemRect(table->topLevelItem(i)) & table->viewport()->rect();
            if (!row.isEmpty()) check(QStringLiteral("%1 row %2").arg(table->objectName()).arg(i), rows, row);
        }
    }
    for (auto* label : w.viewTabs()->currentWidget()->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            check(label->text().left(30), label->grab().toImage(), label->rect());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
