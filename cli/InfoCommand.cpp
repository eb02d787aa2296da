#include "cli/InfoCommand.h"

#include <cstdio>

#include "engine/EngineError.h"
#include "engine/decode/MediaDecoder.h"
#include "engine/file/FileSystemName.h"

using echoloop::engine::EngineError;

namespace echoloop::cli {

int InfoCommand(const QStringList& args) {
    if (args.size() != 1) {
        std::fputs("usage: echoloop-cli info FILE\n", stderr);
        return 1;
    }
    const QString& path = args.front();
    try {
        const engine::DecodedMedia media = engine::DecodeMediaFile(path, {});
        const engine::PcmBuffer& pcm = *media.pcm;
        const unsigned long long frames = pcm.frames();
        // The same figures the status bar shows for an open file.
        std::printf("file: %s\n", engine::FileSystemName(path).constData());
        std::printf("format: %s\n", media.formatText.toUtf8().constData());
        std::printf("rate: %d\n", pcm.rate());
        std::printf("channels: %d\n", pcm.channels());
        std::printf("nSamples: %llu\n", frames);
        std::printf("seconds: %.2f\n", static_cast<double>(frames * 1000 / pcm.rate()) / 1000.0);
        std::printf("title: %s\n", media.title.toUtf8().constData());
        return 0;
    } catch (const EngineError& error) {
        std::fprintf(stderr, "echoloop-cli: %s\n", error.what());
        return 1;
    }
}

} // namespace echoloop::cli
