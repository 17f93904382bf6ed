// SPDX-License-Identifier: MIT
#include "print/camera_sheet.h"

#include "core/texts/preview_texts.h"
#include "core/texts/sheet_texts.h"
#include "pictures/mounting_view_texts.h"
#include "pictures/mounting_views.h"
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
// The previews are enlarged into blocks up to this many pixels across, so
// that no reader smooths them, whatever it does with pictures.
constexpr int kEnlargedPixels = 600;

QFont drawingFont(int points) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(points);
    return font;
}

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

SheetBlock viewsBlock(const std::optional<MountingResults>& mounting, const LensInputs& scene, Language language) {
    if (!mounting || mounting->status != MountingStatus::Ok) return {};
    auto results = std::make_shared<const MountingResults>(*mounting);
    auto texts = std::make_shared<const pictures::MountingViewTexts>(
        pictures::mountingViewTexts(language, *results, scene.metric, QStringLiteral(".")));
    return {kViewsHeight, [results, texts](QPainter& painter, const QRectF& area) {
                pictures::MountingViewStyle style;
                style.font = drawingFont(7);
                pictures::paintMountingViews(painter, area, *results, *texts, style);
            }};
}

// The main window's target, a face, a number plate and the test chart, as
// the camera records them: the pixels it puts on each, enlarged into blocks.
SheetBlock previewsBlock(const CameraInputs& inputs, const CameraResults& results, Language language) {
    struct Preview {
        QImage image; // the camera's own pixels; null when too large to draw
        QString caption;
        double aspect;
    };
    const CameraView& view = results.views[0];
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
    auto shared = std::make_shared<const std::vector<Preview>>(std::move(previews));
    return {kPreviewsHeight, [shared](QPainter& painter, const QRectF& area) {
                const QFont font = drawingFont(7);
                const double captionHeight = 2 * QFontMetricsF(font).height() + 2; // two lines at most
                const double gap = 10;
                const double cell = (area.width() - gap * double(shared->size() - 1)) / double(shared->size());
                painter.setFont(font);
                // Blocks of one colour each: a lossy picture would blur their edges.
                painter.setRenderHint(QPainter::LosslessImageRendering);
                painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
                for (std::size_t i = 0; i < shared->size(); ++i) {
                    const Preview& p = (*shared)[i];
                    const QRectF box(area.left() + double(i) * (cell + gap), area.top(), cell,
                                     area.height() - captionHeight);
                    // The subject's own proportions, as large as the cell allows.
                    QSizeF shown(box.width(), box.width() / p.aspect);
                    if (shown.height() > box.height()) shown = QSizeF(box.height() * p.aspect, box.height());
                    const QRectF target(box.center().x() - shown.width() / 2, box.top(), shown.width(), shown.height());
                    if (!p.image.isNull()) {
                        // Enlarged here, block by block: no reader smooths them.
                        const int factor = std::max(1, kEnlargedPixels / std::max(p.image.width(), p.image.height()));
                        const QImage blocks =
                            pictures::enlarged(p.image, QSize(p.image.width() * factor, p.image.height() * factor));
                        painter.drawImage(target, blocks);
                    }
                    painter.setPen(QColor(0x90, 0x90, 0x90));
                    painter.drawRect(target);
                    painter.setPen(QColor(0x1A, 0x1A, 0x1A));
                    painter.drawText(QRectF(box.left(), box.bottom() + 2, box.width(), captionHeight),
                                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, p.caption);
                }
            }};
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
