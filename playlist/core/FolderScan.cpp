#include "playlist/core/FolderScan.h"

#include "engine/file/LocalFile.h"
#include "marks/core/MediaExtensions.h"

namespace echoloop::playlist {

QStringList OrderFolderEntries(const QString& folder, const QStringList& names) {
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    QStringList paths;
    for (const char* extension : marks::kMediaExtensions) {
        const QString suffix = u'.' + QString::fromLatin1(extension);
        for (const QString& name : names) {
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
