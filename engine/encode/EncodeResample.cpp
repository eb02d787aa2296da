#include "engine/encode/EncodeResample.h"

#include <algorithm>
#include <memory>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include "engine/EngineError.h"

namespace echoloop::engine {

namespace {

struct SwrDeleter {
    void operator()(SwrContext* context) const { swr_free(&context); }
};

// Large enough to keep the per-call overhead low, small enough to stay in the cache.
constexpr uint64_t kChunkFrames = 16384;

} // namespace

std::vector<int16_t> ResampleForEncoding(const int16_t* samples, uint64_t frames, int rate, int channels,
                                         int outRate, int outChannels) {
    if (rate == outRate && channels == outChannels) {
        return std::vector<int16_t>(samples, samples + frames * channels);
    }
    AVChannelLayout inLayout;
    AVChannelLayout outLayout;
    av_channel_layout_default(&inLayout, channels);
    av_channel_layout_default(&outLayout, outChannels);
    SwrContext* raw = nullptr;
    if (swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_S16, outRate, &inLayout, AV_SAMPLE_FMT_S16, rate,
                            0, nullptr) < 0) {
        throw EngineError(EngineError::tr("Cannot set up the audio resampler."));
    }
    std::unique_ptr<SwrContext, SwrDeleter> swr(raw);
    // A plain mean for stereo to mono and a plain copy for mono to stereo: the resampler's default
    // -3 dB centre mix would make every remixed file quieter than its source.
    if (channels != outChannels) {
        const double down[2] = {0.5, 0.5};
        const double up[2] = {1.0, 1.0};
        swr_set_matrix(swr.get(), channels == 2 ? down : up, channels);
    }
    if (swr_init(swr.get()) < 0) {
        throw EngineError(EngineError::tr("Cannot set up the audio resampler."));
    }

    std::vector<int16_t> out;
    out.reserve(static_cast<size_t>((frames * outRate / rate + 64) * outChannels));
    auto convert = [&](const int16_t* in, int inFrames) {
        const int room = swr_get_out_samples(swr.get(), inFrames);
        const size_t used = out.size();
        out.resize(used + static_cast<size_t>(room) * outChannels);
        auto* dst = reinterpret_cast<uint8_t*>(out.data() + used);
        const auto* src = reinterpret_cast<const uint8_t*>(in);
        const int got = swr_convert(swr.get(), &dst, room, in ? &src : nullptr, inFrames);
        if (got < 0) {
            throw EngineError(EngineError::tr("Audio resampling failed."));
        }
        out.resize(used + static_cast<size_t>(got) * outChannels);
    };
    for (uint64_t done = 0; done < frames; done += kChunkFrames) {
        const auto n = static_cast<int>(std::min(kChunkFrames, frames - done));
        convert(samples + done * channels, n);
    }
    convert(nullptr, 0);
    return out;
}

} // namespace echoloop::engine
