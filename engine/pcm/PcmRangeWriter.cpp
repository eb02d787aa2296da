/*
 * Gathers interleaved 16-bit samples in a heap buffer and writes them at a byte position it tracks
 * itself. Append copies samples in, Room and Commit let the caller fill the buffer in place, and
 * both advance the same fill mark. The caller must end with Flush, or the samples still buffered
 * do not reach the file.
 */
#include "engine/pcm/PcmRangeWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

#include "engine/EngineError.h"

namespace echoloop::engine {

namespace {

// Large enough that write calls cost nothing next to decoding, small enough to stay off the
// resident-memory bill.
constexpr size_t kBufferSamples = 128 * 1024;

} // namespace

// In stereo, firstFrame 1000 starts at byte 1000 * 2 * 2 = 4000.
PcmRangeWriter::PcmRangeWriter(int fd, int channels, uint64_t firstFrame)
    : m_fd(fd), m_channels(channels), m_nextByte(firstFrame * channels * sizeof(int16_t)),
      m_capacity(kBufferSamples), m_buffer(std::make_unique_for_overwrite<int16_t[]>(m_capacity)) {}

void PcmRangeWriter::Append(const int16_t* samples, uint64_t frames) {
    m_frames += frames;
    size_t remaining = static_cast<size_t>(frames) * static_cast<size_t>(m_channels);
    while (remaining > 0) {
        // After a Commit that filled the buffer exactly, take is 0 and the check below flushes
        // before copying goes on.
        const size_t take = std::min(remaining, m_capacity - m_used);
        std::copy_n(samples, take, m_buffer.get() + m_used);
        m_used += take;
        samples += take;
        remaining -= take;
        if (m_used == m_capacity) {
            Flush();
        }
    }
}

int16_t* PcmRangeWriter::Room(uint64_t frames) {
    const size_t wanted = static_cast<size_t>(frames) * static_cast<size_t>(m_channels);
    if (m_capacity - m_used < wanted) {
        Flush();
    }
    // A buffer too small even when empty was flushed just above, so replacing it loses nothing:
    // 70000 stereo frames want 140000 samples and outgrow the initial 131072.
    if (m_capacity < wanted) {
        m_capacity = wanted;
        m_buffer = std::make_unique_for_overwrite<int16_t[]>(m_capacity);
    }
    return m_buffer.get() + m_used;
}

const int16_t* PcmRangeWriter::Commit(uint64_t frames) {
    const int16_t* samples = m_buffer.get() + m_used;
    m_frames += frames;
    m_used += static_cast<size_t>(frames) * static_cast<size_t>(m_channels);
    return samples;
}

void PcmRangeWriter::Flush() {
    const char* bytes = reinterpret_cast<const char*>(m_buffer.get());
    size_t left = m_used * sizeof(int16_t);
    while (left > 0) {
        // The explicit offset leaves the descriptor's file position alone, so writers sharing it
        // do not disturb each other.
        const ssize_t written = ::pwrite(m_fd, bytes, left, static_cast<off_t>(m_nextByte));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A result of 0 sets no errno, so it is reported as a full disk.
        if (written <= 0) {
            throw EngineError(EngineError::tr("Cannot store the decoded samples in the cache folder: %1")
                                  .arg(QString::fromLocal8Bit(std::strerror(written < 0 ? errno : ENOSPC))));
        }
        bytes += written;
        left -= static_cast<size_t>(written);
        m_nextByte += static_cast<uint64_t>(written);
    }
    m_used = 0;
}

} // namespace echoloop::engine
