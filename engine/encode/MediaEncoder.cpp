/*
 * Turns a block of PCM into a finished media file: the request is checked first, then an atomic
 * file is begun, the encoder chosen by the path's extension writes into it, and the commit comes
 * last. The lower-case extension returned by the check is the sole key for the choice of encoder,
 * so the kinds accepted there and the branches of the dispatch must stay in step. An exception
 * thrown while encoding skips the commit.
 */
#include "engine/encode/MediaEncoder.h"

#include <vector>

#include <QFileInfo>

#include "engine/EngineError.h"
#include "engine/encode/EncodeResample.h"
#include "engine/encode/FfmpegWriter.h"
#include "engine/encode/Mp3Writer.h"
#include "engine/encode/VoxCodec.h"
#include "engine/encode/WavWriter.h"
#include "engine/file/AtomicFile.h"

namespace echoloop::engine {

namespace {

// Holds the whole content in memory twice over, as resampled mono and as encoded bytes, before a
// single write.
void writeVox(QIODevice& out, const int16_t* samples, uint64_t frames, int rate, int channels) {
    const std::vector<int16_t> mono = ResampleForEncoding(samples, frames, rate, channels, kVoxRate, 1);
    const std::vector<uint8_t> bytes = EncodeVox(mono.data(), mono.size());
    const auto size = static_cast<qint64>(bytes.size());
    // A short count is a failure too, not just -1, so a partly written body never reaches the
    // commit.
    if (out.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        throw EngineError(EngineError::tr("Writing the VOX file failed: %1").arg(out.errorString()));
    }
}

void writeByKind(QIODevice& out, const QString& kind, const int16_t* samples, uint64_t frames, int rate,
                 int channels, const EncodeOptions& options) {
    if (kind == "wav") {
        WriteWav(out, samples, frames, rate, channels);
    } else if (kind == "mp3") {
        WriteMp3(out, samples, frames, rate, channels, options.mp3, options.title);
    } else if (kind == "ogg") {
        WriteWithFfmpeg(out, FfmpegKind::OggVorbis, samples, frames, rate, channels, options.title);
    } else if (kind == "wma") {
        WriteWithFfmpeg(out, FfmpegKind::Wma, samples, frames, rate, channels, options.title);
    } else {
        // Only vox is left here, because checkedKind refuses other suffixes; a kind added there
        // without a branch here would be written as VOX.
        writeVox(out, samples, frames, rate, channels);
    }
}

// Refuses what cannot be written before anything touches the disk.
QString checkedKind(const QString& path, const int16_t* samples, uint64_t frames, int rate, int channels) {
    // Only the part after the last dot counts: "talk.v2.MP3" gives "mp3", and a name without a dot
    // gives an empty kind, refused below.
    const QString kind = QFileInfo(path).suffix().toLower();
    if (kind == "cda") {
        throw EngineError(
            EngineError::tr("Cannot write CD tracks (.cda): an audio CD cannot be recorded this way. "
                            "Choose another file type."));
    }
    if (kind != "wav" && kind != "mp3" && kind != "ogg" && kind != "wma" && kind != "vox") {
        throw EngineError(
            EngineError::tr("Cannot save as \"%1\": unknown file type. Use .wav, .mp3, .ogg, .wma or .vox.")
                .arg(QFileInfo(path).fileName()));
    }
    if (rate <= 0 || (channels != 1 && channels != 2)) {
        throw EngineError(
            EngineError::tr("Cannot save audio with %1 Hz and %2 channels.").arg(rate).arg(channels));
    }
    // Null samples pass when frames is 0, since empty content may be saved.
    if (frames > 0 && !samples) {
        throw EngineError(EngineError::tr("Cannot save: the audio samples are missing."));
    }
    return kind;
}

} // namespace

void EncodeMediaFile(const QString& path, const int16_t* samples, uint64_t frames, int rate, int channels,
                     const EncodeOptions& options) {
    const QString kind = checkedKind(path, samples, frames, rate, channels);
    AtomicFile file(path);
    if (!file.Begin()) {
        throw EngineError(file.Result().reason.toStdString());
    }
    writeByKind(file, kind, samples, frames, rate, channels, options);
    if (!file.Commit()) {
        throw EngineError(file.Result().reason.toStdString());
    }
}

} // namespace echoloop::engine
