/*
 * Collects decoded samples in a nameless file in the cache folder and finally hands it over as a
 * MappedPcm. Samples arrive either in sequence through Append and Commit, which advance m_frames,
 * or at chosen positions through RangeAt after SetLength has fixed the length. An optional peak
 * pyramid is fed or prepared alongside. Finish comes last, since it gives the descriptor away.
 */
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

std::string ErrorText(int error) {
    return std::strerror(error);
}

int OpenUnlinkedFile(const QString& cacheDir) {
    if (!QDir().mkpath(cacheDir)) {
        throw EngineError(EngineError::tr("Cannot create the cache folder \"%1\".").arg(cacheDir));
    }
    const QByteArray dir = QFile::encodeName(cacheDir);
    // Read access is needed too, as the file is later mapped for reading. Any failure here leads
    // to the fallback, whose own error is the one reported.
    int fd = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) {
        return fd;
    }
    // Some file systems have no O_TMPFILE; a named file unlinked at once leaves the same result.
    QByteArray pattern = dir + "/pcm-XXXXXX";
    // mkostemp writes the chosen name into pattern, which is how unlink below finds the file.
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        throw EngineError(EngineError::tr("Cannot create a temporary file in \"%1\": %2")
                              .arg(cacheDir, QString::fromStdString(ErrorText(errno))));
    }
    ::unlink(pattern.constData());
    return fd;
}

} // namespace

MappedPcmWriter::MappedPcmWriter(const PcmStoreOptions& options, int rate, int channels)
    : m_fd(OpenUnlinkedFile(options.cacheDir)), m_rate(rate), m_channels(channels),
      m_appended(m_fd, channels, 0),
      m_peaks(options.peaks ? std::make_shared<PeakPyramid>(channels) : nullptr) {}

MappedPcmWriter::~MappedPcmWriter() {
    // Negative once Finish has passed the descriptor on.
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void MappedPcmWriter::Append(const int16_t* samples, uint64_t frames) {
    if (m_peaks) {
        m_peaks->Append(samples, frames);
    }
    m_appended.Append(samples, frames);
    m_frames += frames;
}

void MappedPcmWriter::Commit(uint64_t frames) {
    // The peaks follow the commit because its return value tells where the samples lie.
    const int16_t* committed = m_appended.Commit(frames);
    if (m_peaks) {
        m_peaks->Append(committed, frames);
    }
    m_frames += frames;
}

void MappedPcmWriter::SetLength(uint64_t frames) {
    const auto bytes = static_cast<off_t>(frames * static_cast<uint64_t>(m_channels) * sizeof(int16_t));
    // Growing the file leaves zeros, so frames that are never written read as silence. 1000 stereo
    // frames take 4000 bytes.
    if (::ftruncate(m_fd, bytes) != 0) {
        throw EngineError(EngineError::tr("Cannot store the decoded samples in the cache folder: %1")
                              .arg(QString::fromStdString(ErrorText(errno))));
    }
    // Replaces the count, whereas Append and Commit add to it.
    m_frames = frames;
    if (m_peaks) {
        m_peaks->Prepare(frames);
    }
}

PcmRangeWriter MappedPcmWriter::RangeAt(uint64_t firstFrame) const {
    return PcmRangeWriter(m_fd, m_channels, firstFrame);
}

PcmPtr MappedPcmWriter::Finish() {
    // Flushed before mapping, so that the file holds what was appended when MappedPcm reads it.
    m_appended.Flush();
    if (m_peaks) {
        m_peaks->Finish();
    }
    const int fd = m_fd;
    // Cleared before the hand-over: MappedPcm closes the descriptor even when its constructor
    // throws, as it does for zero frames, and the destructor here must not close it again.
    m_fd = -1;
    return std::make_shared<MappedPcm>(fd, m_rate, m_channels, m_frames);
}

} // namespace echoloop::engine
