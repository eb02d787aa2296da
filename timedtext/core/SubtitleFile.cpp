/*
 * Finds the subtitle files that belong to a recording and reads a chosen one into cues. The
 * extension steers both jobs: ExtensionOf and PreferenceOf filter and rank the names in a folder,
 * and ReadSubtitleFile picks the parser by it once the marks reader has delivered the text.
 * Failures come back in the result beside the cues.
 */
#include "timedtext/core/SubtitleFile.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <QFileInfo>
#include <QRegularExpression>

#include "engine/file/LocalFile.h"
#include "marks/core/TranscriptFile.h"
#include "timedtext/core/AssReader.h"
#include "timedtext/core/SrtReader.h"

namespace echoloop::timedtext {

namespace {

QString ExtensionOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype slash = name.lastIndexOf(u'/');
    // A dot before the last slash belongs to a folder, so "a.b/film" has no extension. With
    // neither dot nor slash both are -1 and the result is empty too.
    return dot > slash ? name.sliced(dot + 1).toLower() : QString();
}

// The index in kSubtitleExtensions, lower being better, or the array's length for an unknown
// extension, which IsSubtitleFileName relies on. The extension must already be in lower case.
qsizetype PreferenceOf(const QString& extension) {
    const auto* found = std::find_if(std::begin(kSubtitleExtensions), std::end(kSubtitleExtensions),
                                     [&](const char* known) { return extension == QLatin1String(known); });
    return found - std::begin(kSubtitleExtensions);
}

} // namespace

bool IsSubtitleFileName(const QString& path) {
    return PreferenceOf(ExtensionOf(path)) < static_cast<qsizetype>(std::size(kSubtitleExtensions));
}

QStringList SubtitleFilesBeside(const QString& recording) {
    const qsizetype slash = recording.lastIndexOf(u'/');
    const QString folder = slash < 0    ? QStringLiteral(".")
                           : slash == 0 ? QStringLiteral("/")
                                        : recording.first(slash);
    const QString fileName = recording.sliced(slash + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot at the very front does not start an extension, so ".film" keeps its whole name.
    const QString name = dot > 0 ? fileName.first(dot) : fileName;
    static const QRegularExpression languageTag(QStringLiteral("^[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8})*$"));

    struct Candidate {
        bool tagged;
        qsizetype preference;
        QString fileName;
    };
    std::vector<Candidate> found;
    for (const QString& file : engine::RegularFilesIn(folder)) {
        // The dot added to name keeps "film2.srt" from being taken for a subtitle of "film".
        if (!file.startsWith(name + u'.') || !IsSubtitleFileName(file)) {
            continue;
        }
        const QString extension = ExtensionOf(file);
        // "srt" or "en.srt": what follows NAME and its dot, up to the extension.
        const QString rest = file.sliced(name.size() + 1);
        // For "srt" there is no dot, and -1 raised to 0 gives an empty middle; for "en.srt" the
        // dot at 2 gives "en".
        const QString middle = rest.first(std::max<qsizetype>(rest.lastIndexOf(u'.'), 0));
        if (middle.isEmpty()) {
            found.push_back({false, PreferenceOf(extension), file});
        } else if (languageTag.match(middle).hasMatch()) {
            // Tagged files share preference 0, so the file name alone orders them: "film.de.ass"
            // comes before "film.en.srt".
            found.push_back({true, 0, file});
        }
    }
    // false sorts before true, which puts files without a tag first.
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.tagged, a.preference, a.fileName) < std::tie(b.tagged, b.preference, b.fileName);
    });
    QStringList paths;
    for (const Candidate& candidate : found) {
        // Keeps the caller's own prefix: "films/a.mkv" gives "films/a.srt", and a bare "a.mkv"
        // gives "a.srt" although "." was searched.
        paths.append(recording.first(slash + 1) + candidate.fileName);
    }
    return paths;
}

SubtitleFileRead ReadSubtitleFile(const QString& path) {
    SubtitleFileRead read;
    const marks::TranscriptText text = marks::ReadTranscriptFile(path);
    if (text.failure != marks::TranscriptFailure::None) {
        read.failure = text.failure == marks::TranscriptFailure::TooLarge ? SubtitleFileFailure::TooLarge
                                                                          : SubtitleFileFailure::CannotRead;
        return read;
    }
    const QString extension = ExtensionOf(path);
    read.cues = extension == u"ass" || extension == u"ssa" ? ReadAss(text.text) : ReadSrtOrVtt(text.text);
    // Also true for an empty list. Cues that have times but no text stay in the result even though
    // it reports NoCues.
    if (std::none_of(read.cues.begin(), read.cues.end(),
                     [](const SubtitleCue& cue) { return !cue.text.isEmpty(); })) {
        read.failure = SubtitleFileFailure::NoCues;
    }
    return read;
}

} // namespace echoloop::timedtext
