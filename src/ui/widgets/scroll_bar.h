// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollBar>

namespace vistrane::ui {

// A horizontal scroll bar that answers the keyboard as desktop bars do:
// Right and Down add the small step, Left and Up take it away, Page Down
// adds the large step, Page Up takes it away, Home and End go to the ends.
// Each key press is one change of the value. It shows when it has the focus.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace vistrane::ui
