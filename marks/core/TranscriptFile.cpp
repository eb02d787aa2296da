#include "marks/core/TranscriptFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/file/FileSystemName.h"
#include "marks/core/MarksFile.h"

namespace echoloop::marks {

TranscriptText ReadTranscriptFile(const QString& path) {
    TranscriptText result;
    result.failure = TranscriptFailure::CannotRead;
    if (path.isEmpty()) {
        return result;
    }
    // Non-blocking, so a FIFO in the chosen place cannot hold the program up.
    const int fd = open(engine::FileSystemName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return result;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return result;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return result;
    }
    // One byte more than allowed tells a file that grew past the limit since fstat.
    const QByteArray bytes = file.read(kMaxTranscriptBytes + 1);
    if (bytes.size() > kMaxTranscriptBytes || info.st_size > kMaxTranscriptBytes) {
        result.failure = TranscriptFailure::TooLarge;
        return result;
    }
    result.text = DecodeMarksBytes(bytes);
    result.failure = TranscriptFailure::None;
    return result;
}

} // namespace echoloop::marks
