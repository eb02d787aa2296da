#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "engine/decode/DecodedStore.h"
#include "engine/pcm/MappedPcmWriter.h"

struct AVCodecParameters;
struct AVFormatContext;

namespace echoloop::engine {

class DecodeMonitor;

// Decodes a file in ranges on several threads, the samples identical to those of one decoder:
// the packets are indexed once, cut into ranges at packet boundaries, and every range is decoded
// after a pre-roll by its own decoder straight into its place in the store. Decoding thread.
class RangedFileDecoder {
public:
    /// decoders: how many ranges at most; minRangeMs: the shortest range worth its own decoder.
    RangedFileDecoder(const QString& path, const PcmStoreOptions& store, int decoders, int minRangeMs)
        : m_path(path), m_store(store), m_decoders(decoders), m_minRangeMs(minRangeMs) {}

    /// Whether a stream of params is worth trying: several decoders, and a codec whose frames can
    /// be cut apart.
    bool Applies(const AVCodecParameters* params) const;
    /// Decodes stream of format, which has been opened and not read yet and Applies. Empty when the
    /// file is not one to cut safely or a range could not be reproduced exactly; the caller then
    /// decodes it with one decoder (format has been read to its end meanwhile). Throws
    /// EngineCancelled.
    std::optional<DecodedStore> Decode(AVFormatContext* format, int stream, DecodeMonitor& monitor) const;

private:
    QString m_path;
    PcmStoreOptions m_store;
    int m_decoders;
    int m_minRangeMs;
};

} // namespace echoloop::engine
