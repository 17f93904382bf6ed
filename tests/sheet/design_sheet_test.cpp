// SPDX-License-Identifier: MIT
// The design sheet as files: a titled PDF of one page per sheet on the
// locale's paper, with its texts as text and nothing translucent; an SVG
// with its texts; and no file at all where it cannot be written.
#include "pdf_check.h"
#include "sheet/camera_sheet.h"

#include "core/calc/camera_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

using namespace vistrane;

namespace {

CameraInputs manAt40m() {
    CameraInputs in;
    in.scene.targetSize = 1440;
    in.scene.zoomValue = 900;
    in.scene.distance = 40;
    in.scene.sensorHeight = 3.6f;
    return in;
}

QString pdfText(const QString& pdf) {
    return pdfcheck::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

} // namespace

class DesignSheetTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    void pdfPages_data();
    void pdfPages();
    void pdfIsTextWithNothingTranslucent();
    void svgHoldsTheTexts();
    void unwritableLeavesNoFile_data();
    void unwritableLeavesNoFile();
};

void DesignSheetTest::pdfPages_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QString>("paper");
    QTest::newRow("one sheet, A4") << QLocale(QLocale::German, QLocale::Germany) << 1 << "595 x 842 pts (A4)";
    QTest::newRow("three sheets, Letter")
        << QLocale(QLocale::English, QLocale::UnitedStates) << 3 << "612 x 792 pts (letter)";
}

void DesignSheetTest::pdfPages() {
    QFETCH(QLocale, locale);
    QFETCH(int, sheets);
    QFETCH(QString, paper);
    QLocale::setDefault(locale);
    QTemporaryDir dir;
    const QString path = dir.filePath("sheets.pdf");
    SheetPdf pdf(QFile::encodeName(path), QStringLiteral("Camera design sheet, Man 40.0M"), sheetPageSize());
    for (int i = 0; i < sheets; ++i)
        QVERIFY(pdf.addPage(cameraSheet(manAt40m(), {}, Language::English, QStringLiteral("2026-12-13"))));
    QVERIFY2(pdf.finish(), pdf.failure() ? pdf.failure()->text.c_str() : "");
    QCOMPARE(pdfcheck::pageCount(path), sheets);
    QCOMPARE(pdfcheck::title(path), QStringLiteral("Camera design sheet, Man 40.0M"));
    const QString info = pdfcheck::run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(paper), qPrintable(info));
}

void DesignSheetTest::pdfIsTextWithNothingTranslucent() {
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    SheetPdf pdf(QFile::encodeName(path), QStringLiteral("Sheet"), QPageSize(QPageSize::A4));
    QVERIFY(pdf.addPage(cameraSheet(manAt40m(), {}, Language::Deutsch, QStringLiteral("2026-12-13"))));
    QVERIFY(pdf.finish());
    const QString text = pdfText(path);
    const CameraTexts figures = formatCamera(calculateCamera(manAt40m()), {});
    for (const QString& expected :
         {QStringLiteral("Kamera-Planungsblatt"), QStringLiteral("2026-12-13"),
          QString::fromStdString(figures.views[0].horizontalDensity),
          QString::fromStdString(figures.views[0].verticalDensity), QStringLiteral("Ideales Licht")})
        QVERIFY2(text.contains(expected), qPrintable(expected + " not in:\n" + text));
    QCOMPARE(pdfcheck::translucency(path), QStringList());
}

void DesignSheetTest::svgHoldsTheTexts() {
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.svg");
    QCOMPARE(writeSheetSvg(QFile::encodeName(path), QStringLiteral("Camera design sheet"), QPageSize(QPageSize::A4),
                           cameraSheet(manAt40m(), {}, Language::English, QStringLiteral("2026-12-13"))),
             std::nullopt);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    QVERIFY(svg.contains(QStringLiteral("<title>Camera design sheet</title>")));
    QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 595")));
    const CameraTexts figures = formatCamera(calculateCamera(manAt40m()), {});
    for (const std::string& figure : {figures.views[0].horizontalDensity, figures.framingLens})
        QVERIFY2(svg.contains(QStringLiteral(">") + QString::fromStdString(figure) + QStringLiteral("<")),
                 figure.c_str());
}

// What is in the way of a sheet: the failure's errno, and whatever stood at
// the name before is still there, untouched; no temporary file is left.
void DesignSheetTest::unwritableLeavesNoFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<int>("error");
    for (const QString& suffix : {QStringLiteral(".pdf"), QStringLiteral(".svg")}) {
        const QByteArray kind = suffix.toLatin1();
        QTest::newRow("no folder" + kind) << "missing/sheet" + suffix << "" << ENOENT;
        QTest::newRow("a FIFO" + kind) << "sheet" + suffix << "fifo" << settings::kNotRegularFile;
        QTest::newRow("a folder" + kind) << "sheet" + suffix << "folder" << settings::kNotRegularFile;
        QTest::newRow("a loop of links" + kind) << "sheet" + suffix << "loop" << ELOOP;
        // The writes themselves fail, half-way (ulimit -f): the document
        // must not be cut off silently.
        QTest::newRow("file size limit" + kind) << "sheet" + suffix << "old file" << EFBIG;
    }
}

void DesignSheetTest::unwritableLeavesNoFile() {
    QFETCH(QString, name);
    QFETCH(QString, obstacle);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QByteArray file = QFile::encodeName(path);
    const QByteArray old = "the sheet of last week";
    if (obstacle == "fifo") QCOMPARE(mkfifo(file.constData(), 0600), 0);
    if (obstacle == "folder") QVERIFY(QDir().mkdir(path));
    if (obstacle == "loop") QCOMPARE(symlink(file.constData(), file.constData()), 0);
    if (obstacle == "old file") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    }
    struct rlimit before {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    if (error == EFBIG) {
        // Small enough that no sheet fits, large enough for the first writes.
        struct rlimit limit = before;
        limit.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    const SheetDrawing sheet = cameraSheet(manAt40m(), {}, Language::English, QString());
    std::optional<settings::FileFailure> failure;
    if (name.endsWith(QStringLiteral(".svg"))) {
        failure = writeSheetSvg(file, QString(), QPageSize(QPageSize::A4), sheet);
    } else {
        SheetPdf pdf(file, QString(), QPageSize(QPageSize::A4));
        QVERIFY(!(pdf.addPage(sheet) && pdf.finish()));
        failure = pdf.failure();
    }
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &before), 0);
    QVERIFY(failure.has_value());
    QCOMPARE(failure->error, error);
    const QFileInfo info(path);
    if (obstacle.isEmpty()) QVERIFY(!info.exists());
    if (obstacle == "fifo") QVERIFY(!info.isFile() && info.exists());
    if (obstacle == "folder") QVERIFY(info.isDir());
    if (obstacle == "loop") QVERIFY(info.isSymLink());
    if (obstacle == "old file") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
    }
    const QStringList left = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& entry : left)
        QVERIFY2(!entry.endsWith(QStringLiteral(".tmp")), qPrintable(entry + " left behind"));
}

QTEST_MAIN(DesignSheetTest)
#include "design_sheet_test.moc"
