// SPDX-License-Identifier: MIT
// The command line against the main window: the window is driven as a user
// drives it to random scenes it can reach, and the command-line code, given
// the same inputs, must give the texts the window shows.
#include "main_window_fixture.h"

#include "cli/arguments.h"
#include "cli/scene_results.h"

#include <QRandomGenerator>
#include <QtTest>

#include <array>
#include <charconv>
#include <string>
#include <vector>

using namespace vistrane;
using namespace vistrane::testing;

namespace {

// The shortest text that reads back as the same single.
std::string shortest(float value) {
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

class CommandLineAgreementTest : public QObject {
    Q_OBJECT
private slots:
    void randomScenes_data();
    void randomScenes();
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
        std::vector<const char*> args;
        for (const std::string& a : s.args)
            args.push_back(a.c_str());
        const cli::ParsedArguments parsed = cli::parseArguments(args);
        QVERIFY2(parsed.options, qPrintable(s.description + QString::fromStdString(parsed.error)));
        cli::SceneResults r;
        cli::computeScene(parsed.options->scene, -1, r);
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

QTEST_MAIN(CommandLineAgreementTest)
#include "command_line_agreement_test.moc"
