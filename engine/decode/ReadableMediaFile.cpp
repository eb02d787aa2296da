#include "engine/decode/ReadableMediaFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include "engine/EngineError.h"
#include "engine/decode/FfmpegContainer.h"
#include "engine/file/FileSystemName.h"
#include "engine/file/LocalFile.h"

namespace echoloop::engine {

void CheckReadableMediaFile(const QString& path) {
    if (path.isEmpty()) {
        throw EngineError(EngineError::tr("No file name was given."));
    }
    // Checked before anything opens the file: opening a FIFO would wait for a writer for ever, and
    // a device such as /dev/zero never ends.
    switch (KindOf(path, true)) {
    case FileKind::Missing:
        throw EngineError(EngineError::tr("The file %1 does not exist.").arg(Quoted(path)));
    case FileKind::Folder:
        throw EngineError(EngineError::tr("%1 is a folder, not an audio file.").arg(Quoted(path)));
    case FileKind::Regular:
        break;
    default:
        throw EngineError(
            EngineError::tr("%1 is not a regular file (a device, a FIFO or a socket).").arg(Quoted(path)));
    }
    const QByteArray name = FileSystemName(path);
    if (access(name.constData(), R_OK) != 0) {
        throw EngineError(EngineError::tr("The file %1 cannot be read (no permission).").arg(Quoted(path)));
    }
    struct stat info {};
    if (stat(name.constData(), &info) == 0 && info.st_size == 0) {
        throw EngineError(EngineError::tr("The file %1 is empty.").arg(Quoted(path)));
    }
}

} // namespace echoloop::engine
