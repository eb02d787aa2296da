/*
 * Turns recordings and their marks files into folders of sentence MP3 files. The option parser
 * yields either complete options or nothing, and AnswerUsage then settles the exit code. Each file
 * passes through a fixed chain: marks read and checked, samples decoded, marks placed on the
 * samples, folder prepared, and a LibraryExportRun polled until it ends. Failures in that chain
 * travel as exceptions and are caught per file, so a bad recording changes the exit code but does
 * not stop the next one.
 */
#include "cli/ExportCommand.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include <unistd.h>

#include "cli/Arguments.h"
#include "cli/DecodeSamples.h"
#include "cli/RecordingMarks.h"
#include "engine/decode/MediaDecoder.h"
#include "export/core/LibraryExportRun.h"
#include "export/core/LibraryStart.h"
#include "marks/core/MarkList.h"
#include "marks/core/MarksFile.h"

namespace echoloop::cli {
namespace {

// The ranges in this text are typed by hand, while the parser checks against library::kMaxCopies
// and library::kMaxPausePercent; changing a constant means changing the text too.
constexpr char kUsage[] =
    "usage: echoloop-cli export FILE... [--copies N] [--pause PERCENT] [--lrc-names] [--unicode]\n"
    "                                   [--replace] [--force]\n"
    "  writes FILE's sentences, cut at the marks of its marks file (NAME.lrc), as MP3 files\n"
    "  into the folder NAME_EXT beside it\n"
    "  --copies N         copies of every sentence file, 1-5 (default 1)\n"
    "  --pause PERCENT    silence after each sentence, percent of its length, 0-500 (default 0)\n"
    "  --lrc-names        name the files after the sentence texts, and write no LRC files\n"
    "  --unicode          write the LRC files in UTF-16LE with a byte-order mark\n"
    "  --replace          delete an earlier library of FILE in that folder (its sentence MP3 and\n"
    "                     LRC files only) and write it anew\n"
    "  --force            export a marks file that could be read only up to a zero byte\n";

constexpr auto kProgressEvery = std::chrono::milliseconds(200);

struct ExportOptions {
    QStringList files;
    library::LibrarySettings settings;
    // Keep is the default, so replacing an earlier library takes an explicit --replace.
    library::EarlierLibrary earlier = library::EarlierLibrary::Keep;
    bool force = false;
};

// What one file's export wrote.
struct Exported {
    int sentences = 0;
    bool marksPastLimit = false;
};

// Both ends of the range are allowed. Text that is no whole number and a number out of range get
// the same message and an empty result. With low 1, "0" converts but lies below the range, and
// "2x" does not convert at all; both are refused.
std::optional<int> WholeNumberIn(const QString& option, const QString& value, int low, int high) {
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < low || number > high) {
        std::fprintf(stderr, "echoloop-cli: %s needs a whole number from %d to %d, not \"%s\"\n",
                     Shown(option).constData(), low, high, Shown(value).constData());
        return std::nullopt;
    }
    return number;
}

std::optional<ExportOptions> ParseArguments(const QStringList& args) {
    ExportOptions options;
    Arguments arguments(args);
    while (arguments.NextOption()) {
        const QString& option = arguments.Option();
        if (option == u"--lrc-names") {
            options.settings.lrcNaming = true;
        } else if (option == u"--unicode") {
            options.settings.unicodeText = true;
        } else if (option == u"--replace") {
            options.earlier = library::EarlierLibrary::Replace;
        } else if (option == u"--force") {
            options.force = true;
        } else if (option == u"--copies" || option == u"--pause") {
            // The two numeric options share this branch: the flag picks the range and, further
            // down, the field that takes the number. "--pause 0" passes, while "--copies 0" fails
            // against its low end of 1.
            const bool copies = option == u"--copies";
            const std::optional<QString> value = arguments.Value();
            const auto number = value
                                    ? WholeNumberIn(option, *value, copies ? 1 : 0,
                                                    copies ? library::kMaxCopies : library::kMaxPausePercent)
                                    : std::nullopt;
            if (!number) {
                return std::nullopt;
            }
            (copies ? options.settings.copies : options.settings.pausePercent) = *number;
        } else {
            arguments.ReportUnknown();
            return std::nullopt;
        }
    }
    options.files = arguments.Files();
    if (options.files.isEmpty()) {
        return std::nullopt;
    }
    return options;
}

// The carriage return without a newline makes each call overwrite the previous count, so the
// caller has to end the line when the run is over.
void ShowProgress(const QByteArray& shown, const library::LibraryExportRun& run) {
    std::fprintf(stderr, "\r%s: %d/%d sentences", shown.constData(), run.Done(), run.Total());
    std::fflush(stderr);
}

// Why the library folder cannot be written into, empty when it can.
std::string FolderRefusal(const library::LibraryStart& start) {
    const std::string folder = start.plan.location.folder.toStdString();
    switch (start.folder) {
    case library::FolderState::Ready:
        return {};
    case library::FolderState::HoldsLibrary:
        return "the library folder " + folder +
               " already holds MP3 files of a library of this file; add --replace to write it anew";
    case library::FolderState::HoldsMp3:
        return "the library folder " + folder + " already holds MP3 files; empty it first";
    case library::FolderState::CannotCreate:
        return "cannot create the library folder " + folder;
    case library::FolderState::CannotEmpty:
        return "cannot remove " + start.unremoved.path.toStdString() +
               " of the earlier library: " + start.unremoved.cause.toStdString();
    }
    return {};
}

// Exports one file's library and returns what it wrote, or throws the reason.
Exported ExportFile(const QString& path, const QByteArray& shown, const ExportOptions& options) {
    // Reading and checking the marks first lets a missing or cut-off marks file fail before the
    // audio is decoded.
    const RecordingMarks read = ReadRecordingMarks(path);
    RequireWholeMarksFile(read, options.force);
    const QVector<CLyric>& lyrics = read.lyrics;
    const engine::DecodedMedia media = DecodeSamples(path);
    // The run below gets the raw sample pointer from this buffer, so media must outlive it; being
    // declared earlier, it is destroyed later.
    const engine::PcmBuffer& pcm = *media.pcm;
    uint32_t markList[marks::kMaxMarks];
    const int markCount = MarksOfRecording(lyrics, pcm, markList);
    // Thrown before PrepareLibrary is told to replace anything, so a recording without marks keeps
    // its earlier library.
    if (markCount < 1) {
        throw std::runtime_error("the marks file holds no marks");
    }

    library::LibrarySource source;
    source.mediaPath = path;
    source.title = media.title;
    source.formatText = media.formatText;
    source.rate = pcm.rate();
    source.channels = pcm.channels();
    source.marks = markList;
    source.markCount = markCount;
    source.lyrics = lyrics;
    library::LibraryStart start = library::PrepareLibrary(source, options.settings, options.earlier);
    if (const std::string refusal = FolderRefusal(start); !refusal.empty()) {
        throw std::runtime_error(refusal);
    }

    // Copied out first because the next statement moves the plan into the run.
    const bool marksPastLimit = start.plan.marksPastLimit;
    library::LibraryExportRun run(std::move(start.plan),
                                  {pcm.data(), pcm.frames(), pcm.rate(), pcm.channels()});
    // With stderr sent to a file or pipe the loop still waits for the run but draws nothing, which
    // keeps carriage returns out of logs.
    const bool terminal = isatty(fileno(stderr));
    while (!run.WaitFor(kProgressEvery)) {
        if (terminal) {
            ShowProgress(shown, run);
        }
    }
    // The last count drawn may be out of date, so the final one is drawn again before the newline.
    if (terminal) {
        ShowProgress(shown, run);
        std::fputs("\n", stderr);
    }
    // Looked at only once the wait is over; an error discards the sentence count and the file is
    // reported as failed.
    if (const std::string error = run.Error(); !error.empty()) {
        throw std::runtime_error(error);
    }
    return {run.Done(), marksPastLimit};
}

} // namespace

int ExportCommand(const QStringList& args) {
    // Help is answered before the other options are read, so it never meets a complaint about them.
    const bool help = args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
    // Help leaves options empty, just as bad arguments do, so the loop below relies on AnswerUsage
    // giving an exit code whenever options is empty.
    const std::optional<ExportOptions> options = help ? std::nullopt : ParseArguments(args);
    if (const std::optional<int> exitCode = AnswerUsage(options.has_value(), help, kUsage)) {
        return *exitCode;
    }
    bool anyFailed = false;
    for (const QString& path : options->files) {
        const QByteArray shown = path.toLocal8Bit();
        try {
            const Exported exported = ExportFile(path, shown, *options);
            std::printf("%s: %d sentences", shown.constData(), exported.sentences);
            if (exported.marksPastLimit) {
                std::printf(" (the marks past the first %d were left out)", marks::kMaxMarks);
            }
            std::printf("\n");
        } catch (const std::exception& error) {
            anyFailed = true;
            std::printf("%s: failed: %s\n", shown.constData(), error.what());
        }
        // Makes each result appear at once even through a pipe, where it could otherwise sit in
        // the buffer during the next export.
        std::fflush(stdout);
    }
    return anyFailed ? 1 : 0;
}

} // namespace echoloop::cli
