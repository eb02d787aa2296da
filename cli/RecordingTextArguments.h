#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace echoloop::cli {

/// The arguments of a command that gives a recording's marks file texts from a text file:
/// FILE TEXT [--unicode] [--force] (transcript, align).
struct RecordingTextOptions {
    QString recording;
    QString text;
    bool unicode = false; // write the marks file in UTF-16LE
    bool force = false;   // replace a marks file the recording already has
    bool help = false;
};

/// The options, or nothing when the command line is wrong (an unknown option was reported).
std::optional<RecordingTextOptions> ParseRecordingTextArguments(const QStringList& args);

} // namespace echoloop::cli
