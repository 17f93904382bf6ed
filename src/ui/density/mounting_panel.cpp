// SPDX-License-Identifier: MIT
#include "ui/density/mounting_panel.h"

#include "core/calc/mounting_figures.h"
#include "core/texts/density_texts.h"
#include "core/texts/mounting_texts.h"
#include "pictures/mounting_view_texts.h"
#include "ui/density/mounting_drawing.h"
#include "ui/handler_boundary.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/utf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace vistrane::ui {
namespace {

constexpr int kDecimals = 2;

QDoubleSpinBox* lengthBox(const char* name, ValueRange range) {
    auto* box = new QDoubleSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setDecimals(kDecimals);
    box->setRange(range.minimum, inUnits(range.maximum, false)); // set again for the units
    box->setSingleStep(0.1);
    // A typed number counts once it is complete, not digit by digit.
    box->setKeyboardTracking(false);
    return box;
}

// What a box shows of a length in metres.
double shown(double metres, bool metric) {
    const double scale = std::pow(10.0, kDecimals);
    return std::round(inUnits(metres, metric) * scale) / scale;
}

} // namespace

MountingPanel::MountingPanel(const MountingPlace& place) : place_(place) {
    setObjectName(QStringLiteral("Mounting"));
    createControls();
    layOut();
    showUnits(true);
    connectHandlers();
}

void MountingPanel::createControls() {
    cameraHeight_ = lengthBox("CameraHeight", kMountingHeightRange);
    point_ = new QComboBox;
    point_->setObjectName(QStringLiteral("Point"));
    for (int i = 0; i < 3; ++i)
        point_->addItem(QString(), i); // PointKind, named in the window's language
    point_->setCurrentIndex(int(place_.point));
    pointHeight_ = lengthBox("PointHeight", kMountingHeightRange);
    distance_ = new QComboBox;
    distance_->setObjectName(QStringLiteral("DistanceKind"));
    for (int i = 0; i < 2; ++i)
        distance_->addItem(QString(), i); // DistanceKind
    distance_->setCurrentIndex(int(place_.distanceKind));
    groundDistance_ = lengthBox("GroundDistance", kGroundDistanceRange);
    // The line of sight: the main window's distance, or one of its own.
    lineOfSight_ = lengthBox("LineOfSight", kLineOfSightRange);
    mainDistance_ = new QCheckBox;
    mainDistance_->setObjectName(QStringLiteral("MainDistance"));
    mainDistance_->setChecked(!place_.lineOfSight);
    tilt_ = new QComboBox;
    tilt_->setObjectName(QStringLiteral("TiltKind"));
    tilt_->addItem(QString(), 0); // aimed at the point
    tilt_->addItem(QString(), 1); // given
    tilt_->setCurrentIndex(place_.tilt ? 1 : 0);
    tiltDegrees_ = new QDoubleSpinBox;
    tiltDegrees_->setObjectName(QStringLiteral("Tilt"));
    tiltDegrees_->setDecimals(1);
    tiltDegrees_->setRange(kTiltRange.minimum, kTiltRange.maximum);
    tiltDegrees_->setSuffix(QStringLiteral("°"));
    tiltDegrees_->setKeyboardTracking(false);
    tiltDegrees_->setValue(place_.tilt.value_or(kDefaultTilt));

    warning_ = new QLabel;
    warning_->setObjectName(QStringLiteral("SteepFace"));
    warning_->setWordWrap(true);
    warning_->setTextFormat(Qt::PlainText);
    keepTextIn(warning_, QColor(0xB0, 0x1E, 0x1E));
    warning_->hide();

    figures_ = new QTreeWidget;
    figures_->setObjectName(QStringLiteral("MountingFigures"));
    figures_->setColumnCount(2);
    figures_->setRootIsDecorated(false);
    figures_->setUniformRowHeights(true);
    figures_->setAlternatingRowColors(true);
    keepRowsLegible(figures_);
    figures_->setSelectionMode(QAbstractItemView::SingleSelection);
    figures_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A few rows at the least, so that the window fits a low screen; where
    // the screen has room it opens tall enough for the figures down to the
    // far edge, the level zones below them.
    figures_->setMinimumHeight(figures_->fontMetrics().height() * 6);
    drawing_ = new MountingDrawing;
}

void MountingPanel::layOut() {
    cameraHeightLabel_ = new QLabel;
    pointLabel_ = new QLabel;
    pointHeightLabel_ = new QLabel;
    distanceLabel_ = new QLabel;
    groundDistanceLabel_ = new QLabel;
    lineOfSightLabel_ = new QLabel;
    tiltLabel_ = new QLabel;
    auto* form = new QFormLayout;
    const std::pair<QLabel*, QWidget*> rows[] = {{cameraHeightLabel_, cameraHeight_},
                                                 {pointLabel_, point_},
                                                 {pointHeightLabel_, pointHeight_},
                                                 {distanceLabel_, distance_},
                                                 {lineOfSightLabel_, lineOfSight_},
                                                 {groundDistanceLabel_, groundDistance_},
                                                 {tiltLabel_, tilt_}};
    for (const auto& [label, field] : rows) {
        label->setBuddy(field);
        // The tilt given in degrees beside the choice to give it, the line
        // of sight beside the choice to take the main window's: a row less.
        QWidget* beside = field == tilt_          ? static_cast<QWidget*>(tiltDegrees_)
                          : field == lineOfSight_ ? static_cast<QWidget*>(mainDistance_)
                                                  : nullptr;
        if (!beside) {
            form->addRow(label, field);
            continue;
        }
        auto* row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(beside);
        form->addRow(label, row);
    }
    auto* inputs = new QVBoxLayout;
    inputs->addLayout(form);
    inputs->addWidget(figures_, 1);
    // The warning under the drawing, near the angle it marks in red, where
    // its lines are longest.
    auto* views = new QVBoxLayout;
    views->addWidget(drawing_, 1);
    views->addWidget(warning_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(inputs, 2);
    layout->addLayout(views, 3);
}

void MountingPanel::connectHandlers() {
    connectHandler(cameraHeight_, &QDoubleSpinBox::valueChanged, this, &MountingPanel::chooseCameraHeight);
    connectHandler(point_, &QComboBox::currentIndexChanged, this, &MountingPanel::choosePoint);
    connectHandler(pointHeight_, &QDoubleSpinBox::valueChanged, this, &MountingPanel::choosePointHeight);
    connectHandler(distance_, &QComboBox::currentIndexChanged, this, &MountingPanel::chooseDistance);
    connectHandler(groundDistance_, &QDoubleSpinBox::valueChanged, this, &MountingPanel::chooseGroundDistance);
    connectHandler(lineOfSight_, &QDoubleSpinBox::valueChanged, this, &MountingPanel::chooseLineOfSight);
    connectHandler(mainDistance_, &QCheckBox::toggled, this, &MountingPanel::chooseMainDistance);
    connectHandler(tilt_, &QComboBox::currentIndexChanged, this, &MountingPanel::chooseTilt);
    connectHandler(tiltDegrees_, &QDoubleSpinBox::valueChanged, this, &MountingPanel::chooseTiltDegrees);
}

// A box's value is a new choice only when it is not what the choice shows:
// a change of units rewrites the boxes without changing the lengths.
void MountingPanel::chooseLength(double MountingPlace::*value, const QDoubleSpinBox* box) {
    if (box->value() == shown(place_.*value, metric_)) return;
    place_.*value = metresFrom(box->value(), metric_);
    emit changed();
}

void MountingPanel::chooseCameraHeight() { chooseLength(&MountingPlace::cameraHeight, cameraHeight_); }
void MountingPanel::choosePointHeight() { chooseLength(&MountingPlace::pointHeight, pointHeight_); }
void MountingPanel::chooseGroundDistance() { chooseLength(&MountingPlace::groundDistance, groundDistance_); }

void MountingPanel::chooseLineOfSight() {
    if (!place_.lineOfSight || lineOfSight_->value() == shown(*place_.lineOfSight, metric_)) return;
    place_.lineOfSight = metresFrom(lineOfSight_->value(), metric_);
    emit changed();
}

// Unticked, the line of sight keeps the length it shows; ticked, it is the
// main window's distance again.
void MountingPanel::chooseMainDistance() {
    place_.lineOfSight =
        mainDistance_->isChecked() ? std::nullopt : std::optional<double>(metresFrom(lineOfSight_->value(), metric_));
    enableBoxes();
    emit changed();
}

void MountingPanel::enableBoxes() {
    const bool lineOfSight = place_.distanceKind == DistanceKind::LineOfSight;
    groundDistance_->setEnabled(!lineOfSight);
    mainDistance_->setEnabled(lineOfSight);
    lineOfSight_->setEnabled(lineOfSight && place_.lineOfSight);
    tiltDegrees_->setEnabled(place_.tilt.has_value());
}

void MountingPanel::choosePoint() {
    place_.point = PointKind(point_->currentData().toInt());
    // A face or a plate stands at its usual height; any other point keeps
    // the height given.
    if (place_.point != PointKind::Other) pointHeight_->setValue(shown(defaultPointHeight(place_.point), metric_));
    emit changed();
}

void MountingPanel::chooseDistance() {
    place_.distanceKind = DistanceKind(distance_->currentData().toInt());
    enableBoxes();
    emit changed();
}

void MountingPanel::chooseTilt() {
    const bool given = tilt_->currentData().toInt() == 1;
    place_.tilt = given ? std::optional<double>(tiltDegrees_->value()) : std::nullopt;
    tiltDegrees_->setEnabled(given);
    emit changed();
}

void MountingPanel::chooseTiltDegrees() {
    if (!place_.tilt || *place_.tilt == tiltDegrees_->value()) return;
    place_.tilt = tiltDegrees_->value();
    emit changed();
}

void MountingPanel::showUnits(bool metric) {
    metric_ = metric;
    const QString unit = metric ? QStringLiteral(" M") : QStringLiteral(" ft");
    struct Box {
        QDoubleSpinBox* box;
        double metres;
        ValueRange range;
    };
    for (const Box& b : {Box{cameraHeight_, place_.cameraHeight, kMountingHeightRange},
                         Box{pointHeight_, place_.pointHeight, kMountingHeightRange},
                         Box{groundDistance_, place_.groundDistance, kGroundDistanceRange},
                         Box{lineOfSight_, place_.lineOfSight.value_or(mainDistanceMetres_), kLineOfSightRange}}) {
        // The value first within the wider range, so that no clamp on the
        // way changes a length.
        b.box->setMaximum(inUnits(b.range.maximum, false));
        b.box->setSuffix(unit);
        b.box->setValue(shown(b.metres, metric));
        b.box->setMaximum(inUnits(b.range.maximum, metric));
    }
    enableBoxes();
}

void MountingPanel::applyLanguage(Language l) {
    language_ = l;
    const auto text = [l](MountingText which) { return fromUtf8(mountingText(l, which)); };
    const std::pair<QLabel*, MountingText> labels[] = {
        {cameraHeightLabel_, MountingText::CameraHeight},     {pointLabel_, MountingText::Point},
        {pointHeightLabel_, MountingText::PointHeight},       {distanceLabel_, MountingText::Distance},
        {groundDistanceLabel_, MountingText::GroundDistance}, {tiltLabel_, MountingText::Tilt},
        {lineOfSightLabel_, MountingText::LineOfSightBox}};
    for (const auto& [label, which] : labels) {
        label->setText(text(which));
        label->buddy()->setAccessibleName(labelName(label->text()));
    }
    for (int i = 0; i < point_->count(); ++i)
        point_->setItemText(i, fromUtf8(pointName(l, PointKind(i))));
    distance_->setItemText(0, text(MountingText::DistanceLineOfSight));
    distance_->setItemText(1, text(MountingText::DistanceGround));
    tilt_->setItemText(0, text(MountingText::TiltAutomatic));
    tilt_->setItemText(1, text(MountingText::TiltGiven));
    tiltDegrees_->setAccessibleName(text(MountingText::TiltDegrees));
    figures_->setHeaderLabels({text(MountingText::ColumnFigure), text(MountingText::ColumnValue)});
    figures_->setAccessibleName(text(MountingText::FiguresTable));
    drawing_->setAccessibleName(text(MountingText::Drawing));
    showMainDistance();
    showFigures();
}

void MountingPanel::showMounting(const MountingResults& results, const TextUnits& units, double mainDistance) {
    results_ = results;
    decimalSeparator_ = std::string(units.decimalSeparator);
    mainDistanceMetres_ = mainDistance;
    if (units.metric != metric_) showUnits(units.metric);
    showMainDistance();
    showFigures();
}

// "As the main window (40.0M)", and that distance in the box until the line
// of sight is one of its own.
void MountingPanel::showMainDistance() {
    mainDistance_->setText(fromUtf8(std::string(densityText(language_, DensityText::AsMainWindow)) + " ("
                                    + mountingLength(mainDistanceMetres_, metric_, decimalSeparator_) + ")"));
    if (!place_.lineOfSight) lineOfSight_->setValue(shown(mainDistanceMetres_, metric_));
}

// The figures of the mounting on show, in the table, the warning and the
// drawing alike.
void MountingPanel::showFigures() {
    if (results_.levelCount == 0) return; // the window has not shown a mounting yet

    const TextUnits units{metric_, false, decimalSeparator_};
    const auto rows = mountingFigures(language_, results_, units);
    figures_->setUpdatesEnabled(false);
    figures_->clear();
    if (rows.empty()) new QTreeWidgetItem(figures_, {fromUtf8(mountingProblem(language_, results_.status)), QString()});
    for (const MountingFigure& row : rows) {
        auto* item = new QTreeWidgetItem(figures_, {fromUtf8(row.name), fromUtf8(row.value)});
        // The band's number in the drawing, for those who match them by it.
        if (row.level >= 0) item->setText(0, QStringLiteral("%1  %2").arg(row.level + 1).arg(item->text(0)));
    }
    figures_->setUpdatesEnabled(true);
    const QString warning = fromUtf8(steepFaceWarning(language_, results_, units));
    warning_->setText(warning);
    warning_->setVisible(!warning.isEmpty());
    figures_->setAccessibleDescription(warning);
    drawing_->showResults(
        results_, pictures::mountingViewTexts(language_, results_, metric_, QString::fromStdString(decimalSeparator_)));
}

} // namespace vistrane::ui
