// SPDX-License-Identifier: MIT
#pragma once

#include "core/runtime_error.h"

#include <QApplication>

namespace vistrane::app {

// Shows the run-time error's message and ends the program at once.
[[noreturn]] void reportAndEnd(const RuntimeError& error);

// An application whose event handlers report an untrapped run-time error
// and end the program, as the program's own start does.
class ReportingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vistrane::app
