// SPDX-License-Identifier: MIT
// The Pixel Density window beside the main window: opened from the Settings
// menu, following every kind of change live, its choices kept in a section
// of their own, driven from the keyboard.
#include "main_window_fixture.h"

#include "ui/density/density_window.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

using namespace vistrane;
using namespace vistrane::testing;

namespace {

ui::DensityWindow& opened(MainWindowFixture& f) {
    f.m().MnuPixelDensity->trigger();
    return *f.window->densityWindow();
}

QString row(const ui::DensityWindow& w, int level) {
    const QTreeWidgetItem* item = w.levelTable()->topLevelItem(level);
    return QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(QLatin1String(" | "));
}

} // namespace

class DensityWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensBesideTheMainWindow();
    void followsTheMainWindow_data();
    void followsTheMainWindow();
    void choicesAreKept();
    void damagedSectionGivesTheDefaults();
    void keyboardAndNames();
};

void DensityWindowTest::opensBesideTheMainWindow() {
    MainWindowFixture f;
    f.store(QStringLiteral("Metric"), QStringLiteral("True"));
    f.start();
    ui::DensityWindow& w = opened(f);
    QVERIFY(w.isVisible());
    QVERIFY(w.isWindow());
    QVERIFY(f.window->isEnabled());
    QCOMPARE(w.densityBox()->text(), QStringLiteral("675.0 px/m"));
    QCOMPARE(w.levelMetBox()->text(), QStringLiteral("Validate"));
    QCOMPARE(row(w, 5), QStringLiteral("✓ Validate | 500.0 px/m | 67mm | 54.0M"));
    QCOMPARE(row(w, 2), QStringLiteral("Discern | 80.0 px/m | 11mm | 337.5M"));
    QCOMPARE(f.storedIn(QStringLiteral("PixelDensity"), QStringLiteral("Open")), QStringLiteral("True"));
    QCOMPARE(f.stored(QStringLiteral("Metric")), QStringLiteral("True"));
    w.close();
    QCOMPARE(f.storedIn(QStringLiteral("PixelDensity"), QStringLiteral("Open")), QStringLiteral("False"));
}

void DensityWindowTest::followsTheMainWindow_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("levelMet");
    QTest::addColumn<QString>("validate"); // the Validate row

    QTest::newRow("zoom") << "zoom 450"
                          << "337.5 px/m"
                          << "Characterise"
                          << "Validate | 500.0 px/m | 67mm | 27.0M";
    QTest::newRow("distance") << "distance 800"
                              << "675.0 px/m"
                              << "Validate"
                              << "✓ Validate | 500.0 px/m | 133mm | 108.0M";
    QTest::newRow("target") << "car"
                            << "759.4 px/m"
                            << "Validate"
                            << "✓ Validate | 500.0 px/m | 67mm | 60.7M";
    QTest::newRow("sensor") << "1/2"
                            << "675.0 px/m"
                            << "Validate"
                            << "✓ Validate | 500.0 px/m | 89mm | 54.0M";
    QTest::newRow("preset") << "detection"
                            << "67.5 px/m"
                            << "Outline"
                            << "Validate | 500.0 px/m | 67mm | 5.4M";
    QTest::newRow("units") << "imperial"
                           << "205.8 px/ft"
                           << "Validate"
                           << "✓ Validate | 152.4 px/ft | 67mm | 177ft";
    QTest::newRow("language") << "Deutsch"
                              << "675.0 px/m"
                              << "Validate"
                              << "✓ Validate | 500.0 px/m | 67mm | 54.0M";
    QTest::newRow("out of range") << "extended"
                                  << "67.5 px/m"
                                  << "Outline"
                                  << "Validate | 500.0 px/m | Out of Range | 675.0M";
}

void DensityWindowTest::followsTheMainWindow() {
    QFETCH(QString, change);
    QFETCH(QString, density);
    QFETCH(QString, levelMet);
    QFETCH(QString, validate);
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = opened(f);
    const auto& c = f.c();
    if (change == QLatin1String("zoom 450")) dragTo(c.HsbZoom, 450);
    if (change == QLatin1String("distance 800")) dragTo(c.HsbDistance, 800);
    if (change == QLatin1String("car")) click(c.OptCar);
    if (change == QLatin1String("1/2")) click(c.Opt50);
    if (change == QLatin1String("detection")) f.m().MnuDetection->trigger();
    if (change == QLatin1String("imperial")) f.m().MnuImperial->trigger();
    if (change == QLatin1String("Deutsch")) f.m().MnuDeutsch->trigger();
    if (change == QLatin1String("extended")) click(c.ChkXRange); // 5000 m at zoom 90: out of range
    QCOMPARE(w.densityBox()->text(), density);
    QCOMPARE(w.levelMetBox()->text(), levelMet);
    QCOMPARE(row(w, 5), validate);
    if (change == QLatin1String("Deutsch")) {
        QCOMPARE(w.windowTitle(), QStringLiteral("Pixeldichte"));
        QCOMPARE(w.levelTable()->headerItem()->text(0), QStringLiteral("Stufe"));
        QCOMPARE(f.m().MnuPixelDensity->text(), QStringLiteral("&Pixeldichte"));
    }
}

void DensityWindowTest::choicesAreKept() {
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = opened(f);
    w.standardList()->setCurrentIndex(1);
    emit w.standardList()->activated(1);
    QCOMPARE(w.levelMetBox()->text(), QStringLiteral("Identify"));
    const int custom = w.resolutionList()->count() - 1;
    w.resolutionList()->setCurrentIndex(custom);
    emit w.resolutionList()->activated(custom);
    QVERIFY(w.heightBox()->isEnabled());
    w.widthBox()->setValue(3000);
    w.heightBox()->setValue(2000);
    QCOMPARE(w.densityBox()->text(), QStringLiteral("1250.0 px/m"));
    QCOMPARE(w.levelMetBox()->text(), QStringLiteral("Inspect"));
    w.close();

    // The next start finds them again.
    MainWindowFixture next;
    next.useSettingsDirectory(f.configDir.path());
    next.start();
    ui::DensityWindow& again = opened(next);
    QCOMPARE(again.choices(), (DensityChoices{DensityStandard::En2014, {3000, 2000}, true, true}));
    QCOMPARE(again.resolutionList()->currentIndex(), custom);
    QCOMPARE(again.densityBox()->text(), QStringLiteral("1250.0 px/m"));
    QCOMPARE(next.stored(QStringLiteral("Language")), std::nullopt);
}

void DensityWindowTest::damagedSectionGivesTheDefaults() {
    MainWindowFixture f;
    QFile file(f.iniPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[PixelDensity]\nStandard=ISO 1\nResolution=0x0\nCustom=maybe\nOpen=later\n");
    file.close();
    f.start();
    ui::DensityWindow& w = opened(f);
    QCOMPARE(w.choices(), (DensityChoices{DensityStandard::Iec2025, {1920, 1080}, false, true}));
    QCOMPARE(w.resolutionList()->currentText(), QStringLiteral("1920 × 1080"));
}

void DensityWindowTest::keyboardAndNames() {
    MainWindowFixture f;
    f.start();
    f.m().MnuDeutsch->trigger();
    ui::DensityWindow& w = opened(f);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The labels' access keys reach their fields.
    QTest::keyClick(&w, Qt::Key_K, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), w.resolutionList());
    QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), w.standardList());
    QCOMPARE(w.densityBox()->accessibleName(), QStringLiteral("Pixeldichte am Ziel"));
    QCOMPARE(w.levelTable()->accessibleName(), QStringLiteral("Detailstufen"));
    QCOMPARE(w.levelTable()->topLevelItem(5)->data(0, Qt::AccessibleTextRole).toString(),
             QStringLiteral("Validate, erreicht"));
    // Escape closes it, as it does any window of this kind.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(DensityWindowTest)
#include "density_window_test.moc"
