// SPDX-License-Identifier: MIT
#include "ui/widgets/push_button.h"

#include <QKeyEvent>

namespace vistrane::ui {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {}

void PushButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace vistrane::ui
