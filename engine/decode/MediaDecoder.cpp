#include "engine/decode/MediaDecoder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavutil/log.h>
}

#include "engine/EngineError.h"
#include "engine/decode/CdTrackReader.h"
#include "engine/decode/DecodeMonitor.h"
#include "engine/decode/DecoderCount.h"
#include "engine/decode/FfmpegFileDecoder.h"
#include "engine/decode/VoxDecoder.h"
#include "engine/file/FileSystemName.h"
#include "engine/file/LocalFile.h"

namespace echoloop::engine {

namespace {

QString Quoted(const QString& path) {
    return QStringLiteral("\"%1\"").arg(path);
}

QString CacheDir(const DecodeOptions& options) {
    if (!options.cacheDir.isEmpty()) {
        return options.cacheDir;
    }
    // $XDG_CACHE_HOME, or ~/.cache when unset
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/echoloop");
}

void CheckReadableFile(const QString& path) {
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

} // namespace

DecodedMedia DecodeMediaFile(const QString& path, const DecodeOptions& options) {
    // FFmpeg's complaints about damaged frames are ours to report, not stderr's.
    av_log_set_level(AV_LOG_QUIET);
    CheckReadableFile(path);

    const QString suffix = QFileInfo(path).suffix().toLower();
    const PcmStoreOptions store{CacheDir(options), options.peaks};
    DecodeMonitor monitor(options);
    if (suffix == QLatin1String("cda")) {
        return CdTrackReader(path, options.cdDevice, store).Decode(monitor);
    }
    if (suffix == QLatin1String("vox")) {
        return VoxDecoder(path, store).Decode(monitor);
    }
    static const QStringList kContainerSuffixes = {"mp3", "mp2", "mpa", "wav", "ogg", "wma"};
    if (kContainerSuffixes.contains(suffix)) {
        return FfmpegFileDecoder(path, store, DecoderCount(options.decoders), options.minRangeMs)
            .Decode(monitor);
    }
    throw EngineError(EngineError::tr("The file %1 is of a kind that cannot be opened. Supported kinds: mp3, "
                                      "mp2, mpa, wav, ogg, wma, vox, cda.")
                          .arg(Quoted(path)));
}

} // namespace echoloop::engine
