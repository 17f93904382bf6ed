// SPDX-License-Identifier: MIT
#include "ui/widgets/option_group.h"

#include <QRadioButton>

#include <vector>

namespace vistrane::ui {

namespace {

void makeTabStop(const std::vector<QRadioButton*>& buttons, const QRadioButton* selected) {
    for (QRadioButton* b : buttons) {
        const auto policy = b->focusPolicy();
        b->setFocusPolicy(b == selected ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                        : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

} // namespace

void enterGroupAtSelection(std::initializer_list<QRadioButton*> group) {
    const std::vector<QRadioButton*> buttons(group);
    for (QRadioButton* button : buttons) {
        if (button->isChecked()) makeTabStop(buttons, button);
        QObject::connect(button, &QRadioButton::toggled, button, [buttons, button](bool checked) {
            if (checked) makeTabStop(buttons, button);
        });
    }
}

} // namespace vistrane::ui
