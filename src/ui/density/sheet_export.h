// SPDX-License-Identifier: MIT
// The Pixel Density window's design sheet: exported as PDF or SVG, by the
// name's suffix, or printed.
#pragma once

#include "core/calc/camera.h"
#include "core/calc/scene.h"
#include "core/texts/language.h"
#include "settings/density_settings.h"
#include "settings/mounting_settings.h"
#include "settings/settings_store.h"

#include <QString>

class QWidget;

namespace vistrane {
class PrinterDialog;
}

namespace vistrane::ui {

// Writes the sheet: SVG for a name ending in ".svg" (any letter case), PDF
// for any other, from the scene the window shows. False, with the reason in
// `error`, when it could not.
bool exportSheet(const SceneFigures& scene, Language language, const QString& path, QString* error);

// Where the last sheet was exported, kept in the Pixel Density window's own
// section of the user's settings: the next Export opens there.
inline constexpr std::string_view kExportFolderKey = "ExportFolder";
QString storedExportFolder(SettingsStore& store);
WriteResult storeExportFolder(const QString& sheetPath, SettingsStore& store);

// Asks for a file name, starting in `folder` (the home folder when it is
// empty or gone); empty on Cancel. A name without a suffix gets the one of
// the chosen file type.
QString askSheetPath(QWidget* parent, Language language, const CameraInputs& inputs, const QString& folder);

// Asks for a printer and prints the scene's sheet on its paper.
void printCameraSheet(QWidget* parent, const SceneFigures& scene, Language language, PrinterDialog* dialog = nullptr);

} // namespace vistrane::ui
