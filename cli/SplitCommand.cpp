#include "cli/SplitCommand.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>

#include <QDir>
#include <QFileInfo>

#include "engine/decode/MediaDecoder.h"
#include "marks/core/MarkList.h"
#include "marks/core/MarksFile.h"
#include "marks/core/MediaExtensions.h"
#include "marks/core/SentenceSplit.h"

namespace echoloop::cli {
namespace {

constexpr char kUsage[] =
    "usage: echoloop-cli split FILE|FOLDER... [--noise N] [--no-adapt] [--unicode] [--force]\n"
    "  a FOLDER stands for the recordings directly inside it\n"
    "  --noise N    background-noise level (threshold N x 100), used with --no-adapt;"
    " default 4\n"
    "  --no-adapt   one pass at the noise level instead of rising thresholds\n"
    "  --unicode    write the marks file in UTF-16LE with a byte-order mark\n"
    "  --force      replace an existing marks file\n";

struct SplitOptions {
    QStringList files;
    int noiseLevel = 4;
    bool autoAdapt = true;
    bool unicode = false;
    bool force = false;
};

std::optional<SplitOptions> ParseArguments(const QStringList& args) {
    SplitOptions options;
    bool onlyFiles = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (onlyFiles || !arg.startsWith(u'-') || arg == u"-") {
            options.files.append(arg);
        } else if (arg == u"--") {
            onlyFiles = true;
        } else if (arg == u"--no-adapt") {
            options.autoAdapt = false;
        } else if (arg == u"--unicode") {
            options.unicode = true;
        } else if (arg == u"--force") {
            options.force = true;
        } else if (arg == u"--noise" && i + 1 < args.size()) {
            bool ok = false;
            options.noiseLevel = args[++i].toInt(&ok);
            if (!ok) {
                std::fprintf(stderr, "echoloop-cli: --noise needs a whole number, not \"%s\"\n",
                             args[i].toLocal8Bit().constData());
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr, "echoloop-cli: unknown option \"%s\"\n", arg.toLocal8Bit().constData());
            return std::nullopt;
        }
    }
    if (options.files.isEmpty()) {
        return std::nullopt;
    }
    return options;
}

// The recordings directly inside a folder, by name, so a teacher can cut a whole lesson folder.
QStringList RecordingsIn(const QString& folder) {
    QStringList files;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(marks::MediaNamePatterns(), QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        files.append(dir.filePath(name));
    }
    return files;
}

struct SplitOutcome {
    int sentences = 0;
    bool full = false; ///< the list holds the most marks it can: the audio after the last is in no sentence
};

// Splits one file and writes its marks file, or throws with the reason (the decoder's EngineError
// included).
SplitOutcome SplitFile(const QString& path, const SplitOptions& options) {
    const QString marksPath = marks::MarksPathFor(path);
    if (!options.force && QFileInfo::exists(marksPath)) {
        throw std::runtime_error("marks file " + marksPath.toStdString() + " exists (--force replaces it)");
    }
    const engine::DecodedMedia media = engine::DecodeMediaFile(path, {});
    const engine::PcmBuffer& pcm = *media.pcm;
    if (pcm.frames() > std::numeric_limits<uint32_t>::max()) {
        throw std::runtime_error("too long to split");
    }
    const auto length = static_cast<uint32_t>(pcm.frames());

    marks::SilenceScanInput input;
    input.samples = pcm.data();
    input.frames = length;
    input.channels = pcm.channels();
    input.rate = pcm.rate();
    input.noiseLevel = options.noiseLevel;
    input.autoAdapt = options.autoAdapt;
    const marks::SentenceSplit split = marks::SplitIntoSentences(input);
    if (split.scan.tooShort) {
        throw std::runtime_error("too short to split");
    }
    if (split.failed) {
        throw std::runtime_error("no sentences found: the background noise may be too loud, or it is music");
    }
    const QString text = marks::MarksFileText(split.header, split.lyrics);
    if (!marks::WriteMarksFileAtomically(marksPath, marks::EncodeMarksText(text, options.unicode))) {
        throw std::runtime_error("cannot write " + marksPath.toStdString());
    }
    const auto count = static_cast<int>(split.scan.marks.size());
    return {count - 1, count >= marks::kMaxMarks};
}

} // namespace

int SplitCommand(const QStringList& args) {
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const std::optional<SplitOptions> options = ParseArguments(args);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    QStringList files;
    for (const QString& path : options->files) {
        files += QFileInfo(path).isDir() ? RecordingsIn(path) : QStringList{path};
    }
    bool anyFailed = false;
    for (const QString& path : files) {
        const QByteArray shown = path.toLocal8Bit();
        try {
            const SplitOutcome outcome = SplitFile(path, *options);
            std::printf("%s: %d sentences%s\n", shown.constData(), outcome.sentences,
                        outcome.full ? " (stopped at the limit of 900 marks)" : "");
        } catch (const std::exception& error) {
            anyFailed = true;
            std::printf("%s: failed: %s\n", shown.constData(), error.what());
        }
        std::fflush(stdout);
    }
    return anyFailed ? 1 : 0;
}

} // namespace echoloop::cli
