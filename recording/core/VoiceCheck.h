#pragma once

#include <cstdint>
#include <optional>

namespace echoloop::recording {

/// True when a take's test window holds voice: about 200 probes spread evenly over the n samples
/// (every n / 200-th sample, every sample when n < 200), more than four of them louder than 300
/// in magnitude. Mono 16-bit samples; any thread.
bool HasVoice(const int16_t* samples, uint32_t n);

/// The part of a take that the voice check examines: samples [start, end), n = end − start.
struct TakeWindow {
    uint32_t start = 0;
    uint32_t end = 0;
    uint32_t n = 0;
};

/// The test window of a follow-read take of length samples: none for 2000 or fewer (too short to
/// replay), the 30000 samples around the middle of a longer take than 30000, otherwise
/// [2000, length). Any thread.
std::optional<TakeWindow> FollowTakeWindow(uint32_t length);

} // namespace echoloop::recording
