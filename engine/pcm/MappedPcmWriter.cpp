#include "engine/pcm/MappedPcmWriter.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include "engine/EngineError.h"
#include "engine/pcm/MappedPcm.h"
#include "engine/pcm/PeakPyramid.h"

namespace echoloop::engine {

namespace {

// Large enough that write() calls cost nothing next to decoding, small enough to stay off the
// resident-memory bill.
constexpr size_t kBufferSamples = 128 * 1024;

std::string ErrorText(int error) {
    return std::strerror(error);
}

int OpenUnlinkedFile(const QString& cacheDir) {
    if (!QDir().mkpath(cacheDir)) {
        throw EngineError(EngineError::tr("Cannot create the cache folder \"%1\".").arg(cacheDir));
    }
    const QByteArray dir = QFile::encodeName(cacheDir);
    int fd = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) {
        return fd;
    }
    // Some file systems have no O_TMPFILE; a named file unlinked at once leaves the same result.
    QByteArray pattern = dir + "/pcm-XXXXXX";
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        throw EngineError(EngineError::tr("Cannot create a temporary file in \"%1\": %2")
                              .arg(cacheDir, QString::fromStdString(ErrorText(errno))));
    }
    ::unlink(pattern.constData());
    return fd;
}

} // namespace

MappedPcmWriter::MappedPcmWriter(const QString& cacheDir, int rate, int channels)
    : m_fd(OpenUnlinkedFile(cacheDir)), m_rate(rate), m_channels(channels),
      m_peaks(std::make_shared<PeakPyramid>(channels)) {
    m_buffer.reserve(kBufferSamples);
}

MappedPcmWriter::~MappedPcmWriter() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void MappedPcmWriter::Append(const int16_t* samples, uint64_t frames) {
    m_peaks->Append(samples, frames);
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

void MappedPcmWriter::Flush() {
    const char* bytes = reinterpret_cast<const char*>(m_buffer.data());
    size_t left = m_buffer.size() * sizeof(int16_t);
    while (left > 0) {
        const ssize_t written = ::write(m_fd, bytes, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            throw EngineError(EngineError::tr("Cannot store the decoded samples in the cache folder: %1")
                                  .arg(QString::fromStdString(ErrorText(written < 0 ? errno : ENOSPC))));
        }
        bytes += written;
        left -= static_cast<size_t>(written);
    }
    m_buffer.clear();
}

PcmPtr MappedPcmWriter::Finish() {
    Flush();
    m_peaks->Finish();
    const int fd = m_fd;
    m_fd = -1;
    return std::make_shared<MappedPcm>(fd, m_rate, m_channels, m_frames);
}

} // namespace echoloop::engine
