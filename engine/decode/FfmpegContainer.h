#pragma once

#include <vector>

#include <QString>

extern "C" {
#include <libavutil/avutil.h>
}

#include "engine/decode/FfmpegHandles.h"

namespace echoloop::engine {

/// The file's name in double quotes, as error messages show it.
QString Quoted(const QString& path);

/// Opens path as a container of the kinds the program reads, its streams of type wanted probed and
/// the others set to be skipped unread (a film's pictures are never decoded). Throws EngineError.
FormatHandle OpenContainer(const QString& path, AVMediaType wanted = AVMEDIA_TYPE_AUDIO);

/// The indexes of format's streams of type, in the file's order (its tracks, numbered from 1 in
/// this order); cover pictures are left out.
std::vector<int> StreamsOfType(const AVFormatContext* format, AVMediaType type);

/// The audio stream to decode: sound track soundTrack (from 1, as StreamsOfType numbers them) or,
/// with 0, the file's default one; the other streams are set to be skipped unread. Throws
/// EngineError when there is none or no such track.
int SelectAudioStream(AVFormatContext* format, const QString& path, int soundTrack);

} // namespace echoloop::engine
