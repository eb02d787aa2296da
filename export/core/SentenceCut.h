#pragma once

#include <cstdint>

namespace echoloop::library {

/// What one sentence file holds: frames [from, to) of the recording, then silenceFrames of
/// silence.
struct SentenceCut {
    uint32_t from = 0;
    uint32_t to = 0;
    uint64_t silenceFrames = 0;
    int64_t silenceMs = 0;
};

/// Frames of lead-in before a sentence's mark, so its first sound is not clipped.
inline constexpr uint32_t kLeadInFrames = 100;
/// The pause of a sentence file is a whole number of these.
inline constexpr int kSilenceStepMs = 200;

/// Sentence [start, end) of a recording at rate Hz with the adaptive pause of pausePercent of its
/// length: cut kLeadInFrames early when it starts after frame kLeadInFrames, exactly at its mark
/// otherwise; the pause in whole ms truncated to kSilenceStepMs steps, in frames as the engine
/// converts (ms × rate / 1000). 64-bit arithmetic: a long sentence at 500 % does not wrap.
/// Any thread.
SentenceCut CutSentence(uint32_t start, uint32_t end, int pausePercent, int rate);

} // namespace echoloop::library
