// SPDX-License-Identifier: MIT
// The Pixel Density window's mounting: where the camera hangs, following the
// main window and the camera live, its choices kept in a section of their
// own, reachable from the keyboard and named for screen readers.
#include "main_window_fixture.h"

#include "ui/density/density_window.h"
#include "ui/density/mounting_drawing.h"
#include "ui/density/mounting_panel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace vistrane;
using namespace vistrane::testing;

namespace {

ui::MountingPanel& mounting(MainWindowFixture& f) {
    f.m().MnuPixelDensity->trigger();
    ui::DensityWindow& w = *f.window->densityWindow();
    w.viewTabs()->setCurrentWidget(w.mounting());
    return *w.mounting();
}

// The value of the figures table's row named `name`.
QString figure(const ui::MountingPanel& p, const QString& name) {
    for (int i = 0; i < p.figures()->topLevelItemCount(); ++i)
        if (p.figures()->topLevelItem(i)->text(0) == name) return p.figures()->topLevelItem(i)->text(1);
    return QStringLiteral("(no row %1)").arg(name);
}

// 4 m high, a face at 1.6 m, 5 m away on the ground.
void workedExample(ui::MountingPanel& p) {
    type(p.cameraHeightBox(), QStringLiteral("4"));
    p.distanceList()->setCurrentIndex(1);
    type(p.groundDistanceBox(), QStringLiteral("5"));
}

} // namespace

class MountingPanelTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheWorkedExample();
    void followsTheMainWindow_data();
    void followsTheMainWindow();
    void choicesAreKept();
    void keyboardAndNames();
};

void MountingPanelTest::showsTheWorkedExample() {
    MainWindowFixture f;
    f.start();
    ui::MountingPanel& p = mounting(f);
    workedExample(p);
    QCOMPARE(figure(p, QStringLiteral("Line of sight")), QStringLiteral("5.55M"));
    QCOMPARE(figure(p, QStringLiteral("Angle down to the point")), QStringLiteral("25.6°"));
    QCOMPARE(figure(p, QStringLiteral("Tilt below horizontal")), QStringLiteral("25.6° (Aimed at the point)"));
    QVERIFY(!p.warning()->isHidden());
    QVERIFY2(p.warning()->text().contains(QStringLiteral("at least 8.96M away")), qPrintable(p.warning()->text()));
    QVERIFY(p.warning()->text().contains(QStringLiteral("at most 2.93M high")));
    QCOMPARE(p.figures()->accessibleDescription(), p.warning()->text());
    // Tilted by hand, the figures follow the tilt.
    p.tiltList()->setCurrentIndex(1);
    type(p.tiltBox(), QStringLiteral("20"));
    QCOMPARE(figure(p, QStringLiteral("Tilt below horizontal")), QStringLiteral("20.0°"));
    QCOMPARE(p.results().tilt, 20.0);
    // A plate stands at its own height, and is no face to warn about.
    p.pointList()->setCurrentIndex(1);
    QCOMPARE(p.pointHeightBox()->value(), 0.5);
    QVERIFY(p.warning()->isHidden());
    QVERIFY(p.drawing()->isVisible());
}

void MountingPanelTest::followsTheMainWindow_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("lineOfSight");
    QTest::addColumn<QString>("pointDensity");
    QTest::addColumn<QString>("heightBox");

    // The main window's distance is the line of sight: the density at the
    // point is the camera's own.
    QTest::newRow("as opened") << ""
                               << "40.0M"
                               << "826.1 px/m (Validate)"
                               << "4.00 M";
    QTest::newRow("distance") << "distance 800"
                              << "80.0M"
                              << "826.1 px/m (Validate)"
                              << "4.00 M";
    QTest::newRow("zoom") << "zoom 450"
                          << "40.0M"
                          << "413.0 px/m (Characterise)"
                          << "4.00 M";
    QTest::newRow("imperial") << "imperial"
                              << "131.2ft"
                              << "251.9 px/ft (Validate)"
                              << "13.12 ft";
    QTest::newRow("language") << "Deutsch"
                              << "40.0M"
                              << "826.1 px/m (Validate)"
                              << "4.00 M";
}

void MountingPanelTest::followsTheMainWindow() {
    QFETCH(QString, change);
    QFETCH(QString, lineOfSight);
    QFETCH(QString, pointDensity);
    QFETCH(QString, heightBox);
    MainWindowFixture f;
    f.start();
    ui::MountingPanel& p = mounting(f);
    if (change == QLatin1String("distance 800")) dragTo(f.c().HsbDistance, 800);
    if (change == QLatin1String("zoom 450")) dragTo(f.c().HsbZoom, 450);
    if (change == QLatin1String("imperial")) f.m().MnuImperial->trigger();
    if (change == QLatin1String("Deutsch")) f.m().MnuDeutsch->trigger();
    const bool german = change == QLatin1String("Deutsch");
    QCOMPARE(figure(p, german ? QStringLiteral("Sichtlinie") : QStringLiteral("Line of sight")), lineOfSight);
    QCOMPARE(figure(p, german ? QStringLiteral("Dichte am Punkt") : QStringLiteral("Density at the point")),
             pointDensity);
    QCOMPARE(p.cameraHeightBox()->text(), heightBox);
    // A change of units shows the lengths anew but stores none of them.
    QCOMPARE(f.storedIn(QStringLiteral("Mounting"), QStringLiteral("CameraHeight")), std::nullopt);
}

void MountingPanelTest::choicesAreKept() {
    MainWindowFixture f;
    f.start();
    workedExample(mounting(f));
    QCOMPARE(f.storedIn(QStringLiteral("Mounting"), QStringLiteral("Distance")), QStringLiteral("ground"));
    QCOMPARE(f.storedIn(QStringLiteral("Mounting"), QStringLiteral("GroundDistance")), QStringLiteral("5"));
    QCOMPARE(f.storedIn(QStringLiteral("Mounting"), QStringLiteral("Tilt")), QStringLiteral("auto"));
    // Feet shown, metres stored.
    f.m().MnuImperial->trigger();
    type(mounting(f).cameraHeightBox(), QStringLiteral("9.84"));
    QCOMPARE(f.storedIn(QStringLiteral("Mounting"), QStringLiteral("CameraHeight")), QStringLiteral("3"));

    MainWindowFixture next;
    next.useSettingsDirectory(f.configDir.path());
    next.start();
    ui::MountingPanel& p = mounting(next);
    QCOMPARE(p.place().distanceKind, DistanceKind::Ground);
    QCOMPARE(p.groundDistanceBox()->text(), QStringLiteral("16.40 ft"));
    QCOMPARE(p.place().cameraHeight, 3.0);
}

void MountingPanelTest::keyboardAndNames() {
    MainWindowFixture f;
    f.start();
    f.m().MnuDeutsch->trigger();
    ui::MountingPanel& p = mounting(f);
    ui::DensityWindow& w = *f.window->densityWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.viewTabs()->tabText(1), QStringLiteral("Montage"));
    // Ctrl+Tab leads from the levels to the mounting, and Tab down its boxes,
    // skipping the ground distance and the tilt the choices do not use.
    w.viewTabs()->setCurrentIndex(0);
    w.viewTabs()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w.viewTabs()->currentWidget(), &p);
    p.cameraHeightBox()->setFocus();
    for (QWidget* next : {static_cast<QWidget*>(p.pointList()), static_cast<QWidget*>(p.pointHeightBox()),
                          static_cast<QWidget*>(p.distanceList()), static_cast<QWidget*>(p.mainDistanceBox()),
                          static_cast<QWidget*>(p.tiltList())}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // From wherever the focus is on a page, Ctrl+Tab and Ctrl+Shift+Tab
    // turn to the other page.
    for (int page = 0; page < w.viewTabs()->count(); ++page) {
        w.viewTabs()->setCurrentIndex(page);
        for (QWidget* inside : w.viewTabs()->widget(page)->findChildren<QWidget*>()) {
            if (!inside->isVisible() || !inside->isEnabled() || !(inside->focusPolicy() & Qt::TabFocus)) continue;
            for (const QKeyCombination key :
                 {QKeyCombination(Qt::ControlModifier, Qt::Key_Tab),
                  QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab)}) {
                w.viewTabs()->setCurrentIndex(page);
                inside->setFocus(Qt::TabFocusReason);
                QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
                QVERIFY2(
                    w.viewTabs()->currentIndex() != page,
                    qPrintable(QString::fromLatin1(inside->metaObject()->className()) + u' ' + inside->objectName()));
            }
        }
    }
    QCOMPARE(p.cameraHeightBox()->accessibleName(), QStringLiteral("Kamerahöhe"));
    QCOMPARE(p.tiltBox()->accessibleName(), QStringLiteral("Neigung unter der Waagerechten"));
    QCOMPARE(p.figures()->accessibleName(), QStringLiteral("Montagewerte"));
    QCOMPARE(p.drawing()->accessibleName(), QStringLiteral("Seitenansicht und Draufsicht der Montage"));
    QCOMPARE(p.figures()->headerItem()->text(1), QStringLiteral("Wert"));
}

QTEST_MAIN(MountingPanelTest)
#include "mounting_panel_test.moc"
