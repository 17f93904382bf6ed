// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace vistrane::ui {

// The program's look: Fusion everywhere, so that the fixed layout looks and
// fits the same on every desktop, in the desktop's own palette; and a menu
// bar that a bare Alt press puts the keyboard on.
class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    AppStyle();
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// Makes AppStyle the application's style; call once the application exists.
void installAppStyle();

} // namespace vistrane::ui
