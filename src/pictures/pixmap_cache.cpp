// SPDX-License-Identifier: MIT
#include "pictures/pixmap_cache.h"

#include <algorithm>

namespace vistrane::pictures {

PixmapCache& PixmapCache::instance()
{
    // One cache shared by the whole process, created on first call.
    static PixmapCache cache;
    return cache;
}

PixmapCache::Hit PixmapCache::find(Picture p, QSize fullSize, const QRect& part)
{
    // The full size must match exactly, but any stored part that contains the requested one is a
    // hit.
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.picture == p && e.fullSize == fullSize && e.part.contains(part);
    });
    if (it == entries_.end())
        return {};
    // Moves the hit to the front and keeps the others in order, so the back always holds the least
    // recently used entry.
    std::rotate(entries_.begin(), it, it + 1);
    return {entries_.front().pixmap, entries_.front().part.topLeft()};
}

void PixmapCache::insert(Picture p, QSize fullSize, const QRect& part, const QPixmap& pixmap)
{
    // Counted at four bytes per pixel, whatever the pixmap's format.
    const qint64 bytes = qint64(pixmap.width()) * pixmap.height() * 4;
    // A picture too large for the whole budget is still drawn, just not kept.
    if (bytes > kMaxBytes)
        return;
    entries_.insert(entries_.begin(), Entry{p, fullSize, part, pixmap, bytes});
    bytes_ += bytes;
    // Evicts from the back until at most 12 entries and 48 MiB remain. The new entry sits at the
    // front and is within the budget, so it survives.
    while (entries_.size() > size_t(kMaxEntries) || bytes_ > kMaxBytes) {
        bytes_ -= entries_.back().bytes;
        entries_.pop_back();
    }
}

void PixmapCache::clear()
{
    entries_.clear();
    bytes_ = 0;
}

} // namespace vistrane::pictures
