// SPDX-License-Identifier: MIT
// Design sheets on their way out: PDF files of one page per sheet, an SVG
// file of one sheet, and the printer. Each is titled, and the files appear
// only when they are completely written.
#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QWidget;

namespace vistrane {

class PrinterDialog;

// Paints a sheet on a page of the given size in points.
using SheetDrawing = std::function<void(QPainter&, QSizeF page)>;

// A PDF of sheets, one page each.
class SheetPdf {
public:
    SheetPdf(const QString& path, const QString& title, const QPageSize& pageSize);
    ~SheetPdf();
    // False once anything failed; error() says what.
    bool addPage(const SheetDrawing& draw);
    // Writes the file; false, and no file, when anything failed.
    bool finish();
    QString error() const { return error_; }

private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
    QString error_;
    int pages_ = 0;
};

// One sheet as SVG, the page `pageSize` large in points. False, and no
// file, when it cannot be written; `error` then says why.
bool writeSheetSvg(const QString& path, const QString& title, const QPageSize& pageSize, const SheetDrawing& draw,
                   QString* error);

// Asks for a printer, then prints the sheet on the printer's page through
// the opaque print path, as a document with `title`. Cancel and printing
// errors end it silently. nullptr uses the system's printer dialog.
void printSheet(const QString& title, const SheetDrawing& draw, QWidget* parent, PrinterDialog* dialog = nullptr);

} // namespace vistrane
