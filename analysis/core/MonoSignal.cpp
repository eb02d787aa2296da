/*
 * Averages interleaved channels into floats; a channel count of zero or less gives no samples but
 * keeps the rate.
 */
#include "analysis/core/MonoSignal.h"

namespace echoloop::analysis {

MonoSignal MonoFromInterleaved(const int16_t* values, uint64_t frames, int channels, int rate) {
    MonoSignal mono;
    mono.rate = rate;
    if (channels <= 0) {
        return mono;
    }
    mono.samples.resize(frames);
    // Full scale and channel mean in one factor: stereo values 16384 and 0 become 16384 / 65536 =
    // 0.25.
    const float scale = 1.0f / (32768.0f * channels);
    for (uint64_t f = 0; f < frames; ++f) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) {
            sum += values[f * channels + c];
        }
        mono.samples[f] = sum * scale;
    }
    return mono;
}

} // namespace echoloop::analysis
