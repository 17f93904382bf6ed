// SPDX-License-Identifier: MIT
// Prints through a real CUPS queue (tests/print_queue.sh sets it up) to
// cups-pdf, and reads back what the queue wrote. The queue converts the
// printout to PostScript and back, as a PostScript printer's queue does.
#include "pdf_check.h"
#include "print/print_sheet.h"
#include "sheet/camera_sheet.h"
#include "window_to_print.h"

#include "core/calc/camera_texts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSet>
#include <QTest>

#include <functional>

using namespace vistrane;
using namespace vistrane::testing;

namespace {

const QString queue = QStringLiteral("VistraneTest");

class QueueDialog : public PrinterDialog {
public:
    int copies = 1;
    bool exec(QPrinter& printer, QWidget*) override {
        printer.setPrinterName(queue);
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setCopyCount(copies);
        return true;
    }
};

class Area : public QWidget {
public:
    Area() { resize(200, 100); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 160, 0)); }
};

// Where cups-pdf puts its files: its "Out" directory (for the user the job
// runs as) and the directory for anonymous jobs.
QStringList outputDirectories() {
    QString out = QStringLiteral("${HOME}/PDF");
    QString anon = QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromUtf8(conf.readAll()).split(QLatin1Char('\n'))) {
            const QString l = line.trimmed();
            if (l.startsWith(QLatin1String("Out ")))
                out = l.mid(4).trimmed();
            else if (l.startsWith(QLatin1String("AnonDirName ")))
                anon = l.mid(12).trimmed();
        }
    }
    const QString user = qEnvironmentVariable("USER", QStringLiteral("root"));
    QStringList dirs{anon};
    for (const QString& home : {QDir::homePath(), QStringLiteral("/root")}) {
        QString d = out;
        d.replace(QLatin1String("${HOME}"), home).replace(QLatin1String("${USER}"), user);
        dirs << d;
    }
    dirs.removeDuplicates();
    return dirs;
}

QSet<QString> queueOutput() {
    QSet<QString> files;
    for (const QString& d : outputDirectories())
        for (const QFileInfo& f : QDir(d).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            files << f.absoluteFilePath();
    return files;
}

// Prints through the queue, as `print` does with the dialog it is given,
// and waits for the file cups-pdf writes; empty when none comes.
QString printThroughQueue(const std::function<void(PrinterDialog&)>& print, int copies = 1) {
    const QSet<QString> before = queueOutput();
    QueueDialog dialog;
    dialog.copies = copies;
    print(dialog);
    // cups-pdf writes its file after the job has gone through the queue.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        for (const QString& file : queueOutput() - before)
            if (pdfcheck::pageCount(file) > 0) return file;
        QTest::qWait(200);
    }
    return {};
}

QString printThroughQueue(QWidget& area, int copies) {
    return printThroughQueue([&](PrinterDialog& dialog) { PrintScreen(area, &dialog); }, copies);
}

// The text a reader of the PDF gets when it searches or copies.
QString extractedText(const QString& pdf) {
    return pdfcheck::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The share of the page the largest raster image covers.
double largestImageShare(const QString& pdf) {
    const QString info = pdfcheck::run(QStringLiteral("pdfinfo"), {pdf});
    const auto size = QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")).match(info);
    if (!size.hasMatch()) return 1;
    const double pageArea = size.captured(1).toDouble() * size.captured(2).toDouble();
    double largest = 0;
    const QString list = pdfcheck::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    for (const QString& line : list.split(QLatin1Char('\n')).mid(2)) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        if (f.size() < 14 || f[12].toDouble() <= 0 || f[13].toDouble() <= 0) continue;
        const double area = f[3].toDouble() / f[12].toDouble() * 72 * f[4].toDouble() / f[13].toDouble() * 72;
        largest = std::max(largest, area / pageArea);
    }
    return largest;
}

// The mean difference of two renderings of the same size, per channel, 0-255.
double meanDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 255;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue());
        }
    return double(sum) / (3.0 * a.width() * a.height());
}

} // namespace

class PrintQueueTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void twoCopiesReachTheQueueAsTwoPrintouts();
    void windowKeepsItsTextAndShapes();
    void sheetStaysSearchable();

private:
    QTemporaryDir dir_;
};

void PrintQueueTest::init() {
    if (QPrinterInfo::printerInfo(queue).isNull())
        QSKIP("No CUPS queue VistraneTest: CUPS could not be started here (see tests/print_queue.sh).");
}

void PrintQueueTest::twoCopiesReachTheQueueAsTwoPrintouts() {
    Area area;
    const QString pdf = printThroughQueue(area, 2);
    QVERIFY2(!pdf.isEmpty(),
             qPrintable(QStringLiteral("no PDF from cups-pdf in %1").arg(outputDirectories().join(QLatin1Char(' ')))));
    QCOMPARE(pdfcheck::pageCount(pdf), 2);
    for (int page = 1; page <= 2; ++page)
        QVERIFY(pdfcheck::contains(pdfcheck::renderPage(pdf, page), QColor(0, 160, 0)));
    QFile::remove(pdf);
}

// The main window with its translucent style parts (the zoom bar's focus
// frame among them) comes out of the queue as fonts and shapes, not as one
// bitmap of the page, and looks as it does printed to a file.
void PrintQueueTest::windowKeepsItsTextAndShapes() {
    MainWindowFixture f;
    ui::FrmMain& w = startFocused(f);
    QVERIFY(f.c().HsbZoom->hasFocus());

    const QString pdf = printThroughQueue(*w.clientArea(), 1);
    QVERIFY2(!pdf.isEmpty(), "no PDF from cups-pdf");
    QVERIFY2(pdfcheck::title(pdf).contains(QStringLiteral("Ombrix - Vistrane")), qPrintable(pdfcheck::title(pdf)));

    const QStringList fonts =
        pdfcheck::run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY2(!fonts.isEmpty(), "the printout holds no text");
    for (const QString& font : fonts)
        QVERIFY2(!font.contains(QLatin1String("Type 3")),
                 qPrintable(QStringLiteral("glyphs drawn as bitmaps: ") + font));
    const QString text = extractedText(pdf);
    for (const QString& caption : {QStringLiteral("Lens Focal Length"), QStringLiteral("Object Distance")})
        QVERIFY2(text.contains(caption, Qt::CaseInsensitive), qPrintable(caption + " not in:\n" + text));
    const double imageShare = largestImageShare(pdf);
    QVERIFY2(imageShare < 0.05, qPrintable(QStringLiteral("an image covers %1 of the page").arg(imageShare)));

    PdfDialog toFile;
    toFile.file = dir_.filePath(QStringLiteral("window.pdf"));
    PrintScreen(*w.clientArea(), &toFile);
    const double difference = meanDifference(pdfcheck::renderPage(pdf, 1), pdfcheck::renderPage(toFile.file, 1));
    QVERIFY2(difference < 2, qPrintable(QString::number(difference)));
    QFile::remove(pdf);
}

// A sheet printed through a PostScript queue and filed as PDF can still be
// searched for its figures.
void PrintQueueTest::sheetStaysSearchable() {
    CameraInputs manAt40m;
    manAt40m.scene.targetSize = 1440;
    manAt40m.scene.zoomValue = 900;
    manAt40m.scene.distance = 40;
    manAt40m.scene.sensorHeight = 3.6f;
    const QString pdf = printThroughQueue([&](PrinterDialog& dialog) {
        printSheet(QStringLiteral("Camera design sheet"),
                   cameraSheet(manAt40m, {}, Language::English, QStringLiteral("2026-12-13")), nullptr, &dialog);
    });
    QVERIFY2(!pdf.isEmpty(), "no PDF from cups-pdf");
    const QString text = extractedText(pdf);
    const CameraTexts figures = formatCamera(calculateCamera(manAt40m), {});
    for (const QString& expected :
         {QStringLiteral("Camera design sheet"), QStringLiteral("2026-12-13"),
          QString::fromStdString(figures.views[0].horizontalDensity), QString::fromStdString(figures.framingLens)})
        QVERIFY2(text.contains(expected), qPrintable(expected + " not in:\n" + text));
    QFile::remove(pdf);
}

QTEST_MAIN(PrintQueueTest)
#include "print_queue_test.moc"
