// Times the DTW on an hour of frames against the same hour at a wandering pace (85-115 %), the
// size the transcript alignment meets, and prints its time, the process's peak memory and the
// path's worst distance from the true one in frames.
//
// Usage: echoloop_dtw_time [MINUTES]   (default: 60)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/resource.h>

#include "analysis/core/Dtw.h"

namespace {

constexpr size_t kColumns = 24; // as the take comparison's MFCCs and their deltas

// A random walk per column: features that change smoothly and never repeat.
echoloop::analysis::FeatureMatrix Walk(size_t rows) {
    echoloop::analysis::FeatureMatrix m(rows, kColumns);
    uint32_t random = 1;
    for (size_t i = 0; i < rows; ++i) {
        for (size_t c = 0; c < kColumns; ++c) {
            random = random * 1664525u + 1013904223u;
            const float step = float(random >> 16) / 65536.0f - 0.5f;
            m.Row(i)[c] = (i > 0 ? 0.95f * m.Row(i - 1)[c] : 0.0f) + step;
        }
    }
    return m;
}

} // namespace

int main(int argc, char** argv) {
    const double minutes = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 60.0;
    const auto rows = static_cast<size_t>(minutes * 6000.0); // 10 ms frames
    const echoloop::analysis::FeatureMatrix a = Walk(rows);
    std::vector<size_t> source; // the frame of a each frame of b shows
    for (double position = 0.0; position < double(rows - 1);
         position += 1.0 + 0.15 * std::sin(source.size() * 1e-3)) {
        source.push_back(static_cast<size_t>(position));
    }
    echoloop::analysis::FeatureMatrix b(source.size(), kColumns);
    for (size_t j = 0; j < source.size(); ++j) {
        std::copy(a.Row(source[j]), a.Row(source[j]) + kColumns, b.Row(j));
    }
    const auto start = std::chrono::steady_clock::now();
    const echoloop::analysis::DtwPath path = echoloop::analysis::AlignSequences(a, b);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    size_t worst = 0;
    for (const auto& step : path.steps) {
        const size_t truth = source[step.b];
        worst = std::max(worst, truth > step.a ? truth - step.a : step.a - truth);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "dtw: %zu x %zu frames (%.0f min) in %.2f s, peak memory %ld MB (inputs %zu MB), worst error %zu "
        "frames\n",
        a.Rows(), b.Rows(), minutes, seconds, usage.ru_maxrss / 1024,
        (a.Rows() + b.Rows()) * kColumns * sizeof(float) >> 20, worst);
    return 0;
}
