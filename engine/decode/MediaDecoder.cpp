/*
 * Picks the decoder for a media file by its name's suffix and runs it with a monitor made from the
 * caller's options. The suffixes cda and vox have decoders of their own, and the listed kinds go
 * to FFmpeg. Another suffix ends in an error that names the supported kinds. That text and the
 * extension check both come from DecodableKinds, which must stay in step with the branches of
 * DecodeMediaFile.
 */
#include "engine/decode/MediaDecoder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

extern "C" {
#include <libavutil/log.h>
}

#include "engine/EngineError.h"
#include "engine/decode/CdTrackReader.h"
#include "engine/decode/DecodeMonitor.h"
#include "engine/decode/DecoderCount.h"
#include "engine/decode/FfmpegFileDecoder.h"
#include "engine/decode/ReadableMediaFile.h"
#include "engine/decode/VoxDecoder.h"

namespace echoloop::engine {

namespace {

// What FFmpeg demuxes for us: the long-standing kinds, then podcasts and audiobooks (AAC, FLAC,
// Opus) and films, whose sound alone is decoded.
const QStringList kFfmpegKinds = {"mp3", "mp2",  "mpa",  "wav",  "ogg", "wma", "m4a", "aac",
                                  "m4b", "flac", "opus", "webm", "mp4", "mkv", "mov", "avi"};
// The entries at the front of the list, mp3 to wma, that DecodableKinds puts before vox and cda.
// Inserting a kind among them moves the split.
constexpr qsizetype kOldFfmpegKinds = 6;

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

} // namespace

DecodedMedia DecodeMediaFile(const QString& path, const DecodeOptions& options) {
    // FFmpeg's complaints about damaged frames are ours to report, not stderr's.
    av_log_set_level(AV_LOG_QUIET);
    CheckReadableMediaFile(path);

    // Only the part after the last dot counts, lower-cased because the comparisons below are
    // case-sensitive: "Talk.EN.MP3" gives "mp3".
    const QString suffix = QFileInfo(path).suffix().toLower();
    const PcmStoreOptions store{CacheDir(options), options.peaks};
    DecodeMonitor monitor(options);
    if (suffix == QLatin1String("cda")) {
        return CdTrackReader(path, options.cdDevice, store).Decode(monitor);
    }
    if (suffix == QLatin1String("vox")) {
        return VoxDecoder(path, store).Decode(monitor);
    }
    if (kFfmpegKinds.contains(suffix)) {
        return FfmpegFileDecoder(path, store, DecoderCount(options.decoders), options.minRangeMs,
                                 options.soundTrack)
            .Decode(monitor);
    }
    throw EngineError(EngineError::tr("The file %1 is of a kind that cannot be opened. Supported kinds: %2.")
                          .arg(Quoted(path), DecodableKinds().join(QStringLiteral(", "))));
}

QStringList DecodableKinds() {
    return kFfmpegKinds.first(kOldFfmpegKinds) + QStringList{"vox", "cda"} +
           kFfmpegKinds.sliced(kOldFfmpegKinds);
}

bool IsDecodableKind(const QString& extension) {
    return DecodableKinds().contains(extension.toLower());
}

} // namespace echoloop::engine
