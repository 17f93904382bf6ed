// SPDX-License-Identifier: MIT
// How many texts of a design sheet have no room of their own: for a grid of
// cameras (sensor formats, resolutions, lenses from 2.8 to 300 mm,
// distances from 1 to 500 m, cameras 2 to 30 m high) in every language, the
// texts on the page that overlap another or are cut by the box they were
// given or by the page's edge, measured as painted. Prints the count for
// each language and the most frequent faults, the figures in its digits
// shown as N.
//   sheet_layout_survey [faults shown, 30 by default]
//   sheet_layout_survey detail CAMERA LANGUAGE [PNG]   one sheet's faults,
//   placed, and the sheet as a picture at twice the page's points
//   sheet_layout_survey views CAMERA LANGUAGE WIDTH HEIGHT PNG   its mounting
//   drawn as the window draws it, in 12 px Liberation Sans
#include "sheet/camera_sheet.h"
#include "sheet_grid.h"
#include "text_boxes.h"

#include "core/calc/scene.h"
#include "pictures/mounting_view_texts.h"
#include "pictures/mounting_views.h"

#include "core/texts/language.h"

#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>

using namespace vistrane;
using testing::GridCamera;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QSizeF page = pagePoints(QPageSize(QPageSize::A4));
    const std::vector<GridCamera> grid = testing::cameraGrid();
    if (argc > 6 && qstrcmp(argv[1], "views") == 0) {
        const GridCamera& g = grid[std::size_t(std::atoi(argv[2])) % grid.size()];
        const SceneFigures scene = calculateScene(g.camera, g.place);
        if (!scene.mounting) return 1;
        const auto texts = pictures::mountingViewTexts(static_cast<Language>(std::atoi(argv[3])), *scene.mounting,
                                                       g.camera.scene.metric, QStringLiteral("."));
        pictures::MountingViewStyle style;
        style.font = QFont(QStringLiteral("Liberation Sans"));
        style.font.setPixelSize(12);
        QImage image(std::atoi(argv[4]), std::atoi(argv[5]), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        pictures::MountingViews(*scene.mounting, texts, style, &image).paint(painter, QRectF(image.rect()));
        painter.end();
        image.save(QString::fromLocal8Bit(argv[6]));
        return 0;
    }
    if (argc > 3 && qstrcmp(argv[1], "detail") == 0) {
        const GridCamera& g = grid[std::size_t(std::atoi(argv[2])) % grid.size()];
        const SheetDrawing sheet =
            cameraSheet(g.camera, g.place, static_cast<Language>(std::atoi(argv[3])), QStringLiteral("2026-12-13"));
        std::printf("%s\n", qPrintable(g.name));
        for (const QString& fault : testing::layoutFaults(testing::paintedTexts(page, sheet), page))
            std::printf("  %s\n", qPrintable(fault));
        if (argc > 4) {
            QImage image((page * 2).toSize(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.scale(2, 2);
            sheet(painter, page);
            painter.end();
            image.save(QString::fromLocal8Bit(argv[4]));
        }
        return 0;
    }
    const int shown = argc > 1 ? std::atoi(argv[1]) : 30;
    QMap<QString, int> kinds;
    int total = 0;
    for (int l = 0; l < kLanguageCount; ++l) {
        int sheets = 0, faults = 0;
        QStringList faulty;
        for (const GridCamera& g : grid) {
            SheetDrawing sheet;
            try {
                sheet = cameraSheet(g.camera, g.place, static_cast<Language>(l), QStringLiteral("2026-12-13"));
            } catch (...) {
                continue;
            }
            ++sheets;
            const QStringList found = testing::layoutFaults(testing::paintedTexts(page, sheet), page);
            if (!found.isEmpty() && faulty.size() < 8) faulty << QString::number(&g - grid.data());
            for (QString fault : found) {
                ++faults;
                fault.replace(QRegularExpression(QStringLiteral(" at [0-9.]+,[0-9.]+ [0-9.]+x[0-9.]+")), QString());
                fault.replace(QRegularExpression(QStringLiteral("[0-9]+([.,][0-9]+)?")), QStringLiteral("N"));
                ++kinds[fault];
            }
        }
        total += faults;
        std::printf("%-12s %4d sheets, %5d texts without room; cameras %s\n",
                    std::string(languageKey(Language(l))).c_str(), sheets, faults, qPrintable(faulty.join(u' ')));
    }
    std::printf("%d in all; the most frequent:\n", total);
    QList<std::pair<int, QString>> sorted;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (qsizetype i = 0; i < sorted.size() && i < shown; ++i)
        std::printf("%6d  %s\n", sorted[i].first, qPrintable(sorted[i].second));
    return 0;
}
