// SPDX-License-Identifier: MIT
#include "frm_main.h"
#include "utf8.h"

#include "fonts.h"
#include "monitor_view.h"
#include "text_fit.h"
#include "wrapping_check_box.h"

#include "pictures/pictures.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace vistrane::ui {
namespace {

// Runs `handler` when `button` becomes selected, not when it is deselected.
void onSelected(QRadioButton* button, FrmMain* window, void (FrmMain::*handler)()) {
    QObject::connect(button, &QRadioButton::toggled, window, [window, handler](bool checked) {
        if (checked) (window->*handler)();
    });
}

} // namespace

FrmMain::FrmMain(SceneState& scene, SettingsStore& store, ExternalCommands& commands)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowCloseButtonHint),
      scene_(scene), store_(store), commands_(commands), decimalSeparator_(QLocale().decimalPoint().toStdString()) {
    setObjectName(QStringLiteral("FrmMain"));
    installFontSubstitutes();
    setFont(msSansSerif(kDefaultPointSize));
    setWindowIcon(pictures::icon(pictures::Picture::MainIcon));
    createControls();
    createMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connectHandlers();
}

FrmMain::~FrmMain() = default;

QWidget* FrmMain::clientArea() const { return centralWidget(); }

void FrmMain::closeEvent(QCloseEvent* event) {
    if (isEnabled())
        event->accept();
    else
        event->ignore();
}

void FrmMain::connectHandlers() {
    connect(c_.HsbDistance, &QScrollBar::valueChanged, this, &FrmMain::HsbDistance_Change);
    connect(c_.HsbZoom, &QScrollBar::valueChanged, this, &FrmMain::HsbZoom_Change);
    connect(c_.ChkXRange, &QCheckBox::toggled, this, &FrmMain::ChkXRange_Click);
    onSelected(c_.Optx1, this, &FrmMain::Optx1_Click);
    onSelected(c_.Optx2, this, &FrmMain::Optx2_Click);
    onSelected(c_.Optx5, this, &FrmMain::Optx5_Click);
    onSelected(c_.OptMan, this, &FrmMain::OptMan_Click);
    onSelected(c_.OptCar, this, &FrmMain::OptCar_Click);
    onSelected(c_.OptBuild, this, &FrmMain::OptBuild_Click);
    onSelected(c_.Opt25, this, &FrmMain::Opt25_Click);
    onSelected(c_.Opt33, this, &FrmMain::Opt33_Click);
    onSelected(c_.Opt50, this, &FrmMain::Opt50_Click);
    connect(c_.CmdUp, &QPushButton::clicked, this, &FrmMain::CmdUp_Click);
    connect(c_.CmdDown, &QPushButton::clicked, this, &FrmMain::CmdDown_Click);
    connect(c_.CmdReset, &QPushButton::clicked, this, &FrmMain::CmdReset_Click);

    const std::pair<QAction*, void (FrmMain::*)()> items[] = {
        {m_.MnuEnglish, &FrmMain::MnuEnglish_Click},
        {m_.MnuFrancais, &FrmMain::MnuFrancais_Click},
        {m_.MnuEspanol, &FrmMain::MnuEspanol_Click},
        {m_.MnuItaliano, &FrmMain::MnuItaliano_Click},
        {m_.MnuDeutsch, &FrmMain::MnuDeutsch_Click},
        {m_.MnuPortuguese, &FrmMain::MnuPortuguese_Click},
        {m_.MnuMetric, &FrmMain::MnuMetric_Click},
        {m_.MnuImperial, &FrmMain::MnuImperial_Click},
        {m_.MnuMonitoring, &FrmMain::MnuMonitoring_Click},
        {m_.MnuDetection, &FrmMain::MnuDetection_Click},
        {m_.MnuRecognition, &FrmMain::MnuRecognition_Click},
        {m_.MnuIdentification, &FrmMain::MnuIdentification_Click},
        {m_.MnuPrintScreen, &FrmMain::MnuPrintScreen_Click},
        {m_.MnuContents, &FrmMain::MnuContents_Click},
        {m_.MnuIndex, &FrmMain::MnuIndex_Click},
        {m_.MnuAbout, &FrmMain::MnuAbout_Click},
    };
    for (const auto& [action, handler] : items)
        connect(action, &QAction::triggered, this, handler);
}

bool FrmMain::extendedRangeChecked() const { return c_.ChkXRange->isChecked(); }
bool FrmMain::manSelected() const { return c_.OptMan->isChecked(); }

void FrmMain::setResultText(ResultBox box, const std::string& text) {
    QLineEdit* target = nullptr;
    switch (box) {
    case ResultBox::TxtFl: target = c_.TxtFl; break;
    case ResultBox::TxtVav: target = c_.TxtVav; break;
    case ResultBox::TxtHav: target = c_.TxtHav; break;
    case ResultBox::TxtObH: target = c_.TxtObH; break;
    case ResultBox::TxtObW: target = c_.TxtObW; break;
    case ResultBox::TxtDistance: target = c_.TxtDistance; break;
    }
    target->setText(QString::fromStdString(text));
}

void FrmMain::setOutOfRangeVisible(bool visible) { c_.LblOOR->setVisible(visible); }
void FrmMain::setPercentVisible(bool visible) { c_.LblPercent->setVisible(visible); }
void FrmMain::setPercentCaption(const std::string& caption) { c_.LblPercent->setText(QString::fromStdString(caption)); }
void FrmMain::moveTargetImage(const TargetGeometry& geometry) { c_.ImgObject->setTwipGeometry(geometry); }

void FrmMain::setCaption(CaptionTarget target, std::string_view text) {
    const QString t = fromUtf8(text);
    QWidget* control = nullptr;
    switch (target) {
    case CaptionTarget::MnuSettings: m_.MnuSettings->setTitle(t); break;
    case CaptionTarget::MnuPresets: m_.MnuPresets->setTitle(t); break;
    case CaptionTarget::MnuHelp: m_.MnuHelp->setTitle(t); break;
    case CaptionTarget::MnuPrintScreen: m_.MnuPrintScreen->setText(t); break;
    case CaptionTarget::MnuMetric: m_.MnuMetric->setText(t); break;
    case CaptionTarget::MnuImperial: m_.MnuImperial->setText(t); break;
    case CaptionTarget::MnuMonitoring: m_.MnuMonitoring->setText(t); break;
    case CaptionTarget::MnuDetection: m_.MnuDetection->setText(t); break;
    case CaptionTarget::MnuRecognition: m_.MnuRecognition->setText(t); break;
    case CaptionTarget::MnuIdentification: m_.MnuIdentification->setText(t); break;
    case CaptionTarget::MnuContents: m_.MnuContents->setText(t); break;
    case CaptionTarget::MnuIndex: m_.MnuIndex->setText(t); break;
    case CaptionTarget::MnuAbout: m_.MnuAbout->setText(t); break;
    case CaptionTarget::FraObject:
        c_.FraObject->setTitle(t);
        control = c_.FraObject;
        break;
    case CaptionTarget::OptMan:
        c_.OptMan->setText(t);
        control = c_.OptMan;
        break;
    case CaptionTarget::OptCar:
        c_.OptCar->setText(t);
        control = c_.OptCar;
        break;
    case CaptionTarget::OptBuild:
        c_.OptBuild->setText(t);
        control = c_.OptBuild;
        break;
    case CaptionTarget::LblLenFocal:
        c_.LblLenFocal->setText(t);
        control = c_.LblLenFocal;
        break;
    case CaptionTarget::FraLens:
        c_.FraLens->setTitle(t);
        control = c_.FraLens;
        break;
    case CaptionTarget::LblDistance:
        c_.LblDistance->setText(t);
        control = c_.LblDistance;
        break;
    case CaptionTarget::LblHeight:
        c_.LblHeight->setText(t);
        control = c_.LblHeight;
        break;
    case CaptionTarget::LblWidth:
        c_.LblWidth->setText(t);
        control = c_.LblWidth;
        break;
    case CaptionTarget::LblZoom:
        c_.LblZoom->setText(t);
        control = c_.LblZoom;
        break;
    case CaptionTarget::FraAOV:
        c_.FraAOV->setTitle(t);
        control = c_.FraAOV;
        break;
    case CaptionTarget::CmdReset:
        c_.CmdReset->setText(t);
        control = c_.CmdReset;
        break;
    case CaptionTarget::ChkXRange:
        c_.ChkXRange->setText(t);
        control = c_.ChkXRange;
        break;
    }
    // A caption longer than its control has room for is written smaller,
    // never cut off.
    if (control) fitCaption(control, msSansSerif(kDefaultPointSize));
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

void FrmMain::setLanguageChecked(Language language, bool checked) { languageAction(language)->setChecked(checked); }
void FrmMain::setMetricChecked(bool checked) { m_.MnuMetric->setChecked(checked); }
void FrmMain::setImperialChecked(bool checked) { m_.MnuImperial->setChecked(checked); }

} // namespace vistrane::ui
