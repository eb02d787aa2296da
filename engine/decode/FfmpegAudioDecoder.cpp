#include "engine/decode/FfmpegAudioDecoder.h"

#include <algorithm>

extern "C" {
#include <libavutil/opt.h>
}

#include "engine/EngineError.h"
#include "engine/decode/FfmpegFrameBitRate.h"

namespace echoloop::engine {

namespace {

QString Quoted(const QString& fileName) {
    return QStringLiteral("\"%1\"").arg(fileName);
}

bool IsMpegAudio(AVCodecID id) {
    return id == AV_CODEC_ID_MP1 || id == AV_CODEC_ID_MP2 || id == AV_CODEC_ID_MP3;
}

// FFmpeg's fixed-point MPEG audio decoders carry each frame's rounding error into the next
// (noise shaping), so a decoder that starts in the middle of a file could never give the same
// samples as one that started at its beginning. The float ones round every sample on its own.
const AVCodec* FindDecoder(AVCodecID id) {
    const char* floatName = id == AV_CODEC_ID_MP1   ? "mp1float"
                            : id == AV_CODEC_ID_MP2 ? "mp2float"
                            : id == AV_CODEC_ID_MP3 ? "mp3float"
                                                    : nullptr;
    const AVCodec* codec = floatName ? avcodec_find_decoder_by_name(floatName) : nullptr;
    return codec ? codec : avcodec_find_decoder(id);
}

// A layout swresample can mix from: files often say only how many channels they have.
AVChannelLayout UsableLayout(const AVChannelLayout& layout) {
    AVChannelLayout result{};
    if (layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&layout) == 0) {
        av_channel_layout_default(&result, layout.nb_channels);
    } else {
        av_channel_layout_copy(&result, &layout);
    }
    return result;
}

} // namespace

FfmpegAudioDecoder::FfmpegAudioDecoder(const AVCodecParameters* params, const QString& fileName,
                                       DecodedPcmSink& sink)
    : m_fileName(fileName), m_sink(sink), m_frame(av_frame_alloc()) {
    const AVCodec* codec = FindDecoder(params->codec_id);
    if (!codec) {
        const char* name = avcodec_get_name(params->codec_id);
        throw EngineError(EngineError::tr("The file %1 uses an audio format that cannot be decoded (%2).")
                              .arg(Quoted(fileName), QString::fromUtf8(name)));
    }
    m_codec.reset(avcodec_alloc_context3(codec));
    if (!m_codec || !m_frame || avcodec_parameters_to_context(m_codec.get(), params) < 0 ||
        avcodec_open2(m_codec.get(), codec, nullptr) < 0) {
        throw EngineError(
            EngineError::tr("Cannot start decoding %1: its audio format is damaged.").arg(Quoted(fileName)));
    }
}

FfmpegAudioDecoder::~FfmpegAudioDecoder() {
    av_channel_layout_uninit(&m_inLayout);
}

void FfmpegAudioDecoder::Decode(const AVPacket* packet) {
    TrackBitRate(packet);
    // A damaged packet is skipped: the rest of the file is still worth hearing.
    const int sent = avcodec_send_packet(m_codec.get(), packet);
    if (sent == AVERROR(ENOMEM)) {
        throw EngineError(EngineError::tr("Out of memory while decoding %1.").arg(Quoted(m_fileName)));
    }
    if (sent < 0) {
        ++m_rejected;
    }
    ReceiveFrames();
}

void FfmpegAudioDecoder::Flush() {
    avcodec_send_packet(m_codec.get(), nullptr);
    ReceiveFrames();
    DrainResampler();
}

void FfmpegAudioDecoder::DrainResampler() {
    if (m_resampler && m_started) {
        for (;;) {
            const int capacity = 4096;
            auto* out = reinterpret_cast<uint8_t*>(m_sink.Room(capacity));
            const int got = swr_convert(m_resampler.get(), &out, capacity, nullptr, 0);
            if (got <= 0) {
                break;
            }
            m_sink.Commit(static_cast<uint64_t>(got));
        }
    }
}

void FfmpegAudioDecoder::ReceiveFrames() {
    for (;;) {
        const int received = avcodec_receive_frame(m_codec.get(), m_frame.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
            return;
        }
        if (received < 0) {
            // A frame the codec could not rebuild: drop it and go on with the next packet. Asking
            // again could return the same error for ever.
            ++m_rejected;
            return;
        }
        if (m_frame->nb_samples > 0 && m_frame->sample_rate > 0 && m_frame->ch_layout.nb_channels > 0) {
            Consume(m_frame.get());
        }
        av_frame_unref(m_frame.get());
    }
}

void FfmpegAudioDecoder::TrackBitRate(const AVPacket* packet) {
    // Each MPEG audio frame states its own bit rate, which is how VBR shows itself.
    if (!IsMpegAudio(m_codec->codec_id)) {
        return;
    }
    const int kbps = FfmpegFrameBitRate(packet->data, packet->size);
    if (kbps == 0) {
        return;
    }
    m_minKbps = m_minKbps == 0 ? kbps : std::min(m_minKbps, kbps);
    m_maxKbps = std::max(m_maxKbps, kbps);
}

void FfmpegAudioDecoder::PrepareOutput(const AVFrame* frame) {
    m_outRate = frame->sample_rate;
    if (frame->ch_layout.nb_channels == 1) {
        m_outLayout = AV_CHANNEL_LAYOUT_MONO;
    } else {
        m_outLayout = AV_CHANNEL_LAYOUT_STEREO;
    }
    m_sink.Start(m_outRate, m_outLayout.nb_channels);
    m_started = true;
}

void FfmpegAudioDecoder::Consume(const AVFrame* frame) {
    if (!m_started) {
        PrepareOutput(frame);
    }
    const bool direct = frame->format == AV_SAMPLE_FMT_S16 && frame->sample_rate == m_outRate &&
                        frame->ch_layout.nb_channels == m_outLayout.nb_channels && !m_resampler;
    if (direct) {
        m_sink.Append(reinterpret_cast<const int16_t*>(frame->data[0]),
                      static_cast<uint64_t>(frame->nb_samples));
        return;
    }
    ConfigureResampler(frame);
    const int capacity = swr_get_out_samples(m_resampler.get(), frame->nb_samples);
    if (capacity <= 0) {
        return;
    }
    // Converted straight into the store's buffer: one copy of every sample fewer.
    auto* out = reinterpret_cast<uint8_t*>(m_sink.Room(static_cast<uint64_t>(capacity)));
    const int got = swr_convert(m_resampler.get(), &out, capacity,
                                const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    if (got < 0) {
        throw EngineError(EngineError::tr("Cannot convert the samples of %1.").arg(Quoted(m_fileName)));
    }
    m_sink.Commit(static_cast<uint64_t>(got));
}

void FfmpegAudioDecoder::ConfigureResampler(const AVFrame* frame) {
    AVChannelLayout inLayout = UsableLayout(frame->ch_layout);
    const bool same = m_resampler && m_inFormat == frame->format && m_inRate == frame->sample_rate &&
                      av_channel_layout_compare(&m_inLayout, &inLayout) == 0;
    if (same) {
        av_channel_layout_uninit(&inLayout);
        return;
    }
    // A stream that changes format midway (joined MP3s) keeps the format it started with.
    DrainResampler();
    SwrContext* raw = nullptr;
    const int made =
        swr_alloc_set_opts2(&raw, &m_outLayout, AV_SAMPLE_FMT_S16, m_outRate, &inLayout,
                            static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr);
    m_resampler.reset(raw);
    if (made < 0 || swr_init(m_resampler.get()) < 0) {
        av_channel_layout_uninit(&inLayout);
        throw EngineError(EngineError::tr("Cannot convert the samples of %1.").arg(Quoted(m_fileName)));
    }
    av_channel_layout_uninit(&m_inLayout);
    m_inLayout = inLayout;
    m_inFormat = frame->format;
    m_inRate = frame->sample_rate;
}

} // namespace echoloop::engine
