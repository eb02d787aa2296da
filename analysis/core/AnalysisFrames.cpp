/*
 * Places frames on the sample axis for any rate. The hop comes from the frame duration, the frame
 * count from the hop, and window copies are centred on the middle of a hop, so callers must use
 * the same rate throughout.
 */
#include "analysis/core/AnalysisFrames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace echoloop::analysis {
namespace {

// At 16000 Hz, 25 ms is 400 samples: 400/256 is 1.56 and 512/400 is 1.28, so 512 is chosen.
int NearestPowerOfTwo(double samples) {
    int power = 1;
    while (power * 2 <= samples) {
        power *= 2;
    }
    // between power and 2 * power: the nearer on a logarithmic scale
    return samples / power < (2.0 * power) / samples ? power : power * 2;
}

} // namespace

int HopSamples(int rate) {
    return std::max(1, static_cast<int>(std::lround(rate * kFrameSeconds)));
}

int SpectrumWindowSamples(int rate) {
    return std::max(16, NearestPowerOfTwo(rate * 0.025));
}

int PitchWindowSamples(int rate) {
    return std::max(32, NearestPowerOfTwo(rate * 0.050));
}

size_t FrameCount(size_t count, int rate) {
    const auto hop = static_cast<size_t>(HopSamples(rate));
    return (count + hop - 1) / hop;
}

void CopyCentredWindow(const float* samples, size_t count, int rate, size_t k, float* out, int length) {
    const int hop = HopSamples(rate);
    // Signed arithmetic matters, as early windows start before sample 0. At 16000 Hz with length
    // 512, frame 0 has centre 80 and first -176, so copying starts at out + 176.
    const int64_t centre = static_cast<int64_t>(k) * hop + hop / 2;
    const int64_t first = centre - length / 2;
    const int64_t begin = std::max<int64_t>(first, 0);
    const int64_t end = std::min<int64_t>(first + length, static_cast<int64_t>(count));
    std::fill(out, out + length, 0.0f);
    if (begin < end) {
        std::copy(samples + begin, samples + end, out + (begin - first));
    }
}

} // namespace echoloop::analysis
