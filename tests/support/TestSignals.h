#pragma once

// The signals the tests (and benchmarks) feed the program, all interleaved signed 16-bit values.
// Pick one by what the test has to see:
// - Sine: a steady tone per channel. Its pitch and level survive codecs, resampling and time
//   stretching, so a round trip is judged by measuring them, not by comparing values.
// - Bursts: a tone switched on and off, the shape of speech with pauses. The automatic split
//   cuts it in every gap, the voice check hears it, and the pauses make sentence lengths known.
// - Ramp: every value differs from its neighbours and it never repeats within 60000 values, so
//   a frame shifted, dropped or played twice shows in an exact comparison. Not audio-like.
// - Levels: stretches whose every value has one magnitude (alternating sign), so every probe
//   of a loudness scan reads exactly that level, whatever its stride: threshold edges.
// - Noise: a fixed pseudo-random sequence per seed. Noises of different seeds, and a noise and
//   itself shifted, do not correlate, so each can be found, to the frame, in a capture of a sink.
// - Silence: zeros, for pauses, takes without voice and padding.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace echoloop::test {

/// Channel c a sine at freqs[c] Hz; amplitude 0..1 of full scale; seconds of it at rate.
inline std::vector<int16_t> Sine(std::vector<double> freqs, int rate, double seconds,
                                 double amplitude = 0.5) {
    const auto frames = static_cast<size_t>(std::llround(seconds * rate));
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

/// How Bursts switches its tone: burstMs on, gapMs off, over and over. Zero for both: always on.
struct BurstShape {
    int burstMs = 0;
    int gapMs = 0;
    double freq = 440.0;  ///< Hz
    int amplitude = 8000; ///< peak value
};

/// seconds of shape's tone bursts at rate, the same on every channel; each period starts on.
inline std::vector<int16_t> Bursts(int rate, double seconds, int channels, const BurstShape& shape) {
    const auto frames = static_cast<uint64_t>(std::llround(seconds * rate));
    const uint64_t period = uint64_t(rate) * uint64_t(shape.burstMs + shape.gapMs) / 1000;
    const uint64_t burst = uint64_t(rate) * uint64_t(shape.burstMs) / 1000;
    std::vector<int16_t> out(frames * uint64_t(channels));
    for (uint64_t i = 0; i < frames; ++i) {
        const bool on = period == 0 || i % period < burst;
        const auto value =
            on ? static_cast<int16_t>(shape.amplitude *
                                      std::sin(2 * std::numbers::pi * shape.freq * double(i) / rate))
               : int16_t{0};
        for (int c = 0; c < channels; ++c) {
            out[i * uint64_t(channels) + uint64_t(c)] = value;
        }
    }
    return out;
}

/// frames × channels values, each differing from its neighbours; offset starts it elsewhere.
inline std::vector<int16_t> Ramp(uint64_t frames, int channels, int offset = 0) {
    std::vector<int16_t> samples(frames * uint64_t(channels));
    for (uint64_t i = 0; i < samples.size(); ++i) {
        samples[i] = int16_t(int((i * 7 + uint64_t(offset)) % 60000) - 30000);
    }
    return samples;
}

/// A stretch of Levels: frames frames of magnitude level.
struct LevelStretch {
    uint64_t frames;
    int level;
};

/// The stretches one after another, each frame's value the same on every channel.
inline std::vector<int16_t> Levels(const std::vector<LevelStretch>& stretches, int channels) {
    std::vector<int16_t> values;
    for (const LevelStretch& s : stretches) {
        for (uint64_t f = 0; f < s.frames; ++f) {
            const auto v = static_cast<int16_t>((f % 2) ? -s.level : s.level);
            values.insert(values.end(), static_cast<size_t>(channels), v);
        }
    }
    return values;
}

/// frames mono values in [-peak, peak], the same for the same seed.
inline std::vector<int16_t> Noise(uint64_t frames, uint32_t seed, int peak = 8000) {
    std::vector<int16_t> samples(frames);
    for (auto& v : samples) {
        seed = seed * 1664525u + 1013904223u;
        v = int16_t(int((seed >> 16) % uint32_t(2 * peak + 1)) - peak);
    }
    return samples;
}

/// frames × channels zeros.
inline std::vector<int16_t> Silence(uint64_t frames, int channels = 1) {
    return std::vector<int16_t>(frames * uint64_t(channels), 0);
}

} // namespace echoloop::test
