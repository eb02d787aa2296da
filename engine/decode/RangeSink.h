#pragma once

#include <cstdint>
#include <vector>

#include "engine/decode/DecodeRangePlan.h"
#include "engine/decode/DecodedPcmSink.h"
#include "engine/pcm/PcmRangeWriter.h"

namespace echoloop::engine {

class MappedPcmWriter;
class PeakPyramid;

// Puts one range's frames into their place in a store sized for the whole file, and their peaks
// into its pyramid. Frames are dropped until EndPreroll. The peak block this range may share with
// the range before it is kept aside (TakeHeldPeaks), so no two threads fold into one block.
// Decoding thread.
class RangeSink final : public DecodedPcmSink {
public:
    RangeSink(MappedPcmWriter& store, const DecodeRange& range);

    /// Throws RangeRefused for any format but the store's.
    void Start(int rate, int channels) override;
    /// Throws RangeRefused for frames beyond the range.
    void Append(const int16_t* samples, uint64_t frames) override;
    int16_t* Room(uint64_t frames) override { return m_pcm.Room(frames); }
    /// Throws RangeRefused for frames beyond the range.
    void Commit(uint64_t frames) override;

    /// What comes next belongs to the range.
    void EndPreroll() { m_preroll = false; }
    /// Writes out the buffered frames. Throws RangeRefused when the range did not get exactly its
    /// frames.
    void Finish();
    /// The frames of the first peak block, held back from the peaks; whoever joins the ranges
    /// folds them in once every range has finished.
    struct HeldPeaks {
        uint64_t firstFrame = 0;
        std::vector<int16_t> samples;
    };
    HeldPeaks TakeHeldPeaks() { return {m_range.firstFrame, std::move(m_shared)}; }

private:
    void CheckRoomFor(uint64_t frames) const;
    void FoldPeaks(const int16_t* samples, uint64_t frames, uint64_t done);

    MappedPcmWriter& m_store;
    PeakPyramid* m_peaks; // null: the store keeps no peaks
    DecodeRange m_range;
    PcmRangeWriter m_pcm;
    bool m_preroll = true;
    uint64_t m_sharedFrames; // frames at the start that share a peak block with the range before
    std::vector<int16_t> m_shared;
};

} // namespace echoloop::engine
