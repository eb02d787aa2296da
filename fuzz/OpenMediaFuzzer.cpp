// Any bytes opened by an engine instance under each of the extensions it accepts (the first input
// byte picks one): the open either succeeds with content that can be read back, or throws
// EngineError and leaves the instance empty. .cda tracks are read from the test disc image.
#include <cstdlib>
#include <iterator>

#include "engine/EngineContext.h"
#include "engine/IEditor.h"
#include "engine/ISelection.h"
#include "engine/devices/ManualAudioDevice.h"
#include "fuzz/ScratchFile.h"

namespace {

// Order matters: scripts/fuzz prefixes each fixture with the index of its extension.
const char* const kSuffixes[] = {"mp3", "mp2", "mpa", "wav", "ogg", "wma", "vox", "cda"};
constexpr size_t kSuffixCount = std::size(kSuffixes);

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("ECHOLOOP_CD_DEVICE", ECHOLOOP_FIXTURES "/cd.cue", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace echoloop::engine;
    if (size == 0) {
        return 0;
    }
    static echoloop::fuzz::ScratchFile scratch;
    static EngineContext engine(std::make_shared<ManualAudioDevice>(), scratch.Folder());
    const QString path =
        scratch.Write(data + 1, size - 1, QString::fromLatin1(kSuffixes[data[0] % kSuffixCount]));

    const std::unique_ptr<IEditor> editor = engine.CreateEditor();
    try {
        editor->Open(path);
    } catch (const EngineError&) {
        if (editor->GetSelection().GetLength() != 0) {
            std::abort();
        }
        return 0;
    }
    const uint32_t length = editor->GetSelection().GetLength();
    const std::unique_ptr<SampleArray> samples = editor->GetSamples(length);
    if (samples->size() > uint64_t(length) * 2) {
        std::abort();
    }
    return 0;
}
