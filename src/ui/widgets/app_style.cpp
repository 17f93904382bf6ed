// SPDX-License-Identifier: MIT
#include "ui/widgets/app_style.h"

#include <QApplication>
#include <QStyleFactory>

namespace vistrane::ui {

AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void installAppStyle() { QApplication::setStyle(new AppStyle); }

} // namespace vistrane::ui
