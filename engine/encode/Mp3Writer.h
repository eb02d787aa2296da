#pragma once

#include <cstdint>

#include <QString>

#include "engine/encode/MediaEncoder.h"

class QIODevice;

namespace echoloop::engine {

/// Encodes interleaved 16-bit PCM as a constant-bit-rate MP3 with LAME and writes it to out, which
/// must be seekable (the LAME info frame is written last, over the first frame). The title goes
/// into an ID3v2 tag. A rate or bit rate MP3 lacks is replaced by the nearest one it has (see
/// Mp3Tables.h); rate and channels are converted before encoding. Throws EngineError. Any thread.
void WriteMp3(QIODevice& out, const int16_t* samples, uint64_t frames, int rate, int channels,
              const Mp3Params& params, const QString& title);

} // namespace echoloop::engine
