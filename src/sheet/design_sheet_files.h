// SPDX-License-Identifier: MIT
// Design sheets on their way out: PDF files of one page per sheet and an
// SVG file of one sheet. Each is titled, and the files appear
// only when they are completely written: every write is checked, the first
// failure ends the document with the system's reason, and nothing but a
// regular file (or a new name) is ever replaced. Paths are the file
// system's bytes, so a name that is no UTF-8 is written as given.
#pragma once

#include "settings/replace_file.h"

#include <QByteArray>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

namespace vistrane {

// Paints a sheet on a page of the given size in points.
using SheetDrawing = std::function<void(QPainter&, QSizeF page)>;

// A PDF of sheets, one page each.
class SheetPdf {
public:
    SheetPdf(const QByteArray& path, const QString& title, const QPageSize& pageSize);
    ~SheetPdf();
    // False once anything failed, the writing of an earlier page included;
    // failure() says what.
    bool addPage(const SheetDrawing& draw);
    // Writes the file; false, and no file, when anything failed.
    bool finish();
    const std::optional<settings::FileFailure>& failure() const { return failure_; }
    // The temporary file that holds the pages until finish(), for a signal
    // handler that must remove it; empty when none was made.
    std::string temporaryPath() const;

private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
    std::optional<settings::FileFailure> failure_;
    int pages_ = 0;
};

// One sheet as SVG, the page `pageSize` large in points. Nothing, and a
// file, when it was written; otherwise why not, and no file.
std::optional<settings::FileFailure> writeSheetSvg(const QByteArray& path, const QString& title,
                                                   const QPageSize& pageSize, const SheetDrawing& draw);

} // namespace vistrane
