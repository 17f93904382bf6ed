// SPDX-License-Identifier: MIT
#include "ui/density/results_panel.h"

#include "core/texts/density_texts.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/utf8.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace vistrane::ui {
namespace {

// Indexed by Row, so its order must follow the enum's; applyLanguage writes each row's label from
// the entry at that row.
constexpr DensityText kLabels[ResultsPanel::kRowCount] = {
    DensityText::LensInUse,   DensityText::SensorArea,        DensityText::PixelSize,       DensityText::FieldOfView,
    DensityText::AngleOfView, DensityText::HorizontalDensity, DensityText::VerticalDensity, DensityText::TargetShare,
    DensityText::FramingLens, DensityText::LevelMet,
};

// The camera's own figures, the same whatever the lens.
bool oneForBothEnds(int row) {
    // These three rows put only one box in the grid, in column 1, whatever the lens; their tele
    // and setting boxes exist in values_ but are never laid out.
    return row == ResultsPanel::SensorArea || row == ResultsPanel::PixelSize || row == ResultsPanel::FramingLens;
}

// Joins two figures as "a × b", the form the table uses for sizes, fields and angles.
QString times(const std::string& a, const std::string& b) { return fromUtf8(a) + QStringLiteral(" × ") + fromUtf8(b); }

// A figure is never cut off: its box grows to hold it, and stays that wide
// so that the window does not jump as the figures change.
void setFigure(QLineEdit* box, const QString& text) {
    box->setText(text);
    const QMargins m = box->textMargins() + box->contentsMargins();
    // The frame and the cursor's room, as QLineEdit's own size hint counts them.
    const int needed = box->fontMetrics().horizontalAdvance(text) + m.left() + m.right() + 2 * 2 + 2 * 2;
    // Only ever raised, never lowered, so a shorter figure later keeps the width the longest one
    // needed.
    if (box->minimumWidth() < needed) box->setMinimumWidth(needed);
}

} // namespace

ResultsPanel::ResultsPanel() {
    setObjectName(QStringLiteral("Results"));
    auto* grid = new QGridLayout(this);
    wideHeading_ = new QLabel;
    teleHeading_ = new QLabel;
    settingHeading_ = new QLabel;
    grid->addWidget(wideHeading_, 0, 1);
    grid->addWidget(teleHeading_, 0, 2);
    grid->addWidget(settingHeading_, 0, 3);
    // Row 0 holds the column headings, so figure row r sits on grid row r + 1, its label in column
    // 0 and the boxes of wide end, tele end and setting in columns 1 to 3.
    for (int row = 0; row < kRowCount; ++row) {
        QLabel*& label = labels_[size_t(row)];
        label = new QLabel;
        grid->addWidget(label, row + 1, 0);
        for (int end = 0; end < kColumns; ++end) {
            auto* box = new QLineEdit;
            box->setReadOnly(true);
            // Names such as "Result3_1" give each box a fixed name by row and end; all three boxes
            // are created even for rows that show one.
            box->setObjectName(QStringLiteral("Result%1_%2").arg(row).arg(end));
            values_[size_t(row)][size_t(end)] = box;
        }
        grid->addWidget(values_[size_t(row)][0], row + 1, 1);
        if (!oneForBothEnds(row)) {
            grid->addWidget(values_[size_t(row)][1], row + 1, 2);
            grid->addWidget(values_[size_t(row)][kSetting], row + 1, 3);
        }
        // The label's mnemonic moves focus to the first column's box, the one every row shows.
        label->setBuddy(values_[size_t(row)][0]);
    }
    grid->setColumnStretch(1, 1);
    // One lens until a varifocal one is shown.
    wideHeading_->hide();
    teleHeading_->hide();
    settingHeading_->hide();
    for (const auto& ends : values_) {
        ends[1]->hide();
        ends[kSetting]->hide();
    }
}

void ResultsPanel::applyLanguage(Language l) {
    language_ = l;
    showTitle();
    // Shown over the figures too, and read out with the group.
    setToolTip(fromUtf8(densityText(l, DensityText::ResultsKey)));
    setAccessibleDescription(toolTip());
    wideHeading_->setText(fromUtf8(densityText(l, DensityText::WideEnd)));
    teleHeading_->setText(fromUtf8(densityText(l, DensityText::TeleEnd)));
    settingHeading_->setText(labelName(fromUtf8(densityText(l, DensityText::SetTo))));
    for (int row = 0; row < kRowCount; ++row)
        labels_[size_t(row)]->setText(fromUtf8(densityText(l, kLabels[row])));
    nameBoxes();
}

// Each box is named after its label, and with two lenses after its end too.
void ResultsPanel::nameBoxes() {
    const QString wide = fromUtf8(densityText(language_, DensityText::WideEnd));
    const QString tele = fromUtf8(densityText(language_, DensityText::TeleEnd));
    const QString setting = settingHeading_->text();
    for (int row = 0; row < kRowCount; ++row) {
        const QString name = labelName(labels_[size_t(row)]->text());
        // With one lens every first-column box takes the bare label name; with two, rows that
        // differ by end add the wide end's name, while the oneForBothEnds rows stay bare. The tele
        // and setting boxes always carry their suffix, shown or not.
        const bool perEnd = twoEnds_ && !oneForBothEnds(row);
        values_[size_t(row)][0]->setAccessibleName(perEnd ? name + QStringLiteral(", ") + wide : name);
        values_[size_t(row)][1]->setAccessibleName(name + QStringLiteral(", ") + tele);
        values_[size_t(row)][kSetting]->setAccessibleName(name + QStringLiteral(", ") + setting);
    }
}

void ResultsPanel::showResults(const CameraResults& r, const CameraTexts& t) {
    // Only exactly two views switch to the three-column layout; any other count shows one column.
    const bool twoEnds = r.viewCount == 2;
    // Headings, boxes, column stretch and names are redone only on a switch between one and two
    // ends, not on every result.
    if (twoEnds != twoEnds_) {
        twoEnds_ = twoEnds;
        wideHeading_->setVisible(twoEnds);
        teleHeading_->setVisible(twoEnds);
        settingHeading_->setVisible(twoEnds);
        for (int row = 0; row < kRowCount; ++row)
            if (!oneForBothEnds(row)) {
                values_[size_t(row)][1]->setVisible(twoEnds);
                values_[size_t(row)][kSetting]->setVisible(twoEnds);
            }
        // A hidden column would still take its share of the width.
        static_cast<QGridLayout*>(layout())->setColumnStretch(2, twoEnds ? 1 : 0);
        static_cast<QGridLayout*>(layout())->setColumnStretch(3, twoEnds ? 1 : 0);
        nameBoxes();
    }
    const auto text = [this](DensityText which) { return fromUtf8(densityText(language_, which)); };
    // The camera-wide rows are written once, outside the loop, since they fill only column 1.
    setFigure(value(SensorArea), times(t.sensorWidth, t.sensorHeight));
    setFigure(value(PixelSize), times(t.pixelWidth, t.pixelHeight));
    setFigure(value(FramingLens), fromUtf8(t.framingLens));
    // With two ends the loop runs for ends 0, 1 and kSetting (2): ends 0 and 1 read views[0] and
    // views[1], end 2 the view in use. With one end only end 0 runs, from views[0].
    for (int end = 0; end < (twoEnds ? kColumns : 1); ++end) {
        const CameraView& v = end == kSetting ? r.inUse : r.views[size_t(end)];
        const CameraViewTexts& vt = end == kSetting ? t.inUse : t.views[size_t(end)];
        QString lens = fromUtf8(vt.focalLength);
        // For an angle-given lens the focal length is marked as an equivalent.
        if (r.lens == LensKind::Angle) lens += QStringLiteral(" (") + text(DensityText::Equivalent) + QLatin1Char(')');
        setFigure(value(LensInUse, end), lens);
        setFigure(value(FieldOfView, end), times(vt.fieldWidth, vt.fieldHeight));
        setFigure(value(AngleOfView, end), times(vt.horizontalAngle, vt.verticalAngle));
        setFigure(value(HorizontalDensity, end), fromUtf8(vt.horizontalDensity));
        setFigure(value(VerticalDensity, end), fromUtf8(vt.verticalDensity));
        QString share = fromUtf8(vt.targetShare);
        if (v.targetCutOff()) share += QStringLiteral(" (") + text(DensityText::CutOff) + QLatin1Char(')');
        setFigure(value(TargetShare, end), share);
        setFigure(value(LevelMet, end),
                  v.levelMet < 0 ? text(DensityText::NoLevel) : fromUtf8(levelName(language_, r.standard, v.levelMet)));
    }
}

QList<QLineEdit*> ResultsPanel::boxes() const {
    QList<QLineEdit*> boxes;
    // Row by row, then end by end, so each row's three boxes sit together: ten rows give thirty
    // boxes.
    for (const auto& ends : values_)
        for (QLineEdit* box : ends)
            boxes << box;
    return boxes;
}

void ResultsPanel::showDistance(const QString& distance) {
    if (distance == distance_) return;
    distance_ = distance;
    showTitle();
}

void ResultsPanel::showTitle() {
    const QString title = fromUtf8(densityText(language_, DensityText::ResultsGroup));
    // An empty distance gives the bare group title; otherwise the distance follows after a comma,
    // as in the title then ", 6.46M (line of sight)".
    setTitle(distance_.isEmpty() ? title : title + QStringLiteral(", ") + distance_);
}

} // namespace vistrane::ui
