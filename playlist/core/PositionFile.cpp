#include "playlist/core/PositionFile.h"

#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/file/AtomicFile.h"
#include "engine/file/FileSystemName.h"

namespace echoloop::playlist {

std::optional<PlaylistPosition> DecodePositionFile(const QByteArray& bytes) {
    if (bytes.size() != kPositionFileBytes) {
        return std::nullopt;
    }
    return PlaylistPosition{qFromLittleEndian<qint32>(bytes.constData()),
                            qFromLittleEndian<qint32>(bytes.constData() + 4)};
}

QByteArray EncodePositionFile(const PlaylistPosition& value) {
    QByteArray bytes(kPositionFileBytes, '\0');
    qToLittleEndian<qint32>(value.position, bytes.data());
    qToLittleEndian<qint32>(value.sortType, bytes.data() + 4);
    return bytes;
}

int32_t TakeOverPosition(int32_t position, int32_t count) {
    // A negative index is as unusable as one past the end.
    return position >= 0 && position < count ? position : 0;
}

QString PositionFileForEntry(const QString& firstEntry) {
    const qsizetype slash = firstEntry.lastIndexOf(u'/');
    return slash < 0 ? QString() : firstEntry.left(slash + 1) + QStringLiteral("playlist.bin");
}

QString PositionFileInFolder(const QString& folder) {
    return folder + QStringLiteral("/playlist.bin");
}

std::optional<PlaylistPosition> ReadPositionFile(const QString& path) {
    // Non-blocking, so a FIFO in the file's place cannot hold the program up; anything that is not
    // a regular file is then refused.
    const int fd = open(engine::FileSystemName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<PlaylistPosition> value;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // One byte more than the format holds shows a longer file for what it is.
        QByteArray bytes(kPositionFileBytes + 1, '\0');
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n <= 0) {
                break;
            }
            got += n;
        }
        bytes.truncate(got);
        value = DecodePositionFile(bytes);
    }
    close(fd);
    return value;
}

engine::AtomicFile::Outcome WritePositionFile(const QString& path, const PlaylistPosition& value) {
    return engine::AtomicFile::Replace(path, EncodePositionFile(value));
}

} // namespace echoloop::playlist
