#pragma once

#include <cstdint>

namespace echoloop::engine {

// Where FfmpegAudioDecoder puts its converted samples: the whole store of a file, or one range of
// it. Decoding thread.
class DecodedPcmSink {
public:
    virtual ~DecodedPcmSink() = default;
    /// The output format, taken from the first decoded frame, before the first Append: rate in Hz,
    /// 1 or 2 channels. Throws to refuse it.
    virtual void Start(int rate, int channels) = 0;
    /// The next interleaved frames.
    virtual void Append(const int16_t* samples, uint64_t frames) = 0;
    /// Room for up to frames interleaved frames, for a converter to write the next frames straight
    /// into their place on the way to the store; Commit then takes the first of them. Valid until
    /// the next call.
    virtual int16_t* Room(uint64_t frames) = 0;
    /// The next frames, written into Room.
    virtual void Commit(uint64_t frames) = 0;
};

} // namespace echoloop::engine
