// SPDX-License-Identifier: MIT
#include "mounting_view_texts.h"

#include "core/calc/mounting_figures.h"
#include "core/texts/density_texts.h"
#include "core/texts/mounting_texts.h"

namespace vistrane::pictures {

// Gathers every word and figure the mounting views show, in `language`, with lengths in metres or
// feet and `decimalSeparator` in each number.
MountingViewTexts mountingViewTexts(Language language, const MountingResults& r, bool metric,
                                    const QString& decimalSeparator) {
    const auto text = [language](MountingText which) { return QString::fromUtf8(mountingText(language, which)); };
    const std::string sep = decimalSeparator.toStdString();
    // Formatted once, the point's height goes both into the legend's heading and after the point's
    // name in its label.
    const std::string height = mountingLength(r.pointHeight, metric, sep);
    MountingViewTexts t;
    t.sideView = text(MountingText::SideView);
    t.planView = text(MountingText::PlanView);
    t.blindZone = text(MountingText::BlindZone);
    t.horizon = text(MountingText::Horizon);
    t.noLevelMet = text(MountingText::NoLevelMet);
    t.levelsAtHeight = QString::fromStdString(withValue(mountingText(language, MountingText::LevelsAtHeight), height));
    t.pointLabel = QString::fromUtf8(pointName(language, r.point)) + QLatin1Char(' ') + QString::fromStdString(height);
    t.notInView = text(MountingText::NotInView);
    const auto withAngle = [&](MountingText which, double degrees) {
        return QString::fromStdString(withValue(mountingText(language, which), mountingAngle(degrees, sep)));
    };
    t.sideFigures = withAngle(MountingText::TiltFigure, r.tilt) + QStringLiteral(" \u00B7 ")
                    + withAngle(MountingText::VerticalAngle, r.verticalAngle);
    t.planFigures = withAngle(MountingText::HorizontalAngle, r.horizontalAngle);
    // Every status but LineOfSightTooShort gets the out-of-range text, Ok included; begin only
    // draws it when the status is not Ok.
    t.unavailable = text(r.status == MountingStatus::LineOfSightTooShort ? MountingText::LineOfSightTooShort
                                                                         : MountingText::OutOfRange);
    // Only the first levelCount names are filled; legendRows reads no further.
    for (int i = 0; i < r.levelCount; ++i)
        t.levelNames[static_cast<std::size_t>(i)] = QString::fromStdString(levelName(language, r.standard, i));
    // Kept so that LengthFormat, built from these texts, writes the drawings' lengths and angles
    // with the same unit and separator.
    t.metric = metric;
    t.decimalSeparator = decimalSeparator;
    return t;
}

} // namespace vistrane::pictures
