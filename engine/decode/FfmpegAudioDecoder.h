#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "engine/decode/FfmpegHandles.h"
#include "engine/pcm/MappedPcmWriter.h"

namespace echoloop::engine {

// One FFmpeg audio decoder plus the conversion to interleaved 16-bit at the stream's first rate,
// mono or stereo (more channels are mixed down). Frames go to a MappedPcmWriter made on the first
// decoded frame, so the output format follows what the codec really produces. Decoding thread.
class FfmpegAudioDecoder {
public:
    /// Opens the decoder for params; fileName only names the file in messages. Throws EngineError.
    FfmpegAudioDecoder(const AVCodecParameters* params, const QString& fileName, const QString& cacheDir);
    ~FfmpegAudioDecoder();
    FfmpegAudioDecoder(const FfmpegAudioDecoder&) = delete;
    FfmpegAudioDecoder& operator=(const FfmpegAudioDecoder&) = delete;

    /// Decodes one packet. A packet the codec rejects as damaged is skipped. Throws EngineError.
    void Decode(const AVPacket* packet);
    /// The container's idea of the duration, used to size the peaks up front; 0 when unknown.
    void ExpectSeconds(double seconds) { m_expectedSeconds = seconds; }
    /// Drains the codec and the resampler at the end of the stream.
    void Flush();

    /// Frames produced so far.
    uint64_t Frames() const { return m_writer ? m_writer->Frames() : 0; }
    /// The writer holding the output; null while nothing was decoded.
    MappedPcmWriter* Writer() const { return m_writer.get(); }
    /// Lowest and highest per-frame bit rate seen, kbit/s; 0 for codecs that do not report one.
    int MinKbps() const { return m_minKbps; }
    int MaxKbps() const { return m_maxKbps; }

private:
    void ReceiveFrames();
    void Consume(const AVFrame* frame);
    void PrepareOutput(const AVFrame* frame);
    void ConfigureResampler(const AVFrame* frame);
    void DrainResampler();
    void TrackBitRate(const AVPacket* packet);

    QString m_fileName;
    QString m_cacheDir;
    CodecHandle m_codec;
    FrameHandle m_frame;
    ResamplerHandle m_resampler;
    std::unique_ptr<MappedPcmWriter> m_writer;
    double m_expectedSeconds = 0;
    AVChannelLayout m_outLayout{};
    int m_outRate = 0;
    // what m_resampler was set up for
    int m_inFormat = -1;
    int m_inRate = 0;
    AVChannelLayout m_inLayout{};
    std::vector<int16_t> m_out;
    int m_minKbps = 0;
    int m_maxKbps = 0;
};

} // namespace echoloop::engine
