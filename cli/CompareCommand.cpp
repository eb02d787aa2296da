/*
 * Scores a learner's take against the sentence it repeats and prints the result as plain lines.
 * The arguments are parsed first, then both recordings are decoded to mono and compared in one
 * step. The time map from that comparison answers each --map moment, and its scores follow.
 * Results go to stdout only after a successful comparison; errors go to stderr with exit code 1.
 */
#include "cli/CompareCommand.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <vector>

#include "analysis/core/MonoSignal.h"
#include "analysis/core/TakeComparison.h"
#include "cli/Arguments.h"
#include "cli/DecodeSamples.h"
#include "engine/decode/MediaDecoder.h"

namespace echoloop::cli {
namespace {

constexpr char kUsage[] =
    "usage: echoloop-cli compare SENTENCE TAKE [--map MS]...\n"
    "  sets the recording TAKE (a learner repeating the sentence) against SENTENCE: finds the\n"
    "  speech in both, aligns them in time and compares their melodies, then prints\n"
    "    map MS TAKE_MS            for each --map: where the take says the sentence's moment MS\n"
    "    score completeness N      how much of the sentence the take says (0-100)\n"
    "    score timing N            how evenly the take keeps its pace\n"
    "    score intonation N        how closely the take's melody follows the sentence's\n"
    "    score overall N\n"
    "  --map MS     a moment of the sentence in ms from its start (repeatable)\n"
    "  --           what follows are file names, even when they begin with '-'\n";

struct CompareOptions {
    QString sentence;
    QString take;
    std::vector<double> moments; // ms
    bool help = false;
};

// An empty result means the arguments were not understood, and the caller then shows the usage on
// stderr. Parsing goes on after --help, so an unknown option later in the line still counts as an
// error.
std::optional<CompareOptions> ParseArguments(const QStringList& args) {
    CompareOptions options;
    Arguments arguments(args);
    while (arguments.NextOption()) {
        const QString& option = arguments.Option();
        if (option == u"--help" || option == u"-h") {
            options.help = true;
        } else if (option == u"--map") {
            const std::optional<QString> value = arguments.Value();
            if (!value) {
                return std::nullopt;
            }
            bool ok = false;
            const double ms = value->toDouble(&ok);
            // The finite test is needed beside the sign test: NaN compares false with everything,
            // so "ms < 0.0" alone would let it through, as it would positive infinity.
            if (!ok || !std::isfinite(ms) || ms < 0.0) {
                std::fprintf(stderr, "echoloop-cli: --map needs a time in ms of 0 or more, not \"%s\"\n",
                             Shown(*value).constData());
                return std::nullopt;
            }
            options.moments.push_back(ms);
        } else {
            arguments.ReportUnknown();
            return std::nullopt;
        }
    }
    // Help is accepted before the files are counted, so --help works without any file names.
    if (options.help) {
        return options;
    }
    if (arguments.Files().size() != 2) {
        return std::nullopt;
    }
    // Order decides the roles: the first file is the sentence, the second the take.
    options.sentence = arguments.Files()[0];
    options.take = arguments.Files()[1];
    return options;
}

analysis::MonoSignal DecodeMono(const QString& path) {
    const engine::DecodedMedia media = DecodeSamples(path);
    return analysis::MonoFromInterleaved(media.pcm->data(), media.pcm->frames(), media.pcm->channels(),
                                         media.pcm->rate());
}

} // namespace

int CompareCommand(const QStringList& args) {
    const std::optional<CompareOptions> options = ParseArguments(args);
    if (const std::optional<int> exitCode =
            AnswerUsage(options.has_value(), options && options->help, kUsage)) {
        return *exitCode;
    }
    analysis::TakeComparison result;
    try {
        // Both decodes run inside the try, so a failure in either file ends here. C++ leaves the
        // order of the two arguments open, so when both files are bad, either one may be the one
        // reported.
        result = analysis::CompareTake(DecodeMono(options->sentence), DecodeMono(options->take));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "echoloop-cli: compare failed: %s\n", error.what());
        return 1;
    }
    if (result.outcome != analysis::ComparisonOutcome::Compared) {
        // Every outcome other than Compared and NoSpeechInSentence is put down to the take.
        const QString& silent = result.outcome == analysis::ComparisonOutcome::NoSpeechInSentence
                                    ? options->sentence
                                    : options->take;
        std::fprintf(stderr, "echoloop-cli: %s: no speech found (only silence or noise)\n",
                     Shown(silent).constData());
        return 1;
    }
    for (const double ms : options->moments) {
        // Moments are printed in the order given, repeats included. The take's time is rounded to
        // whole milliseconds, halves away from zero: 1234.5 prints as 1235.
        std::printf("map %g %lld\n", ms, static_cast<long long>(std::llround(result.map.TakeMs(ms))));
    }
    const analysis::TakeScores& scores = result.scores;
    std::printf("score completeness %d\nscore timing %d\nscore intonation %d\nscore overall %d\n",
                scores.completeness, scores.timing, scores.intonation, scores.overall);
    return 0;
}

} // namespace echoloop::cli
