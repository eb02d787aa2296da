#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

namespace echoloop::resume {

/// A recording as the per-file memory knows it: the same bytes at the same place. A file that was
/// replaced or edited since (another size or modification time) is another recording.
struct FileIdentity {
    QByteArray path;     ///< canonical, absolute, the file system's bytes (any byte but NUL)
    int64_t size = 0;    ///< bytes
    int64_t mtimeNs = 0; ///< modification time, nanoseconds since the epoch

    bool operator==(const FileIdentity&) const = default;
};

/// The identity of the regular file path names (links resolved, "." and ".." gone); nothing when it
/// does not exist or is not a regular file. Paths go through FileSystemName. Any thread.
std::optional<FileIdentity> IdentifyFile(const QString& path);

} // namespace echoloop::resume
