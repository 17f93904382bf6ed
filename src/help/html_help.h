// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string_view>

// The help commands of the main window. Help file number 1 is Help.chm in the
// program's own directory, with a file per language beside it; no other
// number names a file.
namespace HTMLHelp {

QString HelpFilePath(qint16 number);
// The files to try for help file `number` in the language of `languageKey`,
// best first: that language's own file in `directory` (Help.de.chm for
// "Deutsch"), then Help.chm there. An unknown key means English; a number
// other than 1 names no file.
QStringList HelpFileChoices(qint16 number, std::string_view languageKey, const QString& directory);
// Open the help viewer, a window of its own, at the table of contents or at
// the index, in the language of `languageKey`. A second call reuses the open
// viewer.
void ShowHelpContents(qint16 number, std::string_view languageKey);
void ShowHelpIndex(qint16 number, std::string_view languageKey);

} // namespace HTMLHelp
