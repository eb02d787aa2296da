/*
 * Decodes one named recording from the takes fixture folder, with peaks switched off, and turns
 * its interleaved channels into the mono signal that the comparison tests use.
 */
#include "tests/analysis/TakeFixtures.h"

#include <QString>

#include "engine/decode/MediaDecoder.h"

namespace echoloop::analysis::test {

MonoSignal LoadTake(const char* name) {
    engine::DecodeOptions options;
    options.peaks = false;
    const engine::DecodedMedia media =
        engine::DecodeMediaFile(QString(ECHOLOOP_FIXTURES "/takes/") + name, options);
    return MonoFromInterleaved(media.pcm->data(), media.pcm->frames(), media.pcm->channels(),
                               media.pcm->rate());
}

} // namespace echoloop::analysis::test
