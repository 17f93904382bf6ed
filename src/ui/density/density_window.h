// SPDX-License-Identifier: MIT
#pragma once

#include "core/calc/camera.h"
#include "core/calc/scene.h"
#include "core/texts/language.h"
#include "settings/density_settings.h"
#include "settings/mounting_settings.h"

#include <QWidget>

#include <string>

class QHBoxLayout;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace vistrane {
struct SceneState;
}

namespace vistrane::ui {

class CameraPanel;
class FittingScrollArea;
class LevelsPanel;
class SolvePanel;
class MountingPanel;
class PreviewPanel;
class ResultsPanel;

// The Pixel Density window: a real camera (sensor, picture, lens) looking at
// the main window's scene, how many of its pixels fall on each metre of the
// target, the level of detail that meets, and the lens for each level. A
// window of its own beside the main window, which it follows: the main
// window hands it its scene after every calculation and tells it when its
// language changes.
//
// It is made of panels: the camera's inputs beside the results, and below
// them the views, one tab each (the levels of detail beside the preview of
// what the camera makes of a subject; where the camera hangs and what it
// sees of the ground), then the row of commands that ends with Close.
class DensityWindow : public QWidget {
    Q_OBJECT
public:
    DensityWindow(const SceneState& scene, SettingsStore& store, const DensityChoices& choices,
                  const MountingPlace& mounting);

    // Shows the window, raised; `remember` stores that it is open.
    void open(bool remember);
    // Puts the window beside the main window, or over it where the screen
    // has no room beside it; whole on the screen, and no larger than it.
    void placeBeside(const QWidget& mainWindow);
    // The main window's scene after its calculation: target, zoom, distance,
    // sensor height, units and Extended Range. Recomputes while shown.
    void follow(const LensInputs& mainWindow);
    // Recomputes from the main window's scene and the camera chosen here.
    void showResults();
    // Writes every text in the scene's language.
    void applyLanguage();

    const DensityChoices& choices() const { return choices_; }
    // The scene on show: the camera, where it hangs and every figure, as
    // the panels, the sheet and the print show it.
    const SceneFigures& figures() const { return figures_; }
    const CameraInputs& inputs() const { return figures_.inputs; }
    const CameraResults& results() const { return figures_.camera; }
    CameraPanel* camera() const { return camera_; }
    ResultsPanel* resultsPanel() const { return resultsPanel_; }
    LevelsPanel* levels() const { return levels_; }
    MountingPanel* mounting() const { return mounting_; }
    SolvePanel* solve() const { return solve_; }
    QTabWidget* viewTabs() const { return viewTabs_; }
    PreviewPanel* preview() const { return preview_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* printButton() const { return print_; }
    // The help page of what is in view, which F1 opens: the design sheet's
    // while Export or Print has the focus, the preview's while the focus is
    // in it, else the page of the tab shown.
    QString helpTopic() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void cameraChanged();
    void standardChanged();
    void mountingChanged();
    void previewChanged();
    void solveApplied();
    void CmdExport_Click();
    void CmdPrint_Click();
    // A stored choice, or on the error stream why it could not be stored.
    void report(const WriteResult& saved);
    Language language() const;
    std::string_view mainFormatName() const;

    const SceneState& scene_;
    SettingsStore& store_;
    DensityChoices choices_;
    LensInputs main_;
    SceneFigures figures_;
    MountingPlace mountingStored_; // as last stored: a change writes what changed
    std::string decimalSeparator_;

    CameraPanel* camera_;
    ResultsPanel* resultsPanel_;
    LevelsPanel* levels_;
    SolvePanel* solve_;
    MountingPanel* mounting_;
    QTabWidget* viewTabs_;    // the levels and the preview, then the mounting
    FittingScrollArea* page_; // the camera, the results and the views
    PreviewPanel* preview_;
    QVBoxLayout* views_;    // the views of the results, one below the other
    QHBoxLayout* commands_; // the window's buttons
    QPushButton* export_;
    QPushButton* print_;
    QPushButton* close_;
};

} // namespace vistrane::ui
