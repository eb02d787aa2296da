/*
 * Decodes one file and prints its figures on stdout as "key: value" lines, then its sound and
 * subtitle tracks. Decoding comes first, so a file that cannot be decoded yields only the error on
 * stderr. The tracks come from a separate call on the same path, and the decoded track's number
 * links the two results.
 */
#include "cli/InfoCommand.h"

#include <cstdio>

#include "engine/EngineError.h"
#include "engine/decode/MediaDecoder.h"
#include "engine/decode/MediaTracks.h"
#include "engine/file/FileSystemName.h"

using echoloop::engine::EngineError;

namespace echoloop::cli {

namespace {

// "1: AAC; 44100 Hz; stereo; eng; "Director's commentary"; default"
QString TrackLine(const engine::MediaTrack& track, bool sound, int decoded) {
    QStringList parts{track.codec};
    if (sound) {
        parts << QStringLiteral("%1 Hz").arg(track.rate)
              << (track.channels == 1   ? QStringLiteral("mono")
                  : track.channels == 2 ? QStringLiteral("stereo")
                                        : QStringLiteral("%1 channels").arg(track.channels));
    } else {
        parts << (track.isText ? QStringLiteral("text") : QStringLiteral("pictures"));
    }
    if (!track.language.isEmpty()) {
        parts << track.language;
    }
    if (!track.title.isEmpty()) {
        parts << QStringLiteral("\"%1\"").arg(track.title);
    }
    if (track.isDefault) {
        parts << QStringLiteral("default");
    }
    // Tested only for sound tracks, so a subtitle track is never marked as decoded, whatever its
    // number.
    if (sound && track.number == decoded) {
        parts << QStringLiteral("decoded");
    }
    // The number is filled in first and the joined parts last, so a "%1" inside a title is printed
    // as it stands.
    return QStringLiteral("  %1: %2").arg(track.number).arg(parts.join(QStringLiteral("; ")));
}

void PrintTracks(const char* kind, const std::vector<engine::MediaTrack>& tracks, bool sound, int decoded) {
    std::printf("%s tracks: %zu\n", kind, tracks.size());
    for (const engine::MediaTrack& track : tracks) {
        std::printf("%s\n", TrackLine(track, sound, decoded).toUtf8().constData());
    }
}

} // namespace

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
        // The integer division cuts to whole milliseconds before the conversion to seconds: 100000
        // frames at 44100 Hz give 2267 ms, printed as 2.27.
        std::printf("seconds: %.2f\n", static_cast<double>(frames * 1000 / pcm.rate()) / 1000.0);
        std::printf("title: %s\n", media.title.toUtf8().constData());
        // An EngineError thrown here still returns 1, though the lines above are already printed.
        const engine::MediaTracks tracks = engine::ListMediaTracks(path);
        // Without a listed sound track the subtitle heading is left out as well.
        if (!tracks.sound.empty()) {
            PrintTracks("sound", tracks.sound, true, media.soundTrack);
            PrintTracks("subtitle", tracks.subtitles, false, 0);
        }
        return 0;
    } catch (const EngineError& error) {
        std::fprintf(stderr, "echoloop-cli: %s\n", error.what());
        return 1;
    }
}

} // namespace echoloop::cli
