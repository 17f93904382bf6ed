// SPDX-License-Identifier: MIT
#pragma once

#include "core/calc/camera_texts.h"
#include "core/calc/scene.h"
#include "core/calc/solve.h"
#include "core/texts/language.h"

#include <QWidget>

#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace vistrane::ui {

// What to set to meet a level where the camera hangs: pick the level, and
// the panel answers from the scene on show with the focal length to set,
// how far the level then reaches, how high a face may be seen from and the
// blind zone; a button sets the lens to the answer.
class SolvePanel : public QWidget {
    Q_OBJECT
public:
    SolvePanel();

    void applyLanguage(Language language);
    // Works out the answer for the scene the window shows.
    void showScene(const SceneFigures& scene, const TextUnits& units);
    const std::optional<SolveResults>& answer() const { return answer_; }
    // Whether the button can set the camera's own lens to the answer: a
    // varifocal lens within its range, or a lens of one focal length that
    // falls short (then a fixed lens of the answer's focal length).
    bool canApply() const;

    QComboBox* levelList() const { return level_; }
    QTreeWidget* figures() const { return figures_; }
    QLabel* problem() const { return problem_; }
    QPushButton* applyButton() const { return apply_; }

signals:
    void applyRequested();

private:
    void chooseLevel();
    void fillLevels(const CameraResults& camera);
    void showAnswer();

    Language language_ = Language::English;
    SceneFigures scene_;
    bool metric_ = true;
    std::string decimalSeparator_ = ".";
    DensityStandard standard_ = kDefaultDensityStandard;
    int chosen_ = -1; // the level chosen, in the standard's order; -1 until the first scene
    std::optional<SolveResults> answer_;

    QLabel* levelLabel_;
    QComboBox* level_;
    QTreeWidget* figures_;
    QLabel* problem_;
    QPushButton* apply_;
};

} // namespace vistrane::ui
