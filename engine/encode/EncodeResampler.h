#pragma once

#include <cstdint>
#include <vector>

struct SwrContext;

namespace echoloop::engine {

// Converts interleaved 16-bit PCM to another rate and channel count piece by piece, so a long
// content is converted with memory for one piece: the output is the same however the input is
// cut. Mono is the mean of both sides, stereo from mono duplicates it. Any one thread.
class EncodeResampler {
public:
    /// Rates in Hz, channels 1 or 2. Throws EngineError if the resampler cannot be set up.
    EncodeResampler(int rate, int channels, int outRate, int outChannels);
    ~EncodeResampler();
    EncodeResampler(const EncodeResampler&) = delete;
    EncodeResampler& operator=(const EncodeResampler&) = delete;

    /// Appends to out what frames more of input give; samples null with frames 0 drains the
    /// frames the filter still holds, at the end. Throws EngineError.
    void Convert(const int16_t* samples, int frames, std::vector<int16_t>& out);

private:
    SwrContext* m_swr = nullptr;
    int m_outChannels;
};

} // namespace echoloop::engine
