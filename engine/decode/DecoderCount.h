#pragma once

namespace echoloop::engine {

/// How many decoders share the decoding of one file: requested when above 0, else
/// ECHOLOOP_DECODE_THREADS when it holds a whole number from 1 to 64, else the number of cores.
/// 1 decodes with one decoder. Any thread.
int DecoderCount(int requested);

} // namespace echoloop::engine
