// SPDX-License-Identifier: MIT
// A run-time error that no handler traps shows its message and ends the
// program, and it never crosses a signal: the handler's own boundary reports
// it. The scenario runs in a child process, whose end is then checked.
#include "main_window_fixture.h"

#include <QProcess>
#include <QTimer>

#include <cstdio>

namespace {

int child(int argc, char** argv) {
    QApplication app(argc, argv);
    vistrane::testing::MainWindowFixture f;
    // Created but never loaded: the zoom bar's handler has not run, so
    // ZoomValue is still 0 and any calculation divides by it.
    f.create();
    // The user answers the message.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    answer.start(20);
    QTimer::singleShot(0, [&f] { vistrane::testing::click(f.c().Opt25); });
    QApplication::exec();
    std::fputs("the program went on after the error\n", stderr);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && qstrcmp(argv[1], "child") == 0) return child(argc, argv);

    QProcess process;
    process.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("child")});
    if (!process.waitForFinished(30000)) {
        std::fputs("FAIL: the program did not end\n", stderr);
        process.kill();
        return 1;
    }
    const QByteArray err = process.readAllStandardError();
    const bool ended = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 1;
    const bool reported = err.contains("Run-time error '11':") && err.contains("Division by zero");
    std::printf("exit code %d, stderr:\n%s\n", process.exitCode(), err.constData());
    if (!ended || !reported || err.contains("went on")) {
        std::puts("0 passed, 1 failed");
        return 1;
    }
    std::puts("1 passed, 0 failed");
    return 0;
}
