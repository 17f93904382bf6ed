// SPDX-License-Identifier: MIT
#include "pictures/render_cache.h"

#include <QCoreApplication>

namespace vistrane::pictures {
namespace {

// Pixmaps belong to the application: let the cached ones go before it does.
void clearCaches() {
    paintCache().clear();
    pixmapCache().clear();
}

void registerCleanup() {
    static const bool registered = [] {
        qAddPostRoutine(clearCaches);
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

RenderCache<QImage>& paintCache() {
    static RenderCache<QImage> cache;
    registerCleanup();
    return cache;
}

RenderCache<QPixmap>& pixmapCache() {
    static RenderCache<QPixmap> cache;
    registerCleanup();
    return cache;
}

} // namespace vistrane::pictures
