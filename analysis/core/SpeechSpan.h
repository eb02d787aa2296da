#pragma once

#include <cstddef>
#include <span>

namespace echoloop::analysis {

// Where a recording's speech is, in frames of the shared grid: [begin, end).
struct SpeechSpan {
    size_t begin = 0;
    size_t end = 0;
    // The level (dB) a frame must reach to count as sound rather than the recording's background.
    float thresholdDb = 0.0f;

    bool Empty() const { return end <= begin; }
    size_t Frames() const { return Empty() ? 0 : end - begin; }
};

/// Finds the speech among per-frame levels (FrameLevelsDb), ignoring the silence or steady noise
/// around it and short clicks. The background is the 10th percentile of the levels, the voice's
/// peak their 99th; a frame is loud above max(background + 9 dB, peak - 45 dB). Speech is made of
/// bursts of loud frames (gaps up to 40 ms inside a burst) lasting at least 50 ms; the span runs
/// from the first burst to the last, 20 ms wider at each end for the soft edges of the words.
/// Empty when the levels never rise 15 dB over the background (nothing but silence or noise).
SpeechSpan FindSpeech(std::span<const float> levelsDb);

} // namespace echoloop::analysis
