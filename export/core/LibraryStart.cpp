#include "export/core/LibraryStart.h"

namespace echoloop::library {

LibraryStart PrepareLibrary(const LibrarySource& source, const LibrarySettings& settings) {
    LibraryStart start;
    start.plan = PlanLibrary(source, settings);
    start.folder = PrepareLibraryFolder(start.plan.location.folder);
    return start;
}

} // namespace echoloop::library
