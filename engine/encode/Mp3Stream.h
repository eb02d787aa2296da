#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QString>

#include "engine/encode/MediaEncoder.h"

class QIODevice;
struct lame_global_struct;

namespace echoloop::engine {

class EncodeResampler;

// A constant-bit-rate MP3 written with LAME as its samples come, so a long content needs memory
// for one piece only; the file is the same however the content is cut into pieces. out must be
// seekable (the LAME info frame is written last, over the first frame). The title goes into an
// ID3v2 tag. A rate or bit rate MP3 lacks is replaced by the nearest one it has (see
// Mp3Tables.h); rate and channels are converted before encoding. Any one thread.
class Mp3Stream {
public:
    /// rate (Hz) and channels are those of the samples to come. Writes the title tag at once.
    /// Throws EngineError.
    Mp3Stream(QIODevice& out, int rate, int channels, const Mp3Params& params, const QString& title);
    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    /// Encodes frames more of interleaved 16-bit PCM. Throws EngineError.
    void Write(const int16_t* samples, uint64_t frames);
    /// Encodes frames of silence. Throws EngineError.
    void WriteSilence(uint64_t frames);
    /// Ends the file: what the encoder holds, then the info frame. Once, after the last Write.
    /// Throws EngineError.
    void Finish();

private:
    struct LameCloser {
        void operator()(lame_global_struct* lame) const;
    };

    void Encode(const int16_t* samples, uint64_t frames);

    QIODevice& m_out;
    int m_channels;
    int m_outChannels;
    std::unique_ptr<lame_global_struct, LameCloser> m_lame;
    std::unique_ptr<EncodeResampler> m_resampler; ///< only when rate or channels change
    std::vector<int16_t> m_resampled;
    std::vector<unsigned char> m_buffer;
    qint64 m_firstFrameAt = 0;
    uint64_t m_encodedFrames = 0;
};

} // namespace echoloop::engine
