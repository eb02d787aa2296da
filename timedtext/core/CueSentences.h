#pragma once

#include <QVector>

#include "subtitles/core/CLyric.h"
#include "timedtext/core/SubtitleCue.h"

namespace echoloop::timedtext {

/// A pause between two cues longer than this gets a mark of its own at the end of the cue before
/// it, so the cue's text does not run on over the silence or over speech the subtitles leave out.
inline constexpr int64_t kUntextedGapMs = 1000;

/// The sentence marks and texts of cues, as a marks file's lines: a line at each cue's start with
/// its text, and an untexted line where the speech the cues cover ends before a gap longer than
/// kUntextedGapMs and after the last cue. Cues may come in any order and overlap: they are taken by
/// their start; cues without text are left out; cues starting together become one line, their
/// different texts joined; a cue that another covers to its end counts by the longer one's end.
/// Times before 0 count as 0; times a marks file cannot hold are left out. Any thread.
QVector<CLyric> SentencesFromCues(SubtitleCues cues);

} // namespace echoloop::timedtext
