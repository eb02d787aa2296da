/*
 * Decodes one file to samples and encodes them into another, keeping the source's rate, channel
 * count and title.
 */
#include "cli/ConvertCommand.h"

#include <cstdio>

#include "cli/DecodeSamples.h"
#include "engine/EngineError.h"
#include "engine/decode/MediaDecoder.h"
#include "engine/encode/MediaEncoder.h"

using echoloop::engine::EngineError;

namespace echoloop::cli {

int ConvertCommand(const QStringList& args) {
    if (args.size() != 2) {
        std::fputs("usage: echoloop-cli convert IN OUT   (OUT: .wav, .mp3, .ogg, .wma or .vox)\n", stderr);
        return 1;
    }
    try {
        const engine::DecodedMedia media = DecodeSamples(args[0]);
        const engine::PcmBuffer& pcm = *media.pcm;
        engine::EncodeOptions options;
        // The title is carried over by hand; the other encoding options keep their defaults.
        options.title = media.title;
        engine::EncodeMediaFile(args[1], pcm.data(), pcm.frames(), pcm.rate(), pcm.channels(), options);
        return 0;
    } catch (const EngineError& error) {
        // Only EngineError becomes a message and exit code 1; other exceptions pass on to the
        // caller.
        std::fprintf(stderr, "echoloop-cli: %s\n", error.what());
        return 1;
    }
}

} // namespace echoloop::cli
