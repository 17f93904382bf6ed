// SPDX-License-Identifier: MIT
// vistrane-sheet: the design sheets of the scenes on standard input, one
// scene line each (as vistrane-calc --report writes them), into one PDF of
// one page per scene. It draws with the window's own code and needs no
// display.
//   vistrane-sheet --output FILE.pdf [--language KEY] < scenes
#include "print/camera_sheet.h"

#include "core/calc/runtime_error.h"
#include "core/calc/scene_line.h"
#include "core/texts/design_sheet.h"

#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kSuccess = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

int usage() {
    std::fputs("usage: vistrane-sheet --output FILE.pdf [--language English|Francais|...] < scene lines\n", stderr);
    return kUsage;
}

} // namespace

int main(int argc, char** argv) {
    using namespace vistrane;
    std::string output;
    Language language = Language::English;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--output" && i + 1 < argc) {
            output = argv[++i];
        } else if (arg == "--language" && i + 1 < argc) {
            const auto l = languageFromKey(argv[++i]);
            if (!l) return usage();
            language = *l;
        } else {
            return usage();
        }
    }
    if (output.empty()) return usage();

    std::vector<SceneLine> scenes;
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        const auto scene = readSceneLine(line);
        if (!scene) {
            std::fprintf(stderr, "vistrane-sheet: line %d is no scene\n", number);
            return kFailed;
        }
        scenes.push_back(*scene);
    }
    if (scenes.empty()) {
        std::fputs("vistrane-sheet: no scene on standard input\n", stderr);
        return kFailed;
    }

    // Fonts need a GUI application; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString path = QString::fromLocal8Bit(output.c_str());
    const QString date = sheetDate();
    SheetPdf pdf(path, QString::fromStdString(sheetDocumentTitle(scenes.front().camera, language)), sheetPageSize());
    try {
        for (const SceneLine& scene : scenes)
            if (!pdf.addPage(cameraSheet(scene.camera, scene.mounting, language, date))) break;
    } catch (const RuntimeError&) {
        std::fputs("vistrane-sheet: a scene could not be computed\n", stderr);
        return kFailed;
    }
    if (!pdf.finish()) {
        std::fprintf(stderr, "vistrane-sheet: cannot write %s: %s\n", output.c_str(), qPrintable(pdf.error()));
        return kFailed;
    }
    return kSuccess;
}
