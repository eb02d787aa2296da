#include "export/core/LibraryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace echoloop::library {

namespace {

// A regular file, not a link to one: only what the export itself wrote counts as its own.
bool IsOwnFile(const QFileInfo& entry, const QSet<QString>& libraryFiles) {
    return !entry.isSymLink() && entry.isFile() && libraryFiles.contains(entry.fileName());
}

} // namespace

FolderState PrepareLibraryFolder(const QString& folder, const QSet<QString>& libraryFiles) {
    if (QDir().mkdir(folder)) {
        return FolderState::Ready;
    }
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir()) {
        return FolderState::CannotCreate;
    }
    // Any case of the extension counts, as it does for a portable player.
    const QFileInfoList mp3 = QDir(folder).entryInfoList({QStringLiteral("*.mp3")},
                                                         QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot |
                                                             QDir::Hidden | QDir::System);
    if (mp3.isEmpty()) {
        return FolderState::Ready;
    }
    for (const QFileInfo& entry : mp3) {
        if (!IsOwnFile(entry, libraryFiles)) {
            return FolderState::HoldsMp3;
        }
    }
    return FolderState::HoldsLibrary;
}

std::optional<UnremovedFile> RemoveLibraryFiles(const QString& folder, const QSet<QString>& libraryFiles) {
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (!IsOwnFile(entry, libraryFiles)) {
            continue;
        }
        QFile file(entry.filePath());
        if (!file.remove()) {
            return UnremovedFile{entry.filePath(), file.errorString()};
        }
    }
    return std::nullopt;
}

} // namespace echoloop::library
