#include "export/core/LibraryStart.h"

namespace echoloop::library {

LibraryStart PrepareLibrary(const LibrarySource& source, const LibrarySettings& settings,
                            EarlierLibrary earlier) {
    LibraryStart start;
    start.plan = PlanLibrary(source, settings);
    const QString& folder = start.plan.location.folder;
    const QSet<QString> libraryFiles = LibraryFileNames(source);
    start.folder = PrepareLibraryFolder(folder, libraryFiles);
    if (start.folder == FolderState::HoldsLibrary && earlier == EarlierLibrary::Replace) {
        // Every file of the earlier library goes, whatever its naming and copies were: left
        // behind, a copy or an LRC file of it would play as part of the new library.
        const std::optional<UnremovedFile> unremoved = RemoveLibraryFiles(folder, libraryFiles);
        start.folder = unremoved ? FolderState::CannotEmpty : FolderState::Ready;
        start.unremoved = unremoved.value_or(UnremovedFile{});
    }
    return start;
}

} // namespace echoloop::library
