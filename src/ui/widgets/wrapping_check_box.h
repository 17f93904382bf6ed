// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>

namespace vistrane::ui {

// A check box whose caption wraps onto further lines beside the box, as a
// narrow, tall check box needs. A word wider than the room left shrinks the
// caption's font until it fits, rather than being cut.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrappingCheckBox(QWidget* parent = nullptr);

    // The rectangle the caption is written in, and the font that fits it.
    QRect captionRect() const;
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

} // namespace vistrane::ui
