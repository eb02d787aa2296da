#include "export/core/SentenceWriter.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include "engine/EngineError.h"
#include "engine/encode/Mp3Stream.h"
#include "engine/file/AtomicFile.h"
#include "engine/file/FileSystemName.h"

namespace echoloop::library {

namespace {

// Copies of a sentence file are read from the first one in pieces of this size.
constexpr qint64 kCopyPiece = 64 * 1024;

// QSaveFile lost the error of its buffered flush: a full disk left empty sentence files behind.
// The reason names the file and the cause (a full disk, a link in the way).
void WriteWhole(const QString& path, const QByteArray& bytes) {
    const engine::AtomicFile::Outcome outcome = engine::AtomicFile::Replace(path, bytes);
    if (!outcome.Written()) {
        throw engine::EngineError(outcome.reason);
    }
}

// Runs write into the file at path, which is then there whole or not at all. The file's own
// failure, which names the cause, wins over what the writer made of it.
template <typename Write> void WriteFile(const QString& path, Write write) {
    engine::AtomicFile file(path);
    try {
        if (!file.Begin()) {
            throw engine::EngineError(file.Result().reason);
        }
        write(file);
        if (!file.Commit()) {
            throw engine::EngineError(file.Result().reason);
        }
    } catch (const engine::EngineError&) {
        if (!file.Result().Written()) {
            throw engine::EngineError(file.Result().reason);
        }
        throw;
    }
}

// The sentence is read in place and its pause fed as silence: a file costs the same memory
// whatever its length.
void EncodeSentence(const SentenceJob& job, const RecordingPcm& pcm, const engine::Mp3Params& mp3,
                    const QString& path) {
    const uint64_t to = std::min<uint64_t>(job.cut.to, pcm.frames);
    const uint64_t from = std::min<uint64_t>(job.cut.from, to);
    WriteFile(path, [&](QIODevice& out) {
        engine::Mp3Stream stream(out, pcm.rate, pcm.channels, mp3, job.title);
        stream.Write(pcm.samples + from * uint64_t(pcm.channels), to - from);
        stream.WriteSilence(job.cut.silenceFrames);
        stream.Finish();
    });
}

[[noreturn]] void CannotRead(const QString& path, const QString& cause) {
    throw engine::EngineError(
        engine::EngineError::tr("Cannot read the file %1: %2").arg(u'"' + path + u'"', cause));
}

// Opened by the same bytes the first copy was written under, so a folder whose name is not UTF-8
// works as it does for the writing.
void CopyFile(const QString& from, const QString& to) {
    const int fd = ::open(engine::FileSystemName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        CannotRead(from, QString::fromStdString(std::generic_category().message(errno)));
    }
    QFile source;
    if (!source.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        CannotRead(from, source.errorString());
    }
    WriteFile(to, [&](QIODevice& out) {
        while (!source.atEnd()) {
            const QByteArray piece = source.read(kCopyPiece);
            if (piece.isEmpty()) {
                CannotRead(from, source.errorString());
            }
            if (out.write(piece) != piece.size()) {
                throw engine::EngineError(out.errorString());
            }
        }
    });
}

} // namespace

void WriteSentenceFiles(const SentenceJob& job, const RecordingPcm& pcm, const engine::Mp3Params& mp3,
                        int copies) {
    const QString first = CopyPath(job.stem, 0, "mp3");
    for (int copy = 0; copy < copies; ++copy) {
        if (job.writeLrc) {
            WriteWhole(CopyPath(job.stem, copy, "lrc"), job.lrc);
        }
        if (copy == 0) {
            EncodeSentence(job, pcm, mp3, first);
        } else {
            CopyFile(first, CopyPath(job.stem, copy, "mp3"));
        }
    }
}

} // namespace echoloop::library
