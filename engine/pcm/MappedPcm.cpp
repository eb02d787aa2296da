/*
 * Keeps a file of 16-bit samples mapped read-only for the object's lifetime and influences which
 * of its pages are resident. releasePages and prefetchPages both turn a clamped frame range into
 * byte offsets in the mapping, but round to pages in opposite directions. Neither changes what a
 * reader sees in the samples, only how soon it is there.
 */
#include "engine/pcm/MappedPcm.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#include "engine/EngineError.h"

namespace echoloop::engine {

MappedPcm::MappedPcm(int fd, int rate, int channels, uint64_t frames)
    : PcmBuffer(rate, channels), m_fd(fd), m_frames(frames),
      m_bytes(static_cast<size_t>(frames * static_cast<uint64_t>(channels) * sizeof(int16_t))) {
    // mmap rejects a length of zero. The destructor does not run when a constructor throws, so
    // each failure path closes the descriptor itself.
    if (m_bytes == 0) {
        ::close(m_fd);
        throw EngineError(EngineError::tr("Cannot map an empty sample store."));
    }
    void* address = ::mmap(nullptr, m_bytes, PROT_READ, MAP_SHARED, m_fd, 0);
    if (address == MAP_FAILED) {
        // Saved first because close may overwrite errno.
        const int error = errno;
        ::close(m_fd);
        throw EngineError(EngineError::tr("Cannot map the decoded samples into memory: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(error))));
    }
    m_data = static_cast<const int16_t*>(address);
}

MappedPcm::~MappedPcm() {
    ::munmap(const_cast<int16_t*>(m_data), m_bytes);
    ::close(m_fd);
}

void MappedPcm::releasePages(uint64_t firstFrame, uint64_t count) const {
    const uint64_t frameBytes = static_cast<uint64_t>(channels()) * sizeof(int16_t);
    const uint64_t startFrame = std::min(firstFrame, m_frames);
    // Comparing count with the frames left avoids overflow in firstFrame + count, so a huge count
    // simply means up to the end.
    const uint64_t endFrame = startFrame + std::min(count, m_frames - startFrame);
    const uint64_t begin = startFrame * frameBytes;
    const uint64_t end = endFrame * frameBytes;
    // Only whole pages inside the range go: a partial page may still hold samples someone reads.
    const uint64_t page = static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
    // Rounds inwards: with 4096-byte pages, bytes 1000 to 10000 release only 4096 to 8192.
    const uint64_t first = (begin + page - 1) / page * page;
    // At the end of the samples the last page holds nothing beyond them, so it may go although it
    // is partly filled.
    const uint64_t last = end == m_bytes ? end : end / page * page;
    // A range inside one page releases nothing: bytes 1000 to 3000 give first 4096 and last 0.
    if (last > first) {
        auto* base = reinterpret_cast<char*>(const_cast<int16_t*>(m_data));
        ::madvise(base + first, last - first, MADV_DONTNEED);
    }
}

void MappedPcm::prefetchPages(uint64_t firstFrame, uint64_t count) const {
    const uint64_t frameBytes = static_cast<uint64_t>(channels()) * sizeof(int16_t);
    const uint64_t startFrame = std::min(firstFrame, m_frames);
    const uint64_t endFrame = startFrame + std::min(count, m_frames - startFrame);
    const uint64_t page = static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
    // Rounds down because madvise needs a page-aligned start; reading a little extra does no harm.
    const uint64_t first = startFrame * frameBytes / page * page;
    const uint64_t last = endFrame * frameBytes;
    if (last > first) {
        auto* base = reinterpret_cast<char*>(const_cast<int16_t*>(m_data));
        // Kernels before 5.14 do not know the advice; the reader then faults the pages in itself.
        ::madvise(base + first, last - first, MADV_POPULATE_READ);
    }
}

} // namespace echoloop::engine
