#pragma once

#include <QString>

#include "engine/decode/MediaDecoder.h"
#include "engine/pcm/MappedPcmWriter.h"

namespace echoloop::engine {

class DecodeMonitor;

// Decodes a headerless Dialogic VOX file: OKI ADPCM, 4 bits a sample, 8000 Hz mono by convention.
// Decoding thread.
class VoxDecoder {
public:
    static constexpr int kRate = 8000;

    VoxDecoder(const QString& path, const PcmStoreOptions& store) : m_path(path), m_store(store) {}

    /// Decodes the whole file. Throws EngineError, or EngineCancelled through the monitor.
    DecodedMedia Decode(DecodeMonitor& monitor) const;

private:
    QString m_path;
    PcmStoreOptions m_store;
};

} // namespace echoloop::engine
