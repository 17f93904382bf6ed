// SPDX-License-Identifier: MIT
// The main window's captions in the current language.
#include "frm_main.h"

#include "core/scene_state.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/text_fit.h"
#include "ui/widgets/utf8.h"
#include "ui/widgets/wrapping_check_box.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace vistrane::ui {
namespace {

void setCaption(QObject* target, const QString& text) {
    if (auto* menu = qobject_cast<QMenu*>(target)) {
        menu->setTitle(text);
        return;
    }
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(text);
        return;
    }
    auto* control = static_cast<QWidget*>(target);
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    // A caption longer than its control has room for is written smaller,
    // never cut off.
    fitCaption(control, msSansSerif(kDefaultPointSize));
}

} // namespace

std::array<QObject*, kCaptionCount> FrmMain::captionTargets() const {
    return {m_.MnuSettings,   m_.MnuPresets,        m_.MnuHelp,     m_.MnuPrintScreen, m_.MnuMetric,
            m_.MnuImperial,   m_.MnuMonitoring,     m_.MnuDetection, m_.MnuRecognition, m_.MnuIdentification,
            m_.MnuContents,   m_.MnuIndex,          m_.MnuAbout,    c_.FraObject,      c_.OptMan,
            c_.OptCar,        c_.OptBuild,          c_.LblLenFocal, c_.FraLens,        c_.LblDistance,
            c_.LblHeight,     c_.LblWidth,          c_.LblZoom,     c_.FraAOV,         c_.CmdReset,
            c_.ChkXRange};
}

// Writes the 26 captions of LanguageName in the catalogue's order and checks
// that language's menu item; the other items keep their marks. An unknown
// language changes nothing.
void FrmMain::ApplyLanguage() {
    const auto language = languageFromKey(scene_.LanguageName);
    if (!language) return;
    const auto targets = captionTargets();
    for (int i = 0; i < kCaptionCount; ++i)
        setCaption(targets[static_cast<size_t>(i)], fromUtf8(caption(*language, static_cast<Caption>(i))));
    languageAction(*language)->setChecked(true);
}

QAction* FrmMain::languageAction(Language language) const {
    switch (language) {
    case Language::English: return m_.MnuEnglish;
    case Language::Francais: return m_.MnuFrancais;
    case Language::Espanol: return m_.MnuEspanol;
    case Language::Italiano: return m_.MnuItaliano;
    case Language::Deutsch: return m_.MnuDeutsch;
    case Language::Portuguese: return m_.MnuPortuguese;
    }
    return m_.MnuEnglish;
}

} // namespace vistrane::ui
