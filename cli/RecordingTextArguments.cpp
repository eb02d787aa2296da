/*
 * Parses the command line shared by commands that take a recording and a text file. Options are
 * read to the end before the files are counted, so an unknown option fails even beside --help.
 */
#include "cli/RecordingTextArguments.h"

#include "cli/Arguments.h"

namespace echoloop::cli {

std::optional<RecordingTextOptions> ParseRecordingTextArguments(const QStringList& args) {
    RecordingTextOptions options;
    Arguments arguments(args);
    while (arguments.NextOption()) {
        const QString& option = arguments.Option();
        if (option == u"--help" || option == u"-h") {
            options.help = true;
        } else if (option == u"--unicode") {
            options.unicode = true;
        } else if (option == u"--force") {
            options.force = true;
        } else {
            arguments.ReportUnknown();
            return std::nullopt;
        }
    }
    // Returned before the count, so help needs no file names.
    if (options.help) {
        return options;
    }
    if (arguments.Files().size() != 2) {
        return std::nullopt;
    }
    options.recording = arguments.Files()[0];
    options.text = arguments.Files()[1];
    return options;
}

} // namespace echoloop::cli
