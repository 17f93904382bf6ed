// SPDX-License-Identifier: MIT
#pragma once

#include "core/calc/camera.h"
#include "core/texts/language.h"

#include <QGroupBox>

#include <string_view>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace vistrane {
struct DensityChoices;
}

namespace vistrane::ui {

// The camera the Pixel Density window calculates with: its sensor, its
// picture and its lens. Only the boxes the chosen kind uses are enabled.
// Tells its window of every change a user makes, or code makes for one.
class CameraPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CameraPanel(const DensityChoices& choices);

    const SensorChoice& sensor() const { return sensorChoice_; }
    Resolution resolution() const;
    bool customResolution() const; // typed in rather than picked from the list
    const LensChoice& lens() const { return lensChoice_; }

    // Writes every text; `mainFormat` names the main window's sensor ("1/3\"").
    void applyLanguage(Language language, std::string_view mainFormat);
    // The main window's sensor, in the sensor list's first entry.
    void showMainFormat(std::string_view mainFormat);
    // The disabled boxes show the sensor and lens the camera has in force:
    // the format's size at the picture's shape, its pixel pitch, the main
    // window's focal length, the angle the lens gives.
    void showInForce(const CameraResults& results);

    QComboBox* sensorList() const { return sensor_; }
    QDoubleSpinBox* sensorWidthBox() const { return sensorWidth_; }
    QDoubleSpinBox* sensorHeightBox() const { return sensorHeight_; }
    QDoubleSpinBox* pitchBox() const { return pitch_; }
    QComboBox* resolutionList() const { return resolution_; }
    QSpinBox* widthBox() const { return width_; }
    QSpinBox* heightBox() const { return height_; }
    QComboBox* lensList() const { return lens_; }
    QDoubleSpinBox* focalLengthBox() const { return focal_; }
    QDoubleSpinBox* teleBox() const { return tele_; }
    QDoubleSpinBox* angleBox() const { return angle_; }
    // Sets the lens to `millimetres` as a user would: a varifocal lens's
    // setting, any other lens becomes a fixed one of that focal length.
    void setLensTo(double millimetres);

    QDoubleSpinBox* settingBox() const { return setting_; }
    QCheckBox* framingBox() const { return framing_; }

signals:
    void changed();

private:
    void createControls(const DensityChoices& choices);
    void layOut();
    void connectHandlers();
    void chooseSensor();
    void chooseSensorValue(SensorKind kind, double SensorChoice::*value, const QDoubleSpinBox* box);
    void chooseSensorWidth();
    void chooseSensorHeight();
    void choosePitch();
    void chooseResolution();
    void chooseResolutionSize();
    void chooseLens();
    void chooseLensValue(LensKind kind, double LensChoice::*value, const QDoubleSpinBox* box);
    void chooseFocalLength();
    void chooseTeleEnd();
    void chooseAngle();
    void chooseSetting();
    void chooseFraming();
    void enableBoxes();

    // What the boxes hold, each kind's values kept while another kind is chosen.
    SensorChoice sensorChoice_;
    LensChoice lensChoice_;
    Language language_ = Language::English;
    QComboBox* sensor_;
    QDoubleSpinBox* sensorWidth_;
    QDoubleSpinBox* sensorHeight_;
    QDoubleSpinBox* pitch_;
    QComboBox* resolution_;
    QSpinBox* width_;
    QSpinBox* height_;
    QComboBox* lens_;
    QDoubleSpinBox* focal_;
    QDoubleSpinBox* tele_;
    QDoubleSpinBox* angle_;
    QDoubleSpinBox* setting_;
    QCheckBox* framing_;
    QLabel* settingLabel_;
    QLabel *sensorLabel_, *sizeLabel_, *pitchLabel_, *resolutionLabel_, *widthLabel_, *heightLabel_, *lensLabel_,
        *focalLabel_, *toLabel_, *angleLabel_;
};

} // namespace vistrane::ui
