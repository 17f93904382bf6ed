// SPDX-License-Identifier: MIT
#pragma once

#include "pictures/pictures.h"

#include <QPixmap>
#include <QRect>
#include <QSize>

#include <vector>

namespace vistrane::pictures {

// Rendered parts of pictures, keyed by the picture, the full size it is
// rendered at and the part of that full size the pixmap holds. The monitor
// view repaints the same geometry many times; a few recent entries cover it.
class PixmapCache {
public:
    struct Hit {
        QPixmap pixmap;
        QPoint origin; // where the pixmap's top-left lies within the full size
    };

    // A cached pixmap whose part covers `part`, or a null pixmap.
    Hit find(Picture p, QSize fullSize, const QRect& part);
    void insert(Picture p, QSize fullSize, const QRect& part, const QPixmap& pixmap);
    void clear();

    static PixmapCache& instance();

private:
    struct Entry {
        Picture picture;
        QSize fullSize;
        QRect part;
        QPixmap pixmap;
        qint64 bytes;
    };
    static constexpr int kMaxEntries = 12;
    static constexpr qint64 kMaxBytes = 48LL * 1024 * 1024;

    std::vector<Entry> entries_; // most recently used first
    qint64 bytes_ = 0;
};

} // namespace vistrane::pictures
