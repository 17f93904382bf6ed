// SPDX-License-Identifier: MIT
#include "pictures/picture_icon_engine.h"

#include "pictures/picture_table.h"

#include <QImage>
#include <QPainter>

namespace vistrane::pictures {
namespace {

// Grey and half transparent, the usual look of a disabled icon.
QPixmap disabledLook(const QPixmap& source) {
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int grey = qGray(c);
            line[x] = qRgba(grey, grey, grey, qAlpha(c) / 2);
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(source.devicePixelRatio());
    return result;
}

} // namespace

void PictureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    if (mode == QIcon::Disabled) {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, dpr));
        return;
    }
    pictures::paint(picture_, *painter, rect);
}

QSize PictureIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) { return size; }

QPixmap PictureIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap PictureIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) {
    // QIcon hands over the size in device pixels together with the scale.
    const qreal dpr = scale > 0 ? scale : 1.0;
    const QPixmap pm = pictures::pixmap(picture_, (QSizeF(size) / dpr).toSize(), dpr);
    return mode == QIcon::Disabled ? disabledLook(pm) : pm;
}

QList<QSize> PictureIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    // The sizes title bars and task bars use. A window icon is handed to the
    // window system at every size listed here when the window is made, so
    // larger ones, drawn just as well on request, are not listed.
    return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
}

QString PictureIconEngine::key() const { return QStringLiteral("vistrane-picture"); }

QIconEngine* PictureIconEngine::clone() const { return new PictureIconEngine(picture_); }

bool PictureIconEngine::isNull() { return pictureInfo(picture_) == nullptr; }

} // namespace vistrane::pictures
