// SPDX-License-Identifier: MIT
// vistrane-calc --report as a user runs it: every figure on a sheet is the
// one vistrane-calc's JSON gives for the same scene, a batch gives a page a
// row, and without its sheet command it says so.
#include "program_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using vistrane::testing::Run;

Run run(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    // Any locale and time zone: the sheet writes a point and no clock time.
    QProcessEnvironment env = vistrane::testing::programEnvironment(QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("TZ"), QStringLiteral("Pacific/Kiritimati"));
    return vistrane::testing::runProgram(program, arguments, input, env);
}

QString tool(const QString& name, const QStringList& arguments) { return QString::fromUtf8(run(name, arguments).out); }

QString calc() { return QStringLiteral(VISTRANE_CALC); }

QJsonObject json(const QStringList& scene) {
    const Run r = run(calc(), scene + QStringList{QStringLiteral("-f"), QStringLiteral("json")});
    return QJsonDocument::fromJson(r.out).object();
}

QString text(const QJsonObject& o, const char* section, const char* key) {
    return o[QLatin1String(section)].toObject()[QLatin1String(key)].toString();
}

// Whether one line of the page's text holds all of `parts`, in this order.
bool onOneLine(const QString& page, const QStringList& parts) {
    for (const QString& line : page.split(u'\n')) {
        qsizetype at = 0;
        bool all = true;
        for (const QString& part : parts) {
            at = line.indexOf(part, at);
            if (at < 0) {
                all = false;
                break;
            }
            at += part.size();
        }
        if (all) return true;
    }
    return false;
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void figuresAreTheJsonOnes_data();
    void figuresAreTheJsonOnes();
    void theTrialsFaceAtItsLineOfSight();
    void varifocalDrawingsSayWhichEnd();
    void aPageForEveryBatchRow();
    void withoutTheSheetCommand();
    void badArguments();
};

void ReportTest::figuresAreTheJsonOnes_data() {
    QTest::addColumn<QStringList>("scene");
    QTest::newRow("man at 40 m") << QStringList{"-d", "40"};
    QTest::newRow("car in feet, 4K, 1/2.8 inch, EN 2014") << QStringList{
        "-d", "131ft", "-t", "car", "-u", "imperial", "-r", "3840x2160", "-s", "1/2.8", "--standard", "en2014"};
    QTest::newRow("building, pixel pitch, data sheet angle, extended range")
        << QStringList{"-d", "250", "-t", "building", "--pixel-pitch", "2.0", "-r", "2592x1944", "--hfov", "90", "-x"};
    QTest::newRow("a level's zoom, D1 picture") << QStringList{"-d", "12", "-l", "Identify", "-r", "720x576"};
    QTest::newRow("main window out of range") << QStringList{"-d", "90000", "-z", "2000"};
    QTest::newRow("distance on the ground")
        << QStringList{"-d", "6", "-s", "1/2.8", "--focal-length", "9", "--height", "4", "--ground-distance", "6"};
}

// Camera 4 m high, a face 1.6 m high 6 m away on the ground, 1/2.8" 1920 x
// 1080, 9 mm: the line of sight sqrt(6^2 + 2.4^2) = 6.4622 m, a pixel
// 5.5687 mm / 1920 = 2.9003 um, so 9 / (6.4622 m x 2.9003 um) = 480.19 px/m,
// Characterise; the sheet says at which distance.
void ReportTest::theTrialsFaceAtItsLineOfSight() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const Run r = run(calc(), {"-d", "6", "-s", "1/2.8", "-r", "1920x1080", "--focal-length", "9", "--height", "4",
                               "--target-height", "1.6", "--ground-distance", "6", "--report", pdf});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    const QString page = tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QStringList& parts : QList<QStringList>{{"Figures at:", "6.46M (Line of sight)"},
                                                       {"Horizontal density:", "480.2 px/m"},
                                                       {"Vertical density:", "480.2 px/m"},
                                                       {"Level met, IEC 62676-4:2025:", "Characterise"},
                                                       {"Validate", "500.0 px/m", "9.4mm"}})
        QVERIFY2(onOneLine(page, parts), qPrintable(parts.join(QStringLiteral(" ... ")) + " not in:\n" + page));
    QVERIFY2(!page.contains(QStringLiteral("517.2")), qPrintable(page));
}

// A varifocal lens's views and previews are drawn at its setting, and
// their titles say so: the man at 20 m is framed by 20 x 3.133 / 1.6 =
// 39 mm, beyond the range, so the lens is set to its tele end.
void ReportTest::varifocalDrawingsSayWhichEnd() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const Run r =
        run(calc(), {"-d", "20", "-s", "1/2.8", "--focal-length", "2.8-12", "--height", "4", "--report", pdf});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    const QString page = tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString& title : {QStringLiteral("Side and plan views, 12mm of 2.8mm\u201312mm"),
                                 QStringLiteral("What the camera sees, at its true pixels, 12mm of 2.8mm\u201312mm")})
        QVERIFY2(page.contains(title), qPrintable(title + " not in:\n" + page));
}

void ReportTest::figuresAreTheJsonOnes() {
    QFETCH(QStringList, scene);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const Run r = run(calc(), scene + QStringList{QStringLiteral("--report"), pdf});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    const QString page = tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(page.contains(QStringLiteral("2026-08-07")), qPrintable(page));

    const QJsonObject o = json(scene);
    QList<QStringList> expected;
    // The main window's block only for the main window's camera: its sensor
    // and its lens; another camera's sheet tells one story, its own.
    const bool ownCamera = scene.contains(QStringLiteral("-s")) || scene.contains(QStringLiteral("--pixel-pitch"))
                           || scene.contains(QStringLiteral("--hfov"))
                           || scene.contains(QStringLiteral("--focal-length"));
    QCOMPARE(page.contains(QStringLiteral("Main window")), !ownCamera);
    if (ownCamera) {
        expected << QStringList{"Distance:", text(o, "lens", "distance")};
    } else if (o[QLatin1String("lens")].toObject()[QLatin1String("out_of_range")].toBool()) {
        expected << QStringList{"Focal length:", "Out of Range"};
    } else {
        expected << QStringList{"Focal length:", text(o, "lens", "focal_length")}
                 << QStringList{"Vertical angle of view:", text(o, "lens", "vertical_angle") + u'°'}
                 << QStringList{"Horizontal angle of view:", text(o, "lens", "horizontal_angle") + u'°'}
                 << QStringList{"Field height:", text(o, "lens", "field_height")}
                 << QStringList{"Field width:", text(o, "lens", "field_width")}
                 << QStringList{"Distance:", text(o, "lens", "distance")};
    }
    expected << QStringList{"Resolution:", text(o, "inputs", "resolution")}
             << QStringList{"Lens in use:", text(o, "camera", "focal_length")}
             << QStringList{"Field of view:",
                            text(o, "camera", "field_width") + " x " + text(o, "camera", "field_height")}
             << QStringList{"Horizontal density:", text(o, "camera", "density_h")}
             << QStringList{"Vertical density:", text(o, "camera", "density_v")}
             << QStringList{"Lens to frame the target:", text(o, "camera", "framing_focal_length")};
    // The level met in both editions, each as its own JSON names it.
    for (const char* standard : {"iec2025", "en2014"}) {
        QStringList withStandard = scene;
        if (!scene.contains(QStringLiteral("-l")))
            withStandard << QStringLiteral("--standard") << QString::fromLatin1(standard);
        const QJsonObject d = json(withStandard)[QLatin1String("density")].toObject();
        if (scene.contains(QStringLiteral("-l"))
            && d[QLatin1String("standard")].toString().startsWith("IEC")
                   != (QLatin1String(standard) == QLatin1String("iec2025")))
            continue; // a level's name chooses its own standard
        const QJsonValue met = d[QLatin1String("level_met")];
        expected << QStringList{"Level met, " + d[QLatin1String("standard")].toString().section(u' ', 0, 1),
                                met.isNull() ? QStringLiteral("None") : met.toString()};
    }
    // The levels table: every row as the JSON writes it.
    for (const QJsonValue& level : o[QLatin1String("density")].toObject()[QLatin1String("levels")].toArray()) {
        const QJsonObject l = level.toObject();
        expected << QStringList{l[QLatin1String("name")].toString(), l[QLatin1String("density")].toString(),
                                l[QLatin1String("focal_length")].toString(),
                                l[QLatin1String("greatest_distance")].toString()};
    }
    for (const QStringList& parts : expected)
        QVERIFY2(onOneLine(page, parts), qPrintable(parts.join(QStringLiteral(" ... ")) + " not in:\n" + page));
}

void ReportTest::aPageForEveryBatchRow() {
    QByteArray rows = "distance,target,resolution\n";
    for (int i = 1; i <= 100; ++i)
        rows += QByteArray::number(5 + i) + (i % 3 ? ",man," : ",car,") + (i % 2 ? "1920x1080\n" : "2592x1944\n");
    rows += "x,man,1920x1080\n"; // named on standard error, and left out
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
    const Run r = run(calc(), {QStringLiteral("--batch"), QStringLiteral("--report"), pdf}, rows);
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("line 102")), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    const QString info = tool(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+100\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Camera design sheet"))), qPrintable(info));
}

// A vistrane-calc whose sheet command is not where it belongs.
void ReportTest::withoutTheSheetCommand() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    const QString copy = dir.filePath(QStringLiteral("bin/vistrane-calc"));
    QVERIFY(QFile::copy(calc(), copy));
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const Run r = run(copy, {QStringLiteral("-d"), QStringLiteral("40"), QStringLiteral("--report"), pdf});
    QCOMPARE(r.status, 3);
    QVERIFY2(r.err.startsWith(QStringLiteral("vistrane-calc: cannot write the report: the sheet command is missing")),
             qPrintable(r.err));
    QVERIFY2(r.err.contains(QDir(dir.path()).canonicalPath() + QStringLiteral("/lib/vistrane/vistrane-sheet")),
             qPrintable(r.err));
    QVERIFY(!QFile::exists(pdf));
}

void ReportTest::badArguments() {
    const Run r = run(calc(), {QStringLiteral("-d"), QStringLiteral("40"), QStringLiteral("--report"),
                               QStringLiteral("a.pdf"), QStringLiteral("-f"), QStringLiteral("json")});
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(QStringLiteral("cannot be used together")), qPrintable(r.err));
}

QTEST_MAIN(ReportTest)
#include "report_test.moc"
