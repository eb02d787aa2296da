#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace echoloop::engine::test {

// Interleaved 16-bit sines: channel c at freqs[c] Hz, amplitude 0..1.
inline std::vector<int16_t> Sine(std::vector<double> freqs, int rate, double seconds,
                                 double amplitude = 0.5) {
    const auto frames = static_cast<size_t>(seconds * rate);
    const size_t channels = freqs.size();
    std::vector<int16_t> out(frames * channels);
    for (size_t i = 0; i < frames; ++i) {
        for (size_t c = 0; c < channels; ++c) {
            out[i * channels + c] = static_cast<int16_t>(
                std::lround(amplitude * 32767.0 * std::sin(2 * std::numbers::pi * freqs[c] * i / rate)));
        }
    }
    return out;
}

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
