#pragma once

#include <cstdint>
#include <memory>

#include <QString>

#include "engine/pcm/PcmBuffer.h"
#include "engine/pcm/PcmRangeWriter.h"

namespace echoloop::engine {

class PeakPyramid;

/// Where and how decoded samples are kept.
struct PcmStoreOptions {
    QString cacheDir; ///< where the unlinked file goes (made if missing)
    bool peaks =
        true; ///< feed a peak pyramid on the way; a caller that never draws a waveform saves its time
};

// Collects decoded samples into an unlinked temporary file, chunk by chunk, and feeds the peak
// pyramid on the way, so the whole file never sits on the heap. Finish maps the file as MappedPcm.
// Either appended to by one decoding thread, or sized up front with SetLength and filled in
// ranges by several (RangeAt; the peaks through PeakPyramid::Fold).
class MappedPcmWriter {
public:
    /// Creates the unlinked file in options.cacheDir. Throws EngineError.
    MappedPcmWriter(const PcmStoreOptions& options, int rate, int channels);
    ~MappedPcmWriter();
    MappedPcmWriter(const MappedPcmWriter&) = delete;
    MappedPcmWriter& operator=(const MappedPcmWriter&) = delete;

    /// Appends interleaved frames. Throws EngineError when the disk is full.
    void Append(const int16_t* samples, uint64_t frames);
    /// Room for up to frames frames to be written in place and appended by Commit, saving Append's
    /// copy. Throws EngineError when the disk is full.
    int16_t* Room(uint64_t frames) { return m_appended.Room(frames); }
    /// Appends the first frames frames written into Room.
    void Commit(uint64_t frames);
    /// Sizes the file and the peaks for frames filled in ranges instead of appended. Throws
    /// EngineError when the disk is full.
    void SetLength(uint64_t frames);
    /// A writer that fills the file from firstFrame on; any thread.
    PcmRangeWriter RangeAt(uint64_t firstFrame) const;
    uint64_t Frames() const { return m_frames; }
    int Rate() const { return m_rate; }
    int Channels() const { return m_channels; }
    /// Completes the peaks and maps the samples; the writer is spent afterwards. Throws EngineError
    /// when nothing was written.
    PcmPtr Finish();
    /// Null when made without peaks.
    std::shared_ptr<PeakPyramid> Peaks() const { return m_peaks; }

private:
    int m_fd = -1;
    int m_rate;
    int m_channels;
    uint64_t m_frames = 0;
    PcmRangeWriter m_appended;
    std::shared_ptr<PeakPyramid> m_peaks;
};

} // namespace echoloop::engine
