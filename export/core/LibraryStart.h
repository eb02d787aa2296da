#pragma once

#include "export/core/LibraryFolder.h"
#include "export/core/LibraryPlan.h"

namespace echoloop::library {

/// What becomes of an earlier library of the same recording in the folder.
enum class EarlierLibrary {
    Keep,    ///< it stops the export (FolderState::HoldsLibrary)
    Replace, ///< its files are removed and the library is written anew
};

/// An export about to begin: its plan, and whether its folder may be written into.
struct LibraryStart {
    FolderState folder = FolderState::Ready;
    UnremovedFile unremoved; ///< for CannotEmpty: the earlier library's file that stayed
    LibraryPlan plan;
};

/// Plans the library of source and creates its folder. Only a Ready folder may be handed to a
/// LibraryExportRun; otherwise nothing has been written. The player and echoloop-cli both start
/// their exports here, so a library is the same whichever wrote it. Any thread.
LibraryStart PrepareLibrary(const LibrarySource& source, const LibrarySettings& settings,
                            EarlierLibrary earlier = EarlierLibrary::Keep);

} // namespace echoloop::library
