// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

// The help commands of the main window. Help file number 1 is Help.chm in the
// program's own directory; no other number names a file.
namespace HTMLHelp {

QString HelpFilePath(qint16 number);
// Open the help viewer, a window of its own, at the table of contents or at
// the index. A second call reuses the open viewer.
void ShowHelpContents(qint16 number);
void ShowHelpIndex(qint16 number);

} // namespace HTMLHelp
