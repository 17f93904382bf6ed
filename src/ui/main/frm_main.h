// SPDX-License-Identifier: MIT
#pragma once

#include "core/calc/controls.h"
#include "core/calc/lens_calculation.h"
#include "core/texts/caption_catalogue.h"
#include "settings/settings_store.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vistrane {
struct SceneState;
}

namespace vistrane::ui {

class DensityWindow;
class FrmAbout;
class HyperlinkLabel;
class MonitorFrame;
class PictureBox;
class TargetPicture;
class WrappingCheckBox;

// The commands that leave the calculator: help, in the window's language, and
// printing.
class ExternalCommands {
public:
    virtual ~ExternalCommands() = default;
    virtual void showHelpContents(qint16 helpFile, Language language) = 0;
    virtual void showHelpIndex(qint16 helpFile, Language language) = 0;
    virtual void printScreen(QWidget& clientArea) = 0;
    // The window speaks `language` now: an open help window follows.
    virtual void followLanguage(Language) {}
};

// The main window's controls, by the names the handlers use.
struct MainControls {
    QGroupBox* FraCCD;
    QRadioButton *Opt25, *Opt33, *Opt50;
    QGroupBox* FraObject;
    QRadioButton *OptMan, *OptCar, *OptBuild;
    QLabel* LblLenFocal;
    QGroupBox* FraLens;
    QLineEdit* TxtFl;
    QGroupBox* FraAOV;
    QLabel *LblHorizontal, *LblVertical;
    QLineEdit *TxtHav, *TxtVav;
    QPushButton* CmdReset;
    PictureBox *ImgTarget, *ImgCam;
    QLabel* LblDistance;
    QLineEdit* TxtDistance;
    QScrollBar* HsbDistance;
    WrappingCheckBox* ChkXRange;
    QLabel* LblMult;
    QRadioButton *Optx1, *Optx2, *Optx5;
    QPushButton *CmdUp, *CmdDown;
    MonitorFrame* FraMon;
    QLabel* LblOOR;
    TargetPicture* ImgObject;
    PictureBox *ImgMan, *ImgCar, *ImgBuilding;
    QLabel* LblHeight;
    QLineEdit* TxtObH;
    QLabel *LblPercent, *LblWidth;
    QLineEdit* TxtObW;
    QScrollBar* HsbZoom;
    QLabel* LblZoom;
    HyperlinkLabel *URLLblWeb, *URLemail;
};

struct MainMenu {
    // The Language menu's item of a language.
    QAction* languageItem(Language language) const;

    QMenu* MnuSettings;
    QMenu* MnuLanguage;
    // MnuEnglish, MnuFrancais ...: an item for each row of the language table.
#define VISTRANE_LANGUAGE(name, ...) QAction* Mnu##name;
#include "core/texts/languages.def"
#undef VISTRANE_LANGUAGE
    QAction *MnuMetric, *MnuImperial;
    QAction* MnuPixelDensity; // the program's own, after the items above
    QMenu* MnuPresets;
    QAction *MnuMonitoring, *MnuDetection, *MnuRecognition, *MnuIdentification;
    QAction* MnuPrintScreen;
    QMenu* MnuHelp;
    QAction *MnuContents, *MnuIndex, *MnuAbout;
};

// The calculator's window. Its handlers carry the names of the events they
// answer; a value set from code runs the same handler, nested, through Qt's
// synchronous signals: an option button when it becomes selected, the check
// box when it changes, a scroll bar when its value changes.
class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    FrmMain(SceneState& scene, SettingsStore& store, ExternalCommands& commands);
    ~FrmMain() override;

    const MainControls& controls() const { return c_; }
    const MainMenu& menu() const { return m_; }
    SceneState& scene() { return scene_; }
    // The client area below the menu bar, which Print Screen prints.
    QWidget* clientArea() const;

    // The window's load: runs ResetDefaults.
    void Form_Load();
    void ResetDefaults();

    void HsbDistance_Change();
    void HsbZoom_Change();
    void ChkXRange_Click();
    void Optx1_Click();
    void Optx2_Click();
    void Optx5_Click();
    void CmdUp_Click();
    void CmdDown_Click();
    void CmdReset_Click();

    void OptMan_Click();
    void OptCar_Click();
    void OptBuild_Click();
    void Opt25_Click();
    void Opt33_Click();
    void Opt50_Click();

    void MnuMonitoring_Click();
    void MnuDetection_Click();
    void MnuRecognition_Click();
    void MnuIdentification_Click();

    // MnuEnglish_Click, MnuFrancais_Click ...: one for each language.
#define VISTRANE_LANGUAGE(name, ...) void Mnu##name##_Click();
#include "core/texts/languages.def"
#undef VISTRANE_LANGUAGE
    void MnuMetric_Click();
    void MnuImperial_Click();

    void MnuContents_Click();
    void MnuIndex_Click();
    void MnuPrintScreen_Click();
    void MnuAbout_Click();
    void MnuPixelDensity_Click();

    // The Pixel Density window, made when first asked for; reopened at the
    // start when it was open as the program last ended.
    DensityWindow* densityWindow();
    void restoreDensityWindow();
    // The About window, once it has been shown; null before.
    FrmAbout* aboutWindow() const { return about_.get(); }

protected:
    // A disabled window (the About window is open) cannot be closed.
    void closeEvent(QCloseEvent* event) override;
    // On the very first start, points the way to the Pixel Density window.
    void changeEvent(QEvent* event) override;

private:
    using Handler = void (FrmMain::*)();

    void createControls();
    void createMenu();
    void enterMenuBar();
    void closeWindow();
    void setTabOrder();
    void connectHandlers();
    void onSelected(QRadioButton* button, Handler handler);

    void Recalculate();
    void PlaceTargetImage();
    void LoadSettings();
    void SaveSettings(StartupValue chosen);
    void ApplyLanguage();

    LensInputs lensInputs() const;
    void showPlacement(const TargetPlacement& placement);
    // The controls and menu items the caption catalogue writes, in its order.
    std::array<QObject*, kCaptionCount> captionTargets() const;
    void applyAccessibleNames(Language language);
    void showOutOfRange(bool visible);
    void showDensity();

    void selectTarget(QRadioButton* button, Target target, PictureBox* holder);
    void selectSensor(Sensor sensor);
    void choosePreset(Preset preset);
    void chooseLanguage(Language language);
    void chooseUnits(bool metric);
    void shiftImage(int delta);
    void offerPlannerHint();

    SceneState& scene_;
    SettingsStore& store_;
    ExternalCommands& commands_;
    std::unique_ptr<FrmAbout> about_;
    std::unique_ptr<DensityWindow> density_;
    std::string decimalSeparator_;
    MainControls c_{};
    MainMenu m_{};
    bool hintOffered_ = false;
};

// Where the first start's hint is remembered as given: a section of its own.
inline constexpr std::string_view kHintsSection = "Hints";
inline constexpr std::string_view kPlannerHintKey = "PixelDensity";

} // namespace vistrane::ui
