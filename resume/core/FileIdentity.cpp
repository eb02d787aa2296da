/*
 * Turns a path into the identity that resume entries are matched by, made of the resolved path,
 * size and modification time.
 */
#include "resume/core/FileIdentity.h"

#include <cstdlib>

#include <sys/stat.h>

#include "engine/file/FileSystemName.h"

namespace echoloop::resume {

std::optional<FileIdentity> IdentifyFile(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // realpath allocates the result when given a null buffer, so it must be released with free.
    char* resolved = realpath(engine::FileSystemName(path).constData(), nullptr);
    if (!resolved) {
        return std::nullopt;
    }
    FileIdentity identity;
    identity.path = QByteArray(resolved);
    std::free(resolved);
    struct stat info {};
    if (stat(identity.path.constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    identity.size = info.st_size;
    // Widened before multiplying, so the product is computed in 64 bits.
    identity.mtimeNs = int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return identity;
}

} // namespace echoloop::resume
