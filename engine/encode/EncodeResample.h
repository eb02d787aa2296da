#pragma once

#include <cstdint>
#include <vector>

namespace echoloop::engine {

/// Converts interleaved 16-bit PCM to another rate (Hz) and channel count (1 or 2; mono is the
/// mean of both sides, stereo from mono duplicates it). Returns a copy when nothing changes.
/// Throws EngineError if the resampler cannot be set up. Any thread.
std::vector<int16_t> ResampleForEncoding(const int16_t* samples, uint64_t frames, int rate, int channels,
                                         int outRate, int outChannels);

} // namespace echoloop::engine
