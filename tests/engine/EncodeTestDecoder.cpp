/*
 * Reads audio back through FFmpeg's libraries into interleaved 16-bit samples. Both entry points
 * fill a Handles, open a decoder, send it packets and let drain collect the frames. A null packet
 * at the end makes the decoder give up what it still holds. check turns a negative FFmpeg code
 * into an exception, and the Handles on the stack then frees whatever had been made.
 */
#include "tests/engine/EncodeTestDecoder.h"

#include <memory>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace echoloop::engine::test {

namespace {

struct Handles {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* swr = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();

    // FFmpeg's free functions accept a pointer to null, so this also works after a throw halfway
    // through opening.
    ~Handles() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        swr_free(&swr);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

void check(int code, const std::string& what) {
    if (code < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(code, text, sizeof text);
        throw std::runtime_error(what + ": " + text);
    }
}

// Converts and appends every frame the decoder has ready.
void drain(Handles& h, std::vector<int16_t>& out, int64_t& bitRate) {
    while (avcodec_receive_frame(h.codec, h.frame) >= 0) {
        // Built from the first frame, which tells the sample format and layout, and kept for the
        // rest. The rate is the same on both sides, so it changes just the sample format and the
        // interleaving.
        if (!h.swr) {
            check(swr_alloc_set_opts2(&h.swr, &h.frame->ch_layout, AV_SAMPLE_FMT_S16, h.frame->sample_rate,
                                      &h.frame->ch_layout, static_cast<AVSampleFormat>(h.frame->format),
                                      h.frame->sample_rate, 0, nullptr),
                  "swr");
            check(swr_init(h.swr), "swr init");
        }
        const int channels = h.frame->ch_layout.nb_channels;
        const size_t used = out.size();
        // Makes room for the whole frame, then cuts back to what swr_convert wrote. Both counts
        // are per channel: 1152 stereo samples take 2304 values. dst is taken after the resize
        // because growing may move the buffer.
        out.resize(used + static_cast<size_t>(h.frame->nb_samples) * channels);
        auto* dst = reinterpret_cast<uint8_t*>(out.data() + used);
        const int got = swr_convert(h.swr, &dst, h.frame->nb_samples,
                                    const_cast<const uint8_t**>(h.frame->extended_data), h.frame->nb_samples);
        check(got, "convert");
        out.resize(used + static_cast<size_t>(got) * channels);
        if (h.codec->bit_rate > 0) {
            bitRate = h.codec->bit_rate;
        }
        av_frame_unref(h.frame);
    }
}

QString titleOf(const AVDictionary* dict) {
    const AVDictionaryEntry* entry = av_dict_get(dict, "title", nullptr, 0);
    return entry ? QString::fromUtf8(entry->value) : QString();
}

} // namespace

DecodedFile DecodeWithFfmpeg(const QString& path) {
    // The mp3 decoder warns about every trimmed priming frame; only errors matter here.
    av_log_set_level(AV_LOG_ERROR);
    Handles h;
    check(avformat_open_input(&h.format, path.toUtf8().constData(), nullptr, nullptr), "open");
    check(avformat_find_stream_info(h.format, nullptr), "stream info");
    const int index = av_find_best_stream(h.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    check(index, "audio stream");
    AVStream* stream = h.format->streams[index];
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!decoder) {
        throw std::runtime_error("no decoder");
    }
    h.codec = avcodec_alloc_context3(decoder);
    check(avcodec_parameters_to_context(h.codec, stream->codecpar), "parameters");
    check(avcodec_open2(h.codec, decoder, nullptr), "open decoder");

    DecodedFile result;
    result.container = QString::fromUtf8(h.format->iformat->name);
    result.codec = QString::fromUtf8(decoder->name);
    result.rate = h.codec->sample_rate;
    result.channels = h.codec->ch_layout.nb_channels;
    result.title = titleOf(h.format->metadata);
    // Ogg, for one, keeps its tags on the stream and not on the container.
    if (result.title.isEmpty()) {
        result.title = titleOf(stream->metadata);
    }
    while (av_read_frame(h.format, h.packet) >= 0) {
        if (h.packet->stream_index == index) {
            check(avcodec_send_packet(h.codec, h.packet), "send");
        }
        av_packet_unref(h.packet);
        // Emptying the decoder after each packet keeps it ready for the next; a full one refuses
        // input with EAGAIN, which check would throw.
        drain(h, result.samples, result.bitRate);
    }
    check(avcodec_send_packet(h.codec, nullptr), "flush");
    drain(h, result.samples, result.bitRate);
    return result;
}

std::vector<int16_t> DecodeOkiWithFfmpeg(const std::vector<uint8_t>& bytes) {
    Handles h;
    const AVCodec* decoder = avcodec_find_decoder(AV_CODEC_ID_ADPCM_IMA_OKI);
    if (!decoder) {
        throw std::runtime_error("no adpcm_ima_oki decoder");
    }
    h.codec = avcodec_alloc_context3(decoder);
    // Raw ADPCM has no header, so rate and channels must be set before the decoder is opened.
    h.codec->sample_rate = 8000;
    av_channel_layout_default(&h.codec->ch_layout, 1);
    check(avcodec_open2(h.codec, decoder, nullptr), "open decoder");
    // av_new_packet adds the padding that FFmpeg's decoders need behind the data. At two 4-bit
    // codes a byte, 100 bytes make 200 samples.
    check(av_new_packet(h.packet, static_cast<int>(bytes.size())), "packet");
    std::copy(bytes.begin(), bytes.end(), h.packet->data);
    check(avcodec_send_packet(h.codec, h.packet), "send");
    check(avcodec_send_packet(h.codec, nullptr), "flush");
    std::vector<int16_t> out;
    int64_t bitRate = 0;
    drain(h, out, bitRate);
    return out;
}

} // namespace echoloop::engine::test
