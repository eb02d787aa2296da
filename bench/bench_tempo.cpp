// Time-stretching a spoken sentence, the work behind starting a slowed or sped-up repeat.
//
// Run (the benchmarks are built only when configured with -DECHOLOOP_BENCH=ON, in Release):
//   cmake -G Ninja -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DECHOLOOP_BENCH=ON
//   ninja -C build-bench echoloop_bench
//   build-bench/bench/echoloop_bench --benchmark_filter=StretchTempo
// For comparison, soundstretch (SoundTouch's command-line tool) on the same kind of sentence:
//   sox -n -r 44100 -c 1 -b 16 s.wav synth 10 sine 140 && soundstretch s.wav out.wav -tempo=-20 -speech

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/editor/TempoStretcher.h"

namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 10.0;

// A speech-like sentence: syllables of voiced harmonics on a gliding pitch, each with an attack
// and decay, separated by short pauses, so the stretcher's sequence search works as on a voice.
std::vector<int16_t> Sentence() {
    const auto frames = static_cast<size_t>(kSeconds * kRate);
    std::vector<int16_t> out(frames);
    constexpr double kSyllable = 0.25;
    constexpr double kGap = 0.08;
    double phase = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        const double inCycle = std::fmod(t, kSyllable + kGap);
        const double envelope = inCycle < kSyllable ? std::sin(std::numbers::pi * inCycle / kSyllable) : 0.0;
        const double pitch = 120.0 + 40.0 * std::sin(2 * std::numbers::pi * 0.3 * t);
        phase += 2 * std::numbers::pi * pitch / kRate;
        double v = 0.0;
        for (int h = 1; h <= 12; ++h) {
            v += std::sin(h * phase) / h;
        }
        out[i] = static_cast<int16_t>(std::lround(9000.0 * envelope * v));
    }
    return out;
}

void BM_StretchTempo(benchmark::State& state) {
    static const std::vector<int16_t> sentence = Sentence();
    const auto percent = static_cast<float>(state.range(0));
    for (auto _ : state) {
        auto out = echoloop::engine::StretchTempo(sentence.data(), sentence.size(), kRate, 1, percent);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("10 s mono 44100 Hz at " + std::to_string(state.range(0)) + " %");
}

BENCHMARK(BM_StretchTempo)->Arg(80)->Arg(120)->Unit(benchmark::kMillisecond);

} // namespace
