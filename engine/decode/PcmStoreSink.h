#pragma once

#include <memory>

#include <QString>

#include "engine/decode/DecodedPcmSink.h"
#include "engine/pcm/MappedPcmWriter.h"

namespace echoloop::engine {

// The sink of a file decoded by one decoder: a PCM store made in the format of the first frame.
// Decoding thread.
class PcmStoreSink final : public DecodedPcmSink {
public:
    /// expectedSeconds: the container's idea of the duration, to size the peaks up front; 0 when
    /// unknown.
    PcmStoreSink(const PcmStoreOptions& store, double expectedSeconds)
        : m_store(store), m_expectedSeconds(expectedSeconds) {}

    void Start(int rate, int channels) override;
    void Append(const int16_t* samples, uint64_t frames) override;
    int16_t* Room(uint64_t frames) override { return m_writer->Room(frames); }
    void Commit(uint64_t frames) override { m_writer->Commit(frames); }

    /// The store, handed over; null when nothing was decoded.
    std::unique_ptr<MappedPcmWriter> TakeWriter() { return std::move(m_writer); }

private:
    PcmStoreOptions m_store;
    double m_expectedSeconds;
    std::unique_ptr<MappedPcmWriter> m_writer;
};

} // namespace echoloop::engine
