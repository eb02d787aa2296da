#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace echoloop::cli::test {

struct CliRun {
    int exitCode = -1; ///< -1 when it did not finish within two minutes (a hang), -2 when a signal ended it
    QStringList lines; ///< standard output, one entry per non-empty line
    QString errors;    ///< standard error
};

/// Runs the built echoloop-cli with args and waits for it (two minutes at most).
CliRun RunCli(const QStringList& args);

/// Runs echoloop-cli through /bin/sh in workingDir with script as its arguments, for names Qt
/// cannot pass on (bytes that are not UTF-8): script may use printf escapes, as in
/// "info \"$(printf 'a\\347.wav')\"".
CliRun RunCliInShell(const QString& script, const QString& workingDir);

/// Runs program (a path) with args under a file-size limit of bytes, as `ulimit -f` sets one, and
/// with SIGXFSZ's default action (which ends the process) whatever this process does with it.
/// Standard output goes to outputFile when one is given.
CliRun RunUnderFileSizeLimit(const QString& program, const QStringList& args, uint64_t bytes,
                             const QString& outputFile = {});

/// Paths of the built programs: echoloop-cli and the player.
QString CliPath();
QString PlayerPath();

/// Path of a committed fixture.
QString Fixture(const char* name);

/// The whole file; empty when it cannot be read.
QByteArray ReadAll(const QString& path);

/// Writes a mono WAV at path made of seven copies of the three-sentence speech fixture, each
/// followed by a second of silence, and a two-second silent tail: enough clear pauses for a useful
/// split at any threshold. Returns its length in frames (22050 Hz), 0 when it could not be written.
uint64_t WriteLesson(const QString& path);

} // namespace echoloop::cli::test
