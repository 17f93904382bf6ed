// SPDX-License-Identifier: MIT
#include "print/print_screen.h"

#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vistrane {

namespace {

class SystemPrinterDialog final : public PrinterDialog {
public:
    bool exec(QPrinter& printer, QWidget* parent) override {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QPrintDialog::tr("Print"));
        // The command prints one picture: page ranges mean nothing here.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        return dialog.exec() == QDialog::Accepted;
    }
};

// Drawing commands that tell whoever draws into them that each logical pixel
// holds `ratio` device pixels, so that anything still drawn as a picture is
// made that sharp, while text, lines and the program's own pictures stay
// shapes. The commands come out `ratio` times as large as the window.
class PrintedPicture : public QPicture {
public:
    explicit PrintedPicture(int ratio) : ratio_(ratio) {}

protected:
    int metric(PaintDeviceMetric metric) const override {
        if (metric == PdmDevicePixelRatio) return ratio_;
        if (metric == PdmDevicePixelRatioScaled) return static_cast<int>(ratio_ * devicePixelRatioFScale());
        return QPicture::metric(metric);
    }

private:
    int ratio_;
};

// What the printout's raster parts hold at the least, in pixels per inch of
// paper.
constexpr double kLeastPrintedPixelsPerInch = 300;

void printCopies(QWidget& clientArea, PrinterDialog& dialog) {
    QPrinter printer(QPrinter::HighResolution);
    if (!dialog.exec(printer, &clientArea)) return;

    const int copies = printer.copyCount();
    if (copies < 1) return;
    // Each copy is printed here as a printout of its own: PDF output ignores
    // the copy count, and a queue that honoured it would multiply ours.
    printer.setCopyCount(1);

    const QSizeF size = clientArea.size();
    if (size.isEmpty()) return;
    QPainter painter;
    if (!painter.begin(&printer)) return;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // Across the page, at the top, keeping the window's proportions. Drawing
    // commands are played back at the printer's resolution, each logical
    // pixel as many printer dots as the printer has per screen pixel.
    const QRect page = painter.viewport();
    const double dotsPerPixel = double(printer.logicalDpiX()) / PrintedPicture(1).logicalDpiX();
    const double scale = std::min(page.width() / size.width(), page.height() / size.height()) / dotsPerPixel;
    const QPointF origin(page.x() + (page.width() - size.width() * scale * dotsPerPixel) / 2, page.y());
    const double inchesPerPixel = scale * dotsPerPixel / printer.logicalDpiX();
    const int ratio = std::max(1, int(std::ceil(kLeastPrintedPixelsPerInch * inchesPerPixel)));

    // Drawn after the dialog has closed, so that it leaves no trace.
    PrintedPicture window(ratio);
    QPainter recorder(&window);
    recorder.setRenderHint(QPainter::LosslessImageRendering);
    // Styles cache what they draw as screen-sized pictures, but only while
    // nothing is turned: a turn of a millionth of a degree, far below what
    // paper shows, has them draw every line as a line.
    recorder.rotate(1e-6);
    clientArea.render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();

    for (int copy = 1; copy <= copies; ++copy) {
        if (copy > 1 && !printer.newPage()) break;
        painter.save();
        painter.translate(origin);
        painter.scale(scale / ratio, scale / ratio);
        painter.drawPicture(0, 0, window);
        painter.restore();
    }
    painter.end();
}

} // namespace

void PrintScreen(QWidget& clientArea, PrinterDialog* dialog) {
    SystemPrinterDialog systemDialog;
    // Printing is the one command that traps every error: whatever goes
    // wrong, the window and the calculation carry on untouched.
    try {
        printCopies(clientArea, dialog ? *dialog : systemDialog);
    } catch (...) {
    }
}

} // namespace vistrane
