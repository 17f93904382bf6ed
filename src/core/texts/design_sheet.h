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

// The sheet of one scene (calculateScene with a place): every figure is the
// scene's, worked out once. `date` is written as it is ("2026-12-13").
DesignSheet makeDesignSheet(const SceneFigures& scene, Language language, std::string_view date);
// The camera hung at `place` (by default a wall 4 m high aimed at a face
// 1.6 m high, the distance taken as the line of sight). Raises RuntimeError
// only where calculateCamera would.
DesignSheet makeDesignSheet(const CameraInputs& inputs, Language language, std::string_view date,
                            const MountingPlace& place = {});

// "Camera design sheet, Man at 40.0M": the title of the PDF and print job.
std::string sheetDocumentTitle(const CameraInputs& inputs, Language language);

} // namespace vistrane
