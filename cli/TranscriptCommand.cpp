/*
 * Runs one import from argument parsing to the printed result. ImportTranscript reads the
 * transcript and the marks file, decodes the recording to count its marks, and only then fills the
 * texts and writes, so a throw on the way never reaches the write. Failures travel as exceptions,
 * which TranscriptCommand turns into a "failed" line on standard output and exit code 1.
 */
#include "cli/TranscriptCommand.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "cli/Arguments.h"
#include "cli/DecodeSamples.h"
#include "cli/RecordingMarks.h"
#include "cli/RecordingTextArguments.h"
#include "engine/decode/MediaDecoder.h"
#include "marks/core/MarkList.h"
#include "marks/core/MarksFile.h"
#include "marks/core/TranscriptFile.h"
#include "marks/core/TranscriptFill.h"
#include "subtitles/core/SentenceCutter.h"

namespace echoloop::cli {
namespace {

constexpr char kUsage[] =
    "usage: echoloop-cli transcript FILE TEXT [--unicode] [--force]\n"
    "  cuts the plain-text transcript TEXT (UTF-8, UTF-16 or GB18030) into sentences\n"
    "  and gives them in order to the sentences of FILE's marks file (NAME.lrc);\n"
    "  the marks stay where they are\n"
    "  --unicode    write the marks file in UTF-16LE with a byte-order mark (a marks file that\n"
    "               is UTF-16 already stays so)\n"
    "  --force      rewrite a marks file that could be read only up to a zero byte, losing the\n"
    "               rest of it\n"
    "  --           what follows are file names, even when they begin with '-'\n";

using TranscriptOptions = RecordingTextOptions;

// An empty result is thrown as an error too, so the caller gets at least one sentence.
QStringList TranscriptSentences(const QString& path) {
    const marks::TranscriptText read = marks::ReadTranscriptFile(path);
    // Tested before the general check, which would also match TooLarge and lose the hint about the
    // size.
    if (read.failure == marks::TranscriptFailure::TooLarge) {
        throw std::runtime_error("the transcript " + path.toStdString() + " is too large (over 4 MiB)");
    }
    if (read.failure != marks::TranscriptFailure::None) {
        throw std::runtime_error("cannot read the transcript " + path.toStdString());
    }
    QStringList sentences = subtitles::CutIntoSentences(read.text);
    if (sentences.isEmpty()) {
        throw std::runtime_error("the transcript " + path.toStdString() + " holds no text");
    }
    return sentences;
}

// The number of marks the program makes of the lyric lines when it opens the recording: the
// sentences are counted as the learner sees them there.
int MarkCountOf(const QString& recording, const QVector<CLyric>& lyrics) {
    // The whole recording is decoded just for this count, because the marks depend on the samples
    // as well as on the lyric lines. The mark list itself is dropped on return.
    const engine::DecodedMedia media = DecodeSamples(recording);
    uint32_t markList[marks::kMaxMarks];
    return MarksOfRecording(lyrics, *media.pcm, markList);
}

marks::TranscriptFill ImportTranscript(const TranscriptOptions& options) {
    const QStringList sentences = TranscriptSentences(options.text);
    RecordingMarks read = ReadRecordingMarks(options.recording);
    // The new file is built from what was read, so this check has to come before the write
    // replaces the old one.
    RequireWholeMarksFile(read, options.force);
    QVector<CLyric>& lyrics = read.lyrics;
    const int markCount = MarkCountOf(options.recording, lyrics);
    // With 0 or 1 marks there is no sentence to give a text to.
    if (markCount < 2) {
        throw std::runtime_error("the marks file holds no sentences (split the file first)");
    }
    const marks::TranscriptFill fill = marks::FillSentenceTexts(sentences, markCount, lyrics);
    // The option can only turn UTF-16 on: a file that begins with the bytes FF FE stays UTF-16
    // without --unicode.
    const bool unicode = options.unicode || read.bytes.startsWith("\xFF\xFE");
    const engine::AtomicFile::Outcome written = marks::WriteMarksFileAtomically(
        read.path, marks::EncodeMarksText(marks::MarksFileText(read.header, lyrics), unicode));
    if (!written.Written()) {
        throw std::runtime_error(written.reason.toStdString());
    }
    return fill;
}

} // namespace

int TranscriptCommand(const QStringList& args) {
    const std::optional<TranscriptOptions> options = ParseRecordingTextArguments(args);
    // The code below dereferences options, so AnswerUsage must return an exit code whenever
    // parsing failed.
    if (const std::optional<int> exitCode =
            AnswerUsage(options.has_value(), options && options->help, kUsage)) {
        return *exitCode;
    }
    // Declared outside the try block because both the success line and the failure line print it.
    const QByteArray shown = Shown(options->recording);
    try {
        const marks::TranscriptFill fill = ImportTranscript(*options);
        // A difference is reported but is no failure: 12 transcript sentences against 10 in the
        // recording still end with exit code 0.
        if (fill.CountsDiffer()) {
            std::printf("Transcript %d sentences, recording %d\n", fill.transcriptSentences,
                        fill.recordingSentences);
        }
        std::printf("%s: %d sentences filled\n", shown.constData(), fill.filled);
        return 0;
    } catch (const std::exception& error) {
        std::printf("%s: failed: %s\n", shown.constData(), error.what());
        return 1;
    }
}

} // namespace echoloop::cli
