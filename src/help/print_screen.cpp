// SPDX-License-Identifier: MIT
#include "help/print_screen.h"

#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <exception>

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

void printCopies(QWidget& clientArea, PrinterDialog& dialog) {
    QPrinter printer(QPrinter::HighResolution);
    if (!dialog.exec(printer, &clientArea)) return;

    const int copies = printer.copyCount();
    if (copies < 1) return;
    // Each copy is printed here as a printout of its own: PDF output ignores
    // the copy count, and a queue that honoured it would multiply ours.
    printer.setCopyCount(1);

    // grab() renders the widget itself, so the closed dialog leaves no trace.
    const QPixmap image = clientArea.grab();
    if (image.isNull()) return;

    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    const QRect target(page.x() + (page.width() - size.width()) / 2, page.y(), size.width(), size.height());
    for (int copy = 1; copy <= copies; ++copy) {
        if (copy > 1 && !printer.newPage()) break;
        painter.drawPixmap(target, image);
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
    } catch (const std::exception&) {
    } catch (...) {
    }
}

} // namespace vistrane
