// SPDX-License-Identifier: MIT
#include "ui/density/camera_panel.h"

#include "core/texts/density_texts.h"
#include "settings/density_settings.h"
#include "ui/handler_boundary.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/utf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace vistrane::ui {
namespace {

// The sensor list: the main window's format, the formats, then these.
constexpr int kMainWindowItem = -1;
constexpr int kCustomSizeItem = -2;
constexpr int kPitchItem = -3;

QString resolutionText(Resolution r) { return QStringLiteral("%1 × %2").arg(r.width).arg(r.height); }

QDoubleSpinBox* decimalBox(const char* name, ValueRange range, int decimals, const QString& suffix) {
    auto* box = new QDoubleSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setDecimals(decimals);
    box->setRange(range.minimum, range.maximum);
    box->setSuffix(suffix);
    box->setSingleStep(std::pow(10.0, -decimals + 1));
    // A typed number counts once it is complete, not digit by digit.
    box->setKeyboardTracking(false);
    return box;
}

// A box of the chosen kind holds the user's own value, within the range that
// may be typed.
void showOwn(QDoubleSpinBox* box, ValueRange range, double value) {
    box->setValue(value); // first: the range it had may be wider, never narrower
    box->setRange(range.minimum, range.maximum);
}

// A box of another kind, disabled, shows the figure the camera has in force
// instead, even one outside what may be typed (an angle under 1 degree).
void showFigureInForce(QDoubleSpinBox* box, double value) {
    box->setRange(std::min(value, box->minimum()), std::max(value, box->maximum()));
    box->setValue(value);
}

} // namespace

CameraPanel::CameraPanel(const DensityChoices& choices) : sensorChoice_(choices.sensor), lensChoice_(choices.lens) {
    setObjectName(QStringLiteral("Camera"));
    createControls(choices);
    layOut();
    enableBoxes();
    connectHandlers();
}

void CameraPanel::createControls(const DensityChoices& choices) {
    sensor_ = new QComboBox;
    sensor_->setObjectName(QStringLiteral("Sensor"));
    sensor_->addItem(QString(), kMainWindowItem); // named in the window's language
    for (const SensorFormat& f : kSensorFormats)
        sensor_->addItem(fromUtf8(f.name), int(f.sensor));
    sensor_->addItem(QString(), kCustomSizeItem);
    sensor_->addItem(QString(), kPitchItem);
    const int sensorItem = sensorChoice_.kind == SensorKind::Format   ? int(sensorChoice_.format)
                           : sensorChoice_.kind == SensorKind::Custom ? kCustomSizeItem
                           : sensorChoice_.kind == SensorKind::Pitch  ? kPitchItem
                                                                      : kMainWindowItem;
    sensor_->setCurrentIndex(sensor_->findData(sensorItem));

    const QString mm = QStringLiteral(" mm");
    sensorWidth_ = decimalBox("SensorWidth", kSensorSideRange, 2, mm);
    sensorHeight_ = decimalBox("SensorHeight", kSensorSideRange, 2, mm);
    sensorWidth_->setValue(sensorChoice_.customWidth);
    sensorHeight_->setValue(sensorChoice_.customHeight);
    pitch_ = decimalBox("PixelPitch", kPixelPitchRange, 2, QStringLiteral(" µm"));
    pitch_->setValue(sensorChoice_.pitch);

    resolution_ = new QComboBox;
    resolution_->setObjectName(QStringLiteral("Resolution"));
    const auto presets = standardResolutions();
    for (int i = 0; i < int(presets.size()); ++i)
        resolution_->addItem(resolutionText(presets[size_t(i)]), i);
    resolution_->addItem(QString(), -1); // the custom size; named in the window's language
    int current = resolution_->count() - 1;
    if (!choices.custom)
        for (int i = 0; i < int(presets.size()); ++i)
            if (presets[size_t(i)] == choices.resolution) current = i;
    resolution_->setCurrentIndex(current);
    width_ = new QSpinBox;
    width_->setObjectName(QStringLiteral("CustomWidth"));
    height_ = new QSpinBox;
    height_->setObjectName(QStringLiteral("CustomHeight"));
    for (QSpinBox* box : {width_, height_}) {
        box->setRange(1, kMaxResolutionPixels);
        box->setKeyboardTracking(false);
    }
    width_->setValue(choices.resolution.width);
    height_->setValue(choices.resolution.height);

    lens_ = new QComboBox;
    lens_->setObjectName(QStringLiteral("Lens"));
    for (int i = 0; i < 4; ++i)
        lens_->addItem(QString(), i); // LensKind, named in the window's language
    lens_->setCurrentIndex(int(lensChoice_.kind));
    focal_ = decimalBox("FocalLength", kFocalLengthRange, 2, mm);
    tele_ = decimalBox("TeleEnd", kFocalLengthRange, 2, mm);
    angle_ = decimalBox("Angle", kAngleRange, 1, QStringLiteral("°"));
    focal_->setValue(lensChoice_.kind == LensKind::Varifocal ? lensChoice_.wide : lensChoice_.focalLength);
    tele_->setValue(lensChoice_.tele);
    angle_->setValue(lensChoice_.horizontalAngle);
    // A varifocal lens's setting: the lens that frames the target until one
    // is typed in.
    setting_ = decimalBox("LensSetting", kFocalLengthRange, 2, mm);
    framing_ = new QCheckBox;
    framing_->setObjectName(QStringLiteral("FramesTarget"));
    framing_->setChecked(!lensChoice_.setting);
    if (lensChoice_.setting) setting_->setValue(*lensChoice_.setting);
}

void CameraPanel::layOut() {
    sensorLabel_ = new QLabel;
    sizeLabel_ = new QLabel;
    pitchLabel_ = new QLabel;
    resolutionLabel_ = new QLabel;
    widthLabel_ = new QLabel;
    heightLabel_ = new QLabel;
    lensLabel_ = new QLabel;
    focalLabel_ = new QLabel;
    toLabel_ = new QLabel;
    angleLabel_ = new QLabel;
    settingLabel_ = new QLabel;
    const std::pair<QLabel*, QWidget*> buddies[] = {
        {sensorLabel_, sensor_}, {sizeLabel_, sensorWidth_}, {pitchLabel_, pitch_},    {resolutionLabel_, resolution_},
        {widthLabel_, width_},   {heightLabel_, height_},    {lensLabel_, lens_},      {focalLabel_, focal_},
        {toLabel_, tele_},       {angleLabel_, angle_},      {settingLabel_, setting_}};
    for (const auto& [label, field] : buddies)
        label->setBuddy(field);

    // Two boxes on a line, the second with its own label (or a sign) before it.
    const auto pair = [](QWidget* first, QWidget* between, QWidget* second) {
        auto* row = new QHBoxLayout;
        row->addWidget(first, 1);
        row->addWidget(between);
        row->addWidget(second, 1);
        return row;
    };
    auto* form = new QFormLayout(this);
    form->addRow(sensorLabel_, sensor_);
    form->addRow(sizeLabel_, pair(sensorWidth_, new QLabel(QStringLiteral("×")), sensorHeight_));
    form->addRow(pitchLabel_, pitch_);
    form->addRow(resolutionLabel_, resolution_);
    form->addRow(widthLabel_, pair(width_, heightLabel_, height_));
    form->addRow(lensLabel_, lens_);
    form->addRow(focalLabel_, pair(focal_, toLabel_, tele_));
    auto* settingRow = new QHBoxLayout;
    settingRow->addWidget(setting_, 1);
    settingRow->addWidget(framing_, 1);
    form->addRow(settingLabel_, settingRow);
    form->addRow(angleLabel_, angle_);
}

void CameraPanel::connectHandlers() {
    connectHandler(sensor_, &QComboBox::currentIndexChanged, this, &CameraPanel::chooseSensor);
    // Each box has a handler of its own: the boxes of the kinds not chosen
    // show the figures in force, which are no choice.
    connectHandler(sensorWidth_, &QDoubleSpinBox::valueChanged, this, &CameraPanel::chooseSensorWidth);
    connectHandler(sensorHeight_, &QDoubleSpinBox::valueChanged, this, &CameraPanel::chooseSensorHeight);
    connectHandler(pitch_, &QDoubleSpinBox::valueChanged, this, &CameraPanel::choosePitch);
    connectHandler(resolution_, &QComboBox::currentIndexChanged, this, &CameraPanel::chooseResolution);
    for (QSpinBox* box : {width_, height_})
        connectHandler(box, &QSpinBox::valueChanged, this, &CameraPanel::chooseResolutionSize);
    connectHandler(lens_, &QComboBox::currentIndexChanged, this, &CameraPanel::chooseLens);
    connectHandler(focal_, &QDoubleSpinBox::valueChanged, this, &CameraPanel::chooseFocalLength);
    connectHandler(tele_, &QDoubleSpinBox::valueChanged, this, &CameraPanel::chooseTeleEnd);
    connectHandler(angle_, &QDoubleSpinBox::valueChanged, this, &CameraPanel::chooseAngle);
    connectHandler(setting_, &QDoubleSpinBox::valueChanged, this, &CameraPanel::chooseSetting);
    connectHandler(framing_, &QCheckBox::toggled, this, &CameraPanel::chooseFraming);
}

void CameraPanel::chooseSensor() {
    const int item = sensor_->currentData().toInt();
    sensorChoice_.kind = item == kMainWindowItem   ? SensorKind::MainWindow
                         : item == kCustomSizeItem ? SensorKind::Custom
                         : item == kPitchItem      ? SensorKind::Pitch
                                                   : SensorKind::Format;
    if (item >= 0) sensorChoice_.format = Sensor(item);
    // The chosen kind's boxes showed the figures in force: its own values
    // come back.
    if (sensorChoice_.kind == SensorKind::Custom) {
        showOwn(sensorWidth_, kSensorSideRange, sensorChoice_.customWidth);
        showOwn(sensorHeight_, kSensorSideRange, sensorChoice_.customHeight);
    }
    if (sensorChoice_.kind == SensorKind::Pitch) showOwn(pitch_, kPixelPitchRange, sensorChoice_.pitch);
    enableBoxes();
    emit changed();
}

void CameraPanel::chooseSensorValue(SensorKind kind, double SensorChoice::*value, const QDoubleSpinBox* box) {
    if (sensorChoice_.kind != kind || sensorChoice_.*value == box->value()) return;
    sensorChoice_.*value = box->value();
    emit changed();
}

void CameraPanel::chooseSensorWidth() {
    chooseSensorValue(SensorKind::Custom, &SensorChoice::customWidth, sensorWidth_);
}

void CameraPanel::chooseSensorHeight() {
    chooseSensorValue(SensorKind::Custom, &SensorChoice::customHeight, sensorHeight_);
}

void CameraPanel::choosePitch() { chooseSensorValue(SensorKind::Pitch, &SensorChoice::pitch, pitch_); }

Resolution CameraPanel::resolution() const {
    const int preset = resolution_->currentData().toInt();
    if (preset < 0) return {width_->value(), height_->value()};
    return standardResolutions()[size_t(preset)];
}

bool CameraPanel::customResolution() const { return resolution_->currentData().toInt() < 0; }

void CameraPanel::chooseResolution() {
    // A preset shows its size in the boxes, where a custom size starts from.
    const Resolution r = resolution();
    width_->setValue(r.width);
    height_->setValue(r.height);
    enableBoxes();
    emit changed();
}

void CameraPanel::chooseResolutionSize() {
    if (customResolution()) emit changed();
}

void CameraPanel::chooseLens() {
    lensChoice_.kind = LensKind(lens_->currentData().toInt());
    // One box holds a fixed lens's focal length or a varifocal lens's wide
    // end; the chosen kind's boxes get its own values back.
    switch (lensChoice_.kind) {
    case LensKind::MainWindow: break;
    case LensKind::Focal: showOwn(focal_, kFocalLengthRange, lensChoice_.focalLength); break;
    case LensKind::Varifocal:
        showOwn(focal_, kFocalLengthRange, lensChoice_.wide);
        showOwn(tele_, kFocalLengthRange, lensChoice_.tele);
        break;
    case LensKind::Angle: showOwn(angle_, kAngleRange, lensChoice_.horizontalAngle); break;
    }
    enableBoxes();
    emit changed();
}

void CameraPanel::chooseLensValue(LensKind kind, double LensChoice::*value, const QDoubleSpinBox* box) {
    if (lensChoice_.kind != kind || lensChoice_.*value == box->value()) return;
    lensChoice_.*value = box->value();
    emit changed();
}

void CameraPanel::chooseFocalLength() {
    if (lensChoice_.kind == LensKind::Varifocal)
        chooseLensValue(LensKind::Varifocal, &LensChoice::wide, focal_);
    else
        chooseLensValue(LensKind::Focal, &LensChoice::focalLength, focal_);
}

void CameraPanel::chooseTeleEnd() { chooseLensValue(LensKind::Varifocal, &LensChoice::tele, tele_); }

void CameraPanel::chooseAngle() { chooseLensValue(LensKind::Angle, &LensChoice::horizontalAngle, angle_); }

void CameraPanel::chooseSetting() {
    if (lensChoice_.kind != LensKind::Varifocal || !lensChoice_.setting || *lensChoice_.setting == setting_->value())
        return;
    lensChoice_.setting = setting_->value();
    emit changed();
}

// Unticked, the lens keeps the setting it shows; ticked, it follows the
// lens that frames the target again.
void CameraPanel::chooseFraming() {
    if (lensChoice_.kind != LensKind::Varifocal) return;
    lensChoice_.setting = framing_->isChecked() ? std::nullopt : std::optional<double>(setting_->value());
    enableBoxes();
    emit changed();
}

// Through the boxes, so that their handlers tell the window.
void CameraPanel::setLensTo(double millimetres) {
    if (lensChoice_.kind == LensKind::Varifocal) {
        framing_->setChecked(false);
        setting_->setValue(millimetres);
        return;
    }
    lens_->setCurrentIndex(lens_->findData(int(LensKind::Focal)));
    focal_->setValue(millimetres);
}

void CameraPanel::showInForce(const CameraResults& results) {
    if (sensorChoice_.kind != SensorKind::Custom) {
        showFigureInForce(sensorWidth_, results.sensor.width);
        showFigureInForce(sensorHeight_, results.sensor.height);
    }
    // The pitch across: a data sheet's first figure where pixels are not square.
    constexpr double kMicrometresPerMillimetre = 1000.0;
    if (sensorChoice_.kind != SensorKind::Pitch)
        showFigureInForce(pitch_, results.sensor.pixelWidth * kMicrometresPerMillimetre);
    // A lens of one focal length is both ends of its range.
    const CameraView& lens = results.views[0];
    if (lensChoice_.kind != LensKind::Focal && lensChoice_.kind != LensKind::Varifocal)
        showFigureInForce(focal_, lens.focalLength);
    if (lensChoice_.kind != LensKind::Varifocal) showFigureInForce(tele_, lens.focalLength);
    if (lensChoice_.kind != LensKind::Angle) showFigureInForce(angle_, lens.horizontalAngle);
    // A setting is never outside the range: the box takes the range, and
    // with it a setting typed before the range changed moves within it.
    if (lensChoice_.kind == LensKind::Varifocal && lensChoice_.setting)
        showOwn(setting_, {results.views[0].focalLength, results.views[1].focalLength}, *lensChoice_.setting);
    else
        showFigureInForce(setting_, results.inUse.focalLength);
}

void CameraPanel::enableBoxes() {
    const SensorKind sensor = sensorChoice_.kind;
    sensorWidth_->setEnabled(sensor == SensorKind::Custom);
    sensorHeight_->setEnabled(sensor == SensorKind::Custom);
    pitch_->setEnabled(sensor == SensorKind::Pitch);
    width_->setEnabled(customResolution());
    height_->setEnabled(customResolution());
    const LensKind lens = lensChoice_.kind;
    focal_->setEnabled(lens == LensKind::Focal || lens == LensKind::Varifocal);
    tele_->setEnabled(lens == LensKind::Varifocal);
    angle_->setEnabled(lens == LensKind::Angle);
    framing_->setEnabled(lens == LensKind::Varifocal);
    setting_->setEnabled(lens == LensKind::Varifocal && lensChoice_.setting);
}

void CameraPanel::showMainFormat(std::string_view mainFormat) {
    sensor_->setItemText(0, fromUtf8(densityText(language_, DensityText::AsMainWindow)) + QStringLiteral(" (")
                                + fromUtf8(mainFormat) + QLatin1Char(')'));
}

void CameraPanel::applyLanguage(Language l, std::string_view mainFormat) {
    language_ = l;
    const auto text = [l](DensityText which) { return fromUtf8(densityText(l, which)); };
    setTitle(text(DensityText::CameraGroup));
    sensorLabel_->setText(text(DensityText::Sensor));
    sizeLabel_->setText(text(DensityText::SensorSize));
    pitchLabel_->setText(text(DensityText::PixelPitch));
    resolutionLabel_->setText(text(DensityText::Resolution));
    widthLabel_->setText(text(DensityText::Width));
    heightLabel_->setText(text(DensityText::Height));
    lensLabel_->setText(text(DensityText::Lens));
    focalLabel_->setText(text(DensityText::FocalLength));
    toLabel_->setText(text(DensityText::To));
    angleLabel_->setText(text(DensityText::Angle));
    settingLabel_->setText(text(DensityText::SetTo));
    framing_->setText(text(DensityText::FramesTarget));
    showMainFormat(mainFormat);
    sensor_->setItemText(sensor_->count() - 2, text(DensityText::CustomSize));
    sensor_->setItemText(sensor_->count() - 1, text(DensityText::FromPixelPitch));
    resolution_->setItemText(resolution_->count() - 1, text(DensityText::Custom));
    const DensityText lenses[] = {DensityText::AsMainWindow, DensityText::FixedFocalLength, DensityText::Varifocal,
                                  DensityText::DataSheetAngle};
    for (int i = 0; i < 4; ++i)
        lens_->setItemText(i, text(lenses[i]));

    // Boxes are named after their labels, without access keys; those that
    // share a label get names of their own.
    const auto named = [](const QLabel* label) { return labelName(label->text()); };
    for (const auto& [label, field] : {std::pair<QLabel*, QWidget*>{sensorLabel_, sensor_},
                                       {pitchLabel_, pitch_},
                                       {resolutionLabel_, resolution_},
                                       {widthLabel_, width_},
                                       {heightLabel_, height_},
                                       {lensLabel_, lens_},
                                       {angleLabel_, angle_},
                                       {settingLabel_, setting_}})
        field->setAccessibleName(named(label));
    sensorWidth_->setAccessibleName(text(DensityText::SensorWidth));
    sensorHeight_->setAccessibleName(text(DensityText::SensorHeight));
    focal_->setAccessibleName(named(focalLabel_));
    tele_->setAccessibleName(named(focalLabel_) + QStringLiteral(", ") + text(DensityText::TeleEnd));
}

} // namespace vistrane::ui
