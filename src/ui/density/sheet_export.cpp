// SPDX-License-Identifier: MIT
#include "ui/density/sheet_export.h"

#include "core/calc/runtime_error.h"
#include "core/texts/design_sheet.h"
#include "core/texts/file_problems.h"
#include "core/texts/sheet_texts.h"
#include "print/print_sheet.h"
#include "sheet/camera_sheet.h"
#include "ui/widgets/utf8.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace vistrane::ui {

bool exportSheet(const SceneFigures& scene, Language language, const QString& path, QString* error) {
    std::optional<settings::FileFailure> failure;
    try {
        const QString title = fromUtf8(sheetDocumentTitle(scene.inputs, language));
        const SheetDrawing sheet = cameraSheet(scene, language, sheetDate());
        const QByteArray file = QFile::encodeName(path);
        if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
            failure = writeSheetSvg(file, title, sheetPageSize(), sheet);
        } else {
            SheetPdf pdf(file, title, sheetPageSize());
            if (!pdf.addPage(sheet) || !pdf.finish()) failure = pdf.failure();
        }
    } catch (const RuntimeError&) {
        if (error) *error = fromUtf8(sheetText(language, SheetText::NotComputed));
        return false;
    }
    if (failure && error) *error = fromUtf8(fileProblemText(language, failure->error, settings::kNotRegularFile));
    return !failure;
}

QString storedExportFolder(SettingsStore& store) {
    const std::string folder = store.read(kSettingsApplication, kDensitySection, kExportFolderKey, "");
    return QFile::decodeName(QByteArray(folder.data(), qsizetype(folder.size())));
}

WriteResult storeExportFolder(const QString& sheetPath, SettingsStore& store) {
    const QByteArray folder = QFile::encodeName(QFileInfo(sheetPath).absolutePath());
    // A line of the settings file holds no line break: such a folder is
    // not remembered rather than breaking the file.
    for (const char c : folder)
        if (static_cast<unsigned char>(c) < 0x20) return {};
    const SettingValue values[] = {{kExportFolderKey, std::string_view(folder.constData(), size_t(folder.size()))}};
    return store.write(kSettingsApplication, kDensitySection, values);
}

QString askSheetPath(QWidget* parent, Language language, const CameraInputs& inputs, const QString& folder) {
    const QString pdf = fromUtf8(sheetText(language, SheetText::PdfFiles));
    const QString svg = fromUtf8(sheetText(language, SheetText::SvgFiles));
    QString filter = pdf;
    const QDir start = !folder.isEmpty() && QFileInfo(folder).isDir() ? QDir(folder) : QDir::home();
    const QString suggested = start.filePath(fromUtf8(sheetDocumentTitle(inputs, language)) + ".pdf");
    QString path = QFileDialog::getSaveFileName(parent, fromUtf8(sheetText(language, SheetText::ExportTitle)),
                                                suggested, pdf + QStringLiteral(";;") + svg, &filter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += filter == svg ? QStringLiteral(".svg") : QStringLiteral(".pdf");
    return path;
}

void printCameraSheet(QWidget* parent, const SceneFigures& scene, Language language, PrinterDialog* dialog) {
    try {
        printSheet(fromUtf8(sheetDocumentTitle(scene.inputs, language)), cameraSheet(scene, language, sheetDate()),
                   parent, dialog);
    } catch (const RuntimeError&) {
        // Nothing to print: the window shows no figures either.
    }
}

} // namespace vistrane::ui
