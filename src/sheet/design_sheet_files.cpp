// SPDX-License-Identifier: MIT
#include "sheet/design_sheet_files.h"

#include "sheet/design_sheet_painter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cerrno>
#include <variant>

namespace vistrane {
namespace {

using settings::FileFailure;
using settings::ReplacementFile;

// The page in points: one unit of the drawing is one point on paper.
constexpr int kPointsPerInch = 72;

// Qt's writers see a device; each write goes straight to the replacement
// file, which keeps the first failure with its errno. A failed write
// answers -1, and every write after it too, so nothing more is attempted.
class ReplacementDevice final : public QIODevice {
public:
    explicit ReplacementDevice(ReplacementFile& file) : file_(file) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        return file_.write(std::string_view(data, static_cast<std::size_t>(size))) ? size : -1;
    }

private:
    ReplacementFile& file_;
};

std::variant<std::unique_ptr<ReplacementFile>, FileFailure> beginFile(const QByteArray& path) {
    return ReplacementFile::begin(path.toStdString());
}

FileFailure drawingFailure(const char* what) { return {EIO, what}; }

} // namespace

struct SheetPdf::Writer {
    std::unique_ptr<ReplacementFile> file;
    std::unique_ptr<ReplacementDevice> device;
    std::unique_ptr<QPdfWriter> pdf;
    QPainter painter;
    QSizeF page;
};

SheetPdf::SheetPdf(const QByteArray& path, const QString& title, const QPageSize& pageSize)
    : writer_(std::make_unique<Writer>()) {
    Writer& w = *writer_;
    auto begun = beginFile(path);
    if (auto* failure = std::get_if<FileFailure>(&begun)) {
        failure_ = *failure;
        return;
    }
    w.file = std::move(std::get<std::unique_ptr<ReplacementFile>>(begun));
    w.device = std::make_unique<ReplacementDevice>(*w.file);
    w.pdf = std::make_unique<QPdfWriter>(w.device.get());
    w.pdf->setTitle(title);
    w.pdf->setCreator(QStringLiteral("Vistrane"));
    w.pdf->setResolution(kPointsPerInch);
    w.pdf->setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF()));
    w.page = pagePoints(pageSize);
}

SheetPdf::~SheetPdf() {
    if (writer_->painter.isActive()) writer_->painter.end();
    writer_->pdf.reset();
    // The replacement file removes its temporary file unless finished.
}

std::string SheetPdf::temporaryPath() const { return writer_->file ? writer_->file->temporaryPath() : std::string(); }

bool SheetPdf::addPage(const SheetDrawing& draw) {
    if (!failure_ && writer_->file && writer_->file->failure()) failure_ = writer_->file->failure();
    if (failure_) return false;
    Writer& w = *writer_;
    if (pages_ == 0) {
        if (!w.painter.begin(w.pdf.get())) {
            failure_ = drawingFailure("cannot start the PDF");
            return false;
        }
    } else if (!w.pdf->newPage()) {
        failure_ = w.file->failure() ? *w.file->failure() : drawingFailure("cannot start a new page");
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
    if (failure_) return false;
    if (pages_ == 0) {
        failure_ = drawingFailure("no sheet to write");
        return false;
    }
    w.painter.end();
    w.pdf.reset(); // writes the rest of the document into the file
    if (auto failure = w.file->commit()) {
        failure_ = *failure;
        return false;
    }
    return true;
}

std::optional<FileFailure> writeSheetSvg(const QByteArray& path, const QString& title, const QPageSize& pageSize,
                                         const SheetDrawing& draw) {
    auto begun = beginFile(path);
    if (auto* failure = std::get_if<FileFailure>(&begun)) return *failure;
    ReplacementFile& file = *std::get<std::unique_ptr<ReplacementFile>>(begun);
    ReplacementDevice device(file);
    const QSizeF page = pagePoints(pageSize);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setTitle(title);
        svg.setResolution(kPointsPerInch);
        svg.setSize(page.toSize());
        svg.setViewBox(QRectF(QPointF(), page));
        QPainter painter;
        if (!painter.begin(&svg)) return file.failure() ? *file.failure() : drawingFailure("cannot start the SVG");
        draw(painter, page);
        painter.end(); // the generator writes the document here
    }
    return file.commit();
}

} // namespace vistrane
