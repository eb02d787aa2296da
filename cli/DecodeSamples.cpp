/*
 * Decodes a recording through the engine with the waveform peaks switched off.
 */
#include "cli/DecodeSamples.h"

namespace echoloop::cli {

engine::DecodedMedia DecodeSamples(const QString& path) {
    engine::DecodeOptions options;
    options.peaks = false;
    return engine::DecodeMediaFile(path, options);
}

} // namespace echoloop::cli
