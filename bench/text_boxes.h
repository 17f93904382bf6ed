// SPDX-License-Identifier: MIT
// Where a drawing puts its texts: a paint device that records every text
// item with the box its glyphs take on the page and the clip in force, and
// the checks that no two of them overlap and none is cut by its clip or the
// page's edge. A drawing measured this way is checked as printed, whatever
// fonts the machine has: the boxes come from the same fonts the drawing
// measured its texts with.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vistrane::testing {

struct TextBox {
    QString text;
    QRectF box;                 // the glyphs' tight box, in page points
    std::optional<QRectF> clip; // the clip's bounding box, in page points
};

// Paints `draw` on a page `page` points large and returns its texts.
std::vector<TextBox> paintedTexts(QSizeF page, const std::function<void(QPainter&, QSizeF)>& draw);

// One line for each pair of texts that overlap by more than `tolerance`
// points both ways, and for each text that reaches more than `tolerance`
// beyond its clip or the page.
QStringList layoutFaults(const std::vector<TextBox>& texts, QSizeF page, double tolerance = 0.5);

} // namespace vistrane::testing
