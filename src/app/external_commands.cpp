// SPDX-License-Identifier: MIT
#include "external_commands.h"

#if VISTRANE_HAVE_HELP
#include "help/html_help.h"
#include "help/print_screen.h"
#endif

namespace vistrane::app {

#if VISTRANE_HAVE_HELP
void HelpAndPrint::showHelpContents(qint16 helpFile) { HTMLHelp::ShowHelpContents(helpFile); }
void HelpAndPrint::showHelpIndex(qint16 helpFile) { HTMLHelp::ShowHelpIndex(helpFile); }
void HelpAndPrint::printScreen(QWidget& clientArea) { vistrane::PrintScreen(clientArea); }
#else
void HelpAndPrint::showHelpContents(qint16) {}
void HelpAndPrint::showHelpIndex(qint16) {}
void HelpAndPrint::printScreen(QWidget&) {}
#endif

} // namespace vistrane::app
