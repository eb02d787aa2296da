/*
 * Measures loudness per hop, without the overlapping windows the spectrum uses, so entry k lines
 * up with row k of the other analyses.
 */
#include "analysis/core/FrameLevels.h"

#include <algorithm>
#include <cmath>

#include "analysis/core/AnalysisFrames.h"

namespace echoloop::analysis {

std::vector<float> FrameLevelsDb(const MonoSignal& signal) {
    const size_t count = signal.samples.size();
    const size_t frames = FrameCount(count, signal.rate);
    const auto hop = static_cast<size_t>(HopSamples(signal.rate));
    std::vector<float> levels(frames, kSilenceDb);
    for (size_t k = 0; k < frames; ++k) {
        const size_t begin = k * hop;
        const size_t end = std::min(begin + hop, count);
        double sum = 0.0;
        for (size_t i = begin; i < end; ++i) {
            sum += double(signal.samples[i]) * signal.samples[i];
        }
        // A partial last frame is still divided by the full hop, as if padded with silence: half
        // filled, it reads about 3 dB lower.
        const double meanSquare = sum / double(hop);
        // Keeps zero out of the logarithm. A constant 0.1 has mean square 0.01, hence -20 dB.
        if (meanSquare > 0.0) {
            levels[k] = std::max(kSilenceDb, static_cast<float>(10.0 * std::log10(meanSquare)));
        }
    }
    return levels;
}

} // namespace echoloop::analysis
