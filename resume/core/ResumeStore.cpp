#include "resume/core/ResumeStore.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/file/FileSystemName.h"
#include "resume/core/ResumeFileFormat.h"

namespace echoloop::resume {

namespace {

// 500 entries of the longest paths fit many times over; a bigger file is not ours to read whole.
constexpr qsizetype kMostBytesRead = 16 * 1024 * 1024;

QByteArray ReadRegularFile(const QByteArray& name) {
    // Non-blocking, so a FIFO put in the file's place cannot stall the program.
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    QByteArray bytes;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.resize(qsizetype(std::min<int64_t>(info.st_size, kMostBytesRead)));
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                break;
            }
            done += n;
        }
        bytes.truncate(done);
    }
    close(fd);
    return bytes;
}

// Every missing folder on the way, private to the user as state folders are.
void MakeFolders(const QByteArray& file) {
    for (qsizetype slash = file.indexOf('/', 1); slash > 0; slash = file.indexOf('/', slash + 1)) {
        mkdir(file.left(slash).constData(), 0700);
    }
}

} // namespace

ResumeMemory LoadResumeMemory(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    return ResumeMemory(ParseResumeFile(ReadRegularFile(engine::FileSystemName(path))));
}

engine::AtomicFile::Outcome SaveResumeMemory(const QString& path, const ResumeMemory& memory) {
    MakeFolders(engine::FileSystemName(path));
    return engine::AtomicFile::Replace(path, FormatResumeFile(memory.Entries()));
}

} // namespace echoloop::resume
