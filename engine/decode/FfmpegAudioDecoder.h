#pragma once

#include <cstdint>
#include <string>

#include <QString>

#include "engine/decode/DecodedPcmSink.h"
#include "engine/decode/FfmpegHandles.h"

namespace echoloop::engine {

// One FFmpeg audio decoder plus the conversion to interleaved 16-bit at the stream's first rate,
// mono or stereo (more channels are mixed down). The output format follows what the codec really
// produces in its first frame; frames go to a sink. Decoding thread.
class FfmpegAudioDecoder {
public:
    /// Opens the decoder for params; fileName only names the file in messages. Throws EngineError.
    FfmpegAudioDecoder(const AVCodecParameters* params, const QString& fileName, DecodedPcmSink& sink);
    ~FfmpegAudioDecoder();
    FfmpegAudioDecoder(const FfmpegAudioDecoder&) = delete;
    FfmpegAudioDecoder& operator=(const FfmpegAudioDecoder&) = delete;

    /// Decodes one packet. A packet the codec rejects as damaged is skipped. Throws EngineError.
    void Decode(const AVPacket* packet);
    /// Drains the codec and the resampler at the end of the stream.
    void Flush();

    /// Lowest and highest per-frame bit rate seen, kbit/s; 0 for codecs that do not report one.
    int MinKbps() const { return m_minKbps; }
    int MaxKbps() const { return m_maxKbps; }
    /// Packets and frames the codec rejected as damaged so far.
    uint64_t Rejected() const { return m_rejected; }

private:
    void ReceiveFrames();
    void Consume(const AVFrame* frame);
    void PrepareOutput(const AVFrame* frame);
    void ConfigureResampler(const AVFrame* frame);
    void DrainResampler();
    void TrackBitRate(const AVPacket* packet);

    QString m_fileName;
    DecodedPcmSink& m_sink;
    CodecHandle m_codec;
    FrameHandle m_frame;
    ResamplerHandle m_resampler;
    bool m_started = false;
    AVChannelLayout m_outLayout{};
    int m_outRate = 0;
    // what m_resampler was set up for
    int m_inFormat = -1;
    int m_inRate = 0;
    AVChannelLayout m_inLayout{};
    int m_minKbps = 0;
    int m_maxKbps = 0;
    uint64_t m_rejected = 0;
};

} // namespace echoloop::engine
