/*
 * Serves positioned reads of a file from one buffer, filled by pread. A request the buffered
 * window covers costs no system call; another one refills the window starting at the requested
 * position. Read builds on ReadUpTo and turns a short result into null.
 */
#include "engine/decode/FileChunkReader.h"

#include <algorithm>
#include <cerrno>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include "engine/EngineError.h"

namespace echoloop::engine {

namespace {

constexpr size_t kWindowBytes = 256 * 1024;

} // namespace

FileChunkReader::FileChunkReader(const QString& path)
    : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {
    if (m_fd < 0) {
        throw EngineError(EngineError::tr("Cannot read \"%1\".").arg(path));
    }
}

FileChunkReader::~FileChunkReader() {
    ::close(m_fd);
}

const uint8_t* FileChunkReader::Read(int64_t pos, int size) {
    int got = 0;
    const uint8_t* bytes = ReadUpTo(pos, size, got);
    return got == size ? bytes : nullptr;
}

const uint8_t* FileChunkReader::ReadUpTo(int64_t pos, int size, int& got) {
    got = 0;
    if (pos < 0 || size < 0) {
        return nullptr;
    }
    const auto want = static_cast<size_t>(size);
    const int64_t windowEnd = m_windowPos + static_cast<int64_t>(m_windowBytes);
    // The window serves whatever it holds when it reaches the file's end.
    const bool atEnd = m_windowBytes < m_window.size();
    // A full window at 0 ends at 262144, so 100 bytes at 262100 reload from 262100 rather than
    // come back short.
    if (pos >= m_windowPos && (pos + size <= windowEnd || (atEnd && pos < windowEnd))) {
        got = static_cast<int>(std::min<int64_t>(size, windowEnd - pos));
        return m_window.data() + (pos - m_windowPos);
    }
    // A request larger than the usual window enlarges it, so the bytes handed out are contiguous.
    m_window.resize(std::max(kWindowBytes, want));
    m_windowPos = pos;
    m_windowBytes = 0;
    // pread may return less than asked, so this repeats until the buffer is full. Stopping earlier
    // leaves m_windowBytes below the buffer's size, which atEnd tests later.
    while (m_windowBytes < m_window.size()) {
        const ssize_t read = ::pread(m_fd, m_window.data() + m_windowBytes, m_window.size() - m_windowBytes,
                                     static_cast<off_t>(pos + static_cast<int64_t>(m_windowBytes)));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0) {
            break;
        }
        m_windowBytes += static_cast<size_t>(read);
    }
    got = static_cast<int>(std::min(m_windowBytes, want));
    return got > 0 || want == 0 ? m_window.data() : nullptr;
}

} // namespace echoloop::engine
