// SPDX-License-Identifier: MIT
#pragma once

#include "core/calc/camera_texts.h"
#include "core/texts/language.h"

#include <QGroupBox>

#include <array>

class QLabel;
class QLineEdit;

namespace vistrane::ui {

// What the camera gives at the target, one figure a line; with a varifocal
// lens, a column for each end of its range.
class ResultsPanel : public QGroupBox {
    Q_OBJECT
public:
    enum Row {
        LensInUse,
        SensorArea,
        PixelSize,
        FieldOfView,
        AngleOfView,
        HorizontalDensity,
        VerticalDensity,
        TargetShare,
        FramingLens,
        LevelMet,
    };
    static constexpr int kRowCount = LevelMet + 1;
    // With a varifocal lens: the wide end, the tele end and the setting.
    static constexpr int kColumns = 3;
    static constexpr int kSetting = 2;

    ResultsPanel();

    void applyLanguage(Language language);
    void showResults(const CameraResults& results, const CameraTexts& texts);
    // Where the figures are worked out, after the panel's title, where that
    // is not the main window's distance: "6.46M (line of sight)".
    void showDistance(const QString& distance);

    // The box of a row; `end` 1 is a varifocal lens's tele end, kSetting
    // the focal length it is set to.
    QLineEdit* value(Row row, int end = 0) const { return values_[size_t(row)][size_t(end)]; }
    // Every box, row by row, shown or not.
    QList<QLineEdit*> boxes() const;

private:
    void nameBoxes();

    void showTitle();

    Language language_ = Language::English;
    bool twoEnds_ = false;
    QString distance_;
    std::array<QLabel*, kRowCount> labels_{};
    std::array<std::array<QLineEdit*, kColumns>, kRowCount> values_{};
    QLabel* wideHeading_;
    QLabel* teleHeading_;
    QLabel* settingHeading_;
};

} // namespace vistrane::ui
