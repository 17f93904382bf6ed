// SPDX-License-Identifier: MIT
#include "print/print_drawing.h"

#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vistrane {

namespace {

// What the printout's raster parts hold at the least, in pixels per inch of
// paper.
constexpr double kLeastPrintedPixelsPerInch = 300;

// The job options Qt hands to CUPS, as name, value, name, value...: the key
// its own printer dialog sets them with.
const auto kCupsJobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// A queue for a PostScript printer converts the PDF Qt sends it with
// Ghostscript by default, which turns the glyphs of the fonts Qt embeds
// (CID-keyed TrueType) into small bitmaps and gradients into images.
// Poppler's pdftops keeps them outlines but drops the fonts' Unicode maps,
// so a printout filed as PDF (cups-pdf, a scanner's archive) cannot be
// searched; through Cairo the fonts become simple TrueType fonts with their
// Unicode maps and the shapes stay outlines. Queues that take the PDF
// itself, and systems without this converter, ignore the option.
void preferOutlineConversion(QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat) return;
    QPrintEngine* engine = printer.printEngine();
    QStringList options = engine->property(kCupsJobOptions).toStringList();
    const QString renderer = QStringLiteral("pdftops-renderer");
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        if (options[i] == renderer) return;
    options << renderer << QStringLiteral("pdftocairo");
    engine->setProperty(kCupsJobOptions, options);
}

} // namespace

bool printDrawing(QPrinter& printer, const QString& title, int copies, QSizeF size, const PageDrawing& draw) {
    if (copies < 1 || size.isEmpty()) return true;
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Vistrane"));
    // Each copy is printed here as a page of its own: PDF output ignores the
    // copy count, and a queue that honoured it would multiply ours.
    printer.setCopyCount(1);
    preferOutlineConversion(printer);

    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // Across the page, at the top, keeping the drawing's proportions.
    const QRect area = painter.viewport();
    const double scale = std::min(area.width() / size.width(), area.height() / size.height());
    const QPointF origin(area.x() + (area.width() - size.width() * scale) / 2, area.y());
    const double inchesPerPixel = scale / printer.logicalDpiX();
    const PrintedPage page(size, int(std::ceil(kLeastPrintedPixelsPerInch * inchesPerPixel)), draw);

    bool printed = true;
    for (int copy = 1; copy <= copies; ++copy) {
        if (copy > 1 && !printer.newPage()) {
            printed = false;
            break;
        }
        painter.save();
        painter.translate(origin);
        painter.scale(scale, scale);
        page.paint(painter);
        painter.restore();
    }
    return painter.end() && printed;
}

} // namespace vistrane
