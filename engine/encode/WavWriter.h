#pragma once

#include <cstdint>

class QIODevice;

namespace echoloop::engine {

/// Writes interleaved 16-bit PCM as a RIFF WAVE file (PCM, 16 bit) to out. Throws EngineError
/// when the data does not fit RIFF's 4 GiB or a write fails. Any thread.
void WriteWav(QIODevice& out, const int16_t* samples, uint64_t frames, int rate, int channels);

} // namespace echoloop::engine
