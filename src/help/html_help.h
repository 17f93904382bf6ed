// SPDX-License-Identifier: MIT
#pragma once

#include "core/texts/language.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The help commands of the main window. Help file number 1 is Help.chm in the
// program's own directory, with a file per language beside it; no other
// number names a file.
namespace HTMLHelp {

// The program's directory and "/Help.chm" for number 1, whatever the working
// directory; empty for any other number.
QString HelpFilePath(qint16 number);
// The files to try for the help at `helpPath` in `language`, best first: that
// language's own file beside it (Help.de.chm for German), then the file
// itself. None for an empty path.
QStringList HelpFileChoices(const QString& helpPath, vistrane::Language language);
// Open the help viewer, a window of its own, at the table of contents or at
// the index, in `language`. A second call reuses the open viewer.
void ShowHelpContents(qint16 number, vistrane::Language language);
void ShowHelpIndex(qint16 number, vistrane::Language language);
// Open the help viewer at `topic`, a page of the file ("mounting.htm", with
// an optional "#part"), with the contents beside it, in `language`. A second
// call reuses the open viewer; a page the file lacks leaves the viewer at
// its start page, or at the page it shows.
void ShowHelpTopic(qint16 number, vistrane::Language language, const QString& topic);
// An open viewer follows the window into `language`: its own texts, and the
// help of file number 1 in that language at the page it shows. Without a
// viewer nothing is made.
void FollowLanguage(vistrane::Language language);

} // namespace HTMLHelp
