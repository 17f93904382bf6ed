// SPDX-License-Identifier: MIT
#pragma once

#include "pictures/pictures.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <vector>

namespace vistrane::pictures {

// Rendered parts of pictures, keyed by the picture, the full size it is
// rendered at and the part of that full size held. The monitor view repaints
// the same geometry many times; a few recent entries cover it.
template <typename Image>
class RenderCache {
public:
    struct Hit {
        Image image;
        QPoint origin; // where the image's top-left lies within the full size
    };

    // A cached rendering whose part covers `part`, or a null image.
    Hit find(Picture p, QSize fullSize, const QRect& part) {
        const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
            return e.picture == p && e.fullSize == fullSize && e.part.contains(part);
        });
        if (it == entries_.end()) return {};
        std::rotate(entries_.begin(), it, it + 1);
        return {entries_.front().image, entries_.front().part.topLeft()};
    }

    void insert(Picture p, QSize fullSize, const QRect& part, const Image& image) {
        const qint64 bytes = qint64(image.width()) * image.height() * 4;
        // A rendering too large for the whole budget is still drawn, just not kept.
        if (bytes > kMaxBytes) return;
        entries_.insert(entries_.begin(), Entry{p, fullSize, part, image, bytes});
        bytes_ += bytes;
        while (entries_.size() > size_t(kMaxEntries) || bytes_ > kMaxBytes) {
            bytes_ -= entries_.back().bytes;
            entries_.pop_back();
        }
    }

    void clear() {
        entries_.clear();
        bytes_ = 0;
    }

private:
    struct Entry {
        Picture picture;
        QSize fullSize;
        QRect part;
        Image image;
        qint64 bytes;
    };
    static constexpr int kMaxEntries = 12;
    static constexpr qint64 kMaxBytes = 32LL * 1024 * 1024;

    std::vector<Entry> entries_; // most recently used first
    qint64 bytes_ = 0;
};

// What paint() draws from.
RenderCache<QImage>& paintCache();
// What pixmap() hands out.
RenderCache<QPixmap>& pixmapCache();

} // namespace vistrane::pictures
