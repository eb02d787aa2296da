#pragma once

#include <cstdint>
#include <vector>

namespace echoloop::engine {

/// Time-stretches interleaved 16-bit PCM to percent/100 of its speed (80: slower and longer),
/// pitch kept, with SoundTouch tuned for speech. percent 100 returns the input unchanged.
std::vector<int16_t> StretchTempo(const int16_t* samples, uint64_t frames, int rate, int channels,
                                  float percent);

} // namespace echoloop::engine
