#pragma once

#include <QString>

struct AVCodecParameters;

namespace echoloop::engine {

/// The name a learner recognises for a stream's codec, e.g. "MPEG-1 Layer 3", "PCM 16 bit",
/// "Microsoft ADPCM", "Ogg Vorbis", "Windows Media Audio v2"; FFmpeg's own long name otherwise.
/// Any thread.
QString FfmpegCodecName(const AVCodecParameters* params);

} // namespace echoloop::engine
