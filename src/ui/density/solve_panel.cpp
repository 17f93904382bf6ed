// SPDX-License-Identifier: MIT
#include "ui/density/solve_panel.h"

#include "core/calc/pixel_density.h"
#include "core/texts/density_texts.h"
#include "core/texts/mounting_texts.h"
#include "core/texts/solve_texts.h"
#include "ui/handler_boundary.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/utf8.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrane::ui {

SolvePanel::SolvePanel() {
    setObjectName(QStringLiteral("Solve"));
    level_ = new QComboBox;
    level_->setObjectName(QStringLiteral("SolveLevel"));
    levelLabel_ = new QLabel;
    levelLabel_->setBuddy(level_);
    figures_ = new QTreeWidget;
    figures_->setObjectName(QStringLiteral("SolveFigures"));
    figures_->setColumnCount(2);
    figures_->setRootIsDecorated(false);
    figures_->setUniformRowHeights(true);
    figures_->setAlternatingRowColors(true);
    keepRowsLegible(figures_);
    figures_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    figures_->setMinimumHeight(figures_->fontMetrics().height() * 7);
    problem_ = new QLabel;
    problem_->setObjectName(QStringLiteral("SolveProblem"));
    problem_->setWordWrap(true);
    problem_->hide();
    apply_ = new QPushButton;
    apply_->setObjectName(QStringLiteral("SolveApply"));

    auto* form = new QFormLayout;
    form->addRow(levelLabel_, level_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(figures_, 1);
    layout->addWidget(problem_);
    layout->addLayout(buttons);

    connectHandler(level_, &QComboBox::currentIndexChanged, this, &SolvePanel::chooseLevel);
    // Passed on: the window sets the lens and works the scene out again.
    connect(apply_, &QPushButton::clicked, this, &SolvePanel::applyRequested);
}

void SolvePanel::applyLanguage(Language l) {
    language_ = l;
    const auto text = [l](SolveText which) { return fromUtf8(solveText(l, which)); };
    levelLabel_->setText(text(SolveText::Level));
    level_->setAccessibleName(labelName(levelLabel_->text()));
    apply_->setText(text(SolveText::Apply));
    figures_->setHeaderLabels(
        {fromUtf8(mountingText(l, MountingText::ColumnFigure)), fromUtf8(mountingText(l, MountingText::ColumnValue))});
    figures_->setAccessibleName(text(SolveText::Group));
    for (int i = 0; i < level_->count(); ++i)
        level_->setItemText(i, fromUtf8(levelName(l, standard_, i)));
    showAnswer();
}

// The levels of the scene's standard; the one chosen stays chosen while the
// standard does, and at first it is the level above the one the lens in use
// meets: the question a designer asks next.
void SolvePanel::fillLevels(const CameraResults& camera) {
    if (level_->count() == camera.levelCount && camera.standard == standard_) return;
    const bool first = chosen_ < 0;
    standard_ = camera.standard;
    if (first || chosen_ >= camera.levelCount) chosen_ = std::min(camera.inUse.levelMet + 1, camera.levelCount - 1);
    const QSignalBlocker quiet(level_); // filled from code: no choice of the user's
    level_->clear();
    for (int i = 0; i < camera.levelCount; ++i)
        level_->addItem(fromUtf8(levelName(language_, standard_, i)));
    level_->setCurrentIndex(chosen_);
}

void SolvePanel::showScene(const SceneFigures& scene, const TextUnits& units) {
    scene_ = scene;
    metric_ = units.metric;
    decimalSeparator_ = std::string(units.decimalSeparator);
    fillLevels(scene.camera);
    showAnswer();
}

void SolvePanel::chooseLevel() {
    chosen_ = level_->currentIndex();
    showAnswer();
}

bool SolvePanel::canApply() const {
    if (!answer_) return false;
    switch (answer_->fit) {
    case LensFit::Within:
    case LensFit::WideEnd: return scene_.camera.inUse.focalLength != answer_->focalLength;
    case LensFit::InUseShort: return true;
    case LensFit::BeyondTele:
    case LensFit::InUseMeets: break;
    }
    return false;
}

void SolvePanel::showAnswer() {
    if (chosen_ < 0) return; // no scene yet
    answer_ = solveLevel(scene_.inputs, scene_.place, chosen_);
    const TextUnits units{metric_, false, decimalSeparator_};
    figures_->clear();
    if (answer_) {
        for (const MountingFigure& row : solveFigures(language_, *answer_, scene_.camera, units))
            new QTreeWidgetItem(figures_, {fromUtf8(row.name), fromUtf8(row.value)});
        problem_->hide();
    } else {
        std::string longest;
        appendFocalLengthText(longest, roundedFocalLength(kFocalLengthRange.maximum), units);
        std::string needed;
        appendFocalLengthText(needed, scene_.camera.levelLens[size_t(chosen_)], units);
        problem_->setText(fromUtf8(withValue(solveText(language_, SolveText::NoLens), longest, needed)));
        problem_->show();
    }
    figures_->setAccessibleDescription(problem_->isVisible() ? problem_->text() : QString());
    apply_->setEnabled(canApply());
}

} // namespace vistrane::ui
