// SPDX-License-Identifier: MIT
#include "print/print_sheet.h"

#include "print/print_drawing.h"
#include "print/print_screen.h"
#include "sheet/design_sheet_painter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace vistrane {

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
