#include "marks/core/SilenceScan.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace echoloop::marks {
namespace {

constexpr int kLoudProbes = 6;
constexpr int64_t kAdaptiveStart = 400;
constexpr int64_t kAdaptiveStep = 1550;
constexpr int kMaxAdaptivePasses = 7;
// After reaching the mark limit the pass counter restarts from here, leaving at most three more
// adaptive passes.
constexpr int kPassesAfterLimit = 3;
constexpr int kMinUsefulMarks = 5;
// Nothing found within this many seconds' worth of values ends a pass early.
constexpr uint64_t kGiveUpSeconds = 272;
constexpr uint64_t kLongSentenceSeconds = 11;
// How far ahead of the probe being read the next ones are fetched.
constexpr int kProbesAhead = 8;

struct PassOutcome {
    uint64_t longSentences = 0;
    bool hitLimit = false;
};

// Counts probes louder than the threshold, giving up counting at the sixth.
int LoudProbes(const int16_t* window, int64_t windowLength, int64_t step, int64_t threshold) {
    int loud = 0;
    for (int64_t k = 0; k < windowLength; k += step) {
        // The probes lie a cache line or more apart: the scan waits on memory, not on arithmetic.
        __builtin_prefetch(window + k + kProbesAhead * step);
        // Promoted to int, so −32768 counts as 32768.
        if (std::abs(static_cast<int>(window[k])) > threshold && ++loud >= kLoudProbes) {
            break;
        }
    }
    return loud;
}

PassOutcome RunPass(const SilenceScanInput& in, uint64_t values, uint64_t rateValues, int32_t minLength,
                    int32_t window, int64_t threshold, std::vector<uint32_t>& marks) {
    PassOutcome outcome;
    marks.assign(1, 1);
    const uint64_t channels = static_cast<uint64_t>(in.channels);
    const uint64_t end = values > static_cast<uint64_t>(window) ? values - static_cast<uint64_t>(window) : 0;
    // Rates below a few hundred Hz would give a zero step and never leave the window, rates of a
    // few Hz a zero window that never moves on.
    const int64_t step = std::max<int64_t>(window / 100, 1);
    const uint64_t advance = std::max<uint64_t>(static_cast<uint64_t>(std::max(window, 0)), 1);
    const uint64_t longLimit = kLongSentenceSeconds * rateValues;
    const uint64_t giveUp = kGiveUpSeconds * rateValues;
    bool armed = false;
    bool voiced = true;

    for (uint64_t g = static_cast<uint64_t>(minLength); g < end;) {
        // The window after this one is the likeliest next: its first probes are on their way
        // while this one is judged.
        if (g + advance < end) {
            for (int k = 0; k < kProbesAhead; ++k) {
                __builtin_prefetch(in.samples + g + advance + k * step);
            }
        }
        const int loud = window > 0 ? LoudProbes(in.samples + g, window, step, threshold) : 0;
        if (loud >= kLoudProbes) {
            voiced = true;
            armed = false;
        } else if (!armed) {
            armed = true;
        } else if (voiced) {
            const auto mark = static_cast<uint32_t>(g / channels);
            if (static_cast<uint64_t>(mark - marks.back()) > longLimit) {
                ++outcome.longSentences;
            }
            marks.push_back(mark);
            armed = false;
            voiced = false;
            if (marks.size() >= static_cast<size_t>(kMaxMarks)) {
                outcome.hitLimit = true;
                return outcome;
            }
            g += static_cast<uint64_t>(minLength);
        }
        if (marks.size() <= 1 && g > giveUp) {
            break;
        }
        g += advance;
    }
    return outcome;
}

} // namespace

SilenceScanResult ScanForSentences(const SilenceScanInput& in) {
    SilenceScanResult result;
    if (in.rate <= 0 || in.channels <= 0 || in.samples == nullptr) {
        result.tooShort = true;
        return result;
    }
    const uint64_t rateValues = static_cast<uint64_t>(in.rate) * static_cast<uint64_t>(in.channels);
    result.minSentenceLength = static_cast<int32_t>(rateValues * 91 / 100);
    result.splitWindow = static_cast<int32_t>(rateValues * 32 / 100);
    // Marks are 32-bit frame positions, like the engine's length.
    const uint64_t frames = std::min<uint64_t>(in.frames, std::numeric_limits<uint32_t>::max());
    if (frames <= static_cast<uint64_t>(result.minSentenceLength)) {
        result.tooShort = true;
        return result;
    }
    const uint64_t values = frames * static_cast<uint64_t>(in.channels);

    int64_t threshold = in.autoAdapt ? kAdaptiveStart : static_cast<int64_t>(in.noiseLevel) * 100;
    int pass = 0;
    for (;;) {
        const PassOutcome outcome = RunPass(in, values, rateValues, result.minSentenceLength,
                                            result.splitWindow, threshold, result.marks);
        ++result.passes;
        result.threshold = threshold;
        if (outcome.hitLimit) {
            result.hitLimit = true;
            pass = kPassesAfterLimit;
        }
        if (!in.autoAdapt) {
            break;
        }
        const uint64_t count = result.marks.size();
        if (count > static_cast<uint64_t>(kMinUsefulMarks) && outcome.longSentences * 20 < count) {
            break;
        }
        threshold += kAdaptiveStep;
        if (++pass >= kMaxAdaptivePasses) {
            break;
        }
    }
    return result;
}

bool SplitFailed(const SilenceScanResult& result) {
    return result.marks.size() <= static_cast<size_t>(kMinUsefulMarks);
}

bool AppendEndMark(std::vector<uint32_t>& marks, uint32_t length, int32_t minSentenceLength) {
    if (marks.empty() || marks.size() >= static_cast<size_t>(kMaxMarks) || length <= marks.back()) {
        return false;
    }
    if (static_cast<int64_t>(length - marks.back()) <= static_cast<int64_t>(minSentenceLength)) {
        return false;
    }
    marks.push_back(length);
    return true;
}

bool FinishSplitMarks(SilenceScanResult& result, uint32_t length) {
    if (SplitFailed(result)) {
        result.marks.clear();
        return false;
    }
    AppendEndMark(result.marks, length, result.minSentenceLength);
    return true;
}

} // namespace echoloop::marks
