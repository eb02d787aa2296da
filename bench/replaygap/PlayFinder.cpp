/*
 * Finds where a known signal next starts in a capture, at or after a given position: a loudness
 * threshold gives a rough onset, then correlation around it picks the exact sample.
 */
#include "bench/replaygap/PlayFinder.h"

#include <algorithm>
#include <cstdlib>

#include "tests/audio/AudioMatch.h"

namespace echoloop::bench {

std::optional<uint64_t> PlayFinder::Next(const std::vector<int16_t>& signal, uint64_t from) const {
    if (from >= m_capture.size()) {
        return std::nullopt;
    }
    const auto loud = std::find_if(m_capture.begin() + std::ptrdiff_t(from), m_capture.end(),
                                   [](int16_t v) { return std::abs(v) > 1500; });
    if (loud == m_capture.end()) {
        return std::nullopt;
    }
    // The first loud sample is near the start; the start itself is where the opening 20 ms of
    // the signal match best.
    const uint64_t onset = uint64_t(loud - m_capture.begin());
    const uint64_t probe = std::min<uint64_t>(signal.size(), uint64_t(m_rate) / 50);
    const uint64_t search = uint64_t(m_rate) / 100;
    // At 44100 Hz the search reaches 441 samples either side. An onset of 100 gives 0 instead of
    // wrapping below zero, and from bounds the result.
    const uint64_t lowest = std::max(from, onset > search ? onset - search : 0);
    double best = -2;
    uint64_t bestAt = onset;
    for (uint64_t at = lowest; at <= onset + search && at + probe <= m_capture.size(); ++at) {
        const double score = test::AudioMatch::Correlation(m_capture.data() + at, signal.data(), probe);
        if (score > best) {
            best = score;
            bestAt = at;
        }
    }
    // A poor best match ends the search; later loud sounds are not tried.
    if (best < 0.8) {
        return std::nullopt;
    }
    return bestAt;
}

} // namespace echoloop::bench
