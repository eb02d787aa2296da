#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include <QString>

#include "engine/decode/DecodedPcmSink.h"
#include "engine/decode/FfmpegAudioDecoder.h"
#include "engine/decode/FfmpegHandles.h"
#include "engine/pcm/MappedPcmWriter.h"
#include "engine/pcm/PcmRangeWriter.h"
#include "engine/pcm/PeakPyramid.h"

namespace echoloop::engine {

// Decodes a file from its first packet with a demuxer of its own while the packet index is still
// being read, so that no core waits for the index. It decodes up to a packet count given up front
// and waits there until told how to end: there, when the index has planned ranges for the rest,
// or at the file's end, when the rest is not worth cutting; it then decodes exactly as one decoder
// does. Its samples go to the start of the store, its peaks to a pyramid of its own, as the store's
// is sized only once the index knows the length. Made on one thread, run on another.
class HeadDecoder final : private DecodedPcmSink {
public:
    enum class End { Undecided, AtLimit, AtFileEnd, Abandon };

    /// soundTrack: see SelectAudioStream; limit: the packets to decode before waiting to be told how
    /// to end; limitFrames: about the frames they give. Throws EngineError.
    HeadDecoder(const QString& path, int soundTrack, MappedPcmWriter& store, size_t limit,
                uint64_t limitFrames);

    /// Decodes, counting its packets in done. Throws EngineCancelled once cancel is set, RangeRefused
    /// when abandoned or when the samples do not suit the store, or EngineError.
    void Run(const std::atomic<bool>* cancel, std::atomic<uint64_t>& done);
    /// How to end; the first word counts. Any thread.
    void Settle(End end);

    /// After Run: the packets decoded, their sizes in order, and the frames they gave.
    size_t Packets() const { return m_sizes.size(); }
    const std::vector<int>& Sizes() const { return m_sizes; }
    uint64_t Frames() const { return m_pcm.Frames(); }
    /// After Run: the peaks of its frames; null when the store keeps none.
    const PeakPyramid* Peaks() const { return m_peaks.get(); }
    int MinKbps() const { return m_decoder->MinKbps(); }
    int MaxKbps() const { return m_decoder->MaxKbps(); }

private:
    /// Waits until told how to end; true to go on to the file's end.
    bool GoesOn();

    void Start(int rate, int channels) override;
    void Append(const int16_t* samples, uint64_t frames) override;
    int16_t* Room(uint64_t frames) override { return m_pcm.Room(frames); }
    void Commit(uint64_t frames) override;

    MappedPcmWriter& m_store;
    size_t m_limit;
    FormatHandle m_format;
    int m_stream = -1;
    PcmRangeWriter m_pcm;
    std::unique_ptr<PeakPyramid> m_peaks;
    std::unique_ptr<FfmpegAudioDecoder> m_decoder;
    std::vector<int> m_sizes;

    std::mutex m_mutex;
    std::condition_variable m_told;
    std::atomic<End> m_end{End::Undecided};
};

} // namespace echoloop::engine
