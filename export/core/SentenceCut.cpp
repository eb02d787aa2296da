/*
 * Works out which frames of a recording go into a sentence file and how long a pause follows, in
 * integer steps that each round down.
 */
#include "export/core/SentenceCut.h"

namespace echoloop::library {

SentenceCut CutSentence(uint32_t start, uint32_t end, int pausePercent, int rate) {
    SentenceCut cut;
    cut.from = start > kLeadInFrames ? start - kLeadInFrames : start;
    cut.to = end;
    // Such input keeps its frame range but gets no pause; past this point the unsigned subtraction
    // cannot wrap and the division has a non-zero rate.
    if (pausePercent <= 0 || end <= start || rate <= 0) {
        return cut;
    }
    const uint64_t pause = uint64_t(end - start) * uint64_t(pausePercent) / 100;
    const int64_t ms = int64_t(pause * 1000 / uint64_t(rate));
    // 100000 frames at 150 % and 44100 Hz give 3401 ms, cut to 3400 ms, hence 149940 frames.
    cut.silenceMs = ms - ms % kSilenceStepMs;
    cut.silenceFrames = uint64_t(cut.silenceMs) * uint64_t(rate) / 1000;
    return cut;
}

} // namespace echoloop::library
