/*
 * Classifies paths from their stat mode and lists a folder's regular files, reporting failure
 * through plain results instead of exceptions.
 */
#include "engine/file/LocalFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/file/FileSystemName.h"

namespace echoloop::engine {

namespace {

FileKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileKind::Regular;
    }
    if (S_ISDIR(mode)) {
        return FileKind::Folder;
    }
    return S_ISLNK(mode) ? FileKind::Link : FileKind::Other;
}

} // namespace

FileKind KindOf(const QString& path, bool followLinks) {
    const QByteArray name = FileSystemName(path);
    struct stat info {};
    const int result = followLinks ? stat(name.constData(), &info) : lstat(name.constData(), &info);
    // Any failure counts as Missing, including a parent folder that may not be searched.
    return result == 0 ? KindOfMode(info.st_mode) : FileKind::Missing;
}

bool IsReadableRegularFile(const QString& path) {
    // The kind is tested as well because access alone would also accept a readable folder or FIFO.
    return KindOf(path, true) == FileKind::Regular && access(FileSystemName(path).constData(), R_OK) == 0;
}

QStringList RegularFilesIn(const QString& folder) {
    QStringList names;
    const int dirFd = open(FileSystemName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        return names;
    }
    DIR* dir = fdopendir(dirFd);
    // Once fdopendir succeeds, the stream owns dirFd and closedir closes it; only on failure is it
    // closed here.
    if (!dir) {
        close(dirFd);
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        struct stat info {};
        // Flags of 0 follow links, so a dangling link fails and is skipped.
        if (fstatat(dirFd, entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode)) {
            names.append(NameFromFileSystem(QByteArray(entry->d_name)));
        }
    }
    closedir(dir);
    return names;
}

} // namespace echoloop::engine
