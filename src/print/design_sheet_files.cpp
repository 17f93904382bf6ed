// SPDX-License-Identifier: MIT
#include "print/design_sheet_files.h"

#include "print/design_sheet_painter.h"
#include "print/print_drawing.h"
#include "print/print_screen.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace vistrane {
namespace {

// The page in points: one unit of the drawing is one point on paper.
constexpr int kPointsPerInch = 72;

QString fileError(const QSaveFile& file) {
    return file.errorString().isEmpty() ? QStringLiteral("unknown error") : file.errorString();
}

} // namespace

struct SheetPdf::Writer {
    QSaveFile file;
    std::unique_ptr<QPdfWriter> pdf;
    QPainter painter;
    QSizeF page;
};

SheetPdf::SheetPdf(const QString& path, const QString& title, const QPageSize& pageSize)
    : writer_(std::make_unique<Writer>()) {
    Writer& w = *writer_;
    w.file.setFileName(path);
    if (!w.file.open(QIODevice::WriteOnly)) {
        error_ = fileError(w.file);
        return;
    }
    w.pdf = std::make_unique<QPdfWriter>(&w.file);
    w.pdf->setTitle(title);
    w.pdf->setCreator(QStringLiteral("Vistrane"));
    w.pdf->setResolution(kPointsPerInch);
    w.pdf->setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF()));
    w.page = pagePoints(pageSize);
}

SheetPdf::~SheetPdf() {
    if (writer_->painter.isActive()) writer_->painter.end();
    writer_->file.cancelWriting();
}

bool SheetPdf::addPage(const SheetDrawing& draw) {
    if (!error_.isEmpty()) return false;
    Writer& w = *writer_;
    if (pages_ == 0) {
        if (!w.painter.begin(w.pdf.get())) {
            error_ = QStringLiteral("cannot start the PDF");
            return false;
        }
    } else if (!w.pdf->newPage()) {
        error_ = QStringLiteral("cannot start a new page");
        return false;
    }
    ++pages_;
    w.painter.save();
    draw(w.painter, w.page);
    w.painter.restore();
    return true;
}

bool SheetPdf::finish() {
    Writer& w = *writer_;
    if (!error_.isEmpty()) return false;
    if (pages_ == 0) {
        error_ = QStringLiteral("no sheet to write");
        return false;
    }
    w.painter.end();
    w.pdf.reset(); // flushes the document into the file
    if (w.file.error() != QFileDevice::NoError || !w.file.commit()) {
        error_ = fileError(w.file);
        return false;
    }
    return true;
}

bool writeSheetSvg(const QString& path, const QString& title, const QPageSize& pageSize, const SheetDrawing& draw,
                   QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = fileError(file);
        return false;
    }
    const QSizeF page = pagePoints(pageSize);
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setTitle(title);
    svg.setResolution(kPointsPerInch);
    svg.setSize(page.toSize());
    svg.setViewBox(QRectF(QPointF(), page));
    QPainter painter;
    if (!painter.begin(&svg)) {
        if (error) *error = QStringLiteral("cannot start the SVG");
        file.cancelWriting();
        return false;
    }
    draw(painter, page);
    painter.end();
    if (file.error() != QFileDevice::NoError || !file.commit()) {
        if (error) *error = fileError(file);
        return false;
    }
    return true;
}

namespace {
class SheetPrinterDialog final : public PrinterDialog {
public:
    bool exec(QPrinter& printer, QWidget* parent) override {
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        return dialog.exec() == QDialog::Accepted;
    }
};
} // namespace

void printSheet(const QString& title, const SheetDrawing& draw, QWidget* parent, PrinterDialog* dialog) {
    SheetPrinterDialog systemDialog;
    try {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title);
        printer.setPageSize(sheetPageSize());
        if (!(dialog ? *dialog : systemDialog).exec(printer, parent)) return;
        // The sheet is laid out for the paper the printer has.
        const QSizeF page = pagePoints(printer.pageLayout().pageSize());
        printDrawing(printer, title, printer.copyCount(), page, [&](QPainter& painter) { draw(painter, page); });
    } catch (...) {
        // As with Print Screen: whatever goes wrong, the windows carry on.
    }
}

} // namespace vistrane
