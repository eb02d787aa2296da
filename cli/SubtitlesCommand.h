#pragma once

#include <QStringList>

namespace echoloop::cli {

/// `echoloop-cli subtitles FILE [SUBTITLE_FILE] [--track N] [--unicode] [--force]`: writes FILE's
/// marks file (NAME.lrc) from timed subtitles, a sentence at each cue with the cue's text, as the
/// program does when it opens a recording without marks: from SUBTITLE_FILE, from FILE's own
/// subtitle track N, or else from the subtitles found beside FILE or inside it. Prints
/// "FILE: N sentences from SOURCE". An existing marks file is replaced only with --force. args
/// holds what follows "subtitles". Returns 0 when the marks file was written, 1 otherwise.
int SubtitlesCommand(const QStringList& args);

} // namespace echoloop::cli
