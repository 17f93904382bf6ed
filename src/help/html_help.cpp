// SPDX-License-Identifier: MIT
#include "help/html_help.h"

#include "help/help_viewer.h"

#include <QCoreApplication>

namespace HTMLHelp {
namespace {

void show(qint16 number, vistrane::Language language, vistrane::HelpViewer::Mode mode,
          const QString& topic = QString()) {
    vistrane::HelpViewer* viewer = vistrane::helpViewer();
    viewer->setLanguage(language);
    viewer->display(HelpFileChoices(HelpFilePath(number), language), mode, topic);
}

} // namespace

QString HelpFilePath(qint16 number) {
    if (number != 1) return QString();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Help.chm");
}

QStringList HelpFileChoices(const QString& helpPath, vistrane::Language language) {
    if (helpPath.isEmpty()) return {};
    const std::string_view name = vistrane::languageRow(language).helpFile;
    const QString own = helpPath.left(helpPath.lastIndexOf(QLatin1Char('/')) + 1)
                        + QString::fromUtf8(name.data(), qsizetype(name.size()));
    return own == helpPath ? QStringList{helpPath} : QStringList{own, helpPath};
}

void ShowHelpContents(qint16 number, vistrane::Language language) {
    show(number, language, vistrane::HelpViewer::Mode::Contents);
}

void ShowHelpIndex(qint16 number, vistrane::Language language) {
    show(number, language, vistrane::HelpViewer::Mode::Index);
}

void ShowHelpTopic(qint16 number, vistrane::Language language, const QString& topic) {
    show(number, language, vistrane::HelpViewer::Mode::Contents, topic);
}

void FollowLanguage(vistrane::Language language) {
    vistrane::HelpViewer* viewer = vistrane::existingHelpViewer();
    if (!viewer) return;
    const QString path = HelpFilePath(1);
    // A viewer showing some other file keeps it.
    const bool ours = viewer->files() == HelpFileChoices(path, viewer->language());
    if (ours)
        viewer->followLanguage(language, HelpFileChoices(path, language));
    else
        viewer->setLanguage(language);
}

} // namespace HTMLHelp
