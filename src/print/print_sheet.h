// SPDX-License-Identifier: MIT
// A design sheet on the printer, through the same opaque print path as
// Print Screen, so that every print queue keeps its text as text.
#pragma once

#include "sheet/design_sheet_files.h"

#include <QString>

class QWidget;

namespace vistrane {

class PrinterDialog;

// Asks for a printer, then prints the sheet on the printer's page through
// the opaque print path, as a document with `title`. Cancel and printing
// errors end it silently. nullptr uses the system's printer dialog.
void printSheet(const QString& title, const SheetDrawing& draw, QWidget* parent, PrinterDialog* dialog = nullptr);

} // namespace vistrane
