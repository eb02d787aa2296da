#include "playlist/core/FolderScan.h"

#include <algorithm>

#include <QCollator>

#include "engine/file/LocalFile.h"
#include "marks/core/MediaExtensions.h"

namespace echoloop::playlist {

namespace {

// The order a file manager shows a folder in. The C locale has no collation of its own, and Qt's
// collator ignores the numeric mode there, so names are then ordered as in English.
QCollator NameCollator(const QLocale& locale) {
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

QStringList OrderFolderEntries(const QString& folder, const QStringList& names, const QLocale& locale) {
    QStringList sorted = names;
    const QCollator collator = NameCollator(locale);
    std::sort(sorted.begin(), sorted.end(), [&collator](const QString& a, const QString& b) {
        const int collated = collator.compare(a, b);
        // Names the collation cannot tell apart ("a.mp3", "A.mp3") still come in one order.
        return collated != 0 ? collated < 0 : a < b;
    });
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    QStringList paths;
    for (const char* extension : marks::kMediaExtensions) {
        const QString suffix = u'.' + QString::fromLatin1(extension);
        for (const QString& name : std::as_const(sorted)) {
            if (name.endsWith(suffix, Qt::CaseInsensitive)) {
                paths.append(prefix + name);
            }
        }
    }
    return paths;
}

QStringList ScanFolder(const QString& folder) {
    return OrderFolderEntries(folder, engine::RegularFilesIn(folder));
}

} // namespace echoloop::playlist
