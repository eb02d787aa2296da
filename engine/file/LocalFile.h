#pragma once

#include <QString>
#include <QStringList>

namespace echoloop::engine {

/// What a path names on the local file system. Paths go through FileSystemName.
enum class FileKind {
    Missing, ///< nothing there, or a symbolic link that leads nowhere when links are followed
    Regular,
    Folder,
    Link,  ///< a symbolic link (only when links are not followed)
    Other, ///< a FIFO, a device, a socket: nothing to open as a recording or marks file
};

/// The kind of path, following symbolic links or not. Any thread.
FileKind KindOf(const QString& path, bool followLinks);

/// True when path (links followed) is a regular file this process may read: what opening a
/// recording needs, decided without opening it, since opening a FIFO waits for a writer. Any thread.
bool IsReadableRegularFile(const QString& path);

/// The names of the entries of folder whose kind (links followed) is Regular, each as
/// NameFromFileSystem gives it, so that names which are not UTF-8 survive. Unsorted; empty when the
/// folder cannot be read. Any thread.
QStringList RegularFilesIn(const QString& folder);

} // namespace echoloop::engine
