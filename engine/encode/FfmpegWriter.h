#pragma once

#include <cstdint>

#include <QString>

class QIODevice;

namespace echoloop::engine {

enum class FfmpegKind {
    OggVorbis, // Vorbis in Ogg
    Wma,       // WMA version 2 in ASF
};

/// Encodes interleaved 16-bit PCM with FFmpeg and writes the container to out, which must be
/// seekable (ASF rewrites its header at the end). The title goes into the container's tags. Rates
/// the codec cannot take are resampled (WMA: above 48000 Hz). Throws EngineError. Any thread.
void WriteWithFfmpeg(QIODevice& out, FfmpegKind kind, const int16_t* samples, uint64_t frames, int rate,
                     int channels, const QString& title);

} // namespace echoloop::engine
