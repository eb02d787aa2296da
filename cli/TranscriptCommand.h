#pragma once

#include <QStringList>

namespace echoloop::cli {

/// `echoloop-cli transcript FILE TEXT [--unicode] [--force]`: cuts the plain-text transcript TEXT into
/// sentences and gives them in order to the sentences of FILE's marks file, as the program's
/// import does, then writes the marks file as the program's save would (UTF-16 when --unicode or
/// when it was UTF-16 already). The marks never move. When the counts differ it prints
/// "Transcript N sentences, recording M" and fills what it can; then "FILE: K sentences filled".
/// args holds what follows "transcript". Returns 0 when the marks file was written, 1 when the
/// arguments are wrong or the transcript, the marks file or the recording cannot be used. A marks
/// file that a zero byte stopped before its end is not rewritten without --force, which loses
/// the rest of it.
int TranscriptCommand(const QStringList& args);

} // namespace echoloop::cli
