#pragma once

namespace echoloop::engine {

// MP3 encoding parameters used by SaveAs. GUI thread.
class IEncoder {
public:
    virtual ~IEncoder() = default;
    /// Whether an MPEG-1/2/2.5 Layer III stream with this sample rate (Hz), bit rate (kbps) and
    /// channel count (1 or 2) exists.
    virtual bool IsMp3FormatSupported(int rate, int kbps, int channels) const = 0;
    /// Parameters of the next mp3 SaveAs. A rate of 96000 means "keep the content's own rate,
    /// encode at the given bit rate" (the caller found no exact format and leaves the rate to us).
    virtual void SetMp3Params(int rate, int kbps, int channels) = 0;
};

} // namespace echoloop::engine
