// SPDX-License-Identifier: MIT
// The design sheet of one camera, ready to paint: its texts, and the
// drawings it holds beside them.
#pragma once

#include "sheet/design_sheet_files.h"
#include "sheet/design_sheet_painter.h"

#include "core/calc/camera.h"
#include "core/calc/mounting.h"
#include "core/calc/scene.h"
#include "core/texts/language.h"

#include <QString>

namespace vistrane {

// The drawings of the sheet of one scene: the side and plan views of its
// mounting, and the previews at the camera's own pixels at the scene's
// distance. Nothing is worked out again.
SheetBlocks sheetBlocks(const SceneFigures& scene, Language language);

// The whole sheet of one scene, as the window or the command line worked it
// out: nothing on it is calculated again.
SheetDrawing cameraSheet(const SceneFigures& scene, Language language, const QString& date);
// The sheet of the camera hung at `place`, from the one calculateScene;
// raises RuntimeError only where calculateCamera would.
SheetDrawing cameraSheet(const CameraInputs& inputs, const MountingPlace& place, Language language,
                         const QString& date);

// The sheet's date, as ISO 8601 ("2026-12-13"): today's in the local time
// zone, or with SOURCE_DATE_EPOCH set, that moment's in UTC, so that a
// sheet made again from the same inputs is the same file.
QString sheetDate();

} // namespace vistrane
