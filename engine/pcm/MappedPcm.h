#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/pcm/PcmBuffer.h"

namespace echoloop::engine {

// Samples of a decoded file, read through a read-only shared mapping of an unlinked temporary file.
// The page cache holds them, so the process pays only for the pages it touches and can hand them
// back with releasePages.
class MappedPcm final : public PcmBuffer {
public:
    /// Maps the first frames * channels samples of fd; takes ownership of fd. Throws EngineError.
    MappedPcm(int fd, int rate, int channels, uint64_t frames);
    ~MappedPcm() override;
    MappedPcm(const MappedPcm&) = delete;
    MappedPcm& operator=(const MappedPcm&) = delete;

    const int16_t* data() const override { return m_data; }
    uint64_t frames() const override { return m_frames; }
    /// Drops the resident pages fully inside the range (MADV_DONTNEED); they are read back from the
    /// file when touched again. Any thread.
    void releasePages(uint64_t firstFrame, uint64_t count) const override;
    void prefetchPages(uint64_t firstFrame, uint64_t count) const override;

private:
    int m_fd;
    uint64_t m_frames;
    size_t m_bytes;
    const int16_t* m_data = nullptr;
};

} // namespace echoloop::engine
