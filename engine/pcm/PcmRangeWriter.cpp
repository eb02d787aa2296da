#include "engine/pcm/PcmRangeWriter.h"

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

PcmRangeWriter::PcmRangeWriter(int fd, int channels, uint64_t firstFrame)
    : m_fd(fd), m_channels(channels), m_nextByte(firstFrame * channels * sizeof(int16_t)) {
    m_buffer.reserve(kBufferSamples);
}

void PcmRangeWriter::Append(const int16_t* samples, uint64_t frames) {
    m_frames += frames;
    size_t remaining = static_cast<size_t>(frames) * static_cast<size_t>(m_channels);
    while (remaining > 0) {
        const size_t room = kBufferSamples - m_buffer.size();
        const size_t take = remaining < room ? remaining : room;
        m_buffer.insert(m_buffer.end(), samples, samples + take);
        samples += take;
        remaining -= take;
        if (m_buffer.size() == kBufferSamples) {
            Flush();
        }
    }
}

void PcmRangeWriter::Flush() {
    const char* bytes = reinterpret_cast<const char*>(m_buffer.data());
    size_t left = m_buffer.size() * sizeof(int16_t);
    while (left > 0) {
        const ssize_t written = ::pwrite(m_fd, bytes, left, static_cast<off_t>(m_nextByte));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            throw EngineError(EngineError::tr("Cannot store the decoded samples in the cache folder: %1")
                                  .arg(QString::fromLocal8Bit(std::strerror(written < 0 ? errno : ENOSPC))));
        }
        bytes += written;
        left -= static_cast<size_t>(written);
        m_nextByte += static_cast<uint64_t>(written);
    }
    m_buffer.clear();
}

} // namespace echoloop::engine
