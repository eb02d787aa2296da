#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace echoloop::bench {

// Finds known sounds, one after another, in a capture of the sink: where each begins, to the
// frame, even when the next follows the previous without any silence between.
class PlayFinder {
public:
    PlayFinder(const std::vector<int16_t>& capture, int rate) : m_capture(capture), m_rate(rate) {}

    /// Where signal begins at or after frame `from`; nothing when the capture never gets loud again.
    std::optional<uint64_t> Next(const std::vector<int16_t>& signal, uint64_t from) const;

private:
    const std::vector<int16_t>& m_capture;
    int m_rate;
};

} // namespace echoloop::bench
