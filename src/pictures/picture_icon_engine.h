// SPDX-License-Identifier: MIT
#pragma once

#include "pictures/pictures.h"

#include <QIconEngine>

namespace vistrane::pictures {

// Renders an icon from its drawing at exactly the size asked for, so the title
// bar, the task bar and the About window get sharp icons at any scale, and
// nothing is drawn until the platform asks.
class PictureIconEngine final : public QIconEngine {
public:
    explicit PictureIconEngine(Picture p) : picture_(p) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override;

private:
    Picture picture_;
};

} // namespace vistrane::pictures
