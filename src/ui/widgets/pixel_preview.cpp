// SPDX-License-Identifier: MIT
#include "ui/widgets/pixel_preview.h"

#include "pictures/subject_pictures.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrane::ui {
namespace {

// Room around the picture for the focus mark, logical pixels.
constexpr int kFocusMargin = 3;
constexpr int kFocusWidth = 2;

} // namespace

PixelPreview::PixelPreview(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setContentsMargins(kFocusMargin, kFocusMargin, kFocusMargin, kFocusMargin);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize PixelPreview::sizeHint() const { return {200, 200}; }
QSize PixelPreview::minimumSizeHint() const { return {96, 96}; }

void PixelPreview::showSubject(Subject subject, PixelCount pixels) {
    if (subject_ == subject && pixels_ == pixels) return;
    subject_ = subject;
    pixels_ = pixels;
    noteReduced();
    update();
}

void PixelPreview::showNothing() {
    if (!subject_) return;
    subject_.reset();
    pixels_ = {};
    noteReduced();
    update();
}

// Where the subject lies in `area`: as large as fits, in its own proportions,
// centred, on whole pixels.
QRect PixelPreview::pictureRect(const QRect& area) const {
    if (!subject_ || area.isEmpty()) return {};
    const SubjectSize size = subjectSize(*subject_);
    const double scale = std::min(area.width() / size.width, area.height() / size.height);
    const QSize fitted(std::clamp(int(std::lround(size.width * scale)), 1, area.width()),
                       std::clamp(int(std::lround(size.height * scale)), 1, area.height()));
    return QRect(area.topLeft() + QPoint((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2),
                 fitted);
}

bool PixelPreview::reduced() const {
    const QRect area = contentsRect();
    const qreal ratio = devicePixelRatioF();
    const QRect device(QPoint(0, 0), (QSizeF(area.size()) * ratio).toSize());
    const QSize shown = pictureRect(device).size();
    return subject_ && (pixels_.width > shown.width() || pixels_.height > shown.height());
}

void PixelPreview::noteReduced() {
    const bool now = reduced();
    if (now == reduced_) return;
    reduced_ = now;
    emit reducedChanged();
}

void PixelPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    noteReduced();
}

void PixelPreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    noteReduced(); // the screen it is shown on may have another pixel ratio
}

// The camera's pixels as blocks filling `size`: drawn at the pixels the
// subject covers, or at `size` itself where that is fewer. While the camera
// has more pixels than the screen shows, a change of them draws nothing new.
const QImage& PixelPreview::blocks(QSize size) {
    const QSize drawn(int(std::min<std::int64_t>(pixels_.width, size.width())),
                      int(std::min<std::int64_t>(pixels_.height, size.height())));
    if (blocks_.size() == size && blocksSubject_ == subject_ && blocksDrawn_ == drawn) return blocks_;
    blocks_ = pictures::enlarged(pictures::subjectImage(*subject_, drawn), size);
    blocksSubject_ = subject_;
    blocksDrawn_ = drawn;
    return blocks_;
}

void PixelPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (subject_) {
        // Blocks are laid out on the device's own pixels, so that they stay
        // crisp at any pixel ratio; printers get the same blocks, scaled.
        const QTransform toDevice = painter.deviceTransform();
        const bool raster = painter.paintEngine()->type() == QPaintEngine::Raster
                            && toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0;
        if (raster) {
            const QRect target = pictureRect(toDevice.mapRect(QRectF(contentsRect())).toRect());
            const QImage& image = blocks(target.size());
            painter.save();
            painter.resetTransform();
            const QTransform base = painter.deviceTransform();
            painter.setWorldTransform(base.inverted());
            painter.drawImage(target.topLeft(), image);
            painter.restore();
        } else {
            const QRect target = pictureRect(contentsRect());
            painter.drawImage(target, blocks(target.size()));
        }
    }
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), kFocusWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRect around = subject_ ? pictureRect(contentsRect()) : contentsRect();
        const qreal inset = kFocusWidth / 2.0;
        painter.drawRect(QRectF(around).adjusted(-kFocusMargin + inset, -kFocusMargin + inset, kFocusMargin - inset,
                                                 kFocusMargin - inset));
    }
}

} // namespace vistrane::ui
