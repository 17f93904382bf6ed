// SPDX-License-Identifier: MIT
// The design sheet of one camera, as texts: what the Pixel Density window,
// the printer, the exported files and vistrane-calc --report put on paper.
// Every figure is written by the same functions and with the same decimal
// point as vistrane-calc's JSON, so the sheet and the JSON agree.
#pragma once

#include "language.h"

#include "core/calc/camera.h"
#include "core/calc/mounting.h"
#include "core/calc/scene.h"

#include <string>
#include <vector>

namespace vistrane {

struct SheetLine {
    std::string label;
    std::string value;
};

struct SheetSection {
    std::string title;
    std::vector<SheetLine> lines;
};

struct SheetLevelRow {
    std::string name;
    std::string density;
    std::string lens;
    std::string greatestDistance;
    bool met = false;
};

struct DesignSheet {
    std::string title;
    std::string date; // as given: the sheet reads no clock
    SheetSection inputs;
    SheetSection mainResults; // empty unless the camera is the main window's
    SheetSection density;
    std::string levelsTitle; // "Levels of detail, IEC 62676-4:2025"
    std::vector<std::string> levelColumns;
    std::vector<SheetLevelRow> levels;
    std::string metText; // said of a met row
    std::string viewsTitle;
    std::string previewsTitle;
    SheetSection assumptions;
};

// Where the sheet's camera hangs: `place`'s height, point, distance and tilt
// (by default a wall 4 m high aimed at a face 1.6 m high, the main window's
// distance taken as the line of sight), with the camera's angles and
// densities (its wide end).
MountingInputs sheetMounting(const CameraInputs& inputs, const CameraResults& results,
                             const MountingInputs& place = {});

// Where the sheet's camera hangs, its own part: `place` with a line of
// sight taken as the main window's distance.
MountingInputs sheetPlace(const CameraInputs& inputs, const MountingInputs& place = {});

// The sheet of one scene (calculateScene with a place): every figure is the
// scene's, worked out once. `date` is written as it is ("2026-12-13").
DesignSheet makeDesignSheet(const SceneFigures& scene, Language language, std::string_view date);
// With a mounting whose camera part is filled in, the camera's figures at
// the main window's distance. Raises RuntimeError only where
// calculateCamera would.
DesignSheet makeDesignSheet(const CameraInputs& inputs, const MountingInputs& mounting, Language language,
                            std::string_view date);
// With the sheet's mounting (sheetMounting).
DesignSheet makeDesignSheet(const CameraInputs& inputs, Language language, std::string_view date);

// "Camera design sheet, Man at 40.0M": the title of the PDF and print job.
std::string sheetDocumentTitle(const CameraInputs& inputs, Language language);

} // namespace vistrane
