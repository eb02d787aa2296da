/*
 * Encodes one complete PCM block through a short-lived Mp3Stream, whose Finish must follow the
 * last Write to complete the file.
 */
#include "engine/encode/Mp3Writer.h"

#include "engine/encode/Mp3Stream.h"

namespace echoloop::engine {

void WriteMp3(QIODevice& out, const int16_t* samples, uint64_t frames, int rate, int channels,
              const Mp3Params& params, const QString& title) {
    Mp3Stream stream(out, rate, channels, params, title);
    stream.Write(samples, frames);
    stream.Finish();
}

} // namespace echoloop::engine
