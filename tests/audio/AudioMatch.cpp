/*
 * Locates a known mono signal in a capture and measures how well it came through. Find takes the
 * first loud sample as a guess, slides a short probe around it, then scores the whole signal and
 * its blocks at the best offset. Stereo captures go through Left first, since Find counts one
 * sample per frame.
 */
#include "tests/audio/AudioMatch.h"

#include <algorithm>
#include <cmath>

namespace echoloop::test {

double AudioMatch::Correlation(const int16_t* a, const int16_t* b, uint64_t n) {
    double ab = 0, aa = 0, bb = 0;
    for (uint64_t i = 0; i < n; ++i) {
        ab += double(a[i]) * b[i];
        aa += double(a[i]) * a[i];
        bb += double(b[i]) * b[i];
    }
    // Scaling cancels out, so a copy at half the level still gives 1; the test on both sums avoids
    // dividing by zero.
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

double AudioMatch::Rms(const std::vector<int16_t>& capture, uint64_t from, uint64_t to) {
    to = std::min<uint64_t>(to, capture.size());
    if (from >= to) {
        return 0;
    }
    double sum = 0;
    for (uint64_t i = from; i < to; ++i) {
        sum += double(capture[i]) * capture[i];
    }
    return std::sqrt(sum / double(to - from));
}

std::vector<int16_t> AudioMatch::Left(const std::vector<int16_t>& stereo) {
    std::vector<int16_t> left(stereo.size() / 2);
    for (size_t i = 0; i < left.size(); ++i) {
        left[i] = stereo[2 * i];
    }
    return left;
}

std::optional<AudioMatch::Result> AudioMatch::Find(const std::vector<int16_t>& capture,
                                                   const std::vector<int16_t>& signal, int rate,
                                                   uint64_t settleFrames) {
    if (signal.empty() || capture.size() < signal.size()) {
        return std::nullopt;
    }
    // The onset gives a first guess; the exact offset is the best correlation of the first
    // 50 ms around it.
    const auto loud =
        std::find_if(capture.begin(), capture.end(), [](int16_t v) { return std::abs(v) > 1000; });
    if (loud == capture.end()) {
        return std::nullopt;
    }
    const uint64_t onset = uint64_t(loud - capture.begin());
    // At 44100 Hz the probe is 2205 frames and the search reaches 4410 frames to either side of
    // the onset.
    const uint64_t probe = std::min<uint64_t>(signal.size(), uint64_t(rate) / 20);
    const uint64_t search = uint64_t(rate) / 10;
    Result best;
    double bestScore = -2;
    // The offsets are unsigned, so an onset nearer the start than the search range would wrap
    // around without this test.
    const uint64_t lowest = onset > search ? onset - search : 0;
    for (uint64_t at = lowest; at <= onset + search && at + signal.size() <= capture.size(); ++at) {
        const double score = Correlation(capture.data() + at, signal.data(), probe);
        if (score > bestScore) {
            bestScore = score;
            best.offset = at;
        }
    }
    // The score is still -2 only if the signal fitted at none of the positions tried.
    if (bestScore < -1) {
        return std::nullopt;
    }

    const int16_t* found = capture.data() + best.offset;
    best.correlation = Correlation(found, signal.data(), signal.size());
    best.worstBlock = 1;
    const uint64_t block = uint64_t(rate) / 50;
    // Only full blocks are scored: at 44100 Hz a block is 882 frames, and a shorter rest at the
    // end is left out.
    for (uint64_t start = settleFrames; start + block <= signal.size(); start += block) {
        const double score = Correlation(found + start, signal.data() + start, block);
        if (score < best.worstBlock) {
            best.worstBlock = score;
            best.worstBlockAt = start;
        }
    }
    const double signalRms = Rms(signal, 0, signal.size());
    const double capturedRms = Rms(capture, best.offset, best.offset + signal.size());
    // This is a ratio of RMS levels, so a capture at half the amplitude gives 0.5.
    best.gain = signalRms > 0 ? capturedRms / signalRms : 0;
    return best;
}

} // namespace echoloop::test
