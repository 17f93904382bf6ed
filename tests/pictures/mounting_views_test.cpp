// SPDX-License-Identifier: MIT
#include "core/calc/mounting_figures.h"
#include "pdf_check.h"
#include "pictures/mounting_view_texts.h"
#include "pictures/mounting_views.h"
#include "text_boxes.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <vector>

using namespace vistrane;
namespace pictures = vistrane::pictures;

Q_DECLARE_METATYPE(vistrane::MountingInputs)

namespace {

MountingInputs scene(double cameraHeight, double pointHeight, double groundDistance, std::optional<double> tilt,
                     double unitDensity = 1000) {
    MountingInputs in;
    in.cameraHeight = cameraHeight;
    in.pointHeight = pointHeight;
    in.distanceKind = DistanceKind::Ground;
    in.distance = groundDistance;
    in.tilt = tilt;
    in.verticalAngle = 30;
    in.horizontalAngle = 51;
    in.horizontalDensity = unitDensity;
    in.verticalDensity = unitDensity;
    return in;
}

pictures::MountingViewStyle style() {
    pictures::MountingViewStyle s;
    s.font.setPixelSize(12);
    return s;
}

// What a pixel shows, where it shows a band's plain fill or nothing: the
// hatching, outlines, text and blended edge pixels say nothing.
constexpr int kEmpty = -1;
constexpr int kOther = -2;

int classOf(QRgb pixel, int levelCount, const pictures::MountingViewStyle& s) {
    for (int i = 0; i < levelCount; ++i)
        if (pixel == pictures::bandColour(i).rgb()) return i;
    if (pixel == s.background.rgb() || pixel == s.view.rgb()) return kEmpty;
    return kOther;
}

struct Edge {
    double x; // metres from the wall
    int nearer;
    int farther;
};

// The edges along the centre line, near to far, that lie inside the drawing.
std::vector<Edge> expectedEdges(const MountingResults& r, double extent) {
    std::vector<Edge> edges;
    int previous = kEmpty;
    double previousEnd = 0;
    for (int i = r.levelCount - 1; i >= 0; --i) {
        const LevelBand& band = r.bands[static_cast<std::size_t>(i)];
        if (!band.inView) continue;
        if (previous == kEmpty || band.start > previousEnd + 1e-9) {
            if (previous != kEmpty) edges.push_back({previousEnd, previous, kEmpty});
            edges.push_back({band.start, kEmpty, i});
        } else {
            edges.push_back({band.start, previous, i});
        }
        previous = i;
        previousEnd = band.end;
    }
    if (previous != kEmpty) edges.push_back({previousEnd, previous, kEmpty});
    std::erase_if(edges, [&](const Edge& e) { return e.x <= 0.05 || e.x >= extent * 0.98; });
    return edges;
}

// Where the plain fills change along rows `top` to `bottom`, in image
// pixels: for each edge the row where the fewest unclear pixels lie between
// the two fills, and the middle of those.
std::optional<double> measuredEdge(const QImage& image, int top, int bottom, const Edge& edge, double expected,
                                   int levelCount, const pictures::MountingViewStyle& s) {
    std::optional<double> best;
    int bestGap = 1 << 30;
    const int from = std::max(0, static_cast<int>(expected) - 12);
    const int to = std::min(image.width() - 1, static_cast<int>(expected) + 12);
    for (int y = top; y <= bottom; ++y) {
        int lastNear = -1;
        for (int x = from; x <= to; ++x) {
            const int c = classOf(image.pixel(x, y), levelCount, s);
            if (c == edge.nearer) lastNear = x;
            if (c == edge.farther && lastNear >= 0) {
                const int gap = x - lastNear - 1;
                if (gap < bestGap) {
                    bestGap = gap;
                    best = (lastNear + 1 + x) / 2.0;
                }
                break;
            }
        }
    }
    return best;
}

QString textOf(const QString& pdf) { return pdfcheck::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}); }

} // namespace

class MountingViewsTest : public QObject {
    Q_OBJECT
private slots:
    void bandEdgesLieWhereTheyAreComputed_data();
    void bandEdgesLieWhereTheyAreComputed();
    void printsAsTextAndShapes_data();
    void printsAsTextAndShapes();
    void svgHoldsNoPicture();
    void everyLabelHasRoom_data();
    void everyLabelHasRoom();
    void bothViewsShareOneScale_data();
    void bothViewsShareOneScale();
};

void MountingViewsTest::bandEdgesLieWhereTheyAreComputed_data() {
    QTest::addColumn<MountingInputs>("inputs");
    QTest::addColumn<double>("scale"); // image pixels to the painter's unit
    QTest::newRow("face_aimed_at") << scene(4.0, 1.6, 5.0, std::nullopt) << 1.0;
    QTest::newRow("tilted_20_at_ratio_2") << scene(4.0, 1.6, 10.0, 20.0) << 2.0;
    QTest::newRow("level_with_the_point") << scene(1.6, 1.6, 6.0, std::nullopt) << 1.0;
    QTest::newRow("point_above_at_1.5") << scene(2.0, 5.0, 6.0, std::nullopt, 600) << 1.5;
    MountingInputs plate = scene(6.0, 0.5, 12.0, std::nullopt, 3000);
    plate.point = PointKind::NumberPlate;
    plate.standard = DensityStandard::En2014;
    QTest::newRow("plate_2014_at_ratio_3") << plate << 3.0;
}

// Both views, measured where the bands cross the centre line: each edge
// within a pixel of where the calculation puts it.
void MountingViewsTest::bandEdgesLieWhereTheyAreComputed() {
    QFETCH(MountingInputs, inputs);
    QFETCH(double, scale);
    const MountingResults r = calculateMounting(inputs);
    QCOMPARE(r.status, MountingStatus::Ok);
    const auto texts = pictures::mountingViewTexts(Language::English, r, true, QStringLiteral("."));
    const auto s = style();
    const QRectF area(0, 0, 900, 700);
    const pictures::MountingViews views(r, texts, s);
    const auto layout = views.layout(area);

    QImage image((area.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.scale(scale, scale);
        pictures::paintMountingViews(p, area, r, texts, s);
    }

    struct View {
        const char* name;
        pictures::ViewFrame frame;
        double top; // rows to scan, in the painter's units
        double bottom;
    };
    const auto side = views.sideFrame(layout.side, layout.pixelsPerMetre);
    const auto plan = views.planFrame(layout.plan, layout.pixelsPerMetre);
    // Under the plan's centre line: the band numbers sit above it.
    for (const View& view : {View{"side", side, side.bandStrip.top() + 2, side.bandStrip.bottom() - 2},
                             View{"plan", plan, plan.origin.y() + 3, plan.origin.y() + 14}}) {
        const auto edges = expectedEdges(r, view.frame.extent);
        QVERIFY2(!edges.empty(), view.name);
        for (const Edge& edge : edges) {
            const double expected = (view.frame.origin.x() + edge.x * view.frame.pixelsPerMetre) * scale;
            const auto measured = measuredEdge(image, static_cast<int>(view.top * scale),
                                               static_cast<int>(view.bottom * scale), edge, expected, r.levelCount, s);
            const QByteArray what = QByteArray(view.name) + " edge at " + QByteArray::number(edge.x) + " m";
            QVERIFY2(measured, what);
            QVERIFY2(std::abs(*measured - expected) <= 1.0, what + ": drawn at " + QByteArray::number(*measured)
                                                                + ", computed " + QByteArray::number(expected));
        }
    }
}

void MountingViewsTest::printsAsTextAndShapes_data() {
    QTest::addColumn<MountingInputs>("inputs");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("decimalSeparator");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("english") << scene(4.0, 1.6, 10.0, 20.0) << static_cast<int>(Language::English) << "."
                             << QStringList{"Side view", "Blind zone 5.71M", "45.7M", "Tilt 20.0°", "Overview"};
    QTest::newRow("german") << scene(4.0, 1.6, 10.0, 20.0) << static_cast<int>(Language::Deutsch) << ","
                            << QStringList{"Seitenansicht", "Toter Winkel 5,71M", "Keine Stufe erreicht"};
    MountingInputs tooShort = scene(4.0, 1.6, 2.0, std::nullopt);
    tooShort.distanceKind = DistanceKind::LineOfSight;
    QTest::newRow("line_of_sight_too_short")
        << tooShort << static_cast<int>(Language::English) << "."
        << QStringList{"The distance is shorter than the height between the camera and the point."};
}

// In a PDF the figures stay text and the drawing shapes: no picture, nothing
// translucent that a print queue would flatten into one.
void MountingViewsTest::printsAsTextAndShapes() {
    QFETCH(MountingInputs, inputs);
    QFETCH(int, language);
    QFETCH(QString, decimalSeparator);
    QFETCH(QStringList, texts);
    const MountingResults r = calculateMounting(inputs);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("mounting.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        QPainter p(&writer);
        p.scale(600 / 96.0, 600 / 96.0);
        pictures::paintMountingViews(
            p, QRectF(0, 0, 700, 800), r,
            pictures::mountingViewTexts(static_cast<Language>(language), r, true, decimalSeparator), style());
    }
    const QString images = pdfcheck::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY2(!images.isEmpty(), "pdfimages reads the file");
    QCOMPARE(images.trimmed().split('\n').size(), 2); // its two heading lines, no picture
    QVERIFY(pdfcheck::run(QStringLiteral("pdffonts"), {pdf}).trimmed().split('\n').size() > 2);
    QCOMPARE(pdfcheck::translucency(pdf), QStringList());
    const QString text = textOf(pdf);
    for (const QString& expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + " in:\n" + text));
}

void MountingViewsTest::svgHoldsNoPicture() {
    const MountingResults r = calculateMounting(scene(4.0, 1.6, 5.0, std::nullopt));
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(700, 800));
    {
        QPainter p(&generator);
        pictures::paintMountingViews(p, QRectF(0, 0, 700, 800), r,
                                     pictures::mountingViewTexts(Language::English, r, true, "."), style());
    }
    QVERIFY(svg.contains("<text") || svg.contains("Side view"));
    QVERIFY(!svg.contains("<image"));
}

namespace {

// The window's font, chosen here rather than the machine's.
pictures::MountingViewStyle windowStyle() {
    pictures::MountingViewStyle s;
    s.font = QFont(QStringLiteral("Liberation Sans"));
    s.font.setPixelSize(13);
    return s;
}

// The views' texts as painted into an area `size` large.
std::vector<testing::TextBox> viewTexts(const MountingResults& r, Language language, bool metric, QSizeF size) {
    const auto texts = pictures::mountingViewTexts(language, r, metric, QStringLiteral("."));
    const auto style = windowStyle();
    return testing::paintedTexts(size, [&](QPainter& p, QSizeF page) {
        p.setClipRect(QRectF(QPointF(), page));
        pictures::MountingViews(r, texts, style, p.device()).paint(p, QRectF(QPointF(), page));
    });
}

MountingInputs wideAngle() {
    MountingInputs in = scene(4.0, 1.6, 6.0, std::nullopt, 400);
    in.horizontalAngle = 89.7;
    in.verticalAngle = 56;
    return in;
}

MountingInputs steepFace() { return scene(6.0, 1.6, 3.0, std::nullopt, 2000); }

MountingInputs farPlate() {
    MountingInputs in = scene(12.0, 0.5, 80.0, std::nullopt, 8000);
    in.point = PointKind::NumberPlate;
    in.horizontalAngle = 6;
    in.verticalAngle = 3.4;
    return in;
}

} // namespace

void MountingViewsTest::everyLabelHasRoom_data() {
    QTest::addColumn<MountingInputs>("inputs");
    QTest::addColumn<bool>("metric");
    const std::vector<std::pair<const char*, MountingInputs>> scenes = {
        {"wide_angle", wideAngle()}, {"steep_face", steepFace()}, {"far_plate", farPlate()}};
    for (const auto& [name, inputs] : scenes) {
        QTest::newRow(name) << inputs << true;
        QTest::newRow((std::string(name) + "_feet").c_str()) << inputs << false;
    }
}

// In every language, at the sizes the Pixel Density window gives the
// drawing on small and large screens, no label overlaps another or is cut
// by the drawing's edge.
void MountingViewsTest::everyLabelHasRoom() {
    QFETCH(MountingInputs, inputs);
    QFETCH(bool, metric);
    const MountingResults r = calculateMounting(inputs);
    QCOMPARE(r.status, MountingStatus::Ok);
    QStringList faults;
    for (int l = 0; l < kLanguageCount; ++l)
        for (const QSizeF size : {QSizeF(420, 560), QSizeF(560, 520), QSizeF(760, 640), QSizeF(1100, 700)}) {
            const QString where = QStringLiteral("%1 at %2x%3: ").arg(l).arg(size.width()).arg(size.height());
            const auto painted = viewTexts(r, Language(l), metric, size);
            for (const QString& fault : testing::layoutFaults(painted, size))
                faults << where + fault;
            // Nothing left out for want of room: the point's label, the
            // angle it is seen at, and every level's name in the legend.
            const auto texts = pictures::mountingViewTexts(Language(l), r, metric, QStringLiteral("."));
            QStringList wanted{texts.pointLabel, texts.noLevelMet};
            for (int i = 0; i < r.levelCount; ++i)
                wanted << texts.levelNames[std::size_t(i)];
            for (const QString& text : wanted)
                if (std::none_of(painted.begin(), painted.end(), [&](const auto& t) { return t.text == text; }))
                    faults << where + QStringLiteral("left out: ") + text;
            const QString angle = QString::fromStdString(mountingAngle(r.angleDown, "."));
            if (std::none_of(painted.begin(), painted.end(), [&](const auto& t) { return t.text.startsWith(angle); }))
                faults << where + QStringLiteral("left out: ") + angle;
        }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 8).join('\n')));
}

void MountingViewsTest::bothViewsShareOneScale_data() {
    QTest::addColumn<MountingInputs>("inputs");
    QTest::addColumn<bool>("metric");
    QTest::newRow("tilted") << scene(4.0, 1.6, 10.0, 20.0) << true;
    QTest::newRow("wide_angle_feet") << wideAngle() << false;
    QTest::newRow("far_plate") << farPlate() << true;
}

// Each figure both scales show stands at one place across, and each scale
// ends in its unit.
void MountingViewsTest::bothViewsShareOneScale() {
    QFETCH(MountingInputs, inputs);
    QFETCH(bool, metric);
    const MountingResults r = calculateMounting(inputs);
    const QSizeF size(760, 640);
    const auto texts = pictures::mountingViewTexts(Language::Deutsch, r, metric, QStringLiteral(","));
    const auto style = windowStyle();
    const pictures::MountingViews views(r, texts, style);
    const auto layout = views.layout(QRectF(QPointF(), size));
    const auto side = views.sideFrame(layout.side, layout.pixelsPerMetre);
    const QString unit = metric ? QStringLiteral(" M") : QStringLiteral(" ft");
    const QRegularExpression figure(QStringLiteral("^[0-9]+(,[0-9])?(%1)?$").arg(unit));
    std::map<QString, std::vector<double>> across; // each figure's centres, side view first
    int units = 0;
    for (const testing::TextBox& t : viewTexts(r, Language::Deutsch, metric, size)) {
        if (!figure.match(t.text).hasMatch()) continue;
        // Under the side view's bands and at the plan view's foot: the
        // bands' numbers are no scale's.
        const bool sideScale = layout.side.contains(t.box.center()) && t.box.top() > side.bandStrip.bottom();
        const bool planScale = layout.plan.contains(t.box.center()) && t.box.top() > layout.plan.bottom() - 30;
        if (!sideScale && !planScale) continue;
        if (t.text.endsWith(unit)) {
            ++units;
            continue;
        }
        across[t.text].push_back(t.box.center().x());
    }
    QCOMPARE(units, 2);
    int shared = 0;
    for (const auto& [text, xs] : across) {
        if (xs.size() < 2) continue;
        ++shared;
        QVERIFY2(std::abs(xs[0] - xs[1]) < 0.75, qPrintable(text));
    }
    QVERIFY(shared >= 3);
}

QTEST_MAIN(MountingViewsTest)
#include "mounting_views_test.moc"
