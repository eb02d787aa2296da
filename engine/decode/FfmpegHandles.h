/*
 * Lets unique_ptr free FFmpeg's C objects: one stateless deleter has an overload per type, and the
 * pointer type of each alias selects it.
 */
#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace echoloop::engine {

// Owning handles for FFmpeg objects, so every exit path (errors, cancel) frees them.
struct FfmpegDeleter {
    // FFmpeg's free functions take a pointer's address and null it; here that is the by-value
    // parameter. This one closes the input as well as freeing the context.
    void operator()(AVFormatContext* p) const { avformat_close_input(&p); }
    void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
    void operator()(AVPacket* p) const { av_packet_free(&p); }
    void operator()(AVFrame* p) const { av_frame_free(&p); }
    void operator()(SwrContext* p) const { swr_free(&p); }
};

using FormatHandle = std::unique_ptr<AVFormatContext, FfmpegDeleter>;
using CodecHandle = std::unique_ptr<AVCodecContext, FfmpegDeleter>;
using PacketHandle = std::unique_ptr<AVPacket, FfmpegDeleter>;
using FrameHandle = std::unique_ptr<AVFrame, FfmpegDeleter>;
using ResamplerHandle = std::unique_ptr<SwrContext, FfmpegDeleter>;

} // namespace echoloop::engine
