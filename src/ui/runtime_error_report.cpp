// SPDX-License-Identifier: MIT
#include "runtime_error_report.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace vistrane::ui {

void reportAndEnd(const RuntimeError& error) {
    const std::string text = error.report();
    std::fprintf(stderr, "vistrane: %s\n", text.c_str());
    std::fflush(stderr);
    QMessageBox::critical(nullptr, QStringLiteral("Vistrane"), QString::fromStdString(text));
    std::_Exit(EXIT_FAILURE);
}

} // namespace vistrane::ui
