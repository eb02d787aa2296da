/*
 * Stores the MP3 parameters, turning a rate of 96000 into 0, and forwards format queries to a free
 * function.
 */
#include "engine/editor/Encoder.h"

namespace echoloop::engine {

bool Encoder::IsMp3FormatSupported(int rate, int kbps, int channels) const {
    // The qualified name is needed: the bare one would find this method and recurse.
    return echoloop::engine::IsMp3FormatSupported(rate, kbps, channels);
}

void Encoder::SetMp3Params(int rate, int kbps, int channels) {
    m_params.rate = rate == kKeepRate ? 0 : rate;
    m_params.kbps = kbps;
    m_params.channels = channels;
}

} // namespace echoloop::engine
