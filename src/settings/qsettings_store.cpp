// SPDX-License-Identifier: MIT
#include "qsettings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace vistrane::settings {
namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString key(std::string_view section, std::string_view name) { return qs(section) + QLatin1Char('/') + qs(name); }

} // namespace

std::string QSettingsStore::read(std::string_view application, std::string_view section, std::string_view name,
                                 std::string_view fallback) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, qs(application));
    const QVariant value = settings.value(key(section, name));
    if (!value.isValid()) return std::string(fallback);
    // An unquoted text with commas reads back as a list; it is still one text.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", ")).toStdString();
    return value.toString().toStdString();
}

bool QSettingsStore::write(std::string_view application, std::string_view section, std::string_view name,
                           std::string_view text) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, qs(application));
    if (!settings.isWritable()) return false;
    const bool unreadable = settings.status() == QSettings::FormatError
                            || (settings.allKeys().isEmpty() && QFileInfo(settings.fileName()).size() > 0);
    if (unreadable) {
        // Writing replaces the file with what could be read of it; when that
        // is nothing at all, keep the original beside it, so nothing the
        // user had is lost.
        const QString aside = settings.fileName() + QStringLiteral(".damaged");
        QFile::remove(aside);
        if (!QFile::copy(settings.fileName(), aside)) return false;
    }
    settings.setValue(key(section, name), qs(text));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace vistrane::settings
