#pragma once

#include <cstdint>

#include "export/core/LibraryPlan.h"

namespace echoloop::library {

/// The decoded recording, interleaved 16-bit, read by every worker at once.
struct RecordingPcm {
    const int16_t* samples = nullptr;
    uint64_t frames = 0;
    int rate = 44100;
    int channels = 2;
};

/// Encodes one sentence (its cut, then silence) once and writes its copies 0..copies-1, each
/// file whole or not at all (written beside it, renamed over it). An LRC file that cannot be
/// written is skipped; an MP3 file that cannot be throws EngineError. Any thread.
void WriteSentenceFiles(const SentenceJob& job, const RecordingPcm& pcm, const engine::Mp3Params& mp3,
                        int copies);

} // namespace echoloop::library
