/*
 * Picks one source of sentences for a recording and stops at the first that works: each file
 * beside it in turn, then the default track inside it. The recording itself is asked for a track
 * only after every file failed to read.
 */
#include "timedtext/core/SubtitlesBeside.h"

#include "engine/EngineError.h"
#include "engine/decode/SubtitleTrackReader.h"
#include "timedtext/core/CueSentences.h"
#include "timedtext/core/EmbeddedSubtitles.h"
#include "timedtext/core/SubtitleFile.h"

namespace echoloop::timedtext {

std::optional<SubtitleSentences> SubtitlesBeside(const QString& recording) {
    for (const QString& file : SubtitleFilesBeside(recording)) {
        SubtitleFileRead read = ReadSubtitleFile(file);
        if (read.failure == SubtitleFileFailure::None) {
            return SubtitleSentences{SentencesFromCues(std::move(read.cues)), file, 0};
        }
    }
    try {
        const int track = engine::DefaultSubtitleTrack(recording);
        // Only a positive number is read as a track: 0 in the result marks sentences taken from a
        // file.
        if (track > 0) {
            QVector<CLyric> lyrics = SentencesFromCues(ReadEmbeddedSubtitles(recording, track));
            if (!lyrics.isEmpty()) {
                return SubtitleSentences{std::move(lyrics), QString(), track};
            }
        }
    } catch (const engine::EngineError&) {
        // A recording that opened but whose subtitles cannot be read simply has none to offer.
    }
    return std::nullopt;
}

} // namespace echoloop::timedtext
