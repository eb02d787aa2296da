#pragma once

#include <QString>

#include "timedtext/core/SubtitleCue.h"

namespace echoloop::timedtext {

/// The cues of text subtitle track (from 1, as engine::ListMediaTracks numbers them) inside the
/// film at path, their texts made plain. Throws engine::EngineError when the file has no such text
/// track or cannot be read. Any thread.
SubtitleCues ReadEmbeddedSubtitles(const QString& path, int track);

} // namespace echoloop::timedtext
