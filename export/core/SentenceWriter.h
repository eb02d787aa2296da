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

/// Encodes one sentence (its cut, then silence) once, straight into copy 0, and copies that to
/// copies 1..copies-1, each with its LRC file when the job has one; each file whole or not at all
/// (written beside it, renamed over it). Memory does not grow with the sentence or its pause. A
/// file that cannot be written throws EngineError naming the file and the cause. Any thread.
void WriteSentenceFiles(const SentenceJob& job, const RecordingPcm& pcm, const engine::Mp3Params& mp3,
                        int copies);

} // namespace echoloop::library
