/*
 * Builds a recording's marks file from timed subtitles. The parsed options decide the source: a
 * named subtitle file, a numbered track inside the recording, or whatever SubtitlesBeside finds.
 * WriteMarks decodes the recording, refuses to overwrite unasked, fetches the sentences, and works
 * out how many of them the recording can hold. The steps throw on failure, and SubtitlesCommand
 * turns the outcome into printed lines and an exit code.
 */
#include "cli/SubtitlesCommand.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "cli/Arguments.h"
#include "cli/DecodeSamples.h"
#include "cli/RecordingMarks.h"
#include "engine/file/LocalFile.h"
#include "marks/core/MarkList.h"
#include "marks/core/MarksFile.h"
#include "timedtext/core/CueSentences.h"
#include "timedtext/core/EmbeddedSubtitles.h"
#include "timedtext/core/SubtitleFile.h"
#include "timedtext/core/SubtitlesBeside.h"

namespace echoloop::cli {
namespace {

constexpr char kUsage[] =
    "usage: echoloop-cli subtitles FILE [SUBTITLE_FILE] [--track N] [--unicode] [--force]\n"
    "  writes FILE's marks file (NAME.lrc) from timed subtitles: a sentence at each cue, the cue's\n"
    "  text as its text, and an untexted stretch where the cues pause for more than a second\n"
    "  SUBTITLE_FILE  an SRT, WebVTT, ASS or SSA file (UTF-8, UTF-16 or GB18030); without it and\n"
    "                 without --track: NAME.srt, .vtt, .ass, .ssa or NAME.LANG.srt beside FILE,\n"
    "                 else FILE's own default text subtitle track\n"
    "  --track N      FILE's own subtitle track N (from 1, as `echoloop-cli info` lists them)\n"
    "  --unicode      write the marks file in UTF-16LE with a byte-order mark\n"
    "  --force        replace a marks file FILE already has (its marks and texts are lost)\n"
    "  --             what follows are file names, even when they begin with '-'\n";

struct SubtitlesOptions {
    QString recording;
    QString subtitleFile;
    // Counted from 1; 0 means that no track was asked for.
    int track = 0;
    bool unicode = false;
    bool force = false;
    bool help = false;
};

std::optional<SubtitlesOptions> ParseArguments(const QStringList& args) {
    SubtitlesOptions options;
    Arguments arguments(args);
    while (arguments.NextOption()) {
        const QString& option = arguments.Option();
        if (option == u"--help" || option == u"-h") {
            options.help = true;
        } else if (option == u"--unicode") {
            options.unicode = true;
        } else if (option == u"--force") {
            options.force = true;
        } else if (option == u"--track") {
            const std::optional<QString> value = arguments.Value();
            bool ok = false;
            options.track = value ? value->toInt(&ok) : 0;
            // Since 0 stands for "no track", it is refused as input: "0" converts but is below 1,
            // and "x" leaves ok false. A missing value also leaves ok false, and then there is no
            // text to quote in a message.
            if (!ok || options.track < 1) {
                if (value) {
                    std::fprintf(stderr, "echoloop-cli: --track takes a track number from 1, not \"%s\"\n",
                                 Shown(*value).constData());
                }
                return std::nullopt;
            }
        } else {
            arguments.ReportUnknown();
            return std::nullopt;
        }
    }
    // Help is returned before the file names are checked, so it works without a recording.
    if (options.help) {
        return options;
    }
    const QStringList& files = arguments.Files();
    // A subtitle file and --track name two different sources, so giving both is an error rather
    // than a silent choice.
    if (files.isEmpty() || files.size() > 2 || (files.size() == 2 && options.track > 0)) {
        return std::nullopt;
    }
    options.recording = files[0];
    // QStringList::value gives an empty string when there is no second name, and Sentences takes
    // an empty subtitleFile as none given.
    options.subtitleFile = files.value(1);
    return options;
}

std::string Text(const QString& text) {
    return Shown(text).toStdString();
}

// The caller rules out None before asking, so the default branch words the remaining failures as
// an unreadable file.
std::string FileReadFailure(const QString& path, timedtext::SubtitleFileFailure failure) {
    switch (failure) {
    case timedtext::SubtitleFileFailure::TooLarge:
        return "the subtitle file " + Text(path) + " is too large (over 4 MiB)";
    case timedtext::SubtitleFileFailure::NoCues:
        return "the subtitle file " + Text(path) + " holds no timed subtitles";
    default:
        return "cannot read the subtitle file " + Text(path);
    }
}

// The sentences from where the options say, or from where the program would take them.
timedtext::SubtitleSentences Sentences(const SubtitlesOptions& options) {
    // The order sets the precedence: a named file, then a numbered track, then the search. A
    // failure in a source the user named throws at once and never falls through to the next one.
    if (!options.subtitleFile.isEmpty()) {
        timedtext::SubtitleFileRead read = timedtext::ReadSubtitleFile(options.subtitleFile);
        if (read.failure != timedtext::SubtitleFileFailure::None) {
            throw std::runtime_error(FileReadFailure(options.subtitleFile, read.failure));
        }
        return {timedtext::SentencesFromCues(std::move(read.cues)), options.subtitleFile, 0};
    }
    if (options.track > 0) {
        timedtext::SubtitleSentences sentences{
            timedtext::SentencesFromCues(timedtext::ReadEmbeddedSubtitles(options.recording, options.track)),
            QString(), options.track};
        if (sentences.lyrics.isEmpty()) {
            throw std::runtime_error("subtitle track " + std::to_string(options.track) + " holds no text");
        }
        return sentences;
    }
    if (std::optional<timedtext::SubtitleSentences> found = timedtext::SubtitlesBeside(options.recording)) {
        return std::move(*found);
    }
    throw std::runtime_error(
        "no subtitles beside it (NAME.srt, .vtt, .ass, .ssa, NAME.LANG.srt) or inside it");
}

QString SourceOf(const timedtext::SubtitleSentences& sentences) {
    return sentences.file.isEmpty() ? QStringLiteral("subtitle track %1").arg(sentences.track)
                                    : sentences.file;
}

struct Written {
    int sentences;
    // Entries within the recording's marks that carry no text, as at pauses between cues.
    int untexted;
    // Texts among the sentences that got no place in the recording's marks.
    int leftOut;
    QString source;
};

Written WriteMarks(const SubtitlesOptions& options) {
    // Checked before anything is read: the recording must open, and a marks file of the learner's
    // own is not replaced without being asked.
    const engine::DecodedMedia media = DecodeSamples(options.recording);
    const QString marksPath = marks::MarksPathFor(options.recording);
    // The false argument keeps KindOf from following a symbolic link, so a link that leads nowhere
    // still counts as an existing marks file.
    if (engine::KindOf(marksPath, false) != engine::FileKind::Missing && !options.force) {
        throw std::runtime_error("it has a marks file already, " + Text(marksPath) +
                                 " (--force replaces it, losing its marks and texts)");
    }
    const timedtext::SubtitleSentences sentences = Sentences(options);
    uint32_t markList[marks::kMaxMarks];
    const int marked = MarksOfRecording(sentences.lyrics, *media.pcm, markList);
    // The number of marks may differ from the number of lyrics, and first() must not be asked for
    // more entries than there are, hence the smaller of the two.
    const QVector<CLyric> kept = sentences.lyrics.first(std::min<qsizetype>(marked, sentences.lyrics.size()));
    const int texts = CountTexts(kept);
    const engine::AtomicFile::Outcome written = marks::WriteMarksFileAtomically(
        marksPath, marks::EncodeMarksText(
                       marks::MarksFileText(QString::fromUtf16(marks::kMarksHeader), sentences.lyrics),
                       options.unicode));
    if (!written.Written()) {
        throw std::runtime_error(written.reason.toStdString());
    }
    // Say 12 lyrics hold 10 texts and 9 of the lyrics are kept, 7 with text: the result is 7
    // sentences, 9 - 7 = 2 untexted stretches and 10 - 7 = 3 texts left out.
    return {texts, int(kept.size()) - texts, int(CountTexts(sentences.lyrics)) - texts, SourceOf(sentences)};
}

} // namespace

int SubtitlesCommand(const QStringList& args) {
    const std::optional<SubtitlesOptions> options = ParseArguments(args);
    // The options are dereferenced right below, so an empty result has to end here with an exit
    // code.
    if (const std::optional<int> exitCode =
            AnswerUsage(options.has_value(), options && options->help, kUsage)) {
        return *exitCode;
    }
    const QByteArray shown = Shown(options->recording);
    try {
        const Written written = WriteMarks(*options);
        std::printf("%s: %d sentences from %s\n", shown.constData(), written.sentences,
                    Shown(written.source).constData());
        // The two extra lines appear only for counts above zero, so a recording whose cues all fit
        // without pauses prints a single line.
        if (written.untexted > 0) {
            std::printf("untexted stretches where the subtitles pause: %d\n", written.untexted);
        }
        if (written.leftOut > 0) {
            std::printf("subtitles left out, past the end of the recording or beyond the %d marks it "
                        "holds: %d\n",
                        marks::kMaxMarks, written.leftOut);
        }
        return 0;
    } catch (const std::exception& error) {
        // The reason goes to stdout in the same "FILE: ..." form as a success, so stdout holds the
        // result either way.
        std::printf("%s: failed: %s\n", shown.constData(), error.what());
        return 1;
    }
}

} // namespace echoloop::cli
