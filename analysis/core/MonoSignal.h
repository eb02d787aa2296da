#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace echoloop::analysis {

// One channel of samples in [-1, 1] at its own rate: what every analysis takes.
struct MonoSignal {
    std::vector<float> samples;
    int rate = 0; // Hz

    double DurationMs() const { return rate > 0 ? samples.size() * 1000.0 / rate : 0.0; }
};

/// Mixes interleaved signed 16-bit frames down to one channel (the mean of the channels).
MonoSignal MonoFromInterleaved(const int16_t* values, uint64_t frames, int channels, int rate);

} // namespace echoloop::analysis
