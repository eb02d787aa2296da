/*
 * Wraps one libswresample context for interleaved 16-bit audio. The constructor configures it, and
 * successive Convert calls then form one continuous stream, each appending to the caller's vector.
 * A call with null samples ends the stream by draining delayed output.
 */
#include "engine/encode/EncodeResampler.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include "engine/EngineError.h"

namespace echoloop::engine {

EncodeResampler::EncodeResampler(int rate, int channels, int outRate, int outChannels)
    : m_outChannels(outChannels) {
    AVChannelLayout inLayout;
    AVChannelLayout outLayout;
    av_channel_layout_default(&inLayout, channels);
    av_channel_layout_default(&outLayout, outChannels);
    if (swr_alloc_set_opts2(&m_swr, &outLayout, AV_SAMPLE_FMT_S16, outRate, &inLayout, AV_SAMPLE_FMT_S16,
                            rate, 0, nullptr) < 0) {
        throw EngineError(EngineError::tr("Cannot set up the audio resampler."));
    }
    // A plain mean for stereo to mono and a plain copy for mono to stereo: the resampler's default
    // -3 dB centre mix would make every remixed file quieter than its source.
    if (channels != outChannels) {
        // One weight per input channel for each output channel: left 1000 and right 3000 give 2000
        // in mono. The matrix has to be set before swr_init.
        const double down[2] = {0.5, 0.5};
        const double up[2] = {1.0, 1.0};
        swr_set_matrix(m_swr, channels == 2 ? down : up, channels);
    }
    if (swr_init(m_swr) < 0) {
        // The destructor does not run when a constructor throws, so the context is freed here.
        swr_free(&m_swr);
        throw EngineError(EngineError::tr("Cannot set up the audio resampler."));
    }
}

EncodeResampler::~EncodeResampler() {
    swr_free(&m_swr);
}

void EncodeResampler::Convert(const int16_t* samples, int frames, std::vector<int16_t>& out) {
    // An upper bound that includes samples buffered by earlier calls; out is grown to fit it and
    // cut to the real count at the end.
    const int room = swr_get_out_samples(m_swr, frames);
    const size_t used = out.size();
    out.resize(used + static_cast<size_t>(room) * m_outChannels);
    // Taken after the resize, which may move the vector's storage.
    auto* dst = reinterpret_cast<uint8_t*>(out.data() + used);
    const auto* src = reinterpret_cast<const uint8_t*>(samples);
    const int got = swr_convert(m_swr, &dst, room, samples ? &src : nullptr, frames);
    if (got < 0) {
        throw EngineError(EngineError::tr("Audio resampling failed."));
    }
    out.resize(used + static_cast<size_t>(got) * m_outChannels);
}

} // namespace echoloop::engine
