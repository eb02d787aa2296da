#pragma once

#include <QString>

#include "engine/decode/MediaDecoder.h"

namespace echoloop::cli {

/// Decodes a recording for a command that never draws it: the samples without the waveform's
/// peaks, whose building would only cost time. Throws EngineError.
engine::DecodedMedia DecodeSamples(const QString& path);

} // namespace echoloop::cli
