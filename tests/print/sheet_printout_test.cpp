// SPDX-License-Identifier: MIT
// The design sheet on the printer: a titled page through the opaque print
// path, so that a queue that turns it into PostScript keeps its text as
// text and nothing on it is translucent.
#include "pdf_check.h"
#include "print/print_screen.h"
#include "print/print_sheet.h"
#include "sheet/camera_sheet.h"

#include "core/calc/camera_texts.h"

#include <QLocale>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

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

// Chooses printing to a PDF file, as a user would in the dialog.
class ToFile final : public PrinterDialog {
public:
    explicit ToFile(QString path) : path_(std::move(path)) {}
    bool exec(QPrinter& printer, QWidget*) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        return true;
    }

private:
    QString path_;
};

} // namespace

class SheetPrintoutTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void printsTitledWithNothingTranslucent();
};

void SheetPrintoutTest::printsTitledWithNothingTranslucent() {
    QTemporaryDir dir;
    const QString path = dir.filePath("printed.pdf");
    ToFile dialog(path);
    printSheet(QStringLiteral("Camera design sheet, Man 40.0M"),
               cameraSheet(manAt40m(), {}, Language::English, QStringLiteral("2026-12-13")), nullptr, &dialog);
    QCOMPARE(pdfcheck::pageCount(path), 1);
    QCOMPARE(pdfcheck::title(path), QStringLiteral("Camera design sheet, Man 40.0M"));
    const QString text =
        pdfcheck::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    const CameraTexts figures = formatCamera(calculateCamera(manAt40m()), {});
    QVERIFY2(text.contains(QString::fromStdString(figures.views[0].horizontalDensity)), qPrintable(text));
    QCOMPARE(pdfcheck::translucency(path), QStringList());
}

QTEST_MAIN(SheetPrintoutTest)
#include "sheet_printout_test.moc"
