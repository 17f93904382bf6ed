// SPDX-License-Identifier: MIT
#include "pictures/picture_table.h"

#include <QSvgRenderer>

#include <array>
#include <memory>

namespace vistrane::pictures {
namespace {

// Sizes are kept here rather than read from the sources so that asking for
// one does not parse anything.
constexpr std::array<PictureInfo, kPictureCount> kPictures{{
    {":/vistrane/pictures/main-icon.svg", ":/vistrane/pictures/main-icon-16.svg", {32, 32}, false},
    {":/vistrane/pictures/about-icon.svg", nullptr, {32, 32}, false},
    {":/vistrane/pictures/target-icon.svg", nullptr, {32, 32}, false},
    {":/vistrane/pictures/camera.svg", nullptr, {32, 32}, false},
    {":/vistrane/pictures/man.svg", nullptr, {800, 600}, true},
    {":/vistrane/pictures/car.svg", nullptr, {800, 600}, true},
    {":/vistrane/pictures/building.svg", nullptr, {800, 600}, true},
    {":/vistrane/pictures/banner.svg", nullptr, {243, 58}, false},
    {":/vistrane/pictures/banner-active.svg", nullptr, {243, 58}, false},
    {":/vistrane/pictures/hand-cursor.svg", nullptr, {32, 32}, false},
    {":/vistrane/pictures/up-arrow.svg", nullptr, {32, 32}, false},
    {":/vistrane/pictures/face.svg", nullptr, {160, 200}, true},
    {":/vistrane/pictures/number-plate.svg", nullptr, {520, 110}, true},
    {":/vistrane/pictures/test-chart.svg", nullptr, {500, 500}, true},
}};

// Maps a picture to its row in kPictures; any value outside 0 to kPictureCount - 1 (for example a
// cast from 14 or -1) gives -1, so callers return null instead of reading past the table.
int indexOf(Picture p) {
    const int i = static_cast<int>(p);
    return i >= 0 && i < kPictureCount ? i : -1;
}

} // namespace

const PictureInfo* pictureInfo(Picture p) {
    const int i = indexOf(p);
    // The pointer is into a constant table with static storage, so it stays valid for the whole
    // run.
    return i < 0 ? nullptr : &kPictures[static_cast<size_t>(i)];
}

QSvgRenderer* renderer(Picture p, QSize deviceSize) {
    // Two renderer slots per picture: slot 2 * i holds the full drawing and slot 2 * i + 1 the
    // small one. For example, MainIcon (i = 0) asked for at 16x16 uses slot 1, and at 32x32 uses
    // slot 0.
    static std::array<std::unique_ptr<QSvgRenderer>, 2 * kPictureCount> renderers;
    const int i = indexOf(p);
    if (i < 0) return nullptr;
    const PictureInfo& info = kPictures[static_cast<size_t>(i)];
    // Both sides must be within kSmallDrawingMax. A 16x24 request uses the full drawing even when
    // a small one exists.
    const bool small =
        info.smallResource && deviceSize.width() <= kSmallDrawingMax && deviceSize.height() <= kSmallDrawingMax;
    auto& slot = renderers[static_cast<size_t>(2 * i + (small ? 1 : 0))];
    // Each slot is parsed only once. A source that fails to parse keeps its renderer in the slot,
    // so every later call returns null without parsing it again.
    if (!slot) {
        slot = std::make_unique<QSvgRenderer>(QString::fromLatin1(small ? info.smallResource : info.resource));
        // Stretch to whatever rectangle is asked for; the monitor view sizes
        // the picture itself and keeps it at 4:3.
        slot->setAspectRatioMode(Qt::IgnoreAspectRatio);
    }
    return slot->isValid() ? slot.get() : nullptr;
}

} // namespace vistrane::pictures
