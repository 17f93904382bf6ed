// SPDX-License-Identifier: MIT
#include "help/html_help.h"

#include "help/help_viewer.h"

#include <QCoreApplication>

namespace HTMLHelp {

QString HelpFilePath(qint16 number) {
    if (number != 1) return QString();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Help.chm");
}

void ShowHelpContents(qint16 number) {
    vistrane::helpViewer()->display(HelpFilePath(number), vistrane::HelpViewer::Mode::Contents);
}

void ShowHelpIndex(qint16 number) {
    vistrane::helpViewer()->display(HelpFilePath(number), vistrane::HelpViewer::Mode::Index);
}

} // namespace HTMLHelp
