// SPDX-License-Identifier: MIT
#include "external_commands.h"

#include "core/scene_state.h"
#include "help/html_help.h"
#include "print/print_screen.h"

namespace vistrane::app {

// The help opens in the window's current language.
void HelpAndPrint::showHelpContents(qint16 helpFile) {
    HTMLHelp::ShowHelpContents(helpFile, vistrane::theScene().LanguageName);
}
void HelpAndPrint::showHelpIndex(qint16 helpFile) {
    HTMLHelp::ShowHelpIndex(helpFile, vistrane::theScene().LanguageName);
}
void HelpAndPrint::printScreen(QWidget& clientArea) { vistrane::PrintScreen(clientArea); }

} // namespace vistrane::app
