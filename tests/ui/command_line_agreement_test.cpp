// SPDX-License-Identifier: MIT
// The command line against the windows: the main window is driven as a
// user drives it to random scenes it can reach, the Pixel Density window to
// random cameras, and the command-line code, given the same inputs, must
// give the texts the windows show.
#include "main_window_fixture.h"

#include "cli/arguments.h"
#include "cli/scene_results.h"
#include "core/calc/camera_texts.h"
#include "ui/density/camera_panel.h"
#include "ui/density/density_window.h"
#include "ui/density/levels_panel.h"
#include "ui/density/results_panel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTreeWidget>

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

using namespace vistrane;
using namespace vistrane::testing;

namespace {

// The shortest text that reads back as the same value.
template <typename T>
std::string shortest(T value) {
    std::array<char, 32> buf;
    return std::string(buf.data(), std::to_chars(buf.data(), buf.data() + buf.size(), value).ptr);
}

struct Scene {
    std::vector<std::string> args; // what the command line is given
    QString description;
};

class Driver {
public:
    Driver(MainWindowFixture& f, quint32 seed) : f_(f), random_(seed) {}

    // Moves the window to a random scene, choosing as a user would: the units,
    // Extended Range or a range factor, the sensor, the target, the distance
    // bar, and the zoom bar or a preset.
    Scene next() {
        const auto& c = f_.c();
        const auto& m = f_.m();
        Scene s;
        const bool metric = chance(2);
        (metric ? m.MnuMetric : m.MnuImperial)->trigger();
        const bool extended = chance(4);
        // Clearing Extended Range resets the window, so it comes first.
        if (c.ChkXRange->isChecked() != extended) click(c.ChkXRange);
        if (!extended) click(pick<QRadioButton*>({c.Optx1, c.Optx2, c.Optx5}));
        QRadioButton* sensor = pick<QRadioButton*>({c.Opt25, c.Opt33, c.Opt50});
        click(sensor);
        QRadioButton* target = pick<QRadioButton*>({c.OptMan, c.OptCar, c.OptBuild});
        click(target);
        dragTo(c.HsbDistance, bounded(c.HsbDistance->minimum(), c.HsbDistance->maximum()));

        QAction* preset = pick<QAction*>({m.MnuMonitoring, m.MnuDetection, m.MnuRecognition, m.MnuIdentification});
        const bool usePreset = chance(4) && m.MnuPresets->isEnabled() && preset->isEnabled();
        if (usePreset)
            preset->trigger();
        else
            dragTo(c.HsbZoom, bounded(c.HsbZoom->minimum(), c.HsbZoom->maximum()));

        const char* sensorArg = sensor == c.Opt25 ? "1/4" : sensor == c.Opt33 ? "1/3" : "1/2";
        const char* targetArg = target == c.OptMan ? "man" : target == c.OptCar ? "car" : "building";
        s.args = {"--sensor",   sensorArg,
                  "--target",   targetArg,
                  "--distance", shortest(f_.scene.Distance),
                  "--units",    metric ? "metric" : "imperial"};
        if (usePreset) {
            const int share = preset == m.MnuMonitoring    ? 5
                              : preset == m.MnuDetection   ? 10
                              : preset == m.MnuRecognition ? 50
                                                           : 120;
            s.args.insert(s.args.end(), {"--share", std::to_string(share)});
        } else {
            s.args.insert(s.args.end(), {"--zoom", shortest(f_.scene.ZoomValue)});
        }
        if (extended) s.args.emplace_back("--extended-range");
        for (const std::string& a : s.args)
            s.description += QString::fromStdString(a) + u' ';
        return s;
    }

    // Gives the Pixel Density window a random camera, as a user chooses one,
    // and adds what says the same to the command line. A camera of the
    // window's own with the main window's lens has no command line: there
    // the lens is worked out on the camera's own sensor.
    void camera(ui::DensityWindow& w, Scene& s) {
        ui::CameraPanel& c = *w.camera();
        const int sensor = int(random_.bounded(4));
        c.sensorList()->setCurrentIndex(sensor == 0   ? 0
                                        : sensor == 1 ? bounded(1, int(kSensorFormats.size()))
                                        : sensor == 2 ? c.sensorList()->count() - 2
                                                      : c.sensorList()->count() - 1);
        const std::size_t before = s.args.size();
        if (sensor != 0) {
            // The camera's own sensor instead of the main window's format.
            const auto at = std::find(s.args.begin(), s.args.end(), "--sensor");
            s.args.erase(at, at + 2);
        }
        if (sensor == 1) {
            const auto name = sensorFormat(Sensor(c.sensorList()->currentData().toInt())).name;
            s.args.insert(s.args.end(), {"--sensor", std::string(name)});
        } else if (sensor == 2) {
            c.sensorWidthBox()->setValue(bounded(10, 2000) / 100.0);
            c.sensorHeightBox()->setValue(bounded(10, 2000) / 100.0);
            s.args.insert(s.args.end(), {"--sensor", shortest(c.sensorWidthBox()->value()) + "x"
                                                         + shortest(c.sensorHeightBox()->value())});
        } else if (sensor == 3) {
            c.pitchBox()->setValue(bounded(50, 800) / 100.0);
            s.args.insert(s.args.end(), {"--pixel-pitch", shortest(c.pitchBox()->value())});
        }
        const int resolutions = c.resolutionList()->count();
        const int resolution = bounded(0, resolutions - 1);
        c.resolutionList()->setCurrentIndex(resolution);
        if (resolution == resolutions - 1) {
            c.widthBox()->setValue(bounded(100, 5000));
            c.heightBox()->setValue(bounded(100, 5000));
        }
        s.args.insert(s.args.end(), {"--resolution", std::to_string(c.widthBox()->value()) + "x"
                                                         + std::to_string(c.heightBox()->value())});
        const int lens = sensor == 0 ? bounded(0, 3) : bounded(1, 3);
        c.lensList()->setCurrentIndex(lens);
        if (lens == 1) {
            c.focalLengthBox()->setValue(bounded(10, 50000) / 100.0);
            s.args.insert(s.args.end(), {"--focal-length", shortest(c.focalLengthBox()->value())});
        } else if (lens == 2) {
            c.focalLengthBox()->setValue(bounded(10, 2000) / 100.0);
            c.teleBox()->setValue(bounded(10, 50000) / 100.0);
            s.args.insert(s.args.end(), {"--focal-length",
                                         shortest(c.focalLengthBox()->value()) + "-" + shortest(c.teleBox()->value())});
        } else if (lens == 3) {
            c.angleBox()->setValue(bounded(10, 1790) / 10.0);
            s.args.insert(s.args.end(), {"--hfov", shortest(c.angleBox()->value())});
        }
        const int standard = bounded(0, 1);
        w.levels()->standardList()->setCurrentIndex(standard);
        s.args.insert(s.args.end(), {"--standard", std::string(standardKey(DensityStandard(standard)))});
        for (std::size_t i = before - (sensor != 0 ? 2 : 0); i < s.args.size(); ++i)
            s.description += QString::fromStdString(s.args[i]) + u' ';
    }

private:
    bool chance(int oneIn) { return random_.bounded(oneIn) == 0; }
    int bounded(int low, int high) { return low + static_cast<int>(random_.bounded(high - low + 1)); }
    template <typename T>
    T pick(std::initializer_list<T> items) {
        return items.begin()[random_.bounded(static_cast<int>(items.size()))];
    }

    MainWindowFixture& f_;
    QRandomGenerator random_;
};

} // namespace

// What the command line computes from the scene's arguments; false (with
// the message) when it refuses them.
bool computeWithTheCommandLine(const Scene& s, cli::SceneResults& r) {
    std::vector<const char*> args;
    for (const std::string& a : s.args)
        args.push_back(a.c_str());
    const cli::ParsedArguments parsed = cli::parseArguments(args);
    if (!parsed.options) {
        qWarning("%s", parsed.error.c_str());
        return false;
    }
    cli::computeScene(parsed.options->scene, -1, r);
    return true;
}

// The Pixel Density window's texts, and the command line's for the same
// camera, side by side.
QStringList densityWindowTexts(const ui::DensityWindow& w) {
    QStringList texts;
    const ui::ResultsPanel& r = *w.resultsPanel();
    for (int row = 0; row < ui::ResultsPanel::kRowCount; ++row)
        for (int end = 0; end < 2; ++end)
            if (!r.value(ui::ResultsPanel::Row(row), end)->isHidden())
                texts << r.value(ui::ResultsPanel::Row(row), end)->text();
    const QTreeWidget& table = *w.levels()->table();
    for (int i = 0; i < table.topLevelItemCount(); ++i)
        for (int column = 0; column < table.columnCount(); ++column)
            texts << table.topLevelItem(i)->text(column);
    return texts;
}

QStringList commandLineTexts(const cli::SceneResults& r) {
    const CameraResults& c = r.camera;
    const CameraTexts t = formatCamera(c, {r.lens.metric, r.lens.extendedRange, "."});
    const auto q = [](const std::string& text) { return QString::fromStdString(text); };
    const auto times = [&](const std::string& a, const std::string& b) { return q(a) + QStringLiteral(" × ") + q(b); };
    const auto level = [&](int met) {
        return met < 0 ? QStringLiteral("None") : q(std::string(c.levels()[size_t(met)].name));
    };
    std::array<QStringList, ui::ResultsPanel::kRowCount> rows;
    for (int end = 0; end < c.viewCount; ++end) {
        const CameraViewTexts& v = t.views[size_t(end)];
        const CameraView& view = c.views[size_t(end)];
        rows[ui::ResultsPanel::LensInUse]
            << q(v.focalLength) + (c.lens == LensKind::Angle ? QStringLiteral(" (equivalent)") : QString());
        rows[ui::ResultsPanel::FieldOfView] << times(v.fieldWidth, v.fieldHeight);
        rows[ui::ResultsPanel::AngleOfView] << times(v.horizontalAngle, v.verticalAngle);
        rows[ui::ResultsPanel::HorizontalDensity] << q(v.horizontalDensity);
        rows[ui::ResultsPanel::VerticalDensity] << q(v.verticalDensity);
        rows[ui::ResultsPanel::TargetShare]
            << q(v.targetShare) + (view.targetCutOff() ? QStringLiteral(" (cut off)") : QString());
        rows[ui::ResultsPanel::LevelMet] << level(view.levelMet);
    }
    rows[ui::ResultsPanel::SensorArea] << times(t.sensorWidth, t.sensorHeight);
    rows[ui::ResultsPanel::PixelSize] << times(t.pixelWidth, t.pixelHeight);
    rows[ui::ResultsPanel::FramingLens] << q(t.framingLens);
    QStringList texts;
    for (const QStringList& row : rows)
        texts << row;
    const int wide = c.views[0].levelMet;
    const int tele = c.viewCount == 2 ? c.views[1].levelMet : wide;
    const int set = c.inUse.levelMet; // a varifocal lens's setting: marked as well
    for (int i = 0; i < c.levelCount; ++i) {
        const QString name = q(std::string(c.levels()[size_t(i)].name));
        texts << (i == wide || i == tele || i == set ? QStringLiteral("✓ ") + name : name)
              << q(t.levelDensity[size_t(i)]) << q(t.levelLens[size_t(i)]);
        for (int end = 0; end < c.viewCount; ++end)
            texts << q(t.views[size_t(end)].greatestDistance[size_t(i)]);
    }
    return texts;
}

class CommandLineAgreementTest : public QObject {
    Q_OBJECT
private slots:
    void randomScenes_data();
    void randomScenes();
    void randomCameras_data();
    void randomCameras();
};

void CommandLineAgreementTest::randomScenes_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 4u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void CommandLineAgreementTest::randomScenes() {
    QFETCH(quint32, seed);
    MainWindowFixture f; // English, and a decimal point
    f.start();
    const auto& c = f.c();
    Driver driver(f, seed);
    int outOfRange = 0;
    for (int i = 0; i < 150; ++i) {
        const Scene s = driver.next();
        cli::SceneResults r;
        QVERIFY2(computeWithTheCommandLine(s, r), qPrintable(s.description));
        // The same inputs reached the calculation, to the last bit.
        QVERIFY2(r.lens.distance == f.scene.Distance && r.lens.zoomValue == f.scene.ZoomValue
                     && r.lens.sensorHeight == f.scene.SensorHeight && r.lens.targetSize == f.scene.TargetSize,
                 qPrintable(s.description));

        QVERIFY2(r.results.outOfRange == !c.LblOOR->isHidden(), qPrintable(s.description));
        if (r.results.outOfRange) {
            ++outOfRange;
            continue; // the window keeps its last texts; the label is all it shows
        }
        const cli::SceneResults& cr = r;
        const QStringList window{c.TxtFl->text(),
                                 c.TxtVav->text(),
                                 c.TxtHav->text(),
                                 c.TxtObH->text(),
                                 c.TxtObW->text(),
                                 c.TxtDistance->text(),
                                 c.LblPercent->isHidden() ? QStringLiteral("-") : c.LblPercent->text()};
        const ResultTexts& t = cr.texts;
        QStringList commandLine;
        for (const std::string* text :
             {&t.focalLength, &t.verticalAngle, &t.horizontalAngle, &t.fieldHeight, &t.fieldWidth, &t.distance})
            commandLine << QString::fromStdString(*text);
        commandLine << (t.percent ? QString::fromStdString(*t.percent) : QStringLiteral("-"));
        if (commandLine != window) qWarning("%s", qPrintable(s.description));
        QCOMPARE(commandLine, window);
    }
    // The scenes reach both sides of the out-of-range limit.
    QVERIFY(outOfRange > 0 && outOfRange < 150);
}

void CommandLineAgreementTest::randomCameras_data() { randomScenes_data(); }

void CommandLineAgreementTest::randomCameras() {
    QFETCH(quint32, seed);
    MainWindowFixture f; // English, and a decimal point
    f.start();
    f.m().MnuPixelDensity->trigger();
    ui::DensityWindow& w = *f.window->densityWindow();
    Driver driver(f, seed);
    for (int i = 0; i < 60; ++i) {
        Scene s = driver.next();
        driver.camera(w, s);
        cli::SceneResults r;
        QVERIFY2(computeWithTheCommandLine(s, r), qPrintable(s.description));
        const QStringList window = densityWindowTexts(w);
        const QStringList commandLine = commandLineTexts(r);
        if (commandLine != window) qWarning("%s", qPrintable(s.description));
        QCOMPARE(commandLine, window);
    }
}

QTEST_MAIN(CommandLineAgreementTest)
#include "command_line_agreement_test.moc"
