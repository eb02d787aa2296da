/*
 * Separates speech from its surroundings using nothing but frame levels. Two percentiles give a
 * loudness threshold, one pass groups loud frames into bursts, and the outermost bursts that are
 * long enough set the span. A short click standing apart from the speech therefore does not
 * stretch it.
 */
#include "analysis/core/SpeechSpan.h"

#include <algorithm>
#include <vector>

namespace echoloop::analysis {
namespace {

constexpr float kBackgroundPercentile = 0.10f;
constexpr float kPeakPercentile = 0.99f;
constexpr float kOverBackgroundDb = 9.0f;
constexpr float kUnderPeakDb = 45.0f;
constexpr float kLeastContrastDb = 15.0f;
constexpr size_t kShortestBurst = 5; // frames: 50 ms
constexpr size_t kLongestGap = 4;    // frames: 40 ms
constexpr size_t kEdge = 2;          // frames: 20 ms

float Percentile(std::vector<float> values, float fraction) {
    // Truncates to an index: 200 levels at 0.99 give index 197. The values must not be empty, or
    // size() - 1 wraps.
    const auto at = static_cast<size_t>(fraction * float(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + at, values.end());
    return values[at];
}

} // namespace

SpeechSpan FindSpeech(std::span<const float> levelsDb) {
    SpeechSpan span;
    if (levelsDb.empty()) {
        return span;
    }
    const std::vector<float> levels(levelsDb.begin(), levelsDb.end());
    const float background = Percentile(levels, kBackgroundPercentile);
    const float peak = Percentile(levels, kPeakPercentile);
    // With a background of -60 dB and a peak of -20 dB the first term wins (-51); with a
    // background of -90 dB the second does (-65). It is set before the contrast test, so an empty
    // span carries it too.
    span.thresholdDb = std::max(background + kOverBackgroundDb, peak - kUnderPeakDb);
    if (peak - background < kLeastContrastDb) {
        return span;
    }
    bool found = false;
    size_t first = 0;
    size_t last = 0;
    size_t k = 0;
    const size_t count = levels.size();
    while (k < count) {
        if (levels[k] < span.thresholdDb) {
            ++k;
            continue;
        }
        // a burst: loud frames with gaps of at most kLongestGap quiet ones
        const size_t burstBegin = k;
        size_t burstEnd = k + 1;
        size_t quiet = 0;
        for (++k; k < count && quiet <= kLongestGap; ++k) {
            if (levels[k] >= span.thresholdDb) {
                burstEnd = k + 1;
                quiet = 0;
            } else {
                ++quiet;
            }
        }
        // The scan has run up to five quiet frames past the burst; going back to its end is still
        // progress, since burstEnd is beyond burstBegin.
        k = burstEnd;
        if (burstEnd - burstBegin >= kShortestBurst) {
            if (!found) {
                first = burstBegin;
                found = true;
            }
            last = burstEnd;
        }
    }
    if (found) {
        span.begin = first > kEdge ? first - kEdge : 0;
        span.end = std::min(count, last + kEdge);
    }
    return span;
}

} // namespace echoloop::analysis
