#pragma once

#include <QString>

#include "engine/decode/DecodedStore.h"
#include "engine/decode/MediaDecoder.h"
#include "engine/pcm/MappedPcmWriter.h"

struct AVFormatContext;

namespace echoloop::engine {

class DecodeMonitor;

// Decodes a file in a container FFmpeg can read (mp3, wav, ogg, wma, mp4, mkv, ...): one audio
// stream, with its tags. Decoding thread.
class FfmpegFileDecoder {
public:
    /// decoders and minRangeMs: see RangedFileDecoder; 1 decoder decodes the file in one piece.
    /// soundTrack: see SelectAudioStream.
    FfmpegFileDecoder(const QString& path, const PcmStoreOptions& store, int decoders, int minRangeMs,
                      int soundTrack)
        : m_path(path), m_store(store), m_decoders(decoders), m_minRangeMs(minRangeMs),
          m_soundTrack(soundTrack) {}

    /// Decodes the whole file. Throws EngineError, or EngineCancelled through the monitor.
    DecodedMedia Decode(DecodeMonitor& monitor) const;

private:
    DecodedStore DecodeInOnePiece(AVFormatContext* format, int stream, DecodeMonitor& monitor) const;

    QString m_path;
    PcmStoreOptions m_store;
    int m_decoders;
    int m_minRangeMs;
    int m_soundTrack;
};

} // namespace echoloop::engine
