#include "engine/file/AtomicFile.h"

#include <cerrno>
#include <system_error>

#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/EngineError.h"
#include "engine/file/FileSystemName.h"

namespace echoloop::engine {

namespace {

constexpr char kTemporarySuffix[] = ".echoloop-tmp";
constexpr int kRandomLength = 6;
// Room for the dot, the random part and the suffix within the 255 bytes a name may have.
constexpr qsizetype kMaxBaseInTemporary = 200;
constexpr int kCreateAttempts = 100;

struct SplitPath {
    QByteArray folder; // "." for a bare name
    QByteArray base;
};

SplitPath Split(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        return {".", path};
    }
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// ".lesson.lrc." — every temporary of one target starts so; the random part and the suffix follow.
QByteArray TemporaryPrefix(const QByteArray& base) {
    return '.' + base.left(kMaxBaseInTemporary) + '.';
}

QByteArray RandomPart() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray part(kRandomLength, 'x');
    for (char& c : part) {
        c = kAlphabet[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kAlphabet - 1))];
    }
    return part;
}

bool IsTemporaryOf(const QByteArray& name, const QByteArray& prefix) {
    return name.size() == prefix.size() + kRandomLength + qsizetype(sizeof kTemporarySuffix - 1) &&
           name.startsWith(prefix) && name.endsWith(kTemporarySuffix);
}

// A save holds a lock on its temporary until it ends, so a temporary nobody holds locked was
// left by a save that was killed; a save running elsewhere keeps its own.
void RemoveStaleTemporaries(const SplitPath& split) {
    const int dirFd = open(split.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        return;
    }
    DIR* dir = fdopendir(dirFd);
    if (!dir) {
        close(dirFd);
        return;
    }
    const QByteArray prefix = TemporaryPrefix(split.base);
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!IsTemporaryOf(name, prefix)) {
            continue;
        }
        const int fd = openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
            flock(fd, LOCK_EX | LOCK_NB) == 0) {
            unlinkat(dirFd, entry->d_name, 0);
        }
        close(fd);
    }
    closedir(dir);
}

QString Quoted(const QString& path) {
    return u'"' + path + u'"';
}

// The causes a learner meets when saving, in the interface's language; the rest as the C library
// names them.
QString ErrorText(int error) {
    switch (error) {
    case ENOSPC:
        return EngineError::tr("the disk is full");
    case EDQUOT:
        return EngineError::tr("the disk quota is used up");
    case EACCES:
    case EPERM:
        return EngineError::tr("no permission");
    case EROFS:
        return EngineError::tr("the disk is read-only");
    case EIO:
        return EngineError::tr("the disk reported an input/output error");
    default:
        return QString::fromStdString(std::generic_category().message(error));
    }
}

bool IsAccessError(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOENT || error == ENOTDIR;
}

} // namespace

AtomicFile::AtomicFile(const QString& path) : m_path(path), m_target(FileSystemName(path)) {}

AtomicFile::~AtomicFile() {
    Discard();
}

bool AtomicFile::Begin() {
    if (m_path.isEmpty()) {
        Fail(Failure::NotCreated, EngineError::tr("No file name was given."), 0);
        return false;
    }
    unsigned mode = 0;
    if (!CheckTarget(m_target, mode)) {
        return false;
    }
    RemoveStaleTemporaries(Split(m_target));
    if (!CreateTemporary(mode)) {
        return false;
    }
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool AtomicFile::CheckTarget(const QByteArray& target, unsigned& mode) {
    struct stat info {};
    if (lstat(target.constData(), &info) != 0) {
        if (errno != ENOENT) {
            Fail(IsAccessError(errno) ? Failure::NotCreated : Failure::WriteFailed,
                 EngineError::tr("Cannot write %1").arg(Quoted(m_path)), errno);
            return false;
        }
        mode = 0666; // a new file: the umask decides, as for any file the user creates
        return true;
    }
    // Renaming over a link would replace the link, writing through it could reach any file the
    // link names; neither is what the learner asked for.
    if (S_ISLNK(info.st_mode)) {
        Fail(Failure::Refused,
             EngineError::tr("%1 is a symbolic link; it is not written through.").arg(Quoted(m_path)), 0);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        Fail(Failure::Refused, EngineError::tr("%1 is not a regular file.").arg(Quoted(m_path)), 0);
        return false;
    }
    // Permission bits rather than access(): root may write anything, yet a file the learner made
    // read-only must keep its contents.
    if ((info.st_mode & S_IWUSR) == 0 || access(target.constData(), W_OK) != 0) {
        Fail(Failure::NotCreated, EngineError::tr("%1 is read-only.").arg(Quoted(m_path)), 0);
        return false;
    }
    mode = info.st_mode & 07777;
    return true;
}

bool AtomicFile::CreateTemporary(unsigned mode) {
    const SplitPath split = Split(m_target);
    const QByteArray prefix =
        (split.folder == "/" ? QByteArray("/") : split.folder + '/') + TemporaryPrefix(split.base);
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        const QByteArray candidate = prefix + RandomPart() + kTemporarySuffix;
        m_fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = candidate;
            flock(m_fd, LOCK_EX);
            // An existing file keeps its permissions; a new one gets what the umask leaves.
            if (mode != 0666) {
                fchmod(m_fd, mode);
            }
            return true;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    Fail(IsAccessError(errno) ? Failure::NotCreated : Failure::WriteFailed,
         EngineError::tr("Cannot write %1").arg(Quoted(m_path)), errno);
    return false;
}

bool AtomicFile::seek(qint64 pos) {
    if (m_fd < 0 || lseek(m_fd, pos, SEEK_SET) != pos) {
        return false;
    }
    return QIODevice::seek(pos);
}

qint64 AtomicFile::size() const {
    struct stat info {};
    return m_fd >= 0 && fstat(m_fd, &info) == 0 ? info.st_size : 0;
}

qint64 AtomicFile::readData(char*, qint64) {
    return -1;
}

qint64 AtomicFile::writeData(const char* data, qint64 size) {
    if (m_fd < 0 || !m_outcome.Written()) {
        return -1;
    }
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A zero-byte write makes no progress; treat it as the disk being full.
            Fail(Failure::WriteFailed, EngineError::tr("Writing %1 failed").arg(Quoted(m_path)),
                 n < 0 ? errno : ENOSPC);
            return -1;
        }
        done += n;
    }
    return done;
}

bool AtomicFile::Commit() {
    if (m_fd < 0 || !m_outcome.Written()) {
        Discard();
        return false;
    }
    QIODevice::close();
    // Some file systems report a full disk only when the data reaches it.
    if (fsync(m_fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        Fail(Failure::WriteFailed, EngineError::tr("Writing %1 failed").arg(Quoted(m_path)), errno);
        Discard();
        return false;
    }
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0) {
        Fail(Failure::WriteFailed, EngineError::tr("Writing %1 failed").arg(Quoted(m_path)), errno);
        Discard();
        return false;
    }
    if (rename(m_temporary.constData(), m_target.constData()) != 0) {
        Fail(Failure::WriteFailed, EngineError::tr("Cannot replace %1").arg(Quoted(m_path)), errno);
        Discard();
        return false;
    }
    m_temporary.clear();
    return true;
}

void AtomicFile::Fail(Failure failure, const QString& what, int error) {
    if (!m_outcome.Written()) {
        return; // the first cause is the one worth telling
    }
    m_outcome.failure = failure;
    m_outcome.reason = error != 0 ? EngineError::tr("%1: %2.").arg(what, ErrorText(error)) : what;
    setErrorString(m_outcome.reason);
}

void AtomicFile::Discard() {
    if (isOpen()) {
        QIODevice::close();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        unlink(m_temporary.constData());
        m_temporary.clear();
    }
}

AtomicFile::Outcome AtomicFile::Replace(const QString& path, const QByteArray& bytes) {
    AtomicFile file(path);
    if (file.Begin() && file.write(bytes) == bytes.size()) {
        file.Commit();
    }
    file.Discard();
    return file.Result();
}

} // namespace echoloop::engine
