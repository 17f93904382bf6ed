// SPDX-License-Identifier: MIT
#pragma once

#include "core/calc/camera_texts.h"
#include "core/calc/mounting.h"
#include "core/texts/language.h"
#include "settings/mounting_settings.h"

#include <QWidget>

#include <string>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTreeWidget;

namespace vistrane::ui {

class MountingDrawing;

// Where the camera hangs: its height, the point it looks at, the distance
// and the tilt, beside the side and plan views and the figures as a table
// for those who do not see the drawing. The camera (its angles and
// densities) comes from the window; the choices here are its own. Tells its
// window of every change a user makes, or code makes for one.
class MountingPanel : public QWidget {
    Q_OBJECT
public:
    explicit MountingPanel(const MountingPlace& place);

    const MountingPlace& place() const { return place_; }
    // Writes every text; lengths in the main window's units.
    void applyLanguage(Language language);
    // The mounting the window worked out from this place and its camera, in
    // the units to show; `mainDistance` metres is the main window's
    // distance, the line of sight unless one of its own is given.
    void showMounting(const MountingResults& results, const TextUnits& units, double mainDistance);
    const MountingResults& results() const { return results_; }

    QDoubleSpinBox* cameraHeightBox() const { return cameraHeight_; }
    QComboBox* pointList() const { return point_; }
    QDoubleSpinBox* pointHeightBox() const { return pointHeight_; }
    QComboBox* distanceList() const { return distance_; }
    QDoubleSpinBox* groundDistanceBox() const { return groundDistance_; }
    QDoubleSpinBox* lineOfSightBox() const { return lineOfSight_; }
    QCheckBox* mainDistanceBox() const { return mainDistance_; }
    QComboBox* tiltList() const { return tilt_; }
    QDoubleSpinBox* tiltBox() const { return tiltDegrees_; }
    QTreeWidget* figures() const { return figures_; }
    QLabel* warning() const { return warning_; }
    MountingDrawing* drawing() const { return drawing_; }

signals:
    void changed();

private:
    void createControls();
    void layOut();
    void connectHandlers();
    void chooseLength(double MountingPlace::*value, const QDoubleSpinBox* box);
    void chooseCameraHeight();
    void choosePoint();
    void choosePointHeight();
    void chooseDistance();
    void chooseGroundDistance();
    void chooseLineOfSight();
    void chooseMainDistance();
    void enableBoxes();
    void showMainDistance();
    void chooseTilt();
    void chooseTiltDegrees();
    void showUnits(bool metric);
    void showFigures();

    MountingPlace place_;
    Language language_ = Language::English;
    bool metric_ = true;
    std::string decimalSeparator_ = ".";
    MountingResults results_;

    QDoubleSpinBox* cameraHeight_;
    QComboBox* point_;
    QDoubleSpinBox* pointHeight_;
    QComboBox* distance_;
    QDoubleSpinBox* groundDistance_;
    QDoubleSpinBox* lineOfSight_;
    QCheckBox* mainDistance_;
    QLabel* lineOfSightLabel_;
    double mainDistanceMetres_ = 0;
    QComboBox* tilt_;
    QDoubleSpinBox* tiltDegrees_;
    QLabel *cameraHeightLabel_, *pointLabel_, *pointHeightLabel_, *distanceLabel_, *groundDistanceLabel_, *tiltLabel_;
    QLabel* warning_;
    QTreeWidget* figures_;
    MountingDrawing* drawing_;
};

} // namespace vistrane::ui
