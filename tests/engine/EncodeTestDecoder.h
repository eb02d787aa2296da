#pragma once

#include <cstdint>
#include <vector>

#include <QString>

namespace echoloop::engine::test {

// What FFmpeg makes of a file we wrote: the independent reader the writers are checked against.
struct DecodedFile {
    QString container; // the demuxer's name, e.g. "wav", "mp3", "ogg", "asf"
    QString codec;     // the decoder's name, e.g. "pcm_s16le", "mp3float", "vorbis", "wmav2"
    int rate = 0;      // Hz
    int channels = 0;
    int64_t bitRate = 0;          // bit/s as the decoder saw it in the last frame (mp3: the frame header)
    QString title;                // from the container's or the stream's tags
    std::vector<int16_t> samples; // interleaved

    uint64_t frames() const { return channels ? samples.size() / channels : 0; }
};

/// Decodes a whole file with libavformat/libavcodec to interleaved 16-bit PCM at its own rate and
/// channel count. Throws std::runtime_error when FFmpeg cannot read it.
DecodedFile DecodeWithFfmpeg(const QString& path);

/// Decodes raw OKI ADPCM bytes with FFmpeg's own decoder (adpcm_ima_oki), 8000 Hz mono.
std::vector<int16_t> DecodeOkiWithFfmpeg(const std::vector<uint8_t>& bytes);

} // namespace echoloop::engine::test
