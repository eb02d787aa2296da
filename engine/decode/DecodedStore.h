#pragma once

#include <memory>

#include "engine/pcm/MappedPcmWriter.h"

namespace echoloop::engine {

// A file's decoded samples, not yet mapped, with the bit rates its frames stated.
struct DecodedStore {
    std::unique_ptr<MappedPcmWriter> writer;
    int minKbps = 0; ///< lowest per-frame bit rate, kbit/s; 0 for codecs that do not state one
    int maxKbps = 0;
    int decoders = 1; ///< how many decoders shared the work
};

} // namespace echoloop::engine
