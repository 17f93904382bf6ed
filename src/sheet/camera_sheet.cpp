// SPDX-License-Identifier: MIT
#include "sheet/camera_sheet.h"

#include "core/texts/preview_texts.h"
#include "core/texts/sheet_texts.h"
#include "pictures/mounting_view_texts.h"
#include "pictures/mounting_views.h"
#include "pictures/pixel_blocks.h"
#include "pictures/subject_pictures.h"

#include <QDate>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QTimeZone>

#include <array>
#include <cmath>
#include <memory>

namespace vistrane {
namespace {

// Points the drawings would like on the page.
constexpr double kViewsHeight = 230;
constexpr double kPreviewsHeight = 112;
// The page shows a subject at most this many pixels across: more than a
// preview a few centimetres wide can show apart. A camera that puts more
// on it is shown reduced to this, and says so.
constexpr double kMostShownPixels = 240;

QFont drawingFont(int points) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(points);
    return font;
}

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

SheetBlock viewsBlock(const std::optional<MountingResults>& mounting, const LensInputs& scene, Language language) {
    if (!mounting || mounting->status != MountingStatus::Ok) return {};
    pictures::MountingViewStyle style;
    style.font = drawingFont(7);
    auto views = std::make_shared<const pictures::MountingViews>(
        *mounting, pictures::mountingViewTexts(language, *mounting, scene.metric, QStringLiteral(".")), style);
    return {kViewsHeight,
            [views](QPainter& painter, const QRectF& area) {
                // Measured on the page it is painted on.
                pictures::MountingViews(views->results(), views->texts(), views->style(), painter.device())
                    .paint(painter, area);
            },
            [views](double width) { return views->leastHeight(width); }};
}

struct Preview {
    QImage image; // the camera's own pixels; null when too large to draw
    QString caption;
    double aspect;
};

// The previews side by side in cells of equal width, each caption wrapped
// under its picture; all captions take the room the longest needs.
class PreviewRow {
public:
    explicit PreviewRow(std::vector<Preview> previews) : previews_(std::move(previews)) {}

    double cellWidth(double width) const {
        const auto n = double(previews_.size());
        return (width - kGap * (n - 1)) / n;
    }
    double captionHeight(double width, const QFontMetricsF& fm) const {
        double height = fm.height();
        for (const Preview& p : previews_)
            height = std::max(height, fm.boundingRect(QRectF(0, 0, cellWidth(width) - 2, 1e6),
                                                      Qt::AlignHCenter | Qt::TextWordWrap, p.caption)
                                          .height());
        return height + 1;
    }
    void paint(QPainter& painter, const QRectF& area) const {
        const QFont font = drawingFont(7);
        const QFontMetricsF fm(font, painter.device());
        const double captions = captionHeight(area.width(), fm);
        const double cell = cellWidth(area.width());
        painter.setFont(font);
        for (std::size_t i = 0; i < previews_.size(); ++i) {
            const Preview& p = previews_[i];
            const QRectF box(area.left() + double(i) * (cell + kGap), area.top(), cell,
                             std::max(area.height() - captions - kCaptionGap, 0.0));
            // The subject's own proportions, as large as the cell allows.
            QSizeF shown(box.width(), box.width() / p.aspect);
            if (shown.height() > box.height()) shown = QSizeF(box.height() * p.aspect, box.height());
            const QRectF target(box.center().x() - shown.width() / 2, box.top(), shown.width(), shown.height());
            pictures::paintPixelBlocks(painter, target, p.image);
            painter.setPen(QColor(0x90, 0x90, 0x90));
            painter.drawRect(target);
            painter.setPen(QColor(0x1A, 0x1A, 0x1A));
            painter.drawText(QRectF(box.left() + 1, target.bottom() + kCaptionGap, box.width() - 2, captions),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, p.caption);
        }
    }

private:
    static constexpr double kGap = 10;
    static constexpr double kCaptionGap = 2;
    std::vector<Preview> previews_;
};

// The main window's target, a face, a number plate and the test chart, as
// the camera records them: the pixels it puts on each, enlarged into blocks.
SheetBlock previewsBlock(const CameraInputs& inputs, const CameraResults& results, Language language) {
    const CameraView& view = results.inUse;
    std::vector<Preview> previews;
    std::array<Subject, 4> subjects{Subject::Man, Subject::Face, Subject::NumberPlate, Subject::TestChart};
    if (const auto target = targetSubject(inputs.scene.targetSize)) subjects[0] = *target;
    for (const Subject subject : subjects) {
        const PixelCount pixels = pixelsCovered(subject, view.horizontalDensity, view.verticalDensity);
        const SubjectSize size = subjectSize(subject);
        QString caption = q(subjectName(language, subject)) + QStringLiteral(", ") + q(pixelsText(language, pixels));
        const double across = double(std::max(pixels.width, pixels.height));
        double reduction = 1;
        if (across > kMostShownPixels) {
            reduction = kMostShownPixels / across;
            caption += u' ' + q(sheetText(language, SheetText::ShownReduced));
        }
        previews.push_back(
            {pictures::cameraImage(subject, view.horizontalDensity * reduction, view.verticalDensity * reduction),
             caption, size.width / size.height});
    }
    auto row = std::make_shared<const PreviewRow>(std::move(previews));
    return {kPreviewsHeight, [row](QPainter& painter, const QRectF& area) { row->paint(painter, area); },
            [row](double width) { return row->captionHeight(width, QFontMetricsF(drawingFont(7))) + 32; }};
}

} // namespace

SheetBlocks sheetBlocks(const SceneFigures& scene, Language language) {
    return {viewsBlock(scene.mounting, scene.inputs.scene, language),
            previewsBlock(scene.inputs, scene.camera, language)};
}

SheetDrawing cameraSheet(const SceneFigures& scene, Language language, const QString& date) {
    auto sheet = std::make_shared<const DesignSheet>(makeDesignSheet(scene, language, date.toStdString()));
    auto blocks = std::make_shared<const SheetBlocks>(sheetBlocks(scene, language));
    return [sheet, blocks](QPainter& painter, QSizeF page) { paintDesignSheet(painter, page, *sheet, *blocks); };
}

SheetDrawing cameraSheet(const CameraInputs& inputs, const MountingPlace& place, Language language,
                         const QString& date) {
    return cameraSheet(calculateScene(inputs, place), language, date);
}

QString sheetDate() {
    bool given = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&given);
    const QDate date = given ? QDateTime::fromSecsSinceEpoch(epoch, QTimeZone::utc()).date() : QDate::currentDate();
    return date.toString(Qt::ISODate);
}

} // namespace vistrane
