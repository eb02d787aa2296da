#pragma once

#include <QString>

#include "engine/decode/MediaDecoder.h"

namespace echoloop::engine {

class DecodeMonitor;

// Decodes a file in a container FFmpeg can read (mp3, mp2, mpa, wav, ogg, wma): the first audio
// stream, with its tags. Decoding thread.
class FfmpegFileDecoder {
public:
    FfmpegFileDecoder(const QString& path, const QString& cacheDir) : m_path(path), m_cacheDir(cacheDir) {}

    /// Decodes the whole file. Throws EngineError, or EngineCancelled through the monitor.
    DecodedMedia Decode(DecodeMonitor& monitor) const;

private:
    QString m_path;
    QString m_cacheDir;
};

} // namespace echoloop::engine
