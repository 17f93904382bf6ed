// SPDX-License-Identifier: MIT
// The design sheet painted on one page. The painter's units are points
// (1/72 inch) from the page's top left corner; text is drawn as text,
// lines and boxes as shapes, in opaque colours only, so that every print
// queue and file keeps the page as vectors.
#pragma once

#include "core/texts/design_sheet.h"

#include <QPageSize>
#include <QRectF>
#include <QSizeF>

#include <functional>

class QPainter;

namespace vistrane {

// A drawing the sheet makes room for, such as the mounting views or the
// previews: painted into the area the sheet gives it, in points.
struct SheetBlock {
    double height = 0; // points the block would like; it may get less
    std::function<void(QPainter&, const QRectF&)> paint;
    // The fewest points high it can be at a width and still show every
    // text whole; none: any height will do.
    std::function<double(double width)> least;
};

struct SheetBlocks {
    SheetBlock views;    // left out while it paints nothing
    SheetBlock previews; // left out while it paints nothing
};

// A4 where the locale measures in metres, Letter where it measures in
// inches (the United States): the default locale, which follows the system's.
QPageSize sheetPageSize();
// A page size in points, portrait.
QSizeF pagePoints(const QPageSize& pageSize);

void paintDesignSheet(QPainter& painter, QSizeF page, const DesignSheet& sheet, const SheetBlocks& blocks);

} // namespace vistrane
