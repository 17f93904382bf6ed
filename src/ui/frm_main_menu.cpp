// SPDX-License-Identifier: MIT
// Builds the main window's menu tree.
#include "frm_main.h"
#include "utf8.h"

#include "core/menu_layout.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <set>

namespace vistrane::ui {
namespace {

// The items that carry a check mark.
const std::set<std::string_view> kCheckable = {
    "MnuEnglish", "MnuFrancais", "MnuEspanol", "MnuItaliano", "MnuDeutsch", "MnuPortuguese", "MnuMetric", "MnuImperial",
};

} // namespace

void FrmMain::createMenu() {
    const auto items = mainMenuLayout();
    QMenu* parents[4] = {};
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItemLayout& item = items[i];
        const bool opensMenu = i + 1 < items.size() && items[i + 1].level > item.level;
        if (opensMenu) {
            QMenu* menu = item.level == 1 ? menuBar()->addMenu(fromUtf8(item.caption))
                                          : parents[item.level - 1]->addMenu(fromUtf8(item.caption));
            menu->setObjectName(fromUtf8(item.name));
            menu->menuAction()->setObjectName(fromUtf8(item.name));
            parents[item.level] = menu;
            continue;
        }
        auto* action = new QAction(fromUtf8(item.caption), this);
        action->setObjectName(fromUtf8(item.name));
        if (kCheckable.count(item.name)) {
            action->setCheckable(true);
            action->setChecked(item.checked);
        }
        if (item.level == 1)
            menuBar()->addAction(action); // a command on the bar runs at once
        else
            parents[item.level - 1]->addAction(action);
    }

    auto menu = [this](const char* name) { return menuBar()->findChild<QMenu*>(QLatin1String(name)); };
    auto action = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    m_.MnuSettings = menu("MnuSettings");
    m_.MnuLanguage = menu("MnuLanguage");
    m_.MnuEnglish = action("MnuEnglish");
    m_.MnuFrancais = action("MnuFrancais");
    m_.MnuEspanol = action("MnuEspanol");
    m_.MnuItaliano = action("MnuItaliano");
    m_.MnuDeutsch = action("MnuDeutsch");
    m_.MnuPortuguese = action("MnuPortuguese");
    m_.MnuMetric = action("MnuMetric");
    m_.MnuImperial = action("MnuImperial");
    m_.MnuPresets = menu("MnuPresets");
    m_.MnuMonitoring = action("MnuMonitoring");
    m_.MnuDetection = action("MnuDetection");
    m_.MnuRecognition = action("MnuRecognition");
    m_.MnuIdentification = action("MnuIdentification");
    m_.MnuPrintScreen = action("MnuPrintScreen");
    m_.MnuHelp = menu("MnuHelp");
    m_.MnuContents = action("MnuContents");
    m_.MnuIndex = action("MnuIndex");
    m_.MnuAbout = action("MnuAbout");
}

} // namespace vistrane::ui
