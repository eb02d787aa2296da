/*
 * Supplies the names for the take save dialog and completes the path chosen there, both from the
 * tables in the header.
 */
#include "recording/core/TakeFileName.h"

#include <iterator>

namespace echoloop::recording {

QStringList TakeSaveNameFilters() {
    // The filter text ends in "|"; without SkipEmptyParts that would leave an empty thirteenth
    // part, which the loop would add as a name.
    const QStringList parts = QString::fromUtf16(kTakeSaveFilter).split(u'|', Qt::SkipEmptyParts);
    QStringList names;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        names.append(parts[i]);
    }
    return names;
}

QString FixTakeExtension(const QString& chosenPath, int filterIndex) {
    // Only the file name is searched, so the dot in "/a.b/take" is no extension.
    const QString name = chosenPath.mid(chosenPath.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    if (!extension.isEmpty()) {
        for (const char16_t* known : kTakeExtensions) {
            if (extension == QString::fromUtf16(known)) {
                return chosenPath;
            }
        }
    }
    const int count = static_cast<int>(std::size(kTakeExtensions));
    // "take.MP3" with filter 3 becomes "take.MP3.wav".
    const int entry = (filterIndex >= 1 && filterIndex <= count) ? filterIndex - 1 : 0;
    return chosenPath + u'.' + QString::fromUtf16(kTakeExtensions[entry]);
}

} // namespace echoloop::recording
