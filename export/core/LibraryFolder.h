#pragma once

#include <QString>

namespace echoloop::library {

enum class FolderState {
    Ready,        ///< created, or already there without MP3 files: written into, files overwritten
    HoldsMp3,     ///< already holds MP3 files: the export must not mix a new library into them
    CannotCreate, ///< neither there nor creatable (no parent, no permission, a file of that name)
};

/// Creates the library folder or checks the one that is there. Any thread.
FolderState PrepareLibraryFolder(const QString& folder);

} // namespace echoloop::library
