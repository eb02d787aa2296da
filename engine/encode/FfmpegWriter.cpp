#include "engine/encode/FfmpegWriter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QIODevice>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include "engine/EngineError.h"

namespace echoloop::engine {

namespace {

struct CodecDeleter {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FormatDeleter {
    void operator()(AVFormatContext* f) const { avformat_free_context(f); }
};
struct IoDeleter {
    void operator()(AVIOContext* io) const {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct SwrDeleter {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
struct FifoDeleter {
    void operator()(AVAudioFifo* f) const { av_audio_fifo_free(f); }
};
struct FrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDeleter {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

constexpr int kIoBufferSize = 64 * 1024;
constexpr int kChunkFrames = 8192;
// Vorbis quality 4 (about 64 kbps mono, 128 kbps stereo at 44.1 kHz) keeps speech transparent.
constexpr int kVorbisQuality = 4;
constexpr int kWmaMaxRate = 48000;

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

void check(int code, const char* what) {
    if (code < 0) {
        // what is one of the step names below, marked for lupdate; the .ts carries their Chinese texts.
        throw EngineError(
            QStringLiteral("%1: %2").arg(EngineError::tr(what), QString::fromUtf8(avError(code))));
    }
}

#if LIBAVFORMAT_VERSION_MAJOR >= 61
int writePacket(void* opaque, const uint8_t* data, int size) {
#else
int writePacket(void* opaque, uint8_t* data, int size) {
#endif
    auto* out = static_cast<QIODevice*>(opaque);
    return out->write(reinterpret_cast<const char*>(data), size) == size ? size : AVERROR(EIO);
}

int64_t seekDevice(void* opaque, int64_t offset, int whence) {
    auto* out = static_cast<QIODevice*>(opaque);
    if (whence & AVSEEK_SIZE) {
        return out->size();
    }
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += out->pos();
        break;
    case SEEK_END:
        offset += out->size();
        break;
    default:
        return AVERROR(EINVAL);
    }
    return out->seek(offset) ? offset : AVERROR(EIO);
}

const AVCodec* findEncoder(FfmpegKind kind) {
    if (kind == FfmpegKind::Wma) {
        return avcodec_find_encoder_by_name("wmav2");
    }
    const AVCodec* codec = avcodec_find_encoder_by_name("libvorbis");
    return codec ? codec : avcodec_find_encoder_by_name("vorbis");
}

// Owns every FFmpeg object of one file being written, so an exception anywhere frees them all.
class Session {
public:
    Session(QIODevice& out, FfmpegKind kind, int rate, int channels, const QString& title)
        : m_inChannels(channels) {
        const AVCodec* codec = findEncoder(kind);
        if (!codec) {
            throw EngineError(kind == FfmpegKind::Wma
                                  ? EngineError::tr("No WMA encoder is available.")
                                  : EngineError::tr("No Ogg Vorbis encoder is available."));
        }
        const int outRate = kind == FfmpegKind::Wma ? std::min(rate, kWmaMaxRate) : rate;
        AVFormatContext* format = nullptr;
        check(avformat_alloc_output_context2(&format, nullptr, kind == FfmpegKind::Wma ? "asf" : "ogg",
                                             nullptr),
              QT_TRANSLATE_NOOP("EngineError", "Cannot create the container"));
        m_format.reset(format);
        openCodec(codec, kind, outRate, channels);
        openStream(out, title);
        openConverter(rate);
    }

    void write(const int16_t* samples, int frames) {
        const auto* in = reinterpret_cast<const uint8_t*>(samples);
        const int channels = m_codec->ch_layout.nb_channels;
        const int room = swr_get_out_samples(m_swr.get(), frames);
        check(room, QT_TRANSLATE_NOOP("EngineError", "Audio conversion failed"));
        if (room == 0) {
            return;
        }
        int lineSize = 0;
        const int bytes = av_samples_get_buffer_size(&lineSize, channels, room, m_codec->sample_fmt, 1);
        check(bytes, QT_TRANSLATE_NOOP("EngineError", "Audio conversion failed"));
        m_scratch.resize(static_cast<size_t>(bytes));
        uint8_t* planes[AV_NUM_DATA_POINTERS] = {};
        check(av_samples_fill_arrays(planes, &lineSize, m_scratch.data(), channels, room, m_codec->sample_fmt,
                                     1),
              QT_TRANSLATE_NOOP("EngineError", "Audio conversion failed"));
        const int got = swr_convert(m_swr.get(), planes, room, samples ? &in : nullptr, frames);
        check(got, QT_TRANSLATE_NOOP("EngineError", "Audio conversion failed"));
        if (got > 0 && av_audio_fifo_write(m_fifo.get(), reinterpret_cast<void**>(planes), got) < got) {
            throw EngineError(EngineError::tr("Out of memory"));
        }
        drainFifo(false);
    }

    void finish() {
        if (m_padTail) {
            const std::vector<int16_t> silence(static_cast<size_t>(m_frameSize) * m_inChannels, 0);
            write(silence.data(), m_frameSize);
        }
        write(nullptr, 0);
        drainFifo(true);
        encode(nullptr);
        check(av_write_trailer(m_format.get()), QT_TRANSLATE_NOOP("EngineError", "Cannot finish the file"));
        avio_flush(m_format->pb);
        check(m_format->pb->error, QT_TRANSLATE_NOOP("EngineError", "Writing the file failed"));
    }

private:
    void openCodec(const AVCodec* codec, FfmpegKind kind, int rate, int channels) {
        m_codec.reset(avcodec_alloc_context3(codec));
        if (!m_codec) {
            throw EngineError(EngineError::tr("Out of memory"));
        }
        m_codec->sample_rate = rate;
        av_channel_layout_default(&m_codec->ch_layout, channels);
        m_codec->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
        m_codec->time_base = {1, rate};
        m_codec->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
        if (kind == FfmpegKind::OggVorbis) {
            m_codec->flags |= AV_CODEC_FLAG_QSCALE;
            m_codec->global_quality = kVorbisQuality * FF_QP2LAMBDA;
        } else {
            m_codec->bit_rate = channels == 2 ? 128000 : 64000;
        }
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER) {
            m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        check(avcodec_open2(m_codec.get(), codec, nullptr),
              QT_TRANSLATE_NOOP("EngineError", "Cannot start the audio encoder"));
        m_frameSize = m_codec->frame_size > 0 ? m_codec->frame_size : kChunkFrames;
        // An encoder that overlaps frames yet has no delayed output (WMA) never emits the second
        // half of its last frame; a frame of silence after the end carries the real tail out.
        m_padTail = m_codec->initial_padding > 0 && !(codec->capabilities & AV_CODEC_CAP_DELAY);
        m_padLastFrame =
            !(codec->capabilities & (AV_CODEC_CAP_SMALL_LAST_FRAME | AV_CODEC_CAP_VARIABLE_FRAME_SIZE));
    }

    void openStream(QIODevice& out, const QString& title) {
        auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
        if (!buffer) {
            throw EngineError(EngineError::tr("Out of memory"));
        }
        m_io.reset(avio_alloc_context(buffer, kIoBufferSize, 1, &out, nullptr, writePacket, seekDevice));
        if (!m_io) {
            av_free(buffer);
            throw EngineError(EngineError::tr("Out of memory"));
        }
        m_format->pb = m_io.get();
        m_format->flags |= AVFMT_FLAG_CUSTOM_IO;

        m_stream = avformat_new_stream(m_format.get(), nullptr);
        if (!m_stream) {
            throw EngineError(EngineError::tr("Out of memory"));
        }
        m_stream->time_base = m_codec->time_base;
        check(avcodec_parameters_from_context(m_stream->codecpar, m_codec.get()),
              QT_TRANSLATE_NOOP("EngineError", "Cannot set up the stream"));
        if (!title.isEmpty()) {
            const QByteArray utf8 = title.toUtf8();
            // ASF reads the title from the file's tags, Ogg from the stream's comment header.
            av_dict_set(&m_format->metadata, "title", utf8.constData(), 0);
            av_dict_set(&m_stream->metadata, "title", utf8.constData(), 0);
        }
        check(avformat_write_header(m_format.get(), nullptr),
              QT_TRANSLATE_NOOP("EngineError", "Cannot write the file header"));
    }

    void openConverter(int rate) {
        AVChannelLayout inLayout;
        av_channel_layout_default(&inLayout, m_inChannels);
        SwrContext* swr = nullptr;
        check(swr_alloc_set_opts2(&swr, &m_codec->ch_layout, m_codec->sample_fmt, m_codec->sample_rate,
                                  &inLayout, AV_SAMPLE_FMT_S16, rate, 0, nullptr),
              QT_TRANSLATE_NOOP("EngineError", "Cannot set up the audio converter"));
        m_swr.reset(swr);
        check(swr_init(m_swr.get()), QT_TRANSLATE_NOOP("EngineError", "Cannot set up the audio converter"));
        m_fifo.reset(av_audio_fifo_alloc(m_codec->sample_fmt, m_codec->ch_layout.nb_channels, m_frameSize));
        m_frame.reset(av_frame_alloc());
        m_packet.reset(av_packet_alloc());
        if (!m_fifo || !m_frame || !m_packet) {
            throw EngineError(EngineError::tr("Out of memory"));
        }
    }

    void drainFifo(bool last) {
        while (av_audio_fifo_size(m_fifo.get()) >= m_frameSize ||
               (last && av_audio_fifo_size(m_fifo.get()) > 0)) {
            const int available = std::min(av_audio_fifo_size(m_fifo.get()), m_frameSize);
            av_frame_unref(m_frame.get());
            m_frame->nb_samples = m_padLastFrame ? m_frameSize : available;
            m_frame->format = m_codec->sample_fmt;
            m_frame->sample_rate = m_codec->sample_rate;
            check(av_channel_layout_copy(&m_frame->ch_layout, &m_codec->ch_layout),
                  QT_TRANSLATE_NOOP("EngineError", "Out of memory"));
            check(av_frame_get_buffer(m_frame.get(), 0), QT_TRANSLATE_NOOP("EngineError", "Out of memory"));
            // An encoder without short last frames gets the tail padded with silence.
            av_samples_set_silence(m_frame->data, 0, m_frame->nb_samples, m_codec->ch_layout.nb_channels,
                                   m_codec->sample_fmt);
            if (av_audio_fifo_read(m_fifo.get(), reinterpret_cast<void**>(m_frame->data), available) <
                available) {
                throw EngineError(EngineError::tr("Audio conversion failed"));
            }
            m_frame->pts = m_nextPts;
            m_nextPts += m_frame->nb_samples;
            encode(m_frame.get());
        }
    }

    void encode(const AVFrame* frame) {
        check(avcodec_send_frame(m_codec.get(), frame),
              QT_TRANSLATE_NOOP("EngineError", "Audio encoding failed"));
        for (;;) {
            const int got = avcodec_receive_packet(m_codec.get(), m_packet.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) {
                return;
            }
            check(got, QT_TRANSLATE_NOOP("EngineError", "Audio encoding failed"));
            av_packet_rescale_ts(m_packet.get(), m_codec->time_base, m_stream->time_base);
            m_packet->stream_index = m_stream->index;
            check(av_interleaved_write_frame(m_format.get(), m_packet.get()),
                  QT_TRANSLATE_NOOP("EngineError", "Writing the file failed"));
        }
    }

    int m_inChannels;
    int m_frameSize = kChunkFrames;
    bool m_padLastFrame = false;
    bool m_padTail = false;
    int64_t m_nextPts = 0;
    std::vector<uint8_t> m_scratch;
    std::unique_ptr<AVCodecContext, CodecDeleter> m_codec;
    std::unique_ptr<AVIOContext, IoDeleter> m_io;
    std::unique_ptr<AVFormatContext, FormatDeleter> m_format;
    AVStream* m_stream = nullptr;
    std::unique_ptr<SwrContext, SwrDeleter> m_swr;
    std::unique_ptr<AVAudioFifo, FifoDeleter> m_fifo;
    std::unique_ptr<AVFrame, FrameDeleter> m_frame;
    std::unique_ptr<AVPacket, PacketDeleter> m_packet;
};

} // namespace

void WriteWithFfmpeg(QIODevice& out, FfmpegKind kind, const int16_t* samples, uint64_t frames, int rate,
                     int channels, const QString& title) {
    Session session(out, kind, rate, channels, title);
    for (uint64_t done = 0; done < frames; done += kChunkFrames) {
        const auto n = static_cast<int>(std::min<uint64_t>(kChunkFrames, frames - done));
        session.write(samples + done * channels, n);
    }
    if (frames == 0 && kind == FfmpegKind::OggVorbis) {
        // libvorbis ends its stream only after some input: without it the file has headers but no
        // end, and readers refuse it. One silent sample makes the shortest complete stream.
        const std::vector<int16_t> silence(static_cast<size_t>(channels), 0);
        session.write(silence.data(), 1);
    }
    session.finish();
}

} // namespace echoloop::engine
