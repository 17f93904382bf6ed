// SPDX-License-Identifier: MIT
#include "ui/density/preview_panel.h"

#include "core/texts/density_texts.h"
#include "core/texts/preview_texts.h"
#include "ui/handler_boundary.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/pixel_preview.h"
#include "ui/widgets/utf8.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vistrane::ui {
namespace {

// The list's entry that follows the main window's target.
constexpr int kTargetEntry = -1;
// The subjects the list offers after it.
constexpr Subject kListed[] = {Subject::Face, Subject::NumberPlate, Subject::TestChart};

// A caption or pixel count under one of the two previews, centred and wrapped so that long texts
// stay within the preview's column; it has no parent until the layout it is added to gives it one.
QLabel* centredLabel() {
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

PreviewPanel::PreviewPanel(std::optional<Subject> subject) {
    setObjectName(QStringLiteral("Preview"));
    subjects_ = new QComboBox;
    subjects_->setObjectName(QStringLiteral("PreviewSubject"));
    // Entry 0 carries kTargetEntry (-1) as its data, and the listed subjects follow as their int
    // values, so chosenSubject can tell the target's entry from a fixed subject by data alone; its
    // text is left empty here and written by nameSubjects.
    subjects_->addItem(QString(), kTargetEntry);
    for (Subject s : kListed)
        subjects_->addItem(QString(), int(s));
    // findData gives -1 for a subject the list does not offer, and no subject gives -1 as well, so
    // either case starts on entry 0, the main window's target.
    const int chosen = subject ? subjects_->findData(int(*subject)) : -1;
    subjects_->setCurrentIndex(chosen < 0 ? 0 : chosen);
    subjectLabel_ = new QLabel;
    subjectLabel_->setBuddy(subjects_);

    camera_ = new PixelPreview;
    camera_->setObjectName(QStringLiteral("CameraPreview"));
    level_ = new PixelPreview;
    level_->setObjectName(QStringLiteral("LevelPreview"));
    cameraCaption_ = centredLabel();
    levelCaption_ = centredLabel();
    cameraPixels_ = centredLabel();
    cameraPixels_->setObjectName(QStringLiteral("CameraPixels"));
    levelPixels_ = centredLabel();
    levelPixels_->setObjectName(QStringLiteral("LevelPixels"));

    auto* choice = new QHBoxLayout;
    choice->addWidget(subjectLabel_);
    choice->addWidget(subjects_, 1);
    auto* previews = new QGridLayout;
    previews->addWidget(cameraCaption_, 0, 0);
    previews->addWidget(levelCaption_, 0, 1);
    previews->addWidget(camera_, 1, 0);
    previews->addWidget(level_, 1, 1);
    previews->addWidget(cameraPixels_, 2, 0);
    previews->addWidget(levelPixels_, 2, 1);
    previews->setRowStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addLayout(previews, 1);

    // A new entry goes through chooseSubject, which redraws both previews before it emits changed.
    connectHandler(subjects_, &QComboBox::currentIndexChanged, this, &PreviewPanel::chooseSubject);
    // A preview that grows past the camera's pixels, or shrinks below them,
    // says so at once.
    connectHandler(camera_, &PixelPreview::reducedChanged, this, &PreviewPanel::showPreviews);
    connectHandler(level_, &PixelPreview::reducedChanged, this, &PreviewPanel::showPreviews);
}

std::optional<Subject> PreviewPanel::chosenSubject() const {
    const int data = subjects_->currentData().toInt();
    if (data == kTargetEntry) return std::nullopt;
    return static_cast<Subject>(data);
}

Subject PreviewPanel::subject() const {
    // The shown subject falls back in two steps: the chosen one, else the subject the target code
    // maps to, else Man when the code maps to none.
    return chosenSubject().value_or(targetSubject(figures_.targetCode).value_or(Subject::Man));
}

void PreviewPanel::applyLanguage(Language language) {
    language_ = language;
    setTitle(fromUtf8(previewText(language, PreviewText::Title)));
    subjectLabel_->setText(fromUtf8(previewText(language, PreviewText::Subject)));
    // Starts at 1 because entry 0 is named by nameSubjects, after the target of the moment rather
    // than after its data.
    for (int i = 1; i < subjects_->count(); ++i)
        subjects_->setItemText(i,
                               fromUtf8(subjectName(language, static_cast<Subject>(subjects_->itemData(i).toInt()))));
    nameSubjects();
    showPreviews();
}

void PreviewPanel::showFigures(const Figures& figures) {
    // Compared before figures_ is overwritten; only a new target renames entry 0, while every call
    // redraws the previews.
    const bool targetChanged = figures.targetCode != figures_.targetCode;
    figures_ = figures;
    if (targetChanged) nameSubjects();
    showPreviews();
}

void PreviewPanel::showResults(const CameraResults& results, const CameraTexts& texts, Int16 targetCode) {
    const CameraView& view = results.inUse;
    // The setting is passed only when the camera has more than one view, so the caption names a
    // focal length only for a lens with a range; the densities and level are those of the view in
    // use.
    showFigures({targetCode, view.horizontalDensity, view.verticalDensity, results.standard, view.levelMet,
                 results.viewCount > 1 ? fromUtf8(texts.inUse.focalLength) : QString()});
}

void PreviewPanel::chooseSubject() {
    showPreviews();
    emit changed();
}

// The target's entry names the target of the moment.
void PreviewPanel::nameSubjects() {
    const Subject target = targetSubject(figures_.targetCode).value_or(Subject::Man);
    const std::string entry =
        withArgument(previewText(language_, PreviewText::TargetEntry), subjectName(language_, target));
    subjects_->setItemText(0, fromUtf8(entry));
    // The list is named for screen readers after its label's text, with the '&' that marks the
    // mnemonic removed.
    subjects_->setAccessibleName(subjectLabel_->text().remove(QLatin1Char('&')));
}

void PreviewPanel::showPreviews() {
    QString camera = fromUtf8(previewText(language_, PreviewText::ThisCamera));
    if (!figures_.setting.isEmpty())
        camera += QStringLiteral(" (%1 %2)")
                      .arg(labelName(fromUtf8(densityText(language_, DensityText::SetTo))), figures_.setting);
    cameraCaption_->setText(camera);
    const Subject shown = subject();
    // The camera preview draws the subject at the pixels it covers with the camera's own
    // horizontal and vertical densities, which may differ.
    camera_->showSubject(shown, pixelsCovered(shown, figures_.horizontalDensity, figures_.verticalDensity));
    describe(camera_, cameraPixels_, cameraCaption_->text());

    const auto levels = densityLevels(figures_.standard);
    // levelMet is -1 when no level is met, and a value past the standard's levels is treated the
    // same way, so the index below stays in range.
    if (figures_.levelMet >= 0 && figures_.levelMet < int(levels.size())) {
        // One density for both axes draws the subject with square pixels at exactly the level's
        // threshold.
        const double threshold = levels[size_t(figures_.levelMet)].pixelsPerMetre;
        level_->showSubject(shown, pixelsCovered(shown, threshold, threshold));
        levelCaption_->setText(fromUtf8(withArgument(previewText(language_, PreviewText::AtThreshold),
                                                     levelName(language_, figures_.standard, figures_.levelMet))));
    } else {
        level_->showNothing();
        levelCaption_->setText(fromUtf8(previewText(language_, PreviewText::NoLevelMet)));
    }
    describe(level_, levelPixels_, levelCaption_->text());
}

// The pixels under the preview, and what a screen reader says of it.
void PreviewPanel::describe(PixelPreview* preview, QLabel* pixels, const QString& caption) {
    // An empty preview has no pixel count; it is read out under its caption alone, and any earlier
    // description is cleared.
    if (!preview->subject()) {
        pixels->clear();
        preview->setAccessibleName(caption);
        preview->setAccessibleDescription(QString());
        return;
    }
    QString text = fromUtf8(pixelsText(language_, preview->pixels()));
    // The preview reports whether it is reduced, and reducedChanged re-runs this through
    // showPreviews, so the note follows each resize.
    if (preview->reduced()) text += QLatin1Char(' ') + fromUtf8(previewText(language_, PreviewText::Reduced));
    pixels->setText(text);
    // With a subject, the screen reader gets the subject and its pixels as the name and the
    // caption as the description, the other way round from an empty preview.
    preview->setAccessibleName(fromUtf8(previewDescription(language_, *preview->subject(), preview->pixels())));
    preview->setAccessibleDescription(caption);
}

} // namespace vistrane::ui
