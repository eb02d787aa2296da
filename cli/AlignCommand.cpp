/*
 * Turns a recording and its plain-text transcript into a marks file, then reports where each
 * sentence was placed. The recording is decoded, the transcript cut into sentences, and both go to
 * the aligner; the sentences it found become cues, which are written out as marks. Every failure
 * on that path is thrown as an exception, and the command turns it into one message and exit code
 * 1. Nothing is printed per sentence until the marks file has been written.
 */
#include "cli/AlignCommand.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/core/MonoSignal.h"
#include "analysis/core/TranscriptAlignment.h"
#include "cli/Arguments.h"
#include "cli/DecodeSamples.h"
#include "cli/RecordingTextArguments.h"
#include "engine/file/LocalFile.h"
#include "marks/core/MarkList.h"
#include "marks/core/MarksFile.h"
#include "marks/core/TranscriptFile.h"
#include "subtitles/core/SentenceCutter.h"
#include "timedtext/core/CueSentences.h"

namespace echoloop::cli {
namespace {

constexpr char kUsage[] =
    "usage: echoloop-cli align FILE TEXT [--unicode] [--force]\n"
    "  finds where each sentence of the plain-text transcript TEXT (UTF-8, UTF-16 or GB18030) is\n"
    "  spoken in FILE and writes FILE's marks file (NAME.lrc): a mark at each sentence's start with\n"
    "  the sentence as its text. Prints per sentence: START_MS END_MS CONFIDENCE TEXT\n"
    "  --unicode    write the marks file in UTF-16LE with a byte-order mark\n"
    "  --force      replace a marks file FILE already has (its marks and texts are lost)\n"
    "  --           what follows are file names, even when they begin with '-'\n";

using AlignOptions = RecordingTextOptions;

std::string Text(const QString& text) {
    return Shown(text).toStdString();
}

// The result holds at least one sentence: a file that is too large, cannot be read or yields no
// sentence ends in an exception whose text names the transcript. The size case is tested first
// because it has a message of its own.
QStringList TranscriptSentences(const QString& path) {
    const marks::TranscriptText read = marks::ReadTranscriptFile(path);
    if (read.failure == marks::TranscriptFailure::TooLarge) {
        throw std::runtime_error("the transcript " + Text(path) + " is too large (over 4 MiB)");
    }
    if (read.failure != marks::TranscriptFailure::None) {
        throw std::runtime_error("cannot read the transcript " + Text(path));
    }
    QStringList sentences = subtitles::CutIntoSentences(read.text);
    if (sentences.isEmpty()) {
        throw std::runtime_error("the transcript " + Text(path) + " holds no text");
    }
    return sentences;
}

// The two lists run in parallel: places[i] belongs to sentences[i], including sentences that were
// not found. Both the cue loop and the printing index them together, so neither list may be
// filtered or reordered alone.
struct Aligned {
    QStringList sentences;
    std::vector<analysis::SentencePlace> places;
};

Aligned AlignAndWrite(const AlignOptions& options) {
    // Checked before the long work: the recording must open, and a marks file of the learner's
    // own is not replaced without being asked.
    const engine::DecodedMedia media = DecodeSamples(options.recording);
    const QString marksPath = marks::MarksPathFor(options.recording);
    if (engine::KindOf(marksPath, false) != engine::FileKind::Missing && !options.force) {
        throw std::runtime_error("it has a marks file already, " + Text(marksPath) +
                                 " (--force replaces it, losing its marks and texts)");
    }
    Aligned aligned;
    aligned.sentences = TranscriptSentences(options.text);
    // One UTF-8 text per sentence, in transcript order, so that the places returned can be matched
    // back by index.
    std::vector<std::string> texts;
    for (const QString& sentence : aligned.sentences) {
        texts.push_back(sentence.toStdString());
    }
    const analysis::MonoSignal signal = analysis::MonoFromInterleaved(
        media.pcm->data(), media.pcm->frames(), media.pcm->channels(), media.pcm->rate());
    aligned.places = analysis::AlignTranscript(signal, texts);

    timedtext::SubtitleCues cues;
    for (qsizetype i = 0; i < aligned.sentences.size(); ++i) {
        const analysis::SentencePlace& place = aligned.places[size_t(i)];
        // A sentence not found has no place to mark; a guessed one would mislead the learner.
        if (!place.found) {
            continue;
        }
        cues.push_back({int64_t(place.startMs), int64_t(place.endMs), aligned.sentences[i]});
    }
    // Stops before the write, so a transcript that matches nowhere leaves an existing marks file
    // as it was, even with --force.
    if (cues.empty()) {
        throw std::runtime_error("none of the transcript's sentences was found in the recording");
    }
    // The cues are moved from here and must not be used afterwards; the caller reports from the
    // sentences and places instead.
    const engine::AtomicFile::Outcome written = marks::WriteMarksFileAtomically(
        marksPath, marks::EncodeMarksText(marks::MarksFileText(QString::fromUtf16(marks::kMarksHeader),
                                                               timedtext::SentencesFromCues(std::move(cues))),
                                          options.unicode));
    if (!written.Written()) {
        throw std::runtime_error(written.reason.toStdString());
    }
    return aligned;
}

} // namespace

int AlignCommand(const QStringList& args) {
    const std::optional<AlignOptions> options = ParseRecordingTextArguments(args);
    // options is tested before help is read, since it is empty when the arguments were not
    // understood. Past this block it holds a value and can be dereferenced.
    if (const std::optional<int> exitCode =
            AnswerUsage(options.has_value(), options && options->help, kUsage)) {
        return *exitCode;
    }
    const QByteArray shown = Shown(options->recording);
    try {
        const Aligned aligned = AlignAndWrite(*options);
        for (qsizetype i = 0; i < aligned.sentences.size(); ++i) {
            const analysis::SentencePlace& place = aligned.places[size_t(i)];
            const QByteArray text = aligned.sentences[i].toUtf8();
            // Sentences that were not found get their line here too, so stdout keeps one line per
            // transcript sentence; the notice that one was left out goes to stderr, numbered from
            // 1.
            std::printf("%lld %lld %.2f %s\n", static_cast<long long>(place.startMs),
                        static_cast<long long>(place.endMs), double(place.confidence), text.constData());
            if (!place.found) {
                std::fprintf(stderr,
                             "%s: sentence %lld does not seem to be in the recording, left out of the marks "
                             "file: %s\n",
                             shown.constData(), static_cast<long long>(i + 1), text.constData());
            }
        }
        return 0;
    } catch (const std::exception& error) {
        // Also reached for a failed write, whose reason arrives as the exception's text.
        std::printf("%s: failed: %s\n", shown.constData(), error.what());
        return 1;
    }
}

} // namespace echoloop::cli
