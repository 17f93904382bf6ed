// SPDX-License-Identifier: MIT
// The main window's event handlers. Setting a control's value here runs that
// control's handler to completion before the assignment returns.
#include "frm_main.h"

#include "core/calc/runtime_error.h"
#include "core/calc/scene_state.h"
#include "core/texts/density_texts.h"
#include "core/texts/vendor.h"
#include "settings/density_settings.h"
#include "settings/mounting_settings.h"
#include "ui/about/frm_about.h"
#include "ui/density/density_window.h"
#include "ui/handler_boundary.h"
#include "ui/widgets/monitor_view.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/twips.h"
#include "ui/widgets/utf8.h"
#include "ui/widgets/wrapping_check_box.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <cstdio>

namespace vistrane::ui {

void FrmMain::Form_Load() { ResetDefaults(); }

void FrmMain::CmdReset_Click() { ResetDefaults(); }

void FrmMain::ResetDefaults() {
    scene_.TargetSize = kDefaultTargetSize;
    scene_.SensorHeight = kDefaultSensorHeight;
    scene_.Distance = kDefaultDistance;
    c_.TxtDistance->setText(QString::number(kDefaultDistance) + QLatin1Char('M'));
    c_.ImgObject->setPicture(c_.ImgMan->picture());
    scene_.ImageOffset = kDefaultImageOffset;
    c_.OptMan->setChecked(true);
    c_.Opt33->setChecked(true);
    c_.HsbZoom->setMinimum(kZoomBarRange.minimum);
    c_.HsbZoom->setMaximum(kZoomBarRange.maximum);
    // The zoom bar's handler is the only writer of ZoomValue, which every
    // calculation divides by: it runs here even when the bar already shows 900.
    if (c_.HsbZoom->value() == kZoomBarDefault)
        HsbZoom_Change();
    else
        c_.HsbZoom->setValue(kZoomBarDefault);
    c_.HsbDistance->setValue(kDistanceBarDefault);
    c_.Optx1->setChecked(true);
    c_.ChkXRange->setChecked(false); // a checked box runs a whole nested reset
    c_.LblOOR->hide();
    c_.Optx1->setEnabled(true);
    c_.Optx2->setEnabled(true);
    c_.Optx5->setEnabled(true);
    LoadSettings();
    ApplyLanguage();
    Recalculate();
    setWindowTitle(fromUtf8(vendor::kWindowCaption));
}

void FrmMain::HsbDistance_Change() {
    QScrollBar* bar = c_.HsbDistance;
    const bool metric = isTrue(scene_.MetricUnits);
    if (metric) bar->setValue(snapDistanceBar(bar->value())); // a snap runs this handler once more, nested
    const StepSizes steps = distanceBarSteps(metric);
    bar->setSingleStep(steps.small);
    bar->setPageStep(steps.large);

    scene_.Distance = storeSingle(bar->value() / 10.0);
    c_.ImgCam->move(pixels(cameraIconLeft(scene_.Distance)), c_.ImgCam->y());
    if (c_.ChkXRange->isChecked()) {
        scene_.Distance = storeSingle(double{scene_.Distance} * kExtendedRangeFactor);
    } else {
        if (c_.Optx2->isChecked()) scene_.Distance = storeSingle(double{scene_.Distance} * kX5Factor);
        if (c_.Optx5->isChecked()) scene_.Distance = storeSingle(double{scene_.Distance} * kX10Factor);
    }
    Recalculate();
}

void FrmMain::HsbZoom_Change() {
    scene_.ZoomValue = static_cast<Single>(c_.HsbZoom->value());
    const StepSizes steps = zoomBarSteps(isTrue(scene_.MetricUnits));
    c_.HsbZoom->setSingleStep(steps.small);
    c_.HsbZoom->setPageStep(steps.large);
    Recalculate();
}

void FrmMain::ChkXRange_Click() {
    // Identification's zoom lies outside the extended zoom range.
    m_.MnuIdentification->setEnabled(!c_.ChkXRange->isChecked());
    if (!c_.ChkXRange->isChecked()) {
        ResetDefaults();
        return;
    }
    c_.Optx1->setEnabled(false);
    c_.Optx2->setEnabled(false);
    c_.Optx5->setEnabled(false);
    c_.HsbZoom->setMinimum(kZoomBarExtendedRange.minimum);
    c_.HsbZoom->setMaximum(kZoomBarExtendedRange.maximum);
    c_.HsbZoom->setValue(kZoomBarExtended);
    c_.HsbDistance->setValue(kDistanceBarExtended);
    HsbDistance_Change(); // the factor applies even when the bar stood at 250
}

void FrmMain::Optx1_Click() { HsbDistance_Change(); }
void FrmMain::Optx2_Click() { HsbDistance_Change(); }
void FrmMain::Optx5_Click() { HsbDistance_Change(); }

void FrmMain::shiftImage(int delta) {
    // A press that would take the offset out of 16 bits, or a placement that
    // fails, leaves everything as it was.
    const Int16 before = scene_.ImageOffset;
    const auto shifted = shiftedOffset(before, delta);
    if (!shifted) return;
    try {
        scene_.ImageOffset = *shifted;
        PlaceTargetImage();
    } catch (const RuntimeError&) {
        scene_.ImageOffset = before;
    }
}

void FrmMain::CmdUp_Click() { shiftImage(kOffsetStep); }
void FrmMain::CmdDown_Click() { shiftImage(-kOffsetStep); }

void FrmMain::selectTarget(QRadioButton* button, Target target, PictureBox* holder) {
    if (button->isChecked()) {
        const TargetSpec& spec = targetSpec(target);
        c_.ImgObject->setPicture(holder->picture());
        c_.FraMon->setBackground(QColor::fromRgb(spec.monitorBackground));
        scene_.TargetSize = spec.targetSize;
        m_.MnuPresets->menuAction()->setEnabled(spec.presetsEnabled);
    }
    Recalculate();
}

void FrmMain::OptMan_Click() { selectTarget(c_.OptMan, Target::Man, c_.ImgMan); }
void FrmMain::OptCar_Click() { selectTarget(c_.OptCar, Target::Car, c_.ImgCar); }
void FrmMain::OptBuild_Click() { selectTarget(c_.OptBuild, Target::Building, c_.ImgBuilding); }

void FrmMain::selectSensor(Sensor sensor) {
    scene_.SensorHeight = sensorFormat(sensor).mainWindowHeight;
    Recalculate();
}

void FrmMain::Opt25_Click() { selectSensor(Sensor::Quarter); }
void FrmMain::Opt33_Click() { selectSensor(Sensor::Third); }
void FrmMain::Opt50_Click() { selectSensor(Sensor::Half); }

void FrmMain::choosePreset(Preset preset) {
    const PresetSpec& spec = presetSpec(preset);
    c_.HsbZoom->setValue(spec.zoom);
    scene_.ImageOffset = spec.imageOffset;
    Recalculate();
}

void FrmMain::MnuMonitoring_Click() { choosePreset(Preset::Monitoring); }
void FrmMain::MnuDetection_Click() { choosePreset(Preset::Detection); }
void FrmMain::MnuRecognition_Click() { choosePreset(Preset::Recognition); }
void FrmMain::MnuIdentification_Click() { choosePreset(Preset::Identification); }

void FrmMain::chooseLanguage(Language language) {
    scene_.LanguageName = std::string(languageKey(language));
    for (const LanguageRow& row : kLanguages)
        m_.languageItem(row.language)->setChecked(row.language == language);
    SaveSettings(StartupValue::Language);
    ApplyLanguage();
}

#define VISTRANE_LANGUAGE(name, ...)                                                                                   \
    void FrmMain::Mnu##name##_Click() { chooseLanguage(Language::name); }
#include "core/texts/languages.def"
#undef VISTRANE_LANGUAGE

void FrmMain::chooseUnits(bool metric) {
    scene_.MetricUnits = toTruth16(metric);
    if (metric) {
        m_.MnuMetric->setChecked(true);
        m_.MnuImperial->setChecked(false);
    } else {
        m_.MnuImperial->setChecked(true);
        m_.MnuMetric->setChecked(false);
    }
    SaveSettings(StartupValue::Metric);
    Recalculate();
}

void FrmMain::MnuMetric_Click() { chooseUnits(true); }
void FrmMain::MnuImperial_Click() { chooseUnits(false); }

// The help speaks the window's language; English while no stored key names one.
void FrmMain::MnuContents_Click() { commands_.showHelpContents(1, languageOrEnglish(scene_.LanguageName)); }
void FrmMain::MnuIndex_Click() { commands_.showHelpIndex(1, languageOrEnglish(scene_.LanguageName)); }
void FrmMain::MnuPrintScreen_Click() { commands_.printScreen(*clientArea()); }

void FrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (hintOffered_ || event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    hintOffered_ = true;
    // Once the window is on screen and has the focus, which would otherwise
    // take the hint away as it came.
    QTimer::singleShot(0, this, &FrmMain::offerPlannerHint);
}

// The Pixel Density window sits at the end of a menu where nothing else
// hints at it: the first start says where, once, and never again.
void FrmMain::offerPlannerHint() {
    if (!isVisible() || store_.read(kSettingsApplication, kHintsSection, kPlannerHintKey, "") == "Shown") return;
    const auto plain = [](QString caption) { return caption.remove(QLatin1Char('&')).trimmed(); };
    const QString hint = fromUtf8(densityText(languageOrEnglish(scene_.LanguageName), DensityText::FirstStartHint))
                             .arg(plain(m_.MnuSettings->title()), plain(m_.MnuPixelDensity->text()));
    const QRect settings = menuBar()->actionGeometry(m_.MnuSettings->menuAction());
    constexpr int kShownFor = 20000; // ms; it goes earlier with the first click or key
    QToolTip::showText(menuBar()->mapToGlobal(settings.bottomLeft()), hint, menuBar(), {}, kShownFor);
    const SettingValue shown[] = {{kPlannerHintKey, "Shown"}};
    if (const WriteResult saved = store_.write(kSettingsApplication, kHintsSection, shown); !saved)
        std::fprintf(stderr, "vistrane: %s\n", saved.problem.c_str());
}

void FrmMain::MnuPixelDensity_Click() { densityWindow()->open(true); }

DensityWindow* FrmMain::densityWindow() {
    if (!density_) {
        density_ =
            std::make_unique<DensityWindow>(scene_, store_, readDensityChoices(store_), readMountingPlace(store_));
        density_->follow(lensInputs());
        density_->placeBeside(*this);
    }
    return density_.get();
}

void FrmMain::restoreDensityWindow() {
    // Reopening stores nothing: the start writes no settings.
    if (densityWindowWasOpen(store_)) densityWindow()->open(false);
}

void FrmMain::MnuAbout_Click() {
    if (!about_) {
        about_ = std::make_unique<FrmAbout>();
        // While the About window is open this window takes no input; OK
        // gives the zoom bar the focus.
        connectHandler(about_.get(), &FrmAbout::opened, this, [](FrmMain* window) { window->setEnabled(false); });
        connectHandler(about_.get(), &FrmAbout::closed, this, [](FrmMain* window, bool confirmed) {
            window->setEnabled(true);
            if (confirmed) window->c_.HsbZoom->setFocus();
            window->activateWindow();
        });
    }
    about_->applyLanguage(languageOrEnglish(scene_.LanguageName));
    about_->present(screen());
}

// The stored units and language, and the unit items' marks to match.
void FrmMain::LoadSettings() {
    readSettings(scene_, store_);
    if (isTrue(scene_.MetricUnits)) {
        m_.MnuImperial->setChecked(false);
        m_.MnuMetric->setChecked(true);
    } else {
        m_.MnuImperial->setChecked(true);
        m_.MnuMetric->setChecked(false);
    }
}

void FrmMain::SaveSettings(StartupValue chosen) {
    // The choice stays in force for this run even when it cannot be stored.
    if (const WriteResult saved = writeSettings(scene_, chosen, store_); !saved)
        std::fprintf(stderr, "vistrane: the settings could not be saved: %s\n", saved.problem.c_str());
}

} // namespace vistrane::ui
