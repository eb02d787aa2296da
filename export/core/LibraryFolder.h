#pragma once

#include <optional>

#include <QSet>
#include <QString>

namespace echoloop::library {

enum class FolderState {
    Ready,        ///< created, or already there without MP3 files: written into, files overwritten
    HoldsLibrary, ///< holds MP3 files, each one a file this export may write: an earlier (perhaps
                  ///< unfinished) library of the same recording, replaced only when asked to
    HoldsMp3,     ///< holds other MP3 files: the export must not mix a new library into them
    CannotCreate, ///< neither there nor creatable (no parent, no permission, a file or a link of that name)
    CannotEmpty,  ///< a file of the earlier library could not be removed to replace it
};

/// Creates the library folder or checks the one that is there; libraryFiles are the names the
/// export may write into it (LibraryFileNames). A link is refused even when it leads to a folder:
/// the library would land wherever the link points. Any thread.
FolderState PrepareLibraryFolder(const QString& folder, const QSet<QString>& libraryFiles);

/// A file that could not be removed, and why (in the words of the file system).
struct UnremovedFile {
    QString path;
    QString cause;
};

/// Removes those of libraryFiles that are regular files in folder, and nothing else. The first
/// one that stays, if any. Any thread.
std::optional<UnremovedFile> RemoveLibraryFiles(const QString& folder, const QSet<QString>& libraryFiles);

} // namespace echoloop::library
