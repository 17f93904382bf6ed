// SPDX-License-Identifier: MIT
// Every text of the design sheet has room of its own: over a grid of
// cameras in every language, on A4 and Letter, no text painted on the page
// overlaps another or is cut by its box or the page's edge, measured from
// the glyphs as painted.
#include "sheet/camera_sheet.h"
#include "sheet_grid.h"
#include "text_boxes.h"

#include "core/texts/language.h"

#include <QTest>

using namespace vistrane;

namespace {

// A drawing's texts, as the checks see them.
std::vector<testing::TextBox> textsOf(QSizeF page, const SheetDrawing& sheet) {
    return testing::paintedTexts(page, sheet);
}

bool holds(const std::vector<testing::TextBox>& texts, const QString& text) {
    return std::any_of(texts.begin(), texts.end(), [&](const testing::TextBox& t) { return t.text == text; });
}

} // namespace

class SheetLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void faultsAreFound();
    void everyTextHasRoom_data();
    void everyTextHasRoom();
    void wideLegendKeepsEveryRow();
};

// The checks themselves: two texts on one another, and one beyond its
// clip, are each reported; the same texts apart and inside are not.
void SheetLayoutTest::faultsAreFound() {
    const QSizeF page(300, 200);
    const auto draw = [](bool apart) {
        return [apart](QPainter& p, QSizeF) {
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(10);
            p.setFont(font);
            p.drawText(QPointF(20, 40), QStringLiteral("Overview"));
            p.drawText(QPointF(apart ? 120 : 30, 42), QStringLiteral("Outline"));
            p.setClipRect(QRectF(20, 100, apart ? 200 : 30, 40));
            p.drawText(QPointF(22, 120), QStringLiteral("No level met"));
        };
    };
    const QStringList faults = testing::layoutFaults(testing::paintedTexts(page, draw(false)), page);
    QCOMPARE(faults.size(), 2);
    QVERIFY2(faults.filter(QStringLiteral("overlap")).size() == 1, qPrintable(faults.join('\n')));
    QVERIFY2(faults.filter(QStringLiteral("No level met")).size() == 1, qPrintable(faults.join('\n')));
    QCOMPARE(testing::layoutFaults(testing::paintedTexts(page, draw(true)), page), QStringList());
}

void SheetLayoutTest::everyTextHasRoom_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("paper");
    for (int l = 0; l < kLanguageCount; ++l) {
        const QByteArray name(languageKey(Language(l)).data(), qsizetype(languageKey(Language(l)).size()));
        QTest::newRow(name + "_a4") << l << int(QPageSize::A4);
        QTest::newRow(name + "_letter") << l << int(QPageSize::Letter);
    }
}

void SheetLayoutTest::everyTextHasRoom() {
    QFETCH(int, language);
    QFETCH(int, paper);
    const QSizeF page = pagePoints(QPageSize(QPageSize::PageSizeId(paper)));
    QStringList faults;
    int sheets = 0;
    for (const testing::GridCamera& g : testing::cameraGrid()) {
        SheetDrawing sheet;
        try {
            sheet = cameraSheet(g.camera, g.place, Language(language), QStringLiteral("2026-12-13"));
        } catch (...) {
            continue; // a camera the calculation refuses has no sheet
        }
        ++sheets;
        for (const QString& fault : testing::layoutFaults(textsOf(page, sheet), page))
            faults << g.name + QStringLiteral(": ") + fault;
    }
    QVERIFY(sheets > 150);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts without room, the first:\n").arg(faults.size())
                                          + faults.mid(0, 8).join('\n')));
}

// At a wide angle the plan view is cut at the top and bottom and the legend
// has eight rows: each of them is on the page, whole.
void SheetLayoutTest::wideLegendKeepsEveryRow() {
    CameraInputs in;
    in.scene.targetSize = 1440;
    in.scene.zoomValue = 900;
    in.scene.distance = 6;
    in.scene.sensorHeight = 3.6f;
    in.lens.kind = LensKind::Angle;
    in.lens.horizontalAngle = 89.7;
    MountingPlace place;
    place.cameraHeight = 4;
    const QSizeF page = pagePoints(QPageSize(QPageSize::A4));
    const SheetDrawing sheet = cameraSheet(in, place, Language::English, QStringLiteral("2026-12-13"));
    const auto texts = textsOf(page, sheet);
    // Each level in the levels table and in the legend; the last row only
    // in the legend.
    const auto count = [&texts](const char* text) {
        return std::count_if(texts.begin(), texts.end(),
                             [&](const testing::TextBox& t) { return t.text == QLatin1String(text); });
    };
    for (const char* row : {"Overview", "Outline", "Discern", "Perceive", "Characterise", "Validate", "Scrutinise"})
        QVERIFY2(count(row) >= 2, row); // also where the level met is named
    QCOMPARE(count("No level met"), 1);
    QVERIFY(holds(texts, QStringLiteral("Levels at 1.60M above the ground")));
    QCOMPARE(testing::layoutFaults(texts, page), QStringList());
}

QTEST_MAIN(SheetLayoutTest)
#include "sheet_layout_test.moc"
