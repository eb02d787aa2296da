#include "cli/SplitCommand.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <thread>

#include <QFileInfo>

#include "cli/Arguments.h"
#include "cli/DecodeSamples.h"
#include "engine/decode/MediaDecoder.h"
#include "engine/file/AtomicFile.h"
#include "engine/file/FileSystemName.h"
#include "engine/file/LocalFile.h"
#include "marks/core/MarkList.h"
#include "marks/core/MarksFile.h"
#include "marks/core/MediaExtensions.h"
#include "marks/core/SentenceSplit.h"

namespace echoloop::cli {
namespace {

constexpr char kUsage[] =
    "usage: echoloop-cli split FILE|FOLDER... [--noise N] [--no-adapt] [--unicode] [--force]\n"
    "  a FOLDER stands for the recordings directly inside it\n"
    "  --noise N    background-noise level 1-100 (threshold N x 100), used with --no-adapt;"
    " default 4\n"
    "  --no-adapt   one pass at the noise level instead of rising thresholds\n"
    "  --unicode    write the marks file in UTF-16LE with a byte-order mark\n"
    "  --force      replace an existing marks file (never one that is a symbolic link)\n"
    "  --           what follows are file names, even when they begin with '-'\n";

constexpr int kMinNoise = 1;
// How far the page-mapping thread runs ahead per step: large enough to cost few calls, small
// enough that it stops soon after the scan has finished.
constexpr uint64_t kPrefetchFrames = 1 << 20;
constexpr int kMaxNoise = 100;

struct SplitOptions {
    QStringList files;
    int noiseLevel = 4;
    bool autoAdapt = true;
    bool unicode = false;
    bool force = false;
    bool help = false;
};

bool ParseNoise(const QString& value, int& noiseLevel) {
    bool ok = false;
    noiseLevel = value.toInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "echoloop-cli: --noise needs a whole number, not \"%s\"\n",
                     Shown(value).constData());
        return false;
    }
    // The range the split parameter dialog offers.
    if (noiseLevel < kMinNoise || noiseLevel > kMaxNoise) {
        std::fprintf(stderr, "echoloop-cli: --noise must be %d to %d, not %d\n", kMinNoise, kMaxNoise,
                     noiseLevel);
        return false;
    }
    return true;
}

std::optional<SplitOptions> ParseArguments(const QStringList& args) {
    SplitOptions options;
    Arguments arguments(args);
    while (arguments.NextOption()) {
        const QString& option = arguments.Option();
        if (option == u"--help" || option == u"-h") {
            options.help = true;
        } else if (option == u"--no-adapt") {
            options.autoAdapt = false;
        } else if (option == u"--unicode") {
            options.unicode = true;
        } else if (option == u"--force") {
            options.force = true;
        } else if (option == u"--noise") {
            const std::optional<QString> value = arguments.Value();
            if (!value || !ParseNoise(*value, options.noiseLevel)) {
                return std::nullopt;
            }
        } else {
            arguments.ReportUnknown();
            return std::nullopt;
        }
    }
    options.files = arguments.Files();
    if (options.files.isEmpty() && !options.help) {
        return std::nullopt;
    }
    return options;
}

// The recordings directly inside a folder, by name, so a teacher can cut a whole lesson folder.
// Listed by the file system's bytes: a name that is not UTF-8 is still a recording.
QStringList RecordingsIn(const QString& folder) {
    QStringList names = engine::RegularFilesIn(folder);
    names.removeIf([](const QString& name) {
        const QByteArray suffix = QFileInfo(name).suffix().toLower().toLatin1();
        return std::none_of(std::begin(marks::kMediaExtensions), std::end(marks::kMediaExtensions),
                            [&](const char* kind) { return suffix == kind; });
    });
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList files;
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    for (const QString& name : names) {
        files.append(prefix + name);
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
    // A link counts as there even when it leads nowhere: writing would follow it elsewhere.
    if (!options.force && engine::KindOf(marksPath, false) != engine::FileKind::Missing) {
        throw std::runtime_error("marks file " + marksPath.toStdString() + " exists (--force replaces it)");
    }
    const engine::DecodedMedia media = DecodeSamples(path);
    const engine::PcmBuffer& pcm = *media.pcm;
    if (pcm.frames() > std::numeric_limits<uint32_t>::max()) {
        throw std::runtime_error("too long to split");
    }
    const auto length = static_cast<uint32_t>(pcm.frames());

    // The scan reads the store from its start; a second core maps the pages in ahead of it, so the
    // scanning thread is not stopped at every page.
    std::jthread prefetch([&pcm](std::stop_token stop) {
        for (uint64_t at = 0; at < pcm.frames() && !stop.stop_requested(); at += kPrefetchFrames) {
            pcm.prefetchPages(at, kPrefetchFrames);
        }
    });
    marks::SilenceScanInput input;
    input.samples = pcm.data();
    input.frames = length;
    input.channels = pcm.channels();
    input.rate = pcm.rate();
    input.noiseLevel = options.noiseLevel;
    input.autoAdapt = options.autoAdapt;
    const marks::SentenceSplit split = marks::SplitIntoSentences(input);
    prefetch.request_stop();
    if (split.scan.tooShort) {
        throw std::runtime_error("too short to split");
    }
    if (split.failed) {
        throw std::runtime_error("no sentences found: the background noise may be too loud, or it is music");
    }
    const QString text = marks::MarksFileText(split.header, split.lyrics);
    const engine::AtomicFile::Outcome written =
        marks::WriteMarksFileAtomically(marksPath, marks::EncodeMarksText(text, options.unicode));
    if (!written.Written()) {
        throw std::runtime_error(written.reason.toStdString());
    }
    const auto count = static_cast<int>(split.scan.marks.size());
    return {count - 1, count >= marks::kMaxMarks};
}

} // namespace

int SplitCommand(const QStringList& args) {
    const std::optional<SplitOptions> options = ParseArguments(args);
    if (const std::optional<int> exitCode =
            AnswerUsage(options.has_value(), options && options->help, kUsage)) {
        return *exitCode;
    }
    QStringList files;
    for (const QString& path : options->files) {
        files +=
            engine::KindOf(path, true) == engine::FileKind::Folder ? RecordingsIn(path) : QStringList{path};
    }
    bool anyFailed = false;
    for (const QString& path : files) {
        const QByteArray shown = Shown(path);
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
