#pragma once

#include <atomic>
#include <cstdint>

#include <QString>

#include "engine/decode/DecodeRangePlan.h"
#include "engine/decode/FfmpegAudioDecoder.h"
#include "engine/decode/FileChunkReader.h"
#include "engine/decode/RangeSink.h"

namespace echoloop::engine {

class PacketIndex;

// Decodes one range of a file with its own decoder, from packets rebuilt out of the file's bytes,
// into the range's place in the store. Made on one thread, run on another.
class RangeDecoder {
public:
    /// Throws EngineError when the file or the decoder cannot be opened.
    RangeDecoder(const AVCodecParameters* params, const QString& path, const PacketIndex& index,
                 MappedPcmWriter& store, const DecodeRange& range);

    /// Decodes the range, counting its packets in done. Throws RangeRefused (also once stop is
    /// set), EngineCancelled once cancel is set, or EngineError.
    void Run(const std::atomic<bool>& stop, const std::atomic<bool>* cancel, std::atomic<uint64_t>& done);
    /// See RangeSink::TakeHeldPeaks.
    RangeSink::HeldPeaks TakeHeldPeaks() { return m_sink.TakeHeldPeaks(); }
    int MinKbps() const { return m_decoder.MinKbps(); }
    int MaxKbps() const { return m_decoder.MaxKbps(); }

private:
    const PacketIndex& m_index;
    DecodeRange m_range;
    FileChunkReader m_file;
    RangeSink m_sink;
    FfmpegAudioDecoder m_decoder;
};

} // namespace echoloop::engine
