/*
 * Runs a whole buffer through one EncodeResampler in chunks and collects the output in a single
 * vector. All chunks share that resampler, so its filter state carries over their borders without
 * a break.
 */
#include "engine/encode/EncodeResample.h"

#include <algorithm>

#include "engine/encode/EncodeResampler.h"

namespace echoloop::engine {

namespace {

// Large enough to keep the per-call overhead low, small enough to stay in the cache.
constexpr uint64_t kChunkFrames = 16384;

} // namespace

std::vector<int16_t> ResampleForEncoding(const int16_t* samples, uint64_t frames, int rate, int channels,
                                         int outRate, int outChannels) {
    if (rate == outRate && channels == outChannels) {
        return std::vector<int16_t>(samples, samples + frames * channels);
    }
    EncodeResampler resampler(rate, channels, outRate, outChannels);
    std::vector<int16_t> out;
    // Only an estimate to limit reallocation: 48000 frames going to 44100 Hz reserve 44164. The
    // vector still grows if more arrive.
    out.reserve(static_cast<size_t>((frames * outRate / rate + 64) * outChannels));
    for (uint64_t done = 0; done < frames; done += kChunkFrames) {
        const auto n = static_cast<int>(std::min(kChunkFrames, frames - done));
        resampler.Convert(samples + done * channels, n, out);
    }
    // Drains the frames the resampler still holds back; without this call the end of the sound
    // could be missing.
    resampler.Convert(nullptr, 0, out);
    return out;
}

} // namespace echoloop::engine
