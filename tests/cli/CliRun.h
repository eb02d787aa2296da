#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace echoloop::cli::test {

struct CliRun {
    int exitCode = -1;
    QStringList lines; ///< standard output, one entry per non-empty line
};

/// Runs the built echoloop-cli with args and waits for it (two minutes at most).
CliRun RunCli(const QStringList& args);

/// Path of a committed fixture.
QString Fixture(const char* name);

/// The whole file; empty when it cannot be read.
QByteArray ReadAll(const QString& path);

} // namespace echoloop::cli::test
