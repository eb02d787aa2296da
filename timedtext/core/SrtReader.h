#pragma once

#include <QString>

#include "timedtext/core/SubtitleCue.h"

namespace echoloop::timedtext {

/// The cues of an SRT or WebVTT text, in the file's order, their texts made plain
/// (PlainTextOfSrtCue). A cue is a line "START --> END" (hh:mm:ss,mmm or mm:ss.mmm; WebVTT's cue
/// settings after END ignored) and the lines up to a blank one; numbers, identifiers, the WEBVTT
/// header and NOTE, STYLE and REGION blocks are passed over, and so is a cue whose times cannot be
/// read. Any thread.
SubtitleCues ReadSrtOrVtt(const QString& text);

/// Milliseconds of an SRT or WebVTT time ("01:02:03,456", "02:03.456", "1:02:03.4"); -1 when it is
/// none. Any thread.
int64_t ParseCueTime(QStringView time);

} // namespace echoloop::timedtext
