#include "export/core/SentenceWriter.h"

#include <algorithm>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>

#include "engine/EngineError.h"
#include "engine/encode/Mp3Writer.h"
#include "engine/file/AtomicFile.h"

namespace echoloop::library {

namespace {

// QSaveFile lost the error of its buffered flush: a full disk left empty sentence files behind.
bool WriteWhole(const QString& path, const QByteArray& bytes) {
    return engine::AtomicFile::Replace(path, bytes).Written();
}

QByteArray EncodeSentence(const SentenceJob& job, const RecordingPcm& pcm, const engine::Mp3Params& mp3) {
    const uint64_t to = std::min<uint64_t>(job.cut.to, pcm.frames);
    const uint64_t from = std::min<uint64_t>(job.cut.from, to);
    const auto channels = uint64_t(pcm.channels);
    std::vector<int16_t> audio((to - from + job.cut.silenceFrames) * channels, 0);
    std::copy(pcm.samples + from * channels, pcm.samples + to * channels, audio.begin());

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    engine::WriteMp3(buffer, audio.data(), audio.size() / channels, pcm.rate, pcm.channels, mp3, job.title);
    return bytes;
}

} // namespace

void WriteSentenceFiles(const SentenceJob& job, const RecordingPcm& pcm, const engine::Mp3Params& mp3,
                        int copies) {
    const QByteArray mp3Bytes = EncodeSentence(job, pcm, mp3);
    for (int copy = 0; copy < copies; ++copy) {
        if (job.writeLrc) {
            WriteWhole(CopyPath(job.stem, copy, "lrc"), job.lrc);
        }
        const QString path = CopyPath(job.stem, copy, "mp3");
        if (!WriteWhole(path, mp3Bytes)) {
            throw engine::EngineError(
                QCoreApplication::translate("EngineError", "Cannot write %1").arg(u'"' + path + u'"'));
        }
    }
}

} // namespace echoloop::library
