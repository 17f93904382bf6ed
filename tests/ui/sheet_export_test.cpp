// SPDX-License-Identifier: MIT
// The Pixel Density window's design sheet: Export… reached from the
// keyboard in every language, its file dialog writing PDF or SVG by the
// name's suffix, the sheet in the window's language with the window's
// figures, and a failure that says so and leaves no file.
#include "main_window_fixture.h"

#include "../print/pdf_check.h"

#include "core/calc/camera_texts.h"
#include "core/texts/sheet_texts.h"
#include "ui/density/camera_panel.h"
#include "ui/density/density_window.h"
#include "ui/density/mounting_panel.h"
#include "ui/density/sheet_export.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace vistrane;
using namespace vistrane::testing;

namespace {

// Answers the next `count` modal dialogs: a file dialog with `path`,
// anything else (a message) by closing it, noting its text. The path goes
// into the name field whole, as a user would type it: the dialog's own
// selectFile() leaves a focused field alone and keeps its folder when the
// path's folder does not exist, so on a busy machine it could answer with
// the suggested name instead.
// A file dialog's folder as it opened goes to `folder`.
void answerDialogs(const QString& path, QString* message, int count, int tries = 2000, QString* folder = nullptr) {
    if (count == 0 || tries == 0) return;
    QTimer::singleShot(10, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->property("answered").toBool())
            return answerDialogs(path, message, count, tries - 1, folder);
        modal->setProperty("answered", true);
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (folder) *folder = files->directory().absolutePath();
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) {
                *message = QStringLiteral("a file dialog with no name field");
                files->reject();
            } else {
                name->setText(path);
                QMetaObject::invokeMethod(files, "accept");
            }
        } else {
            *message = modal->metaObject()->className();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) *message = box->text();
            modal->close();
        }
        answerDialogs(path, message, count - 1, tries, folder);
    });
}

QByteArray head(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
}

} // namespace

class SheetExportTest : public QObject {
    Q_OBJECT
private slots:
    void exportFromTheKeyboard_data();
    void exportFromTheKeyboard();
    void aFailureSaysSoAndLeavesNoFile();
    void exportOpensWhereTheLastSheetWent_data();
    void exportOpensWhereTheLastSheetWent();
    void theWindowsSheetIsTheReports();
};

void SheetExportTest::exportFromTheKeyboard_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    const QByteArray pdf("%PDF-");
    const QByteArray svg("<?xml");
    QTest::newRow("English, pdf") << int(Language::English) << "sheet.pdf" << pdf;
    QTest::newRow("French, SVG in capitals") << int(Language::Francais) << "sheet.SVG" << svg;
    QTest::newRow("Spanish, svg") << int(Language::Espanol) << "sheet.svg" << svg;
    QTest::newRow("Italian, other suffix is pdf") << int(Language::Italiano) << "sheet.data" << pdf;
    QTest::newRow("German, pdf") << int(Language::Deutsch) << "sheet.pdf" << pdf;
    QTest::newRow("Portuguese, pdf") << int(Language::Portuguese) << "sheet.pdf" << pdf;
}

void SheetExportTest::exportFromTheKeyboard() {
    QFETCH(int, language);
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    const auto l = static_cast<Language>(language);
    MainWindowFixture f;
    f.start();
    f.languageItems()[language]->trigger();
    ui::DensityWindow& w = f.openDensityWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.exportButton()->focusPolicy() & Qt::TabFocus);

    // The caption's access key presses the button.
    const QString caption = QString::fromUtf8(sheetText(l, SheetText::Export).data());
    const qsizetype mark = caption.indexOf(u'&');
    QVERIFY(mark >= 0);
    QCOMPARE(w.exportButton()->text(), caption);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QString message;
    answerDialogs(path, &message, 1);
    // The button answers its key with a short press, shown before it acts.
    QTest::keyClick(&w, Qt::Key(Qt::Key_A + (caption[mark + 1].toUpper().unicode() - u'A')), Qt::AltModifier);
    QTRY_VERIFY2_WITH_TIMEOUT(!head(path).isEmpty() || !message.isEmpty(), "no file and no message", 20000);
    QVERIFY2(message.isEmpty(), qPrintable(message));
    QCOMPARE(head(path), start);

    if (start == "%PDF-") {
        const QString text =
            pdfcheck::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(text.contains(QString::fromUtf8(sheetText(l, SheetText::Title).data())));
        // The window's own figures, as the window's camera gives them.
        const CameraTexts figures = formatCamera(calculateCamera(w.inputs()), {});
        QVERIFY2(text.contains(QString::fromStdString(figures.views[0].horizontalDensity)), qPrintable(text));
    }
}

void SheetExportTest::aFailureSaysSoAndLeavesNoFile() {
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no such folder/sheet.pdf"));
    QString message;
    answerDialogs(path, &message, 2); // the file's name, then the message
    w.exportButton()->click();
    QTRY_VERIFY2_WITH_TIMEOUT(message.startsWith(QStringLiteral("The design sheet could not be written:")),
                              qPrintable(message), 20000);
    QVERIFY(message.contains(path));
    QVERIFY(!QFile::exists(path));
}

void SheetExportTest::exportOpensWhereTheLastSheetWent_data() {
    QTest::addColumn<bool>("removed"); // the folder, before the next start
    QTest::newRow("kept across a restart") << false;
    QTest::newRow("removed since: the home folder") << true;
}

// The first Export opens in the home folder; the next, even after a new
// start, where the last sheet was written, as long as that folder is there.
void SheetExportTest::exportOpensWhereTheLastSheetWent() {
    QFETCH(bool, removed);
    MainWindowFixture first;
    QTemporaryDir dir;
    const QString sheets = dir.filePath(QStringLiteral("sheets, ünïcode"));
    QVERIFY(QDir().mkpath(sheets));
    QString message;
    QString opened;
    first.start();
    answerDialogs(sheets + QStringLiteral("/first.pdf"), &message, 1, 2000, &opened);
    first.openDensityWindow().exportButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(sheets + QStringLiteral("/first.pdf")), 20000);
    QVERIFY2(message.isEmpty(), qPrintable(message));
    QCOMPARE(opened, QDir::homePath());
    first.window.reset();
    if (removed) QVERIFY(QDir(sheets).removeRecursively());
    MainWindowFixture f;
    f.useSettingsDirectory(first.configDir.path());
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    opened.clear();
    answerDialogs(dir.filePath(QStringLiteral("second.pdf")), &message, 1, 2000, &opened);
    w.exportButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("second.pdf"))), 20000);
    QCOMPARE(opened, removed ? QDir::homePath() : sheets);
    // Kept in the window's own section of the settings, never among the
    // start-up values.
    QCOMPARE(first.storedIn(QStringLiteral("PixelDensity"), QStringLiteral("ExportFolder")), std::optional(dir.path()));
    QCOMPARE(first.storedIn(QStringLiteral("STARTUP"), QStringLiteral("ExportFolder")), std::nullopt);
}

// The sheet the window exports and the one vistrane-calc --report writes for
// the same scene say the same, word for word, up to the drawings: the trial
// camera (1/2.8", a fixed 9 mm lens) 4 m high, a face 6 m out on the ground,
// 9 / (6.4622 m x 2.900346 um) = 480.2 px/m at the line of sight of
// sqrt(6^2 + 2.4^2) = 6.46 m.
void SheetExportTest::theWindowsSheetIsTheReports() {
    qputenv("SOURCE_DATE_EPOCH", "1786060800"); // one date on both sheets
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    choose(w.camera()->sensorList(), QStringLiteral("1/2.8\""));
    choose(w.camera()->lensList(), QStringLiteral("Fixed focal length"));
    type(w.camera()->focalLengthBox(), QStringLiteral("9"));
    w.mounting()->distanceList()->setCurrentIndex(1);
    type(w.mounting()->groundDistanceBox(), QStringLiteral("6"));
    QTemporaryDir dir;
    const QString window = dir.filePath(QStringLiteral("window.pdf"));
    QString error;
    QVERIFY2(ui::exportSheet(w.figures(), Language::English, window, &error), qPrintable(error));

    const LensInputs& scene = w.inputs().scene;
    const QString report = dir.filePath(QStringLiteral("report.pdf"));
    QProcess calc;
    calc.start(QStringLiteral(VISTRANE_CALC),
               {QStringLiteral("-d"), QString::number(double{scene.distance}), QStringLiteral("-z"),
                QString::number(double{scene.zoomValue}), QStringLiteral("-s"), QStringLiteral("1/2.8"),
                QStringLiteral("-r"), QStringLiteral("1920x1080"), QStringLiteral("--focal-length"),
                QStringLiteral("9"), QStringLiteral("--height"), QStringLiteral("4"), QStringLiteral("--target-height"),
                QStringLiteral("1.6"), QStringLiteral("--ground-distance"), QStringLiteral("6"),
                QStringLiteral("--report"), report});
    QVERIFY(calc.waitForFinished(60000));
    QVERIFY2(calc.exitCode() == 0, calc.readAllStandardError().constData());

    // Every figure and text in the order painted, up to the drawings.
    const auto figures = [](const QString& pdf) {
        const QString all =
            pdfcheck::run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        return all.left(all.indexOf(QStringLiteral("Side view")));
    };
    const QString fromWindow = figures(window);
    QVERIFY2(fromWindow.contains(QStringLiteral("Horizontal density: 480.2 px/m")), qPrintable(fromWindow));
    QVERIFY2(fromWindow.contains(QStringLiteral("Figures at: 6.46M (Line of sight)")), qPrintable(fromWindow));
    QCOMPARE(fromWindow, figures(report));
}

QTEST_MAIN(SheetExportTest)
#include "sheet_export_test.moc"
