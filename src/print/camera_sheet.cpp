// SPDX-License-Identifier: MIT
#include "print/camera_sheet.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <memory>

namespace vistrane {

SheetBlocks sheetBlocks(const CameraInputs&, Language) { return {}; }

SheetDrawing cameraSheet(const CameraInputs& inputs, Language language, const QString& date) {
    auto sheet = std::make_shared<const DesignSheet>(makeDesignSheet(inputs, language, date.toStdString()));
    auto blocks = std::make_shared<const SheetBlocks>(sheetBlocks(inputs, language));
    return [sheet, blocks](QPainter& painter, QSizeF page) { paintDesignSheet(painter, page, *sheet, *blocks); };
}

QString sheetDate() {
    bool given = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&given);
    const QDate date = given ? QDateTime::fromSecsSinceEpoch(epoch, QTimeZone::utc()).date() : QDate::currentDate();
    return date.toString(Qt::ISODate);
}

} // namespace vistrane
