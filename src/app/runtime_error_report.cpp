// SPDX-License-Identifier: MIT
#include "runtime_error_report.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace vistrane::app {

void reportAndEnd(const RuntimeError& error) {
    const std::string text = error.report();
    std::fprintf(stderr, "vistrane: %s\n", text.c_str());
    std::fflush(stderr);
    QMessageBox::critical(nullptr, QStringLiteral("Vistrane"), QString::fromStdString(text));
    // Nothing is saved at the end, and nothing half-done may run on.
    std::_Exit(EXIT_FAILURE);
}

bool ReportingApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const RuntimeError& error) {
        reportAndEnd(error);
    }
}

} // namespace vistrane::app
