// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace vistrane::ui {

// A command button that Enter presses as well as Space, as on every desktop;
// a plain button outside a dialog answers Space only.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace vistrane::ui
