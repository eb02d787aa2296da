#pragma once

#include <cstdint>
#include <vector>

namespace echoloop::engine {

// Min/max peaks of interleaved 16-bit audio at power-of-two block sizes (level 0: 64 frames per
// peak, each next level twice as many), so the waveform costs the same to draw at any zoom.
// Built incrementally while decoding; read-only afterwards.
class PeakPyramid {
public:
    static constexpr int kBaseBlock = 64;

    struct Peak {
        int16_t min = 0;
        int16_t max = 0;
    };

    explicit PeakPyramid(int channels);

    /// Makes room for about frames frames up front, so a long decode does not keep copying the
    /// finest level as it grows. Any thread, before the first Append.
    void Reserve(uint64_t frames);
    /// Feeds the next frames (interleaved). Any thread, one thread at a time.
    void Append(const int16_t* samples, uint64_t frames);
    /// Sizes the pyramid for frames that arrive out of order through Fold. Before any Fold.
    void Prepare(uint64_t frames);
    /// Folds interleaved frames that begin at firstFrame into the finest level; a block that two
    /// calls share gets the min/max of both. Calls may run on several threads at once when they
    /// share no block and stay within Prepare's frames.
    void Fold(uint64_t firstFrame, const int16_t* samples, uint64_t frames);
    /// After Prepare: puts the finest peaks of start, a pyramid fed through Append with this one's
    /// first frames, in their place. A block start shares with the frames after it is completed by
    /// a Fold of those frames afterwards.
    void PlaceStart(const PeakPyramid& start);
    /// Sizes the upper levels for BuildUpper, after Prepare. Sized this late, they do not sit in
    /// memory beside the decoders.
    void SizeUpper();
    /// After SizeUpper: builds the upper-level peaks that only frames [firstFrame, firstFrame +
    /// frames) feed, once their Fold calls are done. Calls may run on several threads at once for
    /// stretches that do not overlap.
    void BuildUpper(uint64_t firstFrame, uint64_t frames);
    /// Completes the upper levels after BuildUpper of stretches that cover the whole, meeting at
    /// seams (the first frame of each stretch but the first), so Finish has nothing left to do.
    void JoinUpper(const std::vector<uint64_t>& seams);
    /// Builds the upper levels from the finest one, unless JoinUpper already did.
    void Finish();

    int Channels() const { return m_channels; }
    uint64_t Frames() const { return m_frames; }
    int Levels() const { return static_cast<int>(m_levels.size()); }
    /// Frames covered by one peak of level.
    uint64_t BlockFrames(int level) const { return uint64_t(kBaseBlock) << level; }
    /// Peaks of level, interleaved by channel (peak i of channel c at i * channels + c).
    const std::vector<Peak>& Level(int level) const { return m_levels[level]; }

    /// Min/max of channel over frames [first, last) using the coarsest level that fits, plus the
    /// raw samples at the ragged edges are not consulted: the result is block-accurate.
    Peak Range(int channel, uint64_t first, uint64_t last) const;

private:
    void MergeUp(int level, uint64_t first, uint64_t end);

    int m_channels;
    uint64_t m_frames = 0;
    bool m_joined = false; // the upper levels were built through BuildUpper and JoinUpper
    std::vector<std::vector<Peak>> m_levels;
};

} // namespace echoloop::engine
