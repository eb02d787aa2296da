#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "engine/decode/DecodedStore.h"
#include "engine/pcm/MappedPcmWriter.h"

struct AVFormatContext;

namespace echoloop::engine {

class DecodeMonitor;

// Decodes a file in ranges on several threads, the samples identical to those of one decoder:
// while the packets are indexed once, a head decoder starts on the file's first packets; the rest
// is cut into ranges at packet boundaries, and every range is decoded after a pre-roll by a
// decoder of its own straight into its place in the store. Decoding thread.
class RangedFileDecoder {
public:
    /// decoders: how many decoders at once; minRangeMs: the shortest range worth its own decoder;
    /// soundTrack: see SelectAudioStream.
    RangedFileDecoder(const QString& path, const PcmStoreOptions& store, int decoders, int minRangeMs,
                      int soundTrack)
        : m_path(path), m_store(store), m_decoders(decoders), m_minRangeMs(minRangeMs),
          m_soundTrack(soundTrack) {}

    /// Whether stream of format is worth trying: several decoders, a codec whose frames can be cut
    /// apart, and a duration long enough to share.
    bool Applies(const AVFormatContext* format, int stream) const;
    /// Decodes stream of format, which has been opened and not read yet and Applies. Empty when the
    /// file is not one to cut safely or a range could not be reproduced exactly; the caller then
    /// decodes it with one decoder (format may have been read to its end meanwhile). Throws
    /// EngineCancelled, or EngineError when the store cannot take the samples.
    std::optional<DecodedStore> Decode(AVFormatContext* format, int stream, DecodeMonitor& monitor) const;

private:
    QString m_path;
    PcmStoreOptions m_store;
    int m_decoders;
    int m_minRangeMs;
    int m_soundTrack;
};

} // namespace echoloop::engine
