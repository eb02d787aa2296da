/*
 * Reads one subtitle track through the engine and makes a cue of each event in the order given,
 * keeping its times and stripping its ASS markup.
 */
#include "timedtext/core/EmbeddedSubtitles.h"

#include "engine/decode/SubtitleTrackReader.h"
#include "timedtext/core/CueText.h"

namespace echoloop::timedtext {

SubtitleCues ReadEmbeddedSubtitles(const QString& path, int track) {
    SubtitleCues cues;
    for (const engine::SubtitleEvent& event : engine::ReadSubtitleTrack(path, track)) {
        cues.push_back({event.startMs, event.endMs, PlainTextOfAssCue(event.assText)});
    }
    return cues;
}

} // namespace echoloop::timedtext
