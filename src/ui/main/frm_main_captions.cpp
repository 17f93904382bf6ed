// SPDX-License-Identifier: MIT
// The main window's captions in the current language.
#include "frm_main.h"

#include "core/calc/scene_state.h"
#include "core/texts/accessible_names.h"
#include "core/texts/density_texts.h"
#include "ui/density/density_window.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/hyperlink_label.h"
#include "ui/widgets/monitor_view.h"
#include "ui/widgets/qt_texts.h"
#include "ui/widgets/text_fit.h"
#include "ui/widgets/utf8.h"
#include "ui/widgets/wrapping_check_box.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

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
    return {m_.MnuSettings, m_.MnuPresets,    m_.MnuHelp,      m_.MnuPrintScreen, m_.MnuMetric,
            m_.MnuImperial, m_.MnuMonitoring, m_.MnuDetection, m_.MnuRecognition, m_.MnuIdentification,
            m_.MnuContents, m_.MnuIndex,      m_.MnuAbout,     c_.FraObject,      c_.OptMan,
            c_.OptCar,      c_.OptBuild,      c_.LblLenFocal,  c_.FraLens,        c_.LblDistance,
            c_.LblHeight,   c_.LblWidth,      c_.LblZoom,      c_.FraAOV,         c_.CmdReset,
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
    m_.languageItem(*language)->setChecked(true);
    applyAccessibleNames(*language);
    m_.MnuPixelDensity->setText(fromUtf8(densityText(*language, DensityText::MenuItem)));
    // What the item opens, over it and on a status line, where a new user
    // looks for a camera planner.
    m_.MnuPixelDensity->setToolTip(fromUtf8(densityText(*language, DensityText::MenuItemTip)));
    m_.MnuPixelDensity->setStatusTip(m_.MnuPixelDensity->toolTip());
    if (density_) density_->applyLanguage();
    useQtTexts(*language);
    commands_.followLanguage(*language);
}

// The names assistive technology announces for controls without a caption of
// their own follow the captions' language.
void FrmMain::applyAccessibleNames(Language language) {
    const auto text = [language](Caption which) { return fromUtf8(caption(language, which)); };
    const auto name = [language](AccessibleName which) { return fromUtf8(vistrane::accessibleName(language, which)); };
    const std::pair<QWidget*, QString> names[] = {
        {c_.HsbZoom, text(Caption::Zoom)},
        {c_.HsbDistance, text(Caption::ObjectDistance)},
        {c_.TxtDistance, text(Caption::ObjectDistance)},
        {c_.TxtFl, fromUtf8(focalLengthTitle(language))},
        {c_.TxtObH, text(Caption::Height)},
        {c_.TxtObW, text(Caption::Width)},
        {c_.TxtVav, name(AccessibleName::VerticalAngle)},
        {c_.TxtHav, name(AccessibleName::HorizontalAngle)},
        {c_.CmdUp, name(AccessibleName::PictureDown)},
        {c_.CmdDown, name(AccessibleName::PictureUp)},
        {c_.ImgObject, name(AccessibleName::MonitorPicture)},
        {c_.Optx1, name(AccessibleName::RangeX1)},
        {c_.Optx2, name(AccessibleName::RangeX5)},
        {c_.Optx5, name(AccessibleName::RangeX10)},
        {c_.URLLblWeb, name(AccessibleName::Website)},
    };
    for (const auto& [control, accessible] : names)
        control->setAccessibleName(accessible);
}

} // namespace vistrane::ui
