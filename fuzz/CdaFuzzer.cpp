// A .cda file as the engine reads it before going to the disc: a CD track number or a clear error.
#include <cstdlib>

#include "engine/EngineError.h"
#include "engine/decode/CdTrackReader.h"
#include "fuzz/ScratchFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace echoloop::engine;
    static echoloop::fuzz::ScratchFile scratch;
    const QString path = scratch.Write(data, size, QStringLiteral("cda"));
    try {
        const int track = CdTrackReader::ReadTrackNumber(path);
        if (track < 1 || track > 99) {
            std::abort();
        }
    } catch (const EngineError&) {
    }
    return 0;
}
