// SPDX-License-Identifier: MIT
#pragma once

#include "core/calc/camera.h"
#include "core/calc/camera_texts.h"
#include "core/calc/pixel_density.h"
#include "core/calc/subjects.h"
#include "core/texts/language.h"

#include <QGroupBox>

class QComboBox;
class QLabel;

namespace vistrane::ui {

class PixelPreview;

// What the camera makes of a subject at the target: the subject drawn at the
// pixels it covers, and beside it the same subject at the threshold of the
// level the camera meets (square pixels at exactly the level's density), so
// the two can be compared. The subject is the main window's target, a face,
// a number plate or a test chart.
class PreviewPanel : public QGroupBox {
    Q_OBJECT
public:
    // What the previews follow.
    struct Figures {
        Int16 targetCode = 0;         // the main window's target, metres x 900
        double horizontalDensity = 0; // pixels per metre across the field
        double verticalDensity = 0;
        DensityStandard standard = kDefaultDensityStandard;
        int levelMet = -1; // the highest level met, -1 for none
        // With a varifocal lens, the focal length it is set to ("9.0mm"),
        // which the caption names; empty for any other lens.
        QString setting;
    };

    // `subject` is chosen at the start (none: the main window's target); a
    // face unless told, the usual question.
    explicit PreviewPanel(std::optional<Subject> subject = Subject::Face);

    void applyLanguage(Language language);
    void showFigures(const Figures& figures);
    // The camera's figures; with a varifocal lens those of its tele end,
    // the most it can make out.
    void showResults(const CameraResults& results, const CameraTexts& texts, Int16 targetCode);

    // The subject chosen; none for the main window's target.
    std::optional<Subject> chosenSubject() const;
    // The subject shown.
    Subject subject() const;

    QComboBox* subjectList() const { return subjects_; }
    PixelPreview* cameraPreview() const { return camera_; }
    PixelPreview* levelPreview() const { return level_; }
    QLabel* cameraPixels() const { return cameraPixels_; }
    QLabel* levelPixels() const { return levelPixels_; }

signals:
    // The user chose another subject.
    void changed();

private:
    void chooseSubject();
    void nameSubjects();
    void showPreviews();
    void describe(PixelPreview* preview, QLabel* pixels, const QString& caption);

    Language language_ = Language::English;
    Figures figures_;
    QLabel* subjectLabel_;
    QComboBox* subjects_;
    QLabel* cameraCaption_;
    QLabel* levelCaption_;
    PixelPreview* camera_;
    PixelPreview* level_;
    QLabel* cameraPixels_;
    QLabel* levelPixels_;
};

} // namespace vistrane::ui
