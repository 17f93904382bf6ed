// SPDX-License-Identifier: MIT
// vistrane-calc and its companion run as a user runs them: a separate
// process with its own environment, standard input given, and what it said
// and how it ended read back.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vistrane::testing {

struct Run {
    int status = -1; // -1 when it did not end normally
    QByteArray out;
    QString err;
};

// The caller's environment in the given locale, with the sheet's date fixed
// (SOURCE_DATE_EPOCH) so that a sheet made twice is the same.
inline QProcessEnvironment programEnvironment(const QString& locale) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1786060800"));
    return env;
}

inline Run runProgram(const QString& program, const QStringList& arguments, const QByteArray& input,
                      const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace vistrane::testing
