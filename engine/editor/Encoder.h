#pragma once

#include "engine/IEncoder.h"
#include "engine/encode/MediaEncoder.h"

namespace echoloop::engine {

// MP3 parameters of one instance's next SaveAs. Until SetMp3Params: the content's own rate and
// channels at 128 kbps.
class Encoder final : public IEncoder {
public:
    bool IsMp3FormatSupported(int rate, int kbps, int channels) const override;
    void SetMp3Params(int rate, int kbps, int channels) override;

    const Mp3Params& Params() const { return m_params; }

private:
    static constexpr int kKeepRate = 96000;

    Mp3Params m_params;
};

} // namespace echoloop::engine
