// The automatic split's scan over a decoded hour: one pass of about 100 probes per 0.32 s
// window, which must stay well under 50 ms.
//
// Run (the benchmarks are built only when configured with -DECHOLOOP_BENCH=ON, in Release):
//   cmake -G Ninja -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DECHOLOOP_BENCH=ON
//   ninja -C build-bench echoloop_bench
//   build-bench/bench/echoloop_bench --benchmark_filter=SplitScan
// The whole command against ffmpeg's silencedetect on a real MP3: bench/split-vs-silencedetect.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>

#include "marks/core/SilenceScan.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr uint64_t kFrames = uint64_t{3600} * kRate;

// Speech-like: sentences of 1.5-4.5 s made of syllables (a few harmonics under an envelope, the
// channels at different gains) and pauses of 0.5-1.2 s holding faint noise, in a fixed
// pseudo-random pattern.
const std::vector<int16_t>& Hour() {
    static const std::vector<int16_t> samples = [] {
        std::vector<int16_t> out(kFrames * kChannels);
        uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        uint64_t f = 0;
        while (f < kFrames) {
            const uint64_t sentence = kRate * (15 + next() % 31) / 10;
            const double pitch = 110.0 + next() % 120;
            for (uint64_t i = 0; i < sentence && f < kFrames; ++i, ++f) {
                const double t = static_cast<double>(i) / kRate;
                const double syllable = std::fmod(t, 0.22) / 0.22;
                const double envelope = std::sin(std::numbers::pi * syllable);
                const double w = 2 * std::numbers::pi * pitch * t;
                const double v =
                    9000 * envelope * (std::sin(w) + 0.5 * std::sin(2 * w) + 0.3 * std::sin(3 * w));
                out[f * 2] = static_cast<int16_t>(v);
                out[f * 2 + 1] = static_cast<int16_t>(v * 0.8);
            }
            const uint64_t pause = kRate * (50 + next() % 71) / 100;
            for (uint64_t i = 0; i < pause && f < kFrames; ++i, ++f) {
                const auto noise = static_cast<int16_t>(static_cast<int>(next() % 121) - 60);
                out[f * 2] = noise;
                out[f * 2 + 1] = noise;
            }
        }
        return out;
    }();
    return samples;
}

void SplitScan(benchmark::State& state) {
    const std::vector<int16_t>& samples = Hour();
    echoloop::marks::SilenceScanInput input;
    input.samples = samples.data();
    input.frames = kFrames;
    input.channels = kChannels;
    input.rate = kRate;
    input.autoAdapt = true;
    size_t marks = 0;
    for (auto _ : state) {
        const echoloop::marks::SilenceScanResult result = echoloop::marks::ScanForSentences(input);
        marks = result.marks.size();
        benchmark::DoNotOptimize(result.marks.data());
    }
    state.counters["marks"] = static_cast<double>(marks);
}
BENCHMARK(SplitScan)->Unit(benchmark::kMillisecond);

} // namespace
