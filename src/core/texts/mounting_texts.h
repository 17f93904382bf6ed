// SPDX-License-Identifier: MIT
// What the mounting's drawings and panel say, in every language.
#pragma once

#include "language.h"

#include "core/calc/camera_texts.h"
#include "core/calc/mounting.h"

#include <string>
#include <string_view>
#include <vector>

namespace vistrane {

enum class MountingText {
    SideView,
    PlanView,
    BlindZone,
    Horizon,
    NoLevelMet,
    LevelsAtHeight, // "%1": the point's height
    NotInView,
    TiltFigure,      // "%1": degrees
    VerticalAngle,   // "%1": degrees
    HorizontalAngle, // "%1": degrees
    LineOfSightTooShort,
    OutOfRange,
    // The panel: its tab, its boxes and lists.
    PanelTitle,
    CameraHeight,
    Point,
    PointHeight,
    Distance,
    DistanceLineOfSight, // the distance list's choices
    DistanceGround,
    GroundDistance,
    LineOfSightBox, // the line of sight's own length
    Tilt,
    TiltAutomatic, // the tilt list's choices
    TiltGiven,
    TiltDegrees, // the tilt box's name
    Drawing,     // the drawing's name
    FiguresTable,
    ColumnFigure,
    ColumnValue,
    // The figures table's rows.
    LineOfSight,
    GroundDistanceRow,
    AngleDown,
    TiltRow,
    BlindZoneRow,
    UpperEdge,
    NearEdgeDensity,
    PointDensity,
    FarEdgeDensity,
    NoGround,   // said of the blind zone and the upper edge when no ground is seen
    AtDistance, // "%1 at %2": a density and where
    SteepFace,  // "%1": the angle, "%2": the ground distance, "%3": the height for 15 degrees
};
inline constexpr int kMountingTextCount = static_cast<int>(MountingText::SteepFace) + 1;

std::string_view mountingText(Language language, MountingText which);

// "Face", "Number plate", "Point of interest".
std::string_view pointName(Language language, PointKind kind);

// `text` with its "%1" replaced by `value`, and "%2", "%3" by the others.
std::string withValue(std::string_view text, std::string_view value, std::string_view second = {},
                      std::string_view third = {});

// One row of the figures the panel lists and vistrane-calc prints.
struct MountingFigure {
    std::string name;
    std::string value;
    int level = -1; // a level band's row: the level; else -1 (and kNoLevelRow for "no level met")
};
inline constexpr int kNoLevelRow = -2;

// The figures of one mounting in `language`, lengths in `units`: the line of
// sight, the ground distance, the angle down, the tilt, the blind zone, the
// upper edge, the densities at the near edge, the point and the far edge,
// then the level bands nearest first, and "no level met". Empty unless the
// mounting could be worked out.
std::vector<MountingFigure> mountingFigures(Language language, const MountingResults& results, const TextUnits& units);
// The warning for a face seen too steeply, or empty.
std::string steepFaceWarning(Language language, const MountingResults& results, const TextUnits& units);
// Why there are no figures.
std::string_view mountingProblem(Language language, MountingStatus status);

} // namespace vistrane
