// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Looks into a printed PDF with poppler's tools.
namespace pdfcheck {

// Number of pages, or -1 when the file cannot be read.
int pageCount(const QString& pdf);
// Page `page` (from 1) rendered at a low resolution; null on failure.
QImage renderPage(const QString& pdf, int page);
// Whether `image` holds a patch of `colour` (within a small tolerance).
bool contains(const QImage& image, const QColor& colour);

} // namespace pdfcheck
