// SPDX-License-Identifier: MIT
#include "text_boxes.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QTextItem>

namespace vistrane::testing {
namespace {

// Records texts; every other command is dropped unpainted.
class TextRecorder final : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<TextBox> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}

    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        const QString text = item.text();
        if (text.trimmed().isEmpty()) return;
        const QRectF glyphs =
            QFontMetricsF(item.font(), painter()->device()).tightBoundingRect(text).translated(origin);
        const QTransform toPage = painter()->transform();
        TextBox box{text, toPage.mapRect(glyphs), std::nullopt};
        if (painter()->hasClipping()) box.clip = toPage.mapRect(painter()->clipBoundingRect());
        texts.push_back(box);
    }
};

class RecordingDevice final : public QPaintDevice {
public:
    explicit RecordingDevice(QSizeF page) : page_(page) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    TextRecorder& recorder() { return engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return int(page_.width());
        case PdmHeight: return int(page_.height());
        case PdmWidthMM: return int(page_.width() * 25.4 / 72);
        case PdmHeightMM: return int(page_.height() * 25.4 / 72);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 72;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSizeF page_;
    mutable TextRecorder engine_;
};

QString shownBox(const TextBox& t) {
    return QStringLiteral("\"%1\" at %2,%3 %4x%5")
        .arg(t.text)
        .arg(t.box.x(), 0, 'f', 1)
        .arg(t.box.y(), 0, 'f', 1)
        .arg(t.box.width(), 0, 'f', 1)
        .arg(t.box.height(), 0, 'f', 1);
}

// How far `inner` reaches out of `outer`, the most on any side.
double beyond(const QRectF& inner, const QRectF& outer) {
    return std::max({outer.left() - inner.left(), inner.right() - outer.right(), outer.top() - inner.top(),
                     inner.bottom() - outer.bottom(), 0.0});
}

} // namespace

std::vector<TextBox> paintedTexts(QSizeF page, const std::function<void(QPainter&, QSizeF)>& draw) {
    RecordingDevice device(page);
    {
        QPainter painter(&device);
        draw(painter, page);
    }
    return std::move(device.recorder().texts);
}

QStringList layoutFaults(const std::vector<TextBox>& texts, QSizeF page, double tolerance) {
    QStringList faults;
    const QRectF paper(QPointF(), page);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const TextBox& a = texts[i];
        if (beyond(a.box, paper) > tolerance) faults << QStringLiteral("off the page: ") + shownBox(a);
        if (a.clip && beyond(a.box, *a.clip) > tolerance) faults << QStringLiteral("cut by its clip: ") + shownBox(a);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF both = a.box.intersected(texts[j].box);
            if (both.width() > tolerance && both.height() > tolerance)
                faults << QStringLiteral("overlap: ") + shownBox(a) + QStringLiteral(" and ") + shownBox(texts[j]);
        }
    }
    return faults;
}

} // namespace vistrane::testing
