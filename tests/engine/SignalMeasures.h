#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// What a round trip did to a test signal (tests/support/TestSignals.h): its pitch and its level.
namespace echoloop::engine::test {

// Frequency of channel c in Hz from its rising zero crossings, over [from, to) frames (to 0: the end).
inline double ZeroCrossingHz(const std::vector<int16_t>& s, int channels, int c, int rate, size_t from = 0,
                             size_t to = 0) {
    const size_t frames = s.size() / channels;
    to = to ? std::min(to, frames) : frames;
    size_t first = 0;
    size_t last = 0;
    size_t count = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if (s[(i - 1) * channels + c] < 0 && s[i * channels + c] >= 0) {
            if (count == 0) {
                first = i;
            }
            last = i;
            ++count;
        }
    }
    return count < 2 ? 0.0 : (count - 1) * static_cast<double>(rate) / (last - first);
}

// RMS level of channel c in dB relative to full scale, over [from, to) frames (to 0: the end).
inline double RmsDb(const std::vector<int16_t>& s, int channels, int c, size_t from = 0, size_t to = 0) {
    const size_t frames = s.size() / channels;
    to = to ? std::min(to, frames) : frames;
    double sum = 0;
    for (size_t i = from; i < to; ++i) {
        const double v = s[i * channels + c] / 32768.0;
        sum += v * v;
    }
    return 10 * std::log10(sum / std::max<size_t>(to - from, 1) + 1e-20);
}

} // namespace echoloop::engine::test
