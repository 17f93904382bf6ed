// SPDX-License-Identifier: MIT
#include "lens_calculation.h"

#include "number_format.h"
#include "scene_state.h"
#include "scene_view.h"
#include "target_placement.h"
#include "values.h"

#include <cmath>

namespace vistrane {
namespace {

constexpr double kRoundFromFocalLength = 10.0; // whole millimetres from here up
constexpr double kAspect = 1.33;               // width/height, and H/V angle
constexpr double kDegreesPerPi = 180.0;
constexpr double kPi = 3.142;
constexpr double kFeetPerMetre = 3.28;
constexpr double kPercentNumerator = 160.0; // 100 x the man's 1.6 m

double degrees(Single radians) { return double{radians} * kDegreesPerPi / kPi; }

} // namespace

void Recalculate(SceneState& scene, SceneView& view) {
    const std::string_view sep = view.decimalSeparator();

    scene.FieldHeight = storeSingle(divide(static_cast<Single>(scene.TargetSize), scene.ZoomValue));
    scene.FocalLength = storeSingle(divide(scene.Distance, scene.FieldHeight) * double{scene.SensorHeight});

    if (scene.FocalLength >= kOutOfRangeFocalLength) {
        view.setOutOfRangeVisible(true);
        return;
    }
    view.setOutOfRangeVisible(false);

    if (scene.FocalLength >= kRoundFromFocalLength) {
        scene.FocalLength = storeSingle(roundHalfEven(scene.FocalLength));
        view.setResultText(ResultBox::TxtFl, formatNumber(scene.FocalLength, "##0", sep) + "mm");
    } else {
        view.setResultText(ResultBox::TxtFl, formatNumber(scene.FocalLength, "##0.0", sep) + "mm");
    }

    scene.VerticalAngle = storeSingle(2.0 * std::atan(divide(scene.SensorHeight, 2.0 * double{scene.FocalLength})));
    scene.HorizontalAngle = storeSingle(double{scene.VerticalAngle} * kAspect);
    view.setResultText(ResultBox::TxtVav, formatNumber(degrees(scene.VerticalAngle), "##.0", sep));
    view.setResultText(ResultBox::TxtHav, formatNumber(degrees(scene.HorizontalAngle), "##.0", sep));

    scene.FieldWidth = storeSingle(double{scene.FieldHeight} * kAspect);

    if (isTrue(scene.MetricUnits)) {
        view.setResultText(ResultBox::TxtObH, formatNumber(scene.FieldHeight, "##.0", sep) + "M");
        view.setResultText(ResultBox::TxtObW, formatNumber(scene.FieldWidth, "##.0", sep) + "M");
        const char* pattern = view.extendedRangeChecked() ? "###" : "###.0";
        view.setResultText(ResultBox::TxtDistance, formatNumber(scene.Distance, pattern, sep) + "M");
    } else {
        view.setResultText(ResultBox::TxtObH,
                           formatNumber(double{scene.FieldHeight} * kFeetPerMetre, "##.0", sep) + "ft");
        view.setResultText(ResultBox::TxtObW,
                           formatNumber(double{scene.FieldWidth} * kFeetPerMetre, "##.0", sep) + "ft");
        view.setResultText(ResultBox::TxtDistance,
                           formatNumber(double{scene.Distance} * kFeetPerMetre, "##0", sep) + "ft");
    }

    if (view.manSelected()) {
        const Single percent = storeSingle(divide(kPercentNumerator, scene.FieldHeight));
        view.setPercentVisible(true);
        view.setPercentCaption(formatNumber(percent, "###", sep) + "%");
    } else {
        view.setPercentVisible(false);
    }

    PlaceTargetImage(scene, view);
}

} // namespace vistrane
