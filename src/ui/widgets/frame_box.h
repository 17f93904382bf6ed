// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

namespace vistrane::ui {

// A frame as the window's layout draws it: an etched line whose top runs
// through the middle of the caption, the caption written over the line near
// the left edge, and the children placed from the frame's own top-left
// corner.
class FrameBox : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameBox(QWidget* parent = nullptr);

    // Where the caption is written, and how wide it may be.
    QRect captionRect() const;
    int captionRoomWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vistrane::ui
