#pragma once

#include "export/core/LibraryFolder.h"
#include "export/core/LibraryPlan.h"

namespace echoloop::library {

/// An export about to begin: its plan, and whether its folder may be written into.
struct LibraryStart {
    FolderState folder = FolderState::Ready;
    LibraryPlan plan;
};

/// Plans the library of source and creates its folder. Only a Ready folder may be handed to a
/// LibraryExportRun; otherwise nothing has been written. The player and echoloop-cli both start
/// their exports here, so a library is the same whichever wrote it. Any thread.
LibraryStart PrepareLibrary(const LibrarySource& source, const LibrarySettings& settings);

} // namespace echoloop::library
