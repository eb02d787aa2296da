#include "export/core/LibraryFolder.h"

#include <QDir>
#include <QFileInfo>

namespace echoloop::library {

FolderState PrepareLibraryFolder(const QString& folder) {
    if (QDir().mkdir(folder)) {
        return FolderState::Ready;
    }
    if (!QFileInfo(folder).isDir()) {
        return FolderState::CannotCreate;
    }
    // Any case of the extension counts, as it does for a portable player.
    const QDir dir(folder);
    const bool holdsMp3 = !dir.entryList({QStringLiteral("*.mp3")},
                                         QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)
                               .isEmpty();
    return holdsMp3 ? FolderState::HoldsMp3 : FolderState::Ready;
}

} // namespace echoloop::library
