#pragma once

#include <cstdint>
#include <memory>

namespace echoloop::engine {

// Writes consecutive interleaved frames into a PCM file from a given frame on, through a small
// buffer, so that several decoders can fill their own stretches of one file at once. Does not own
// the file. One thread per writer.
class PcmRangeWriter {
public:
    PcmRangeWriter(int fd, int channels, uint64_t firstFrame);

    /// Appends frames after those written so far. Throws EngineError when the disk is full.
    void Append(const int16_t* samples, uint64_t frames);
    /// Room in the buffer for up to frames frames after those appended so far, to be written in
    /// place and taken by Commit. Throws EngineError when the disk is full.
    int16_t* Room(uint64_t frames);
    /// Appends the first frames frames written into Room; returns where they lie, valid until
    /// the next call.
    const int16_t* Commit(uint64_t frames);
    /// Writes out what the buffer holds. Throws EngineError.
    void Flush();
    /// Frames appended so far.
    uint64_t Frames() const { return m_frames; }

private:
    int m_fd;
    int m_channels;
    uint64_t m_nextByte; // where the buffer's first sample goes
    uint64_t m_frames = 0;
    size_t m_capacity;                   // samples the buffer holds
    std::unique_ptr<int16_t[]> m_buffer; // uninitialised: every sample is written before it is read
    size_t m_used = 0;                   // samples in the buffer
};

} // namespace echoloop::engine
