#include <csignal>
#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QStringList>

#include "cli/AlignCommand.h"
#include "cli/CompareCommand.h"
#include "cli/ConvertCommand.h"
#include "cli/ExportCommand.h"
#include "cli/InfoCommand.h"
#include "cli/SplitCommand.h"
#include "cli/SubtitlesCommand.h"
#include "cli/TranscriptCommand.h"
#include "engine/file/FileSystemName.h"

namespace {

using CommandFunction = int (*)(const QStringList& args);

struct Command {
    const char* name;
    const char* usage;
    CommandFunction run;
};

// One row per subcommand; each lives in its own file.
constexpr Command kCommands[] = {
    {"info",
     "info FILE      print the format, rate, channels, length, title and tracks of an audio or video file",
     echoloop::cli::InfoCommand},
    {"split", "split FILE...  cut files into sentences, write their marks files (split --help)",
     echoloop::cli::SplitCommand},
    {"export", "export FILE... write sentence libraries of MP3 files from the marks files (export --help)",
     echoloop::cli::ExportCommand},
    {"convert", "convert IN OUT write IN as OUT, the format by OUT's extension (wav, mp3, ogg, wma, vox)",
     echoloop::cli::ConvertCommand},
    {"transcript",
     "transcript FILE TEXT  fill the sentence texts of FILE's marks file from a plain-text "
     "transcript (transcript --help)",
     echoloop::cli::TranscriptCommand},
    {"align",
     "align FILE TEXT  write FILE's marks file from a plain-text transcript, each sentence found "
     "where it is spoken (align --help)",
     echoloop::cli::AlignCommand},
    {"subtitles",
     "subtitles FILE [SUBTITLE_FILE]  write FILE's marks file from timed subtitles (SRT, WebVTT, "
     "ASS) beside it, named, or inside it (subtitles --help)",
     echoloop::cli::SubtitlesCommand},
    {"compare",
     "compare SENTENCE TAKE [--map MS]...  align a learner's take to the sentence, print where it "
     "says each moment and its scores (compare --help)",
     echoloop::cli::CompareCommand},
};

void PrintUsage(std::FILE* to) {
    std::fputs("usage: echoloop-cli COMMAND [ARGS]\n       echoloop-cli --help | --version\n\ncommands:\n",
               to);
    for (const Command& command : kCommands) {
        std::fprintf(to, "  %s\n", command.usage);
    }
}

} // namespace

int main(int argc, char** argv) {
    // A file-size limit (ulimit -f) would kill the process in the middle of a write. Ignored, the
    // write fails with EFBIG instead and is reported as a full disk is, the old file kept whole.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    // From argv rather than arguments(): a file name that is not UTF-8 must reach the file system
    // with its own bytes.
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args.append(echoloop::engine::NameFromFileSystem(QByteArray(argv[i])));
    }
    if (args.isEmpty()) {
        PrintUsage(stderr);
        return 1;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        PrintUsage(stdout);
        return 0;
    }
    if (name == QLatin1String("--version")) {
        std::printf("echoloop-cli %s\n", ECHOLOOP_VERSION);
        return 0;
    }
    for (const Command& command : kCommands) {
        if (name == QLatin1String(command.name)) {
            return command.run(args);
        }
    }
    std::fprintf(stderr, "echoloop-cli: unknown command \"%s\"\n\n", name.toLocal8Bit().constData());
    PrintUsage(stderr);
    return 1;
}
