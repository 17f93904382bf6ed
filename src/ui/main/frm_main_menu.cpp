// SPDX-License-Identifier: MIT
// The main window's menu tree, built from its table.
#include "frm_main.h"

#include "ui/widgets/utf8.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <array>
#include <map>
#include <string_view>
#include <variant>

namespace vistrane::ui {
namespace {

using MenuMember = QMenu* MainMenu::*;
using ActionMember = QAction* MainMenu::*;

enum class Kind {
    Menu,    // opens a submenu
    Command, // runs at once, on the bar too
    Choice,  // carries a check mark
};

struct MenuItemLayout {
    int level; // 1: on the menu bar
    std::string_view name;
    std::string_view caption; // "&" marks the access key
    Kind kind;
    bool checked;
    std::variant<MenuMember, ActionMember> member;
};

// In display order; every item is enabled, has no shortcut, and no separator
// stands between items.
constexpr std::array kMenu = {
    MenuItemLayout{1, "MnuSettings", "&Settings", Kind::Menu, false, &MainMenu::MnuSettings},
    MenuItemLayout{2, "MnuLanguage", "&Language", Kind::Menu, false, &MainMenu::MnuLanguage},
#define VISTRANE_LANGUAGE(name, key, code, locale, helpFile, menuCaption, lcid)                                        \
    MenuItemLayout{3, "Mnu" #name, menuCaption, Kind::Choice, false, &MainMenu::Mnu##name},
#include "core/texts/languages.def"
#undef VISTRANE_LANGUAGE
    MenuItemLayout{2, "MnuMetric", "&Metric", Kind::Choice, true, &MainMenu::MnuMetric},
    MenuItemLayout{2, "MnuImperial", "&Imperial", Kind::Choice, false, &MainMenu::MnuImperial},
    MenuItemLayout{2, "MnuPixelDensity", "&Pixel Density", Kind::Command, false, &MainMenu::MnuPixelDensity},
    MenuItemLayout{1, "MnuPresets", "&Presets", Kind::Menu, false, &MainMenu::MnuPresets},
    MenuItemLayout{2, "MnuMonitoring", "&Monitoring ", Kind::Command, false, &MainMenu::MnuMonitoring},
    MenuItemLayout{2, "MnuDetection", "&Detection ", Kind::Command, false, &MainMenu::MnuDetection},
    MenuItemLayout{2, "MnuRecognition", "&Recognition", Kind::Command, false, &MainMenu::MnuRecognition},
    MenuItemLayout{2, "MnuIdentification", "&Identification ", Kind::Command, false, &MainMenu::MnuIdentification},
    MenuItemLayout{1, "MnuPrintScreen", "P&rint Screen", Kind::Command, false, &MainMenu::MnuPrintScreen},
    MenuItemLayout{1, "MnuHelp", "&Help", Kind::Menu, false, &MainMenu::MnuHelp},
    MenuItemLayout{2, "MnuContents", "&Contents", Kind::Command, false, &MainMenu::MnuContents},
    MenuItemLayout{2, "MnuIndex", "&Index", Kind::Command, false, &MainMenu::MnuIndex},
    MenuItemLayout{2, "MnuAbout", "&About", Kind::Command, false, &MainMenu::MnuAbout},
};

// The items from here on came after the window's original menu.
constexpr size_t kFirstOwnItem = [] {
    size_t i = 0;
    while (kMenu[i].name != "MnuPixelDensity")
        ++i;
    return i;
}();

// The language items in the order of the language table, which is theirs.
constexpr std::array kLanguageItems = {
#define VISTRANE_LANGUAGE(name, ...) &MainMenu::Mnu##name,
#include "core/texts/languages.def"
#undef VISTRANE_LANGUAGE
};

} // namespace

QAction* MainMenu::languageItem(Language language) const {
    return this->*kLanguageItems[static_cast<size_t>(language)];
}

void FrmMain::createMenu() {
    std::array<QMenu*, 4> parents{}; // the open menu of each level
    std::map<QMenu*, QActionGroup*> choices;
    for (const MenuItemLayout& item : kMenu) {
        const QString caption = fromUtf8(item.caption);
        const QString name = fromUtf8(item.name);
        if (item.kind == Kind::Menu) {
            QMenu* menu = item.level == 1 ? menuBar()->addMenu(caption) : parents[item.level - 1]->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            // A pop-up menu is a window of its own: it takes the window's font
            // only when told, and must look like the bar it drops from.
            menu->setFont(font());
            menu->setToolTipsVisible(true);
            m_.*std::get<MenuMember>(item.member) = menu;
            parents[item.level] = menu;
            continue;
        }
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        if (item.kind == Kind::Choice) {
            // The choices of one menu are one of a kind: radio marks. The
            // handlers still set every mark themselves.
            QActionGroup*& group = choices[parents[item.level - 1]];
            if (!group) group = new QActionGroup(this);
            action->setCheckable(true);
            action->setChecked(item.checked);
            group->addAction(action);
        }
        if (item.level == 1) {
            menuBar()->addAction(action); // a command on the bar runs at once
        } else {
            // The program's own items stand apart from the window's first ones.
            if (&item == &kMenu[kFirstOwnItem]) parents[item.level - 1]->addSeparator();
            parents[item.level - 1]->addAction(action);
        }
        m_.*std::get<ActionMember>(item.member) = action;
    }
}

// F10 puts the keyboard on the menu bar, as a bare Alt press does: the bar
// takes it from the same keys, a press and a release of Alt.
void FrmMain::enterMenuBar() {
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    for (QKeyEvent* event : {&override, &press, &release})
        QCoreApplication::sendEvent(this, event);
}

} // namespace vistrane::ui
