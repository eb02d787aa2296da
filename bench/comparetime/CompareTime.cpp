// Times the take comparison of SENTENCE and TAKE: both decoded once, then compared ROUNDS times.
// Prints the median and the fastest round in ms and the scores, so a run shows what was timed.
//
// Usage: echoloop_compare_time SENTENCE TAKE [ROUNDS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include <QString>

#include "analysis/core/MonoSignal.h"
#include "analysis/core/TakeComparison.h"
#include "engine/decode/MediaDecoder.h"

namespace {

// Peaks are switched off because the comparison needs only the samples, which are then mixed down
// to one channel.
echoloop::analysis::MonoSignal Decode(const char* path) {
    echoloop::engine::DecodeOptions options;
    options.peaks = false;
    const echoloop::engine::DecodedMedia media =
        echoloop::engine::DecodeMediaFile(QString::fromLocal8Bit(path), options);
    return echoloop::analysis::MonoFromInterleaved(media.pcm->data(), media.pcm->frames(),
                                                   media.pcm->channels(), media.pcm->rate());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: echoloop_compare_time SENTENCE TAKE [ROUNDS]\n", stderr);
        return 1;
    }
    // Without the argument there are 21 rounds, an odd number with a true middle. Text that is not
    // a number reads as 0 and is raised to 1, so times is never empty below.
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
    try {
        const echoloop::analysis::MonoSignal sentence = Decode(argv[1]);
        const echoloop::analysis::MonoSignal take = Decode(argv[2]);
        std::vector<double> times;
        echoloop::analysis::TakeComparison result;
        for (int r = 0; r < rounds; ++r) {
            const auto start = std::chrono::steady_clock::now();
            // Only the comparison is inside the timed span; both decodes are done before the loop.
            // Each round overwrites result, so the scores printed are the last round's.
            result = echoloop::analysis::CompareTake(sentence, take);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        // Relies on the sort above: 21 rounds take index 10, the middle one, while an even count
        // such as 4 takes index 2, the upper of the two middle times.
        std::printf("compare: %.1f ms median, %.1f ms fastest of %d (sentence %.1f s, take %.1f s)\n",
                    times[times.size() / 2], times.front(), rounds, sentence.DurationMs() / 1000.0,
                    take.DurationMs() / 1000.0);
        std::printf("scores: completeness %d, timing %d, intonation %d, overall %d\n",
                    result.scores.completeness, result.scores.timing, result.scores.intonation,
                    result.scores.overall);
        return 0;
    } catch (const std::exception& error) {
        // A failure thrown while decoding or comparing ends here with exit code 1, as wrong usage
        // does.
        std::fprintf(stderr, "echoloop_compare_time: %s\n", error.what());
        return 1;
    }
}
