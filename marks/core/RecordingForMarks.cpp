/*
 * Turns the path of a marks file into that of its recording by testing candidate names with the
 * caller's isFile, so it touches no disk itself.
 */
#include "marks/core/RecordingForMarks.h"

#include "marks/core/MediaExtensions.h"

namespace echoloop::marks {

QString RecordingForOpenedPath(const QString& path, const std::function<bool(const QString&)>& isFile) {
    constexpr QStringView kMarksSuffix = u".lrc";
    if (!path.endsWith(kMarksSuffix, Qt::CaseInsensitive) || path.size() == kMarksSuffix.size()) {
        return path;
    }
    // Four characters go, whatever their case: "talk.LRC" tries "talk.mp2", "talk.MP2", then
    // "talk.mpa".
    const QString base = path.chopped(kMarksSuffix.size());
    for (const char* extension : kMediaExtensions) {
        const QString lower = QString::fromLatin1(extension);
        for (const QString& candidate : {base + u'.' + lower, base + u'.' + lower.toUpper()}) {
            if (isFile(candidate)) {
                return candidate;
            }
        }
    }
    return path;
}

} // namespace echoloop::marks
