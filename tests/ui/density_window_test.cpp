// SPDX-License-Identifier: MIT
// The Pixel Density window beside the main window: opened from the Settings
// menu, following every change of the main window and of its own camera
// live, its choices kept in a section of their own, driven from the
// keyboard.
#include "main_window_fixture.h"

#include "core/texts/density_texts.h"

#include "ui/density/camera_panel.h"
#include "ui/density/density_window.h"
#include "ui/density/levels_panel.h"
#include "ui/density/mounting_panel.h"
#include "ui/density/preview_panel.h"
#include "ui/density/results_panel.h"
#include "ui/density/solve_panel.h"
#include "ui/widgets/pixel_preview.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

using namespace vistrane;
using namespace vistrane::testing;

namespace {

QString result(const ui::DensityWindow& w, ui::ResultsPanel::Row row, int end = 0) {
    return w.resultsPanel()->value(row, end)->text();
}

QString row(const ui::DensityWindow& w, int level) {
    const QTreeWidgetItem* item = w.levels()->table()->topLevelItem(level);
    QStringList cells;
    for (int column = 0; column < w.levels()->table()->columnCount(); ++column)
        cells << item->text(column);
    return cells.join(QLatin1String(" | "));
}

constexpr int kValidate = 5;

} // namespace

class DensityWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensBesideTheMainWindow();
    void solveSetsTheLens();
    void aLineOfSightOfItsOwn();
    void followsTheMainWindow_data();
    void followsTheMainWindow();
    void followsItsOwnCamera_data();
    void followsItsOwnCamera();
    void varifocalShowsBothEnds();
    void theFaceHasOneDensity();
    void disabledBoxesShowTheFiguresInForce_data();
    void disabledBoxesShowTheFiguresInForce();
    void choicesAreKept();
    void anOlderFileReadsAsBefore();
    void closingTheMainWindowKeepsItOpenForTheNextStart();
    void keyboardAndNames();
    void aLowScreenScrollsToTheFocus_data();
    void aLowScreenScrollsToTheFocus();
    void accessKeysAreOneOfAKind();
    void tabReachesTheChoicesFirst_data();
    void theMainWindowShowsTheWay_data();
    void theMainWindowShowsTheWay();
    void tabReachesTheChoicesFirst();
    void previewFollowsTheCamera();
    void previewSubjectIsKept();
};

void DensityWindowTest::opensBesideTheMainWindow() {
    MainWindowFixture f;
    f.store(QStringLiteral("Metric"), QStringLiteral("True"));
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    QVERIFY(w.isVisible());
    QVERIFY(w.isWindow());
    QVERIFY(f.window->isEnabled());
    // 1920 x 1080 on the main window's 1/3" with its 90 mm lens.
    QCOMPARE(w.camera()->sensorList()->currentText(), QStringLiteral("As the main window (1/3\")"));
    QCOMPARE(result(w, ui::ResultsPanel::LensInUse), QStringLiteral("90mm"));
    QCOMPARE(result(w, ui::ResultsPanel::SensorArea), QStringLiteral("5.23mm × 2.94mm"));
    QCOMPARE(result(w, ui::ResultsPanel::FieldOfView), QStringLiteral("2.32M × 1.31M"));
    QCOMPARE(result(w, ui::ResultsPanel::HorizontalDensity), QStringLiteral("826.1 px/m"));
    QCOMPARE(result(w, ui::ResultsPanel::VerticalDensity), QStringLiteral("826.1 px/m"));
    QCOMPARE(result(w, ui::ResultsPanel::TargetShare), QStringLiteral("122% (cut off)"));
    QCOMPARE(result(w, ui::ResultsPanel::FramingLens), QStringLiteral("74mm"));
    QCOMPARE(result(w, ui::ResultsPanel::LevelMet), QStringLiteral("Validate"));
    QCOMPARE(row(w, kValidate), QStringLiteral("✓ Validate | 500.0 px/m | 55mm | 66.0M"));
    QCOMPARE(row(w, 2), QStringLiteral("Discern | 80.0 px/m | 8.8mm | 413.0M"));
    QCOMPARE(f.storedIn(QStringLiteral("PixelDensity"), QStringLiteral("Open")), QStringLiteral("True"));
    QCOMPARE(f.stored(QStringLiteral("Metric")), QStringLiteral("True"));
    w.close();
    QCOMPARE(f.storedIn(QStringLiteral("PixelDensity"), QStringLiteral("Open")), QStringLiteral("False"));
}

void DensityWindowTest::followsTheMainWindow_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("lens");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("levelMet");
    QTest::addColumn<QString>("validate"); // the Validate row

    QTest::newRow("zoom") << "zoom 450"
                          << "45mm"
                          << "413.0 px/m"
                          << "Characterise"
                          << "Validate | 500.0 px/m | 55mm | 33.0M";
    QTest::newRow("distance") << "distance 800"
                              << "180mm"
                              << "826.1 px/m"
                              << "Validate"
                              << "✓ Validate | 500.0 px/m | 109mm | 132.1M";
    QTest::newRow("target") << "car"
                            << "101mm"
                            << "929.4 px/m"
                            << "Validate"
                            << "✓ Validate | 500.0 px/m | 55mm | 74.3M";
    QTest::newRow("sensor") << "1/2"
                            << "120mm"
                            << "826.1 px/m"
                            << "Validate"
                            << "✓ Validate | 500.0 px/m | 73mm | 66.0M";
    QTest::newRow("preset") << "detection"
                            << "9.0mm"
                            << "82.6 px/m"
                            << "Discern"
                            << "Validate | 500.0 px/m | 55mm | 6.6M";
    QTest::newRow("units") << "imperial"
                           << "90mm"
                           << "251.9 px/ft"
                           << "Validate"
                           << "✓ Validate | 152.4 px/ft | 55mm | 216ft";
    QTest::newRow("language") << "Deutsch"
                              << "90mm"
                              << "826.1 px/m"
                              << "Validate"
                              << "✓ Validate | 500.0 px/m | 55mm | 66.0M";
    // 5000 m at zoom 90: whole metres, as the main window writes its distance.
    QTest::newRow("extended range") << "extended"
                                    << "1125mm"
                                    << "82.6 px/m"
                                    << "Discern"
                                    << "Validate | 500.0 px/m | Out of Range | 826M";
}

void DensityWindowTest::followsTheMainWindow() {
    QFETCH(QString, change);
    QFETCH(QString, lens);
    QFETCH(QString, density);
    QFETCH(QString, levelMet);
    QFETCH(QString, validate);
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    const auto& c = f.c();
    if (change == QLatin1String("zoom 450")) dragTo(c.HsbZoom, 450);
    if (change == QLatin1String("distance 800")) dragTo(c.HsbDistance, 800);
    if (change == QLatin1String("car")) click(c.OptCar);
    if (change == QLatin1String("1/2")) click(c.Opt50);
    if (change == QLatin1String("detection")) f.m().MnuDetection->trigger();
    if (change == QLatin1String("imperial")) f.m().MnuImperial->trigger();
    if (change == QLatin1String("Deutsch")) f.m().MnuDeutsch->trigger();
    if (change == QLatin1String("extended")) click(c.ChkXRange);
    QCOMPARE(result(w, ui::ResultsPanel::LensInUse), lens);
    QCOMPARE(result(w, ui::ResultsPanel::HorizontalDensity), density);
    QCOMPARE(result(w, ui::ResultsPanel::LevelMet), levelMet);
    QCOMPARE(row(w, kValidate), validate);
    if (change == QLatin1String("1/2"))
        QCOMPARE(w.camera()->sensorList()->currentText(), QStringLiteral("As the main window (1/2\")"));
    if (change == QLatin1String("Deutsch")) {
        QCOMPARE(w.windowTitle(), QStringLiteral("Pixeldichte"));
        QCOMPARE(w.levels()->table()->headerItem()->text(0), QStringLiteral("Stufe"));
        QCOMPARE(w.camera()->sensorList()->currentText(), QStringLiteral("Wie im Hauptfenster (1/3\")"));
        QCOMPARE(f.m().MnuPixelDensity->text(), QStringLiteral("&Pixeldichte"));
    }
}

void DensityWindowTest::followsItsOwnCamera_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QString>("validate"); // the Validate row

    // A 4:3 picture on 1/3" is the main window's own: today's 675 px/m.
    QTest::newRow("4:3 picture") << "1440 × 1080"
                                 << "675.0 px/m"
                                 << "675.0 px/m"
                                 << "✓ Validate | 500.0 px/m | 67mm | 54.0M";
    // D1: 4:3 with pixels wider than high; across decides.
    QTest::newRow("D1 picture") << "720 × 576"
                                << "337.5 px/m"
                                << "360.0 px/m"
                                << "Validate | 500.0 px/m | 134mm | 27.0M";
    QTest::newRow("custom picture") << "custom 2048x1536"
                                    << "960.0 px/m"
                                    << "960.0 px/m"
                                    << "✓ Validate | 500.0 px/m | 47mm | 76.8M";
    QTest::newRow("modern format") << "1/2.8\""
                                   << "775.8 px/m"
                                   << "775.8 px/m"
                                   << "✓ Validate | 500.0 px/m | 59mm | 62.0M";
    QTest::newRow("custom sensor") << "sensor 5.57x3.13"
                                   << "775.6 px/m"
                                   << "776.4 px/m"
                                   << "✓ Validate | 500.0 px/m | 59mm | 62.0M";
    QTest::newRow("pixel pitch") << "pitch 2.9"
                                 << "775.9 px/m"
                                 << "775.9 px/m"
                                 << "✓ Validate | 500.0 px/m | 58mm | 62.0M";
    QTest::newRow("own lens") << "focal 120"
                              << "1101.5 px/m"
                              << "1101.5 px/m"
                              << "✓ Validate | 500.0 px/m | 55mm | 88.1M";
    QTest::newRow("data sheet angle") << "angle 5"
                                      << "549.7 px/m"
                                      << "549.7 px/m"
                                      << "✓ Validate | 500.0 px/m | 55mm | 43.9M";
}

void DensityWindowTest::followsItsOwnCamera() {
    QFETCH(QString, change);
    QFETCH(QString, horizontal);
    QFETCH(QString, vertical);
    QFETCH(QString, validate);
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    ui::CameraPanel& camera = *w.camera();
    const QStringList words = change.split(u' ');
    if (change.contains(u'×')) choose(camera.resolutionList(), change);
    if (words[0] == QLatin1String("custom")) {
        choose(camera.resolutionList(), QStringLiteral("Custom"));
        const QStringList size = words[1].split(u'x');
        type(camera.widthBox(), size[0]);
        type(camera.heightBox(), size[1]);
    }
    if (change.startsWith(QLatin1String("1/"))) choose(camera.sensorList(), change);
    if (words[0] == QLatin1String("sensor")) {
        choose(camera.sensorList(), QStringLiteral("Custom size"));
        const QStringList size = words[1].split(u'x');
        type(camera.sensorWidthBox(), size[0]);
        type(camera.sensorHeightBox(), size[1]);
    }
    if (words[0] == QLatin1String("pitch")) {
        choose(camera.sensorList(), QStringLiteral("From the pixel pitch"));
        type(camera.pitchBox(), words[1]);
    }
    if (words[0] == QLatin1String("focal")) {
        choose(camera.lensList(), QStringLiteral("Fixed focal length"));
        type(camera.focalLengthBox(), words[1]);
    }
    if (words[0] == QLatin1String("angle")) {
        choose(camera.lensList(), QStringLiteral("Angle of view (data sheet)"));
        type(camera.angleBox(), words[1]);
    }
    QCOMPARE(result(w, ui::ResultsPanel::HorizontalDensity), horizontal);
    QCOMPARE(result(w, ui::ResultsPanel::VerticalDensity), vertical);
    QCOMPARE(row(w, kValidate), validate);
    // The main window goes on driving the camera: at twice the distance its
    // lens is twice as long and the density stays; a lens of the window's
    // own gives half of it.
    const QString before = result(w, ui::ResultsPanel::HorizontalDensity);
    dragTo(f.c().HsbDistance, 800);
    const bool ownLens = words[0] == QLatin1String("focal") || words[0] == QLatin1String("angle");
    QCOMPARE(result(w, ui::ResultsPanel::HorizontalDensity) == before, !ownLens);
}

void DensityWindowTest::varifocalShowsBothEnds() {
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    ui::CameraPanel& camera = *w.camera();
    QVERIFY(w.resultsPanel()->value(ui::ResultsPanel::LevelMet, 1)->isHidden());
    choose(camera.sensorList(), QStringLiteral("1/2.8\""));
    choose(camera.lensList(), QStringLiteral("Varifocal"));
    QVERIFY(camera.teleBox()->isEnabled());
    type(camera.focalLengthBox(), QStringLiteral("2.8"));
    type(camera.teleBox(), QStringLiteral("12"));
    QCOMPARE(result(w, ui::ResultsPanel::LensInUse, 0) + u' ' + result(w, ui::ResultsPanel::LensInUse, 1),
             QStringLiteral("2.8mm 12mm"));
    QCOMPARE(result(w, ui::ResultsPanel::LevelMet, 0) + u' ' + result(w, ui::ResultsPanel::LevelMet, 1),
             QStringLiteral("Overview Discern"));
    QVERIFY(!w.resultsPanel()->value(ui::ResultsPanel::LevelMet, 1)->isHidden());
    QCOMPARE(row(w, kValidate), QStringLiteral("Validate | 500.0 px/m | 59mm | 1.9M | 8.2M"));
    QCOMPARE(w.levels()->table()->headerItem()->text(4), QStringLiteral("Greatest distance, tele end"));
    // The lens that frames the man at 40 m (78 mm) is beyond the range: the
    // lens is set to its tele end until a setting is typed in.
    QVERIFY(camera.framingBox()->isChecked());
    QVERIFY(!camera.settingBox()->isEnabled());
    QCOMPARE(result(w, ui::ResultsPanel::LensInUse, ui::ResultsPanel::kSetting), QStringLiteral("12mm"));
    QCOMPARE(w.levels()->table()->topLevelItem(2)->data(0, Qt::AccessibleTextRole).toString(),
             QStringLiteral("Discern, met at the setting, met at the tele end"));
    QCOMPARE(w.resultsPanel()->value(ui::ResultsPanel::LevelMet, 1)->accessibleName(),
             QStringLiteral("Level met, Tele end"));
    // Set by hand to 6 mm: half the tele end's 103.4 px/m, 51.7 px/m, meets
    // Outline (40) and not Discern (80).
    click(camera.framingBox());
    QVERIFY(camera.settingBox()->isEnabled());
    type(camera.settingBox(), QStringLiteral("6"));
    QCOMPARE(w.choices().lens.setting, std::optional<double>(6.0));
    QCOMPARE(result(w, ui::ResultsPanel::LensInUse, ui::ResultsPanel::kSetting), QStringLiteral("6.0mm"));
    QCOMPARE(result(w, ui::ResultsPanel::HorizontalDensity, ui::ResultsPanel::kSetting), QStringLiteral("51.7 px/m"));
    QCOMPARE(result(w, ui::ResultsPanel::LevelMet, ui::ResultsPanel::kSetting), QStringLiteral("Outline"));
    QCOMPARE(w.levels()->table()->topLevelItem(1)->data(0, Qt::AccessibleTextRole).toString(),
             QStringLiteral("Outline, met at the setting"));
    QCOMPARE(w.resultsPanel()->value(ui::ResultsPanel::LevelMet, ui::ResultsPanel::kSetting)->accessibleName(),
             QStringLiteral("Level met, Set to"));
    // A setting beyond a narrowed range comes back within it.
    type(camera.teleBox(), QStringLiteral("5"));
    QCOMPARE(w.choices().lens.setting, std::optional<double>(5.0));
    type(camera.teleBox(), QStringLiteral("12"));
    // A fixed lens keeps its own focal length; the range is there again later.
    choose(camera.lensList(), QStringLiteral("Fixed focal length"));
    QCOMPARE(camera.focalLengthBox()->value(), 8.0);
    QVERIFY(w.resultsPanel()->value(ui::ResultsPanel::LevelMet, 1)->isHidden());
    choose(camera.lensList(), QStringLiteral("Varifocal"));
    QCOMPARE(camera.focalLengthBox()->value(), 2.8);
}

// A face 1.6 m high, 6 m out on the ground from a camera 4 m up: the line
// of sight is sqrt(6^2 + 2.4^2) = 6.4622 m, and Validate's 500 px/m needs
// 500 x 6.4622 m x 2.900346 um = 9.371 mm, shown as 9.4mm. With it the level
// reaches 9.4 / (500 x 2.900346 um) = 6.482 m along the line of sight,
// sqrt(6.482^2 - 2.4^2) = 6.021 m on the ground, 6.02M rounded down; a face
// stays within 15 degrees up to 1.6 + 6 tan 15° = 3.2077 m, 3.20M.
void DensityWindowTest::solveSetsTheLens() {
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    ui::CameraPanel& camera = *w.camera();
    choose(camera.sensorList(), QStringLiteral("1/2.8\""));
    choose(camera.lensList(), QStringLiteral("Varifocal"));
    type(camera.focalLengthBox(), QStringLiteral("2.8"));
    type(camera.teleBox(), QStringLiteral("12"));
    ui::MountingPanel& mounting = *w.mounting();
    mounting.distanceList()->setCurrentIndex(1);
    type(mounting.groundDistanceBox(), QStringLiteral("6"));
    ui::SolvePanel& solve = *w.solve();
    w.viewTabs()->setCurrentWidget(&solve);
    choose(solve.levelList(), QStringLiteral("Validate"));
    const auto value = [&solve](int row) { return solve.figures()->topLevelItem(row)->text(1); };
    QCOMPARE(value(0), QStringLiteral("9.4mm (within 2.8mm \u2013 12mm)"));
    QCOMPARE(value(1), QStringLiteral("6.02M on the ground, from the wall (with 9.4mm)"));
    QCOMPARE(solve.figures()->topLevelItem(2)->text(0), QStringLiteral("Highest mounting for a face within 15°"));
    QCOMPARE(value(2), QStringLiteral("3.20M"));
    // The answer, applied, is the lens's setting, and the level is met there.
    QVERIFY(solve.applyButton()->isEnabled());
    click(solve.applyButton());
    QCOMPARE(w.choices().lens.setting, std::optional<double>(9.4));
    QVERIFY(!camera.framingBox()->isChecked());
    QCOMPARE(result(w, ui::ResultsPanel::LevelMet, ui::ResultsPanel::kSetting), QStringLiteral("Validate"));
    QVERIFY(!solve.applyButton()->isEnabled());
    // A level no lens of the range reaches says so, and which lens would.
    choose(solve.levelList(), QStringLiteral("Scrutinise"));
    QVERIFY(value(0).startsWith(QStringLiteral("29mm (beyond 2.8mm \u2013 12mm: this lens cannot reach it")));
    QVERIFY(!solve.applyButton()->isEnabled());
    f.m().MnuDeutsch->trigger();
    QCOMPARE(solve.figures()->topLevelItem(0)->text(0), QStringLiteral("Einzustellende Brennweite"));
    QCOMPARE(w.viewTabs()->tabText(2), QStringLiteral("Lösen"));
}

// The line of sight typed in on the Mounting tab is the distance of every
// figure: a 9 mm lens on a 2.900346 um pixel at 8 m puts
// 9 / (8 x 2.900346 um) = 387.9 px/m on the target, whatever the main window
// says; ticked again, the main window's distance is back.
void DensityWindowTest::aLineOfSightOfItsOwn() {
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    choose(w.camera()->sensorList(), QStringLiteral("1/2.8\""));
    choose(w.camera()->lensList(), QStringLiteral("Fixed focal length"));
    type(w.camera()->focalLengthBox(), QStringLiteral("9"));
    ui::MountingPanel& mounting = *w.mounting();
    w.viewTabs()->setCurrentWidget(&mounting);
    QVERIFY(mounting.mainDistanceBox()->isChecked());
    QVERIFY(!mounting.lineOfSightBox()->isEnabled());
    QVERIFY(mounting.mainDistanceBox()->text().startsWith(QStringLiteral("As the main window (")));
    click(mounting.mainDistanceBox());
    QVERIFY(mounting.lineOfSightBox()->isEnabled());
    type(mounting.lineOfSightBox(), QStringLiteral("8"));
    QCOMPARE(mounting.place().lineOfSight, std::optional<double>(8.0));
    QCOMPARE(result(w, ui::ResultsPanel::HorizontalDensity), QStringLiteral("387.9 px/m"));
    QVERIFY(w.resultsPanel()->title().endsWith(QStringLiteral(", 8.00M (Line of sight)")));
    QCOMPARE(w.figures().distance, 8.0);
    // The main window's distance moves nothing now.
    dragTo(f.c().HsbDistance, 800);
    QCOMPARE(result(w, ui::ResultsPanel::HorizontalDensity), QStringLiteral("387.9 px/m"));
    click(mounting.mainDistanceBox());
    QVERIFY(!mounting.place().lineOfSight);
    QVERIFY(result(w, ui::ResultsPanel::HorizontalDensity) != QStringLiteral("387.9 px/m"));
}

void DensityWindowTest::disabledBoxesShowTheFiguresInForce_data() {
    QTest::addColumn<QString>("sensor");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("lens"); // as the list names it, then a typed value
    // In force: sensor width and height (mm), pitch (um), focal length, angle.
    QTest::addColumn<QList<double>>("inForce");

    QTest::newRow("main window's camera") << "As the main window (1/3\")"
                                          << "1920 × 1080"
                                          << "As the main window" << QList<double>{5.23, 2.94, 2.72, 90, 3.3};
    QTest::newRow("4:3 picture on a format") << "1/2.8\""
                                             << "1440 × 1080"
                                             << "As the main window" << QList<double>{5.11, 3.83, 3.55, 90, 3.3};
    QTest::newRow("data sheet angle") << "As the main window (1/3\")"
                                      << "1920 × 1080"
                                      << "Angle of view (data sheet) 60" << QList<double>{5.23, 2.94, 2.72, 4.53, 60};
    QTest::newRow("pixel pitch") << "From the pixel pitch 2.9"
                                 << "1920 × 1080"
                                 << "Fixed focal length 8" << QList<double>{5.57, 3.13, 2.9, 8, 38.4};
    QTest::newRow("custom size") << "Custom size"
                                 << "1920 × 1080"
                                 << "As the main window" << QList<double>{5.57, 3.13, 2.9, 90, 3.5};
}

// A box the chosen kind does not use shows the figure the camera has: a
// format's size at the picture's shape, the pixel pitch it gives, the lens
// in use and its angle. The boxes' own values stay the user's.
void DensityWindowTest::disabledBoxesShowTheFiguresInForce() {
    QFETCH(QString, sensor);
    QFETCH(QString, resolution);
    QFETCH(QString, lens);
    QFETCH(QList<double>, inForce);
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    ui::CameraPanel& camera = *w.camera();
    const DensityChoices before = w.choices();
    const auto chooseWithValue = [](QComboBox* list, QAbstractSpinBox* box, const QString& choice) {
        const qsizetype blank = choice.lastIndexOf(u' ');
        const bool typed = blank > 0 && choice.at(blank + 1).isDigit();
        choose(list, typed ? choice.left(blank) : choice);
        if (typed) type(box, choice.mid(blank + 1));
    };
    chooseWithValue(camera.sensorList(), camera.pitchBox(), sensor);
    choose(camera.resolutionList(), resolution);
    chooseWithValue(camera.lensList(),
                    lens.startsWith(QLatin1String("Angle")) ? camera.angleBox() : camera.focalLengthBox(), lens);
    const QDoubleSpinBox* const boxes[] = {camera.sensorWidthBox(), camera.sensorHeightBox(), camera.pitchBox(),
                                           camera.focalLengthBox(), camera.angleBox()};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(boxes[i]->value(), inForce[i]);
    // A fixed lens is both ends of its range.
    QCOMPARE(camera.teleBox()->value(), camera.focalLengthBox()->value());
    QCOMPARE(w.choices().sensor.customWidth, before.sensor.customWidth);
    QCOMPARE(w.choices().lens.tele, before.lens.tele);

    // Chosen again, a kind's boxes hold its own values, not the figures shown.
    choose(camera.sensorList(), QStringLiteral("Custom size"));
    QCOMPARE(camera.sensorWidthBox()->value(), before.sensor.customWidth);
    QCOMPARE(camera.sensorHeightBox()->value(), before.sensor.customHeight);
    choose(camera.lensList(), QStringLiteral("Varifocal"));
    QCOMPARE(camera.focalLengthBox()->value(), before.lens.wide);
    QCOMPARE(camera.teleBox()->value(), before.lens.tele);
}

void DensityWindowTest::choicesAreKept() {
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    ui::CameraPanel& camera = *w.camera();
    w.levels()->standardList()->setCurrentIndex(1);
    QCOMPARE(result(w, ui::ResultsPanel::LevelMet), QStringLiteral("Identify"));
    choose(camera.resolutionList(), QStringLiteral("Custom"));
    QVERIFY(camera.heightBox()->isEnabled());
    type(camera.widthBox(), QStringLiteral("3000"));
    type(camera.heightBox(), QStringLiteral("2000"));
    choose(camera.sensorList(), QStringLiteral("Custom size"));
    type(camera.sensorWidthBox(), QStringLiteral("6"));
    type(camera.sensorHeightBox(), QStringLiteral("4"));
    choose(camera.lensList(), QStringLiteral("Varifocal"));
    type(camera.focalLengthBox(), QStringLiteral("3.6"));
    type(camera.teleBox(), QStringLiteral("120"));
    QCOMPARE(result(w, ui::ResultsPanel::HorizontalDensity, 1), QStringLiteral("1500.0 px/m"));
    QCOMPARE(result(w, ui::ResultsPanel::LevelMet, 1), QStringLiteral("Inspect"));
    const DensityChoices chosen = w.choices();
    w.close();

    // The next start finds them again.
    MainWindowFixture next;
    next.useSettingsDirectory(f.configDir.path());
    next.start();
    ui::DensityWindow& again = next.openDensityWindow();
    DensityChoices expected = chosen;
    expected.open = true;
    QCOMPARE(again.choices(), expected);
    QCOMPARE(again.choices().sensor.kind, SensorKind::Custom);
    QCOMPARE(again.choices().lens.tele, 120.0);
    QCOMPARE(again.camera()->resolutionList()->currentText(), QStringLiteral("Custom"));
    QCOMPARE(again.camera()->lensList()->currentText(), QStringLiteral("Varifocal"));
    QCOMPARE(result(again, ui::ResultsPanel::HorizontalDensity, 1), QStringLiteral("1500.0 px/m"));
    QCOMPARE(next.stored(QStringLiteral("Language")), std::nullopt);
}

// A file of the window before it had a camera: its choices as they were, the
// main window's sensor and lens, and damaged values at their defaults.
void DensityWindowTest::anOlderFileReadsAsBefore() {
    MainWindowFixture f;
    QFile file(f.iniPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[PixelDensity]\nStandard=en2014\nResolution=ISO 1\nCustom=maybe\nOpen=True\n");
    file.close();
    f.start();
    f.window->restoreDensityWindow();
    ui::DensityWindow& w = *f.window->densityWindow();
    QVERIFY(w.isVisible());
    DensityChoices expected;
    expected.standard = DensityStandard::En2014;
    expected.open = true;
    QCOMPARE(w.choices(), expected);
    QCOMPARE(w.camera()->resolutionList()->currentText(), QStringLiteral("1920 × 1080"));
    QCOMPARE(w.camera()->lensList()->currentText(), QStringLiteral("As the main window"));
    QCOMPARE(result(w, ui::ResultsPanel::LevelMet), QStringLiteral("Identify"));
    // Reopening at the start writes nothing.
    file.open(QIODevice::ReadOnly);
    QCOMPARE(file.readAll(),
             QByteArray("[PixelDensity]\nStandard=en2014\nResolution=ISO 1\nCustom=maybe\nOpen=True\n"));
}

// Closing the main window ends the program, which closes whatever windows
// are still open; the Pixel Density window must not take that as its user
// closing it.
void DensityWindowTest::closingTheMainWindowKeepsItOpenForTheNextStart() {
    MainWindowFixture f;
    f.start();
    f.window->show();
    f.openDensityWindow();
    QCOMPARE(f.storedIn(QStringLiteral("PixelDensity"), QStringLiteral("Open")), QStringLiteral("True"));
    QVERIFY(f.window->close());
    QApplication::closeAllWindows();
    QCOMPARE(f.storedIn(QStringLiteral("PixelDensity"), QStringLiteral("Open")), QStringLiteral("True"));

    MainWindowFixture next;
    next.useSettingsDirectory(f.configDir.path());
    next.start();
    next.window->restoreDensityWindow();
    QVERIFY(next.window->densityWindow()->isVisible());
}

void DensityWindowTest::keyboardAndNames() {
    MainWindowFixture f;
    f.start();
    f.m().MnuDeutsch->trigger();
    ui::DensityWindow& w = f.openDensityWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    ui::CameraPanel& camera = *w.camera();
    // The labels' access keys reach their fields.
    const std::pair<Qt::Key, QWidget*> keys[] = {
        {Qt::Key_K, camera.resolutionList()},
        {Qt::Key_N, w.levels()->standardList()},
        {Qt::Key_O, camera.sensorList()},
        {Qt::Key_J, camera.lensList()},
    };
    for (const auto& [key, field] : keys) {
        QTest::keyClick(&w, key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), field);
    }
    // Tab goes down the camera, skipping what the chosen kinds do not use,
    // then on to the views.
    camera.sensorList()->setFocus();
    const QList<QWidget*> chain{camera.resolutionList(), camera.lensList(), w.viewTabs()->tabBar()};
    for (QWidget* next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QCOMPARE(camera.sensorList()->accessibleName(), QStringLiteral("Sensor"));
    QCOMPARE(camera.sensorWidthBox()->accessibleName(), QStringLiteral("Sensorbreite"));
    QCOMPARE(camera.teleBox()->accessibleName(), QStringLiteral("Brennweite, Tele"));
    QCOMPARE(w.resultsPanel()->value(ui::ResultsPanel::HorizontalDensity)->accessibleName(),
             QStringLiteral("Horizontale Dichte"));
    QCOMPARE(w.levels()->table()->accessibleName(), QStringLiteral("Detailstufen"));
    QCOMPARE(w.levels()->table()->topLevelItem(kValidate)->data(0, Qt::AccessibleTextRole).toString(),
             QStringLiteral("Validate, erreicht"));
    // Escape closes it, as it does any window of this kind.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

// At its own size the window shows everything without scroll bars, and
// at the least height everything fits squeezed. Lower (a netbook's 1024 x
// 600), the camera, results and views scroll under buttons that stay in
// sight, and Tab brings every field it reaches into view.
void DensityWindowTest::aLowScreenScrollsToTheFocus_data() {
    QTest::addColumn<int>("height"); // 0: the window's own size
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("its own size") << 0 << false;
    QTest::newRow("a 1366 x 768 screen") << 690 << false;
    QTest::newRow("a 1024 x 600 screen") << 520 << true;
    QTest::newRow("lower still") << 300 << true;
}

void DensityWindowTest::aLowScreenScrollsToTheFocus() {
    QFETCH(int, height);
    QFETCH(bool, scrolls);
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.resize(w.sizeHint().width(), height > 0 ? height : w.sizeHint().height());
    auto* area = w.findChild<QScrollArea*>();
    QVERIFY(area);
    QTRY_COMPARE(area->verticalScrollBar()->isVisible(), scrolls);
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
    const QRect window = w.rect();
    for (const QPushButton* button : w.findChildren<QPushButton*>())
        if (button->isVisible()) // not those of the tabs out of sight
            QVERIFY(window.contains(QRect(button->mapTo(&w, QPoint(0, 0)), button->size())));

    w.camera()->sensorList()->setFocus(Qt::TabFocusReason);
    QWidget* first = QApplication::focusWidget();
    for (int step = 0; step < 80; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (area->widget()->isAncestorOf(focus)) {
            // Where the focus is in view: a list's current row, any other
            // field whole, or its top where it is taller than the view.
            const QRect field = focus->rect();
            const QRect cursor = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            const QRect place = cursor != focus->QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect()
                                    ? cursor.intersected(field)
                                    : field;
            const QRect seen(focus->mapTo(area->viewport(), place.topLeft()),
                             place.size().boundedTo(area->viewport()->size()));
            QVERIFY2(area->viewport()->rect().contains(seen), qPrintable(focus->objectName()));
        }
        QTest::keyClick(focus, Qt::Key_Tab);
        if (QApplication::focusWidget() == first) break;
    }
    QCOMPARE(QApplication::focusWidget(), first);
}

// Every label and button of the window has its own letter, in every
// language: the panels are translated apart, so only the window can tell.
void DensityWindowTest::accessKeysAreOneOfAKind() {
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    for (const LanguageRow& language : kLanguages) {
        f.m().languageItem(language.language)->trigger();
        QMap<QChar, QString> keys;
        QStringList texts;
        for (QLabel* label : w.findChildren<QLabel*>())
            if (label->buddy()) texts << label->text();
        for (QAbstractButton* button : w.findChildren<QAbstractButton*>())
            texts << button->text();
        for (const QString& text : texts) {
            const qsizetype at = text.indexOf(u'&');
            if (at < 0 || at + 1 >= text.size()) continue;
            const QChar key = text[at + 1].toLower();
            QVERIFY2(!keys.contains(key),
                     qPrintable(QStringLiteral("%1: %2 and %3").arg(language.key.data(), keys.value(key), text)));
            keys.insert(key, text);
        }
        QVERIFY2(keys.size() >= 10, language.key.data());
    }
}

// The preview takes the camera's densities both ways, live, and names the
// end of a varifocal lens it shows.
void DensityWindowTest::previewFollowsTheCamera() {
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    ui::PreviewPanel& preview = *w.preview();
    // 826.1 px/m: a face 0.16 x 0.20 m.
    QCOMPARE(preview.cameraPreview()->subject(), Subject::Face);
    QCOMPARE(preview.cameraPreview()->pixels(), (PixelCount{132, 165}));
    QVERIFY(preview.cameraPixels()->text().startsWith(QStringLiteral("132 × 165 pixels")));
    QCOMPARE(preview.cameraPreview()->accessibleName(), QStringLiteral("face, 132 × 165 pixels"));
    QCOMPARE(preview.levelPreview()->accessibleDescription(), QStringLiteral("At the threshold of Validate"));
    QCOMPARE(preview.levelPixels()->text(), QStringLiteral("80 × 100 pixels"));

    // D1 pixels, wider than high: 337.5 px/m across, 360 up.
    choose(w.camera()->resolutionList(), QStringLiteral("720 × 576"));
    QCOMPARE(preview.cameraPreview()->pixels(), (PixelCount{54, 72}));
    QCOMPARE(preview.levelPreview()->accessibleDescription(), QStringLiteral("At the threshold of Characterise"));

    // The target follows the main window.
    choose(preview.subjectList(), QStringLiteral("Target: Man"));
    QCOMPARE(preview.cameraPreview()->subject(), Subject::Man);
    click(f.c().OptCar);
    QCOMPARE(preview.subjectList()->currentText(), QStringLiteral("Target: Car"));
    QCOMPARE(preview.cameraPreview()->subject(), Subject::Car);
    QCOMPARE(preview.levelPreview()->subject(), Subject::Car);

    // A varifocal lens shows what it makes out at its setting: the man's
    // framing lens, 78 mm at 40 m, is beyond 12 mm, so the tele end.
    choose(w.camera()->lensList(), QStringLiteral("Varifocal"));
    type(w.camera()->focalLengthBox(), QStringLiteral("2.8"));
    type(w.camera()->teleBox(), QStringLiteral("12"));
    const CameraView& tele = w.results().shown().back();
    QCOMPARE(preview.cameraPreview()->pixels(),
             pixelsCovered(Subject::Car, tele.horizontalDensity, tele.verticalDensity));
    QVERIFY2(preview.cameraPreview()->accessibleDescription().endsWith(QStringLiteral("(Set to 12mm)")),
             qPrintable(preview.cameraPreview()->accessibleDescription()));

    f.m().MnuFrancais->trigger();
    QCOMPARE(preview.title(), QStringLiteral("Aperçu"));
    QVERIFY(preview.cameraPreview()->accessibleName().startsWith(QStringLiteral("voiture, ")));
}

void DensityWindowTest::previewSubjectIsKept() {
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    choose(w.preview()->subjectList(), QStringLiteral("Number plate"));
    QCOMPARE(f.storedIn(QStringLiteral("PixelDensity"), QStringLiteral("Preview")), QStringLiteral("plate"));
    QCOMPARE(w.choices().preview, Subject::NumberPlate);
    w.close();

    MainWindowFixture next;
    next.useSettingsDirectory(f.configDir.path());
    next.start();
    ui::DensityWindow& again = next.openDensityWindow();
    QCOMPARE(again.preview()->subjectList()->currentText(), QStringLiteral("Number plate"));
    QCOMPARE(again.preview()->cameraPreview()->subject(), Subject::NumberPlate);
}

// A camera 4 m high, a face (1.6 m) 6 m from the wall on the ground, a
// 1/2.8" 1920 x 1080 camera with a fixed 9 mm lens, the main window at 6 m.
// The face lies on the line of sight sqrt(6^2 + 2.4^2) = 6.4622 m away; a
// pixel of 1/2.8" 1920 x 1080 is 5.5686 mm / 1920 = 2.9003 um, so the face
// gets 9 mm / (6.4622 m x 2.9003 um) = 480.2 px/m: Characterise (250), not
// Validate (500). At the target, the levels, the Mounting tab and the
// preview all say so; none works from the main window's 6 m (517.2 px/m).
void DensityWindowTest::theFaceHasOneDensity() {
    MainWindowFixture f;
    f.start();
    dragTo(f.c().HsbDistance, 60);
    ui::DensityWindow& w = f.openDensityWindow();
    ui::CameraPanel& camera = *w.camera();
    choose(camera.sensorList(), QStringLiteral("1/2.8\""));
    choose(camera.resolutionList(), QStringLiteral("1920 × 1080"));
    choose(camera.lensList(), QStringLiteral("Fixed focal length"));
    type(camera.focalLengthBox(), QStringLiteral("9"));
    QCOMPARE(result(w, ui::ResultsPanel::HorizontalDensity), QStringLiteral("517.2 px/m"));
    ui::MountingPanel& mounting = *w.mounting();
    choose(mounting.distanceList(), QStringLiteral("On the ground, from the wall"));
    type(mounting.groundDistanceBox(), QStringLiteral("6"));

    QCOMPARE(result(w, ui::ResultsPanel::HorizontalDensity), QStringLiteral("480.2 px/m"));
    QVERIFY2(result(w, ui::ResultsPanel::LevelMet).contains(QStringLiteral("Characterise")),
             qPrintable(result(w, ui::ResultsPanel::LevelMet)));
    QVERIFY2(w.resultsPanel()->title().endsWith(QStringLiteral(", 6.46M (Line of sight)")),
             qPrintable(w.resultsPanel()->title()));
    QVERIFY(!row(w, kValidate).startsWith(QStringLiteral("✓")));
    QString atThePoint;
    for (int i = 0; i < mounting.figures()->topLevelItemCount(); ++i)
        if (mounting.figures()->topLevelItem(i)->text(0) == QStringLiteral("Density at the point"))
            atThePoint = mounting.figures()->topLevelItem(i)->text(1);
    QCOMPARE(atThePoint, QStringLiteral("480.2 px/m (Characterise)"));
}

QTEST_MAIN(DensityWindowTest)
// Tab reaches every choice of the camera and of the view shown before the
// first read-only figure, and the figures before the buttons; Ctrl+R goes
// to the figures from anywhere, and the window says so.
void DensityWindowTest::tabReachesTheChoicesFirst_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("hint");
    QTest::newRow("levels") << 0 << "MnuEnglish"
                            << "Ctrl+R";
    QTest::newRow("mounting") << 1 << "MnuEnglish"
                              << "Ctrl+R";
    QTest::newRow("mounting in German") << 1 << "MnuDeutsch"
                                        << "Strg+R";
}

void DensityWindowTest::tabReachesTheChoicesFirst() {
    QFETCH(int, page);
    QFETCH(QString, language);
    QFETCH(QString, hint);
    MainWindowFixture f;
    f.start();
    f.window->findChild<QAction*>(language)->trigger();
    ui::DensityWindow& w = f.openDensityWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.viewTabs()->setCurrentIndex(page);
    w.camera()->sensorList()->setFocus(Qt::TabFocusReason);
    QList<QWidget*> order;
    for (int step = 0; step < 100 && !order.contains(QApplication::focusWidget()); ++step) {
        order << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const auto isFigure = [](QWidget* w) {
        auto* box = qobject_cast<QLineEdit*>(w);
        return box && box->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
    };
    qsizetype firstFigure = -1;
    for (qsizetype i = 0; i < order.size() && firstFigure < 0; ++i)
        if (isFigure(order[i])) firstFigure = i;
    QVERIFY(firstFigure > 0);
    // Every choice the view shows, and each lies before the figures.
    QList<QWidget*> choices = w.camera()->findChildren<QWidget*>();
    choices << w.viewTabs()->currentWidget()->findChildren<QWidget*>();
    for (QWidget* choice : choices) {
        const bool input = qobject_cast<QComboBox*>(choice) || qobject_cast<QAbstractSpinBox*>(choice);
        if (!input || !choice->isVisible() || !choice->isEnabled()) continue;
        QWidget* reached = choice->focusProxy() ? choice->focusProxy() : choice;
        const qsizetype at = order.indexOf(reached);
        QVERIFY2(at >= 0 && at < firstFigure, qPrintable(choice->objectName()));
    }
    // The figures, all together, then the buttons.
    qsizetype figures = 0;
    for (qsizetype i = firstFigure; i < order.size() && isFigure(order[i]); ++i)
        ++figures;
    const QList<QLineEdit*> boxes = w.resultsPanel()->findChildren<QLineEdit*>();
    QCOMPARE(figures, std::count_if(boxes.begin(), boxes.end(), [](QLineEdit* b) { return b->isVisible(); }));
    QCOMPARE(order.value(firstFigure + figures), static_cast<QWidget*>(w.exportButton()));

    w.camera()->lensList()->setFocus();
    QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.resultsPanel()->value(ui::ResultsPanel::LensInUse)));
    QVERIFY2(w.resultsPanel()->toolTip().contains(hint), qPrintable(w.resultsPanel()->toolTip()));
}

// The menu item says what it opens, and the very first start points to it
// once, in the window's language; the hint is remembered in a section of its
// own, so the next start says nothing.
void DensityWindowTest::theMainWindowShowsTheWay_data() {
    QTest::addColumn<int>("language");
    for (const LanguageRow& row : kLanguages)
        QTest::newRow(row.key.data()) << int(row.language);
}

void DensityWindowTest::theMainWindowShowsTheWay() {
    QFETCH(int, language);
    const auto l = static_cast<Language>(language);
    MainWindowFixture f;
    f.start();
    f.m().languageItem(l)->trigger();
    QAction* item = f.m().MnuPixelDensity;
    const QString tip = QString::fromUtf8(densityText(l, DensityText::MenuItemTip).data());
    QVERIFY(!tip.isEmpty());
    QCOMPARE(item->toolTip(), tip);
    QCOMPARE(item->statusTip(), tip);
    QVERIFY(f.m().MnuSettings->toolTipsVisible());

    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTRY_VERIFY(QToolTip::isVisible());
    QString caption = item->text();
    QVERIFY2(QToolTip::text().contains(caption.remove(QLatin1Char('&')).trimmed()), qPrintable(QToolTip::text()));
    QCOMPARE(f.storedIn(QStringLiteral("Hints"), QStringLiteral("PixelDensity")),
             std::optional(QStringLiteral("Shown")));
    QCOMPARE(f.stored(QStringLiteral("PixelDensity")), std::nullopt);
    QToolTip::hideText();
    f.window.reset();

    MainWindowFixture next;
    next.useSettingsDirectory(f.configDir.path());
    next.start();
    next.window->show();
    QVERIFY(QTest::qWaitForWindowActive(next.window.get()));
    QCoreApplication::processEvents();
    QVERIFY(!QToolTip::isVisible());
}

#include "density_window_test.moc"
