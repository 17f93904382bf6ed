// SPDX-License-Identifier: MIT
#include "help/html_help.h"

#include "core/caption_catalogue.h"
#include "help/help_viewer.h"

#include <QCoreApplication>

namespace HTMLHelp {

namespace {

vistrane::Language languageOf(std::string_view key) {
    return vistrane::languageFromKey(key).value_or(vistrane::Language::English);
}

// Help.chm is English, the file the program always had; every other
// language has its own file beside it.
QString fileNameOf(vistrane::Language language) {
    switch (language) {
    case vistrane::Language::English: return QStringLiteral("Help.chm");
    case vistrane::Language::Francais: return QStringLiteral("Help.fr.chm");
    case vistrane::Language::Espanol: return QStringLiteral("Help.es.chm");
    case vistrane::Language::Italiano: return QStringLiteral("Help.it.chm");
    case vistrane::Language::Deutsch: return QStringLiteral("Help.de.chm");
    case vistrane::Language::Portuguese: return QStringLiteral("Help.pt.chm");
    }
    return QStringLiteral("Help.chm");
}

void show(qint16 number, std::string_view languageKey, vistrane::HelpViewer::Mode mode) {
    vistrane::HelpViewer* viewer = vistrane::helpViewer();
    viewer->setLanguage(languageOf(languageKey));
    viewer->display(HelpFileChoices(number, languageKey, QCoreApplication::applicationDirPath()), mode);
}

} // namespace

QString HelpFilePath(qint16 number) {
    if (number != 1) return QString();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Help.chm");
}

QStringList HelpFileChoices(qint16 number, std::string_view languageKey, const QString& directory) {
    if (number != 1) return {};
    const QString english = directory + QStringLiteral("/Help.chm");
    const QString own = directory + QLatin1Char('/') + fileNameOf(languageOf(languageKey));
    return own == english ? QStringList{english} : QStringList{own, english};
}

void ShowHelpContents(qint16 number, std::string_view languageKey) {
    show(number, languageKey, vistrane::HelpViewer::Mode::Contents);
}

void ShowHelpIndex(qint16 number, std::string_view languageKey) {
    show(number, languageKey, vistrane::HelpViewer::Mode::Index);
}

} // namespace HTMLHelp
