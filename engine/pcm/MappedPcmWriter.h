#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QString>

#include "engine/pcm/PcmBuffer.h"

namespace echoloop::engine {

class PeakPyramid;

// Collects decoded samples into an unlinked temporary file, chunk by chunk, and feeds the peak
// pyramid on the way, so the whole file never sits on the heap. Finish maps the file as MappedPcm.
// One decoding thread at a time.
class MappedPcmWriter {
public:
    /// Creates the unlinked file in cacheDir (made if missing). Throws EngineError.
    MappedPcmWriter(const QString& cacheDir, int rate, int channels);
    ~MappedPcmWriter();
    MappedPcmWriter(const MappedPcmWriter&) = delete;
    MappedPcmWriter& operator=(const MappedPcmWriter&) = delete;

    /// Appends interleaved frames. Throws EngineError when the disk is full.
    void Append(const int16_t* samples, uint64_t frames);
    uint64_t Frames() const { return m_frames; }
    int Rate() const { return m_rate; }
    int Channels() const { return m_channels; }
    /// Completes the peaks and maps the samples; the writer is spent afterwards. Throws EngineError
    /// when nothing was written.
    PcmPtr Finish();
    std::shared_ptr<PeakPyramid> Peaks() const { return m_peaks; }

private:
    void Flush();

    int m_fd = -1;
    int m_rate;
    int m_channels;
    uint64_t m_frames = 0;
    std::vector<int16_t> m_buffer;
    std::shared_ptr<PeakPyramid> m_peaks;
};

} // namespace echoloop::engine
